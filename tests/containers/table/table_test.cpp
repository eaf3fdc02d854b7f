/*
 * Drives a table of records with keys, clicks and calls and checks which records it loads, stores
 * and shows. A table subclass serves the texts and logs the number of each record loaded or
 * stored, so that a test can tell a kept row from a reloaded one and a stored edit from a dropped
 * one. The fixture holds the window, the table and a button placed after it; its helpers read
 * these unchecked, so a test fills them first. Two tests need no screen and use a bare table.
 */
#include "containers/panes/notebook.hpp"
#include "containers/table/table.hpp"
#include "controls/string/string.hpp"
#include "support/screen_test.hpp"
#include "windows/button/button.hpp"
#include "windows/scroll/mdi_window.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <map>
#include <random>

namespace qel::test {
namespace {

using Numbers = std::vector<int>;

/// Serves the text "r<number>" in its first column, until another is stored.
class Ledger : public QelTable {
public:
    explicit Ledger(int last) : QelTable(1, 1, 40, 7, 6, 1)
    {
        loadHook = static_cast<RecordHook>(&Ledger::Load);
        storeHook = static_cast<RecordHook>(&Ledger::Store);
        lastRecord = last;
    }

    // Fills only the first field and the row's label. The map is asked with contains() first,
    // since operator[] alone would add an empty text for each record shown.
    int Load(QelTableRecord* row, QelWindowObject* entry)
    {
        loaded.push_back(currentRecord);
        const std::string number = std::to_string(currentRecord);
        row->First()->SetText((texts.contains(currentRecord) ? texts[currentRecord] : "r" + number).c_str());
        return entry->SetText(number.c_str());
    }

    // Runs for an edit in any column but keeps the first field only. Texts stay under their record
    // number and do not move when records are inserted or deleted.
    int Store(QelTableRecord* row, QelWindowObject*)
    {
        stored.push_back(currentRecord);
        texts[currentRecord] = row->First()->Text();
        return 0;
    }

    std::map<int, std::string> texts;
    Numbers loaded;
    Numbers stored;
};

class TableTest : public ScreenTest {
protected:
    // Shows records 0 to last, so -1 gives an empty table. Each field's place is computed from the
    // count before it is added: 0, 12, 24 and 36. Together they take 48 cells in a table 40 wide,
    // so the last column needs sideways scrolling.
    void Open(int last)
    {
        table = new Ledger(last);
        for (const char* title : {"A", "B", "C", "D"})
            table->AddField(new QelString(12 * table->RecordTemplate()->Count(), 0, 12, ""), title);
        for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_HORIZONTAL_SCROLL, QEL_VERTICAL_SCROLL})
            table->Add(new QelScrollBar(type));

        window = new QelWindow(1, 1, 60, 10);
        window->Add(table);
        window->Add(button = new QelButton(45, 1, 10, 1, "Next"));
        Show(window);
        rows = table->Count();
        table->loaded.clear();
    }

    int Top() const { return static_cast<QelTableRecord*>(table->First())->RecordNumber(); }
    QelWindowObject* Field(int record, int index) const { return table->FindRecordRow(record)->Get(index); }

    void ExpectFocusAt(int record, int field)
    {
        // A failed assertion returns from this helper only, not from the test, and keeps the next
        // lines from following a null row.
        ASSERT_NE(table->FindRecordRow(record), nullptr);
        EXPECT_EQ(table->CurrentRow(), table->FindRecordRow(record));
        EXPECT_EQ(window->FocusObject(), Field(record, field));
        ExpectCleanScreen();
    }

    QelWindow* window = nullptr;
    Ledger* table = nullptr;
    QelButton* button = nullptr;
    int rows = 0;
};

TEST(TableCursor, StaysWithinTheRecords)
{
    QelTable table(0, 0, 10, 5);
    // Nine is the last number, so there are ten records. Moves return 0 when done and 1 when
    // refused, which leaves the cursor alone: one back from 9 is 8, two further would be 10, so it
    // stays at 8.
    table.SetMaxRecords(9);
    EXPECT_EQ(table.PreviousRecord(), 1);
    EXPECT_EQ(table.SeekRecord(-1, QelTable::FROM_LAST), 0);
    EXPECT_EQ(table.SeekRecord(2, QelTable::FROM_CURRENT), 1);
    EXPECT_EQ(table.CurrentRecord(), 8);
    EXPECT_EQ(table.NextRecord(), 0);
    EXPECT_EQ(table.NextRecord(), 1);
    EXPECT_EQ(table.InsertRecord(11) + table.InsertRecord(-1) + table.DeleteRecord(10), 3);
    EXPECT_EQ(table.LastRecord(), 9);
}

TEST_F(TableTest, AMillionRecordsCostOnePage)
{
    Open(999999);
    Type("new");
    Press(KEY_DOWN);
    EXPECT_EQ(table->stored, Numbers{0});
    EXPECT_EQ(table->texts[0], "new");
    ExpectFocusAt(1, 0);

    Press(KEY_END, M_CTRL);
    // The jump loads a single page. With 5 rows that would be 999995 to 999999, and 999995 is also
    // the scroll bar's highest position, as a later top record would leave rows empty.
    EXPECT_EQ(std::ssize(table->loaded), rows);
    EXPECT_EQ(table->loaded.front(), 1000000 - rows);
    EXPECT_EQ(table->VerticalScrollBar()->Scroll(), (QelScrollStruct{1000000 - rows, 0, 1000000 - rows, rows, 1}));
    ExpectFocusAt(999999, 0);

    Press(KEY_HOME, M_CTRL);
    EXPECT_STREQ(Field(0, 0)->Text(), "new");
    EXPECT_EQ(table->stored, Numbers{0});
    ExpectFocusAt(0, 0);
}

TEST_F(TableTest, KeysMoveAmongRowsAndFields)
{
    Open(99);
    // One walk, each step starting where the last one ended. With 5 rows, Page Down first goes to
    // the bottom row, record 4; Down then scrolls to 5 with 1 on top, and the next Page Down
    // reaches 9 with 5 on top, so one record of the old page stays in view. After the first Enter,
    // Left no longer changes the field, and the second Enter moves on, wrapping to field 0.
    const struct {
        int key, modifiers, record, field, top;
    } steps[] = {
        {KEY_UP, 0, 0, 0, 0},
        {KEY_TAB, 0, 0, 1, 0},
        {KEY_PAGE_DOWN, 0, rows - 1, 1, 0},
        {KEY_DOWN, 0, rows, 1, 1},
        {KEY_PAGE_DOWN, 0, 2 * rows - 1, 1, rows},
        {KEY_PAGE_UP, 0, rows, 1, rows},
        {KEY_TAB, M_CTRL | M_SHIFT, rows - 1, 3, rows - 1},
        {KEY_RIGHT, 0, rows - 1, 0, rows - 1},
        {KEY_END, 0, rows - 1, 3, rows - 1},
        {KEY_PAGE_UP, 0, 0, 3, 0},
        {KEY_ENTER, 0, 0, 3, 0},
        {KEY_LEFT, 0, 0, 3, 0},
        {KEY_ENTER, 0, 0, 0, 0},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(&step - steps);
        Press(step.key, step.modifiers);
        EXPECT_EQ(Top(), step.top);
        ExpectFocusAt(step.record, step.field);
        EXPECT_TRUE(Field(step.record, step.field)->Region().Inside(table->ClientArea()));
    }
    EXPECT_TRUE(table->stored.empty());

    // Ctrl+Tab leaves the table for the control after it, and does not bring another window to the front.
    auto* other = new QelWindow(0, 20, 20, 4);
    auto* field = new QelString(1, 1, 10, "field");
    other->Add(field);
    Show(other);
    Click(Field(rows - 1, 3));
    ASSERT_EQ(FrontWindow(), window);
    Press(KEY_TAB, M_CTRL);
    EXPECT_TRUE(button->Focus());
    EXPECT_EQ(FrontWindow(), window);
    ExpectCleanScreen();

    // Anywhere else, from a button as from a field, the key still brings the window behind to the front.
    Press(KEY_TAB, M_CTRL);
    EXPECT_EQ(FrontWindow(), other);
    Click(field);
    Press(KEY_TAB, M_CTRL);
    EXPECT_EQ(FrontWindow(), window);
}

// Leaves window null, so ExpectFocusAt, which reads it, cannot be used here.
TEST_F(TableTest, CtrlTabLeavesATableInADocumentWindow)
{
    auto* desk = new QelMDIWindow(2, 1, 74, 16);
    Show(desk);
    const auto document = [&](const char* title) {
        auto* child = new QelMDIWindow(1, 1, 60, 12, QEL_MDI_CHILD);
        child->AddStandardFrame(title);
        desk->Add(child);
        return child;
    };
    QelMDIWindow* behind = document("behind");
    QelMDIWindow* front = document("front");
    table = new Ledger(20);
    table->AddField(new QelString(0, 0, 12, ""), "A");
    front->Add(table);
    front->Add(button = new QelButton(45, 1, 10, 1, "Next"));
    Settle();

    Click(Field(1, 0));
    Press(KEY_TAB, M_CTRL);
    EXPECT_TRUE(button->Focus());
    EXPECT_EQ(desk->First(), front);
    ExpectCleanScreen();

    // Ctrl+F6 brings the next document forward, from a table too.
    Click(Field(1, 0));
    Press(KEY_F6, M_CTRL);
    EXPECT_EQ(desk->First(), behind);
}

TEST_F(TableTest, CtrlTabLeavesATableAloneOnANotebookPage)
{
    window = new QelWindow(1, 1, 64, 14);
    auto* notebook = new QelNotebook(0, 0, 50, 12);
    notebook->SetRegionType(QEL_INSIDE_REGION);
    window->Add(notebook);
    std::vector<QelWindow*> pages;
    for (const char* title : {"Table", "Other"}) {
        pages.push_back(new QelWindow(0, 0, 0, 0));
        pages.back()->AddStandardFrame(title);
        notebook->Add(pages.back());
    }
    pages.back()->Add(new QelString(1, 1, 10, "elsewhere"));
    table = new Ledger(20);
    table->AddField(new QelString(0, 0, 12, ""), "A");
    table->AddField(new QelString(12, 0, 12, ""), "B");
    pages.front()->Add(table);
    window->Add(button = new QelButton(52, 1, 10, 1, "Next"));
    Show(window);

    // Tab keeps to the fields of the row, and Ctrl+Tab leaves the page for what follows the notebook.
    Click(Field(1, 0));
    Press(KEY_TAB);
    ExpectFocusAt(1, 1);
    Press(KEY_TAB, M_CTRL);
    EXPECT_TRUE(button->Focus());
    EXPECT_STREQ(notebook->TabText(), "Table");
    ExpectCleanScreen();
}

TEST_F(TableTest, ScrollingReloadsOnlyNewRowsAndKeepsTheUsersPlace)
{
    Open(99);
    Click(Field(1, 1));
    Type("x");
    // Records 1 to rows - 1 stay in view and keep their rows, the edited one among them, so only
    // the record numbered rows is loaded.
    table->SetTopRecord(1);
    EXPECT_EQ(table->loaded, Numbers{rows});
    ExpectFocusAt(1, 1);

    table->SetTopRecord(50);
    EXPECT_EQ(table->stored, Numbers{1});
    // With record 1 scrolled away there is no current row, but the place is still remembered: Down
    // goes to record 2, not to 51.
    EXPECT_EQ(table->CurrentRow(), nullptr);
    Press(KEY_DOWN);
    ExpectFocusAt(2, 1);

    Field(3, 0)->SetText("by the program");
    Field(3, 0)->SetChanged(true);
    table->SetCurrentRecord(98);
    EXPECT_EQ(table->texts[3], "by the program");
    // Records end at 99, so the last full page starts at 100 - rows: with 5 rows, 95 to 99 are
    // shown and 98 is not on top.
    EXPECT_EQ(Top(), 100 - rows);
    ExpectFocusAt(98, 1);
}

TEST_F(TableTest, AFieldThatRefusesToBeLeftHoldsTheTable)
{
    Open(99);
    Type("bad");
    // Refuses only the notice of losing the focus. Keys, a click and a scroll by the program must
    // then all leave the field, its edit and the log as they were.
    Field(0, 0)->SetUserFunction([](QelWindowObject*, QelEvent&, QelEventType code) -> QelEventType {
        return code == N_NON_CURRENT ? S_ERROR : 0;
    });
    for (const int key : {KEY_TAB, KEY_DOWN})
        Press(key);
    Press(KEY_END, M_CTRL);
    Click(Field(2, 1));
    table->SetTopRecord(50);

    ExpectFocusAt(0, 0);
    EXPECT_EQ(table->CurrentRow()->EditedField(), Field(0, 0));
    EXPECT_TRUE(table->stored.empty());
    Field(0, 0)->SetUserFunction(nullptr);
}

TEST_F(TableTest, RecordsComeAndGo)
{
    Open(-1);
    EXPECT_EQ(table->Navigate(QelEvent(L_DOWN)), S_ERROR);
    table->InsertRecord(0);
    ExpectFocusAt(0, 0);
    table->InsertRecord(1);
    EXPECT_EQ(table->Count(), 2);

    // An edit follows its record to the new number, and dies with it.
    Type("moved");
    // The edited record becomes number 1 before it is stored. Stored as 0, its text would turn up
    // in the record just inserted.
    table->InsertRecord(0);
    EXPECT_EQ(table->stored, Numbers{1});
    EXPECT_STREQ(Field(1, 0)->Text(), "moved");
    Press(KEY_END, M_CTRL);
    Type("doomed");
    table->DeleteRecord(2);
    EXPECT_EQ(table->stored, Numbers{1});
    ExpectFocusAt(1, 0);

    table->DeleteRecord(0);
    table->DeleteRecord(0);
    EXPECT_EQ(table->Count() + table->RowHeader()->Count(), 0);
    Type("x\n");
    ExpectCleanScreen();
}

TEST_F(TableTest, TheLastNumberARecordCanHaveIsTheLastOne)
{
    Open(INT_MAX);
    Press(KEY_END, M_CTRL);
    ExpectFocusAt(INT_MAX, 0);
    // Each would push the last number past INT_MAX, so all three are refused. Once a record is
    // deleted the last is INT_MAX - 1, and one more fits.
    EXPECT_EQ(table->InsertRecord(INT_MAX) + table->InsertRecord(INT_MAX - 1) + table->InsertRecord(0), 3);
    EXPECT_EQ(table->LastRecord(), INT_MAX);

    EXPECT_EQ(table->DeleteRecord(INT_MAX), 0);
    EXPECT_EQ(table->InsertRecord(INT_MAX), 0);
    EXPECT_EQ(table->LastRecord(), INT_MAX);
    EXPECT_NE(table->FindRecordRow(INT_MAX), nullptr);
    // Both distances must be clamped. Even from record INT_MAX, INT_MIN leads to -1, and INT_MAX
    // overflows from any top above 0. The expected top subtracts rows before it adds 1, because
    // LastRecord() + 1 would overflow.
    for (const int delta : {INT_MIN, INT_MAX}) {
        table->Send(QelEvent(S_VSCROLL, 0, QelScrollStruct{.delta = delta}));
        Settle();
    }
    EXPECT_EQ(Top(), table->LastRecord() - rows + 1);
    ExpectCleanScreen();

    // A number below the first record's leaves none.
    EXPECT_EQ(table->SetMaxRecords(INT_MIN), QelTable::noRecord);
    table->ReloadRows(QelTable::allRecords);
    Press(KEY_END, M_CTRL);
    EXPECT_EQ(table->Count(), 0);
    ExpectCleanScreen();
}

TEST_F(TableTest, ShrinkingAndClosingStoreWhatWasTyped)
{
    Open(99);
    const auto resize = [&](int clientHeight) {
        QelRegion place = table->Region();
        place.bottom += clientHeight - table->ClientArea().Height();
        table->Send(QelEvent(S_SIZE, 0, place));
    };
    Click(Field(2, 0));
    Type("a");
    // Record 2 is in the third row. That row stays with 4 to spare beyond three record heights and
    // goes with 3, and its edit is stored as it goes.
    resize(3 * table->RecordHeight() + 4);
    EXPECT_EQ(table->Count(), 3);
    resize(3 * table->RecordHeight() + 3);
    EXPECT_EQ(table->Count(), 2);
    EXPECT_EQ(table->stored, Numbers{2});

    Press(KEY_UP);
    Type("b");
    const QelRegion column = Field(1, 0)->Region();
    windowManager->Subtract(window);
    EXPECT_EQ(table->stored, (Numbers{2, 1}));
    Show(window);
    EXPECT_EQ(Field(1, 0)->Region(), column);
    ExpectFocusAt(1, 0);
}

TEST_F(TableTest, TheRowHeaderSelectsRows)
{
    Open(99);
    QelTableRecord* row = table->FindRecordRow(0);
    Click(table->EntryOf(*row));
    EXPECT_TRUE(row->Selected());
    EXPECT_EQ(PixelAt(Field(0, 0)), WHITE);
    EXPECT_EQ(PixelAt(Field(0, 1)), BLUE);
    SaveScreenshot("table_selected_row");

    Press(KEY_DOWN);
    Click(table->EntryOf(*row));
    EXPECT_FALSE(row->Selected());
    EXPECT_EQ(PixelAt(Field(0, 0)), WHITE);
    EXPECT_EQ(PixelAt(Field(1, 0)), BLUE);
    ExpectCleanScreen();
}

TEST_F(TableTest, ACheckBoxColumnTogglesBothWays)
{
    auto* options = new QelTable(1, 1, 20, 4);
    auto* box = new QelButton(0, 0, 10, 1, "On", nullptr, QEL_CHECK_BOX);
    box->SetAllowToggling(true);
    options->Add(box);
    // Two records, so that Down has a row to go to and each toggle is checked after its row was
    // left.
    options->SetMaxRecords(1);
    window = new QelWindow(1, 1, 30, 8);
    window->Add(options);
    Show(window);

    QelWindowObject* first = options->FindRecordRow(0)->First();
    for (const bool expected : {true, false}) {
        Click(first);
        Press(KEY_DOWN);
        EXPECT_EQ(first->Selected(), expected);
        ExpectCleanScreen();
    }
}

TEST_F(TableTest, StoredAndCopiedTablesKeepColumnsButNoRows)
{
    Open(99);
    Press(KEY_END);
    // Makes sure that the columns are scrolled; otherwise the region expected at the end, column 1
    // back at cell 12, would prove nothing.
    ASSERT_LT(Field(0, 0)->Region().left, 0);

    ScratchStorage scratch;
    for (const auto& row :
         {ConstructorRow<QelTable>(), ConstructorRow<QelTableHeader>(), ConstructorRow<QelTableRecord>(),
          ConstructorRow<QelString>(), ConstructorRow<QelScrollBar>()}) {
        const auto& [classID, className, read] = row;
        scratch.persistence.AddObjectConstructor(className, classID, read);
    }
    QelWindow holder(0, 0, 60, 10);
    holder.SetStringID("holder");
    holder.Add(table->Duplicate());
    const auto read = scratch.RoundTrip(holder);

    auto* copy = ClassCast<QelTable>(read->First());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->LastRecord(), 99);
    EXPECT_TRUE(copy->DrawGrid());
    EXPECT_EQ(copy->Count() + copy->RowHeader()->Count(), 0);
    EXPECT_NE(copy->RowHeader()->VirtualField(), nullptr);
    EXPECT_STREQ(copy->ColumnHeader()->Get(3)->Text(), "D");
    ASSERT_EQ(copy->RecordTemplate()->Count(), 4);
    EXPECT_EQ(copy->RecordTemplate()->Get(1)->Region(), QelRegion::Sized(12, 0, 12, 1, QEL_CELL));
}

// Each field of a shown row gives up the pixel on its right to the grid's line, one added later too; a field taken
// off the row has it back, so that going and coming back leaves it as wide as it was.
TEST_F(TableTest, AFieldAddedToAShownRowLeavesRoomForTheGrid)
{
    Open(9);
    auto* row = ClassCast<QelTableRecord>(table->First());
    QelWindowObject* added = row->Add(new QelString(48, 0, 12, ""));
    EXPECT_EQ(added->Region().Width(), row->First()->Region().Width());
    EXPECT_EQ(added->Region().Width(), 12 * display->cellWidth - 1);
    ExpectCleanScreen();

    // With cells 8 wide the field is 96 off the row and 95 on it; a pixel taken or returned twice
    // would show by the second round.
    for (int round = 0; round < 2; ++round) {
        row->Subtract(added);
        ASSERT_EQ(added->Parent(), nullptr);
        EXPECT_EQ(added->Region().Width(), 12 * display->cellWidth);
        row->Add(added);
        EXPECT_EQ(added->Region().Width(), 12 * display->cellWidth - 1);
    }
}

TEST(TableColumns, ATitleGoesWhereItsFieldGoes)
{
    QelTable table(0, 0, 30, 5, 0, 1);
    // Added without a title, the field heads its column with its own text.
    QelWindowObject* last = table.Add(new QelString(10, 0, 10, "last"));
    table.AddField(new QelString(0, 0, 10), "first", last);
    EXPECT_STREQ(table.ColumnHeader()->First()->Text(), "first");
    EXPECT_STREQ(table.ColumnHeader()->Last()->Text(), "last");
    EXPECT_EQ(table.ColumnHeaderAt(2, "none"), 1);
}

TEST_F(TableTest, RowsAndLabelsStayInStepWhateverIsDone)
{
    Open(12);
    std::minstd_rand random(1);
    const auto below = [&](int limit) { return static_cast<int>(random() % limit); };
    constexpr int keys[] = {KEY_UP, KEY_DOWN, KEY_PAGE_UP, KEY_PAGE_DOWN, KEY_TAB, KEY_LEFT, KEY_ENTER, 'x'};
    for (int step = 0; step < 150 && !HasFailure(); ++step) {
        SCOPED_TRACE(step);
        // From 0 to one past the last record, so the walk also appends and asks for records that
        // do not exist. An empty table's last is -1, which makes the limit 1 and not 0, a division
        // by zero.
        const int record = below(table->LastRecord() + 2);
        switch (below(8)) {
        case 0: table->InsertRecord(record); break;
        case 1: table->DeleteRecord(record); break;
        case 2: table->ScrollToRecord(record); break;
        case 3: table->SetBottomRecord(record); break;
        case 4: Click(At(table, below(table->Region().Width()), below(table->Region().Height()))); break;
        default: Press(keys[below(std::size(keys))]);
        }

        for (const QelTableRecord* row : table->Rows()) {
            EXPECT_EQ(row->RecordNumber(), Top() + table->Index(row));
            EXPECT_EQ(table->EntryOf(*row)->Text(), std::to_string(row->RecordNumber()));
            EXPECT_EQ(row->Focus(), row == table->CurrentRow());
        }
        ExpectCleanScreen();
    }
}

} // namespace
} // namespace qel::test
