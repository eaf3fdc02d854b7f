// The design classes of the lists, menus, tables, panes and bars.

#include "designer/objects/containers/containers.hpp"

#include "application/built_in_classes.hpp"
#include "designer/objects/family/hierarchy_link.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/pane_offer.hpp"
#include "qel.hpp"
#include "support/design_object_test.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

struct DesignContainers : test::DesignObjectTest {
    void SetUp() override
    {
        DesignObjectTest::SetUp();
        window = Open<QelWindow>("Main");
    }

    /// The class IDs of a window's support objects, in their order.
    static std::vector<QelNumberID> PartsOf(const QelWindow& window)
    {
        std::vector<QelNumberID> parts;
        // The list's own order is kept, because the callers compare with ElementsAre: a corner
        // that comes after its bars fails just as a missing one does.
        for (const QelWindowObject* part : window.supportList)
            parts.push_back(part->NumberID());
        return parts;
    }

    /// A splitter that fills an empty window.
    QelSplitter* Split(const char* tool = "QelSplitterHz")
    {
        // The fixed name "Bar" lets a test find the splitter again by GetObject, in the edited
        // window as well as in one read from storage.
        auto* splitter = ClassCast<QelSplitter>(Offer(*window, Make(tool, "Bar")));
        splitter->Send(D_SELECT);
        return splitter;
    }

    QelWindow* window = nullptr;
};

// What the tools make, and where the designer would place it: in the window, or in what another tool makes there.
struct Placing {
    // The class name given to Make; it also labels the trace and the screenshot.
    const char* tool;
    // Null means that the window itself takes the object.
    const char* container = nullptr;
    /// The container's first child is the one that takes the object.
    bool inFirstChild = false;
};

// The entry for QelPopUpItem goes one level deeper than the others: a menu bar is made in the
// window, and the item is offered to the first title of that bar. This relies on a new
// QelPullDownMenu coming with a title.
const Placing placings[] = {
    {"QelComboBox"},
    {"QelHzList"},
    {"QelVtList"},
    {"QelTreeList"},
    {"QelTreeItem", "QelTreeList"},
    {"QelTable"},
    {"QelGroup"},
    {"QelNotebook"},
    {"QelStatusBar"},
    {"QelToolBar"},
    {"QelPullDownMenu"},
    {"QelPullDownItem", "QelPullDownMenu"},
    {"QelPopUpItem", "QelPullDownMenu", true},
    {"QelSplitterHz"},
};

// Keeps two roles apart: the holder is what was made in the window for the object's sake, and the
// container is what the object is offered to. They differ for QelPopUpItem, whose holder is the
// menu bar and whose container is the bar's first title. Cleaning up means deleting the holder, or
// the object itself when there is no holder.
struct PlacedContainers : DesignContainers {
    /// What the placing's container is made in the window; null when the window itself takes the object.
    QelWindowObject* HolderFor(const Placing& placing)
    {
        return placing.container ? Offer(*window, Make(placing.container)) : nullptr;
    }

    // With inFirstChild set, the container must be a window with at least one child, since the
    // result of First is dereferenced directly.
    QelWindowObject& ContainerFor(const Placing& placing, QelWindowObject* holder)
    {
        QelWindowObject* container = holder ? holder : window;
        return placing.inFirstChild ? *static_cast<QelWindow*>(container)->First() : *container;
    }
};

// Applying a sheet in which nothing was edited must write the same contents as before, and so must
// the undo. The comparison is made on what is stored, so a property lost while the object is
// rebuilt shows up even if the screen looks right.
TEST_F(PlacedContainers, AnUnchangedApplyAndItsUndoLeaveEveryObjectAsItWas)
{
    for (const Placing& placing : placings) {
        SCOPED_TRACE(placing.tool);
        QelWindowObject* holder = HolderFor(placing);
        std::unique_ptr<QelWindowObject> made = Make(placing.tool);
        EXPECT_TRUE(IsDesignObject(*made));
        if (!made->IsAClassID(ID_PULL_DOWN_MENU)) { // it keeps the name by which its window finds it
            EXPECT_THAT(made->StringID(), testing::MatchesRegex(made->ClassName() + std::string("[0-9]+")));
        }
        // The object is moved into Offer, so the checks on its name and class have to come before
        // this line. From here on the returned pointer is used, which is null if the container
        // refused.
        QelWindowObject* object = Offer(ContainerFor(placing, holder), std::move(made));
        ASSERT_TRUE(object);
        // Captures by reference, so that after the undo it takes the path of the object that Undo
        // returned. Each call stores the window anew before reading the contents.
        const auto stored = [&] {
            window->Send(D_STORE_OBJECT);
            return Contents(PathOf(*object));
        };
        object->Send(D_SELECT);
        const std::string before = stored();

        sheet.Apply();
        EXPECT_EQ(stored(), before);
        // Undo may hand back another object than the one selected before, so the old pointer is
        // replaced at once.
        object = sheet.Undo();
        EXPECT_EQ(stored(), before);
        Settle();
        ExpectCleanScreen();
        SaveScreenshot(placing.tool);
        // Deleting the holder takes the object with it and leaves the window clear for the next
        // placing.
        DeleteElement(holder ? holder : object);
    }
}

/// A value for the row that differs from the one it shows.
void EditToAnother(test::FakeSheet& sheet, PropertyID id)
{
    // The new value depends on the kind of row: another of its choices, one more than the number
    // in a spin field (4 becomes 5), or the text "X". A row that offers choices must have one with
    // a different value, because the search result is used as it is.
    const test::FakeSheet::Row& row = sheet[id];
    if (!row.descriptor.choices.empty()) {
        const auto other = std::ranges::find_if(
            row.descriptor.choices, [&](const PropertyChoice& choice) { return choice.value != row.cell.value; });
        sheet.Edit(id, other->value);
    } else if (row.descriptor.fieldKind == FieldKind::Spin) {
        sheet.Edit(id, row.cell.value + 1);
    } else {
        sheet.Edit(id, "X");
    }
}

// These change where the object is kept or how the others are read: the tests of the family see to them. The
// selection type of an item's menu is stored with the menu, and an empty menu is not stored.
constexpr PropertyID rowsLeftOut[] = {
    property::stringID,   property::derivedName,           property::supportObject,     property::coordinateType,
    property::regionType, property::pullDownSelectionType, property::popUpSelectionType};

// Changes one property at a time and follows it through the whole circle: sheet, object, storage,
// a freshly read object, and back by undo. One at a time, so that a failure names the property in
// the trace.
TEST_F(PlacedContainers, EveryPropertyIsAppliedStoredReadBackAndTakenBack)
{
    for (const Placing& placing : placings) {
        SCOPED_TRACE(placing.tool);
        QelWindowObject* holder = HolderFor(placing);
        QelWindowObject* object = Offer(ContainerFor(placing, holder), Make(placing.tool, "Probe"));
        ASSERT_TRUE(object);
        object->Send(D_SELECT);

        // The IDs are collected first, so that the loop below does not walk sheet.rows while it
        // edits, applies and shows other objects in the same sheet.
        std::vector<PropertyID> ids;
        for (const test::FakeSheet::Row& row : sheet.rows) {
            const PropertyID id = row.descriptor.propertyID;
            if (sheet.Stores(id) && std::ranges::count(rowsLeftOut, id) == 0)
                ids.push_back(id);
        }
        int readBack = 0;
        for (const PropertyID id : ids) {
            SCOPED_TRACE(id);
            // Selected again in each round, because the round before may have left another object
            // behind, either by its undo or by leaving early.
            object->Send(D_SELECT);
            const std::string before = sheet.Shows(id);
            EditToAnother(sheet, id);
            // Read back from the sheet instead of taken from the edit, as a row may show a value
            // in its own way or limit it: an index of 9 for a four-letter text is shown as 3.
            const std::string wanted = sheet.Shows(id);
            sheet.Apply();
            // Apply can replace the object, so the pointer is taken anew from the sheet.
            object = ClassCast<QelWindowObject>(sheet.ShownObject());
            // Leaving here keeps the applied edit. That does no harm to the next round, which
            // takes its own starting value after selecting the object.
            if (sheet.Shows(id) != wanted)
                continue; // the class keeps a value of its own, such as a place that its parent gives it

            window->Send(D_STORE_OBJECT);
            const std::unique_ptr<QelWindowObject> read = file->persistence.ReadObject(PathOf(*window));
            // Cuts the window's path and one separator off the front, which leaves the name to
            // look up inside the window. With paths as Load takes them, "~QelWindow~Main" has 15
            // characters, so "~QelWindow~Main~Probe" is cut at 16 and gives "Probe".
            sheet.ShowObject(read->GetObject(PathOf(*object).Text().substr(PathOf(*window).Text().size() + 1).c_str()));
            EXPECT_EQ(sheet.Shows(id), wanted);
            ++readBack;

            // The sheet has to leave the object just read before that object is destroyed at the
            // end of the round, and the undo is meant for the edited one.
            sheet.ShowObject(object);
            object = sheet.Undo();
            EXPECT_EQ(sheet.Shows(id), before);
        }
        // Guards the test against passing for nothing: if most rows left the loop early, hardly
        // anything would have been compared.
        EXPECT_GT(readBack, 10);
        DeleteElement(holder ? holder : object);
    }
}

TEST_F(DesignContainers, AWindowWithOneOfEachIsReadAsPlainObjectsAndTriedOut)
{
    QelWindowObject* group = Place<QelGroup>(*window, "Frame", 0, 0);
    for (const char* tool : {"QelComboBox", "QelHzList", "QelVtList", "QelTreeList"})
        EXPECT_TRUE(Offer(*group, Make(tool))) << tool;
    QelWindowObject* bar = Offer(*window, Make("QelPullDownMenu"));
    // The bar's title gets an item because an empty menu is not stored.
    Offer(*ClassCast<QelWindow>(bar)->First(), Make("QelPopUpItem"));
    for (const char* tool : {"QelToolBar", "QelStatusBar", "QelTable", "QelNotebook"})
        EXPECT_TRUE(Offer(*window, Make(tool))) << tool;
    // The notebook was offered last and is an ordinary child of the window, so Last finds it. The
    // checks further down rely on the same order.
    Place<QelWindow>(*window->Last(), "Page");

    const std::unique_ptr<QelWindowObject> read = Stored(*window);
    EXPECT_FALSE(IsDesignObject(*read->GetObject("Frame")));
    EXPECT_EQ(ClassCast<QelWindow>(read->GetObject("Frame"))->Count(), 4);
    // Bars that belong to the frame do not count as children, but they are missing from both
    // counts alike, so the numbers must still agree.
    EXPECT_EQ(ClassCast<QelWindow>(read.get())->Count(), ClassCast<QelWindow>(window)->Count());
    EXPECT_STREQ(ClassCast<QelNotebook>(read->GetObject(window->Last()->StringID()))->TabText(0), "Page 1");

    // A program reads it through the framework's own tables, with nothing of the designer's.
    QelObjectPersistence program(&file->storage, builtInDataClasses, builtInObjectClasses);
    QelWindow plain(window->StringID(), program);
    EXPECT_EQ(plain.Error(), ERROR_NONE);
    std::vector<std::string> classes;
    for (const QelWindowObject* child : plain)
        classes.emplace_back(child->ClassName());
    // Six objects were offered to the window, yet three are children here. The menu bar is found
    // through PullDownMenu and FramePart instead, and the tool bar and status bar are not in the
    // child list either.
    EXPECT_THAT(classes, ElementsAre("QelGroup", "QelTable", "QelNotebook"));
    EXPECT_TRUE(plain.PullDownMenu() && plain.FramePart(QEL_NUMID_PULL_DOWN_MENU));

    // The flag is set before the copy is made, so that both Duplicate and Show run in test mode.
    testMode = true;
    Show(window->Duplicate());
    Settle();
    SaveScreenshot("one_of_each");
    ExpectCleanScreen();
}

// Bars added to the frame must not eat into the room that was designed for the contents. The outer
// size is compared as well, since a program that opens the window should get the same frame around
// the same client area.
TEST_F(DesignContainers, BarsThatJoinTheFrameLeaveTheClientAreaAsTheProgramWillHaveIt)
{
    const auto sizeOf = [](const QelRegion& region) { return std::pair(region.Width(), region.Height()); };
    auto& main = *ClassCast<QelWindow>(window);
    // Copied before the bars are placed. Later just width and height are compared, as the bars may
    // move the area's corner.
    const QelRegion clientArea = main.ClientArea();
    Place<QelPullDownMenu>(main, nullptr, 10, 3);
    Place<QelToolBar>(main, nullptr, 10, 4);
    EXPECT_EQ(sizeOf(main.ClientArea()), sizeOf(clientArea));

    // Read back, by the designer or by a program, it comes to the screen at the size it has here.
    QelObjectPersistence program(&file->storage, builtInDataClasses, builtInObjectClasses);
    // Called for writing the window; the object it returns is dropped. The window made on the next
    // line reads by name from the same storage.
    Stored(main);
    auto* plain = Show(new QelWindow(main.StringID(), program));
    Settle();
    EXPECT_EQ(sizeOf(plain->Region()), sizeOf(main.Region()));
    EXPECT_EQ(sizeOf(plain->ClientArea()), sizeOf(clientArea));
}

// Each container is offered something that it must refuse and something that it must take. Refusal
// shows as a null result from Offer.
TEST_F(DesignContainers, EachTakesOnlyItsOwnChildren)
{
    auto* tree = Offer(*window, Make("QelTreeList"));
    EXPECT_FALSE(Offer(*tree, Make("QelButton")));
    EXPECT_TRUE(Offer(*tree, Make("QelTreeItem")));

    auto* menu = Offer(*window, Make("QelPullDownMenu"));
    EXPECT_FALSE(Offer(*menu, Make("QelPopUpItem")));
    QelWindowObject* title = Offer(*menu, Make("QelPullDownItem"));
    ASSERT_TRUE(title);
    QelWindowObject* item = Offer(*title, Make("QelPopUpItem"));
    ASSERT_TRUE(item);
    // An item offered to a title ends up in that title's menu, so it is looked for there and not
    // among the title's own children.
    EXPECT_EQ(static_cast<QelPullDownItem*>(title)->Menu().First(), item);
    // Adding an item that is already in the menu is answered as success, not as an error.
    EXPECT_EQ(title->Send(QelEvent::About(S_ADD_OBJECT, item)), S_ADD_OBJECT);

    auto* combo = static_cast<QelComboBox*>(Offer(*window, Make("QelComboBox")));
    QelWindowObject* string = Offer(*combo, Make("QelString"));
    EXPECT_EQ(combo->Send(QelEvent::About(S_ADD_OBJECT, string)), S_ADD_OBJECT);
    // The same string was sent twice, once by Offer and once directly; a count of 1 shows that it
    // is not held double.
    EXPECT_EQ(combo->Items().Count(), 1);

    // A button of a class of the user's is still a button.
    const auto knob = [this] {
        std::unique_ptr<QelWindowObject> button = Make("QelButton");
        // Gives the button a class name of the user's own. The list must still recognise it by its
        // base class and take it, and the tree must still refuse it for the same reason.
        EXPECT_TRUE(SetDerivedName(*button, "Knob"));
        return button;
    };
    EXPECT_TRUE(Offer(*Offer(*window, Make("QelHzList")), knob()));
    EXPECT_FALSE(Offer(*tree, knob()));
}

TEST_F(DesignContainers, AnMDIParentTakesBarsAndItsChildren)
{
    auto* parent = Open<QelMDIWindow>("Frame");
    parent->Send(D_SELECT);
    // The tool makes a child; as a parent it holds children and bars.
    static_cast<QelMDIWindow*>(parent)->SetMDIType(QEL_MDI_PARENT);
    EXPECT_TRUE(Offer(*parent, Make("QelToolBar")));
    EXPECT_TRUE(Offer(*parent, Make("QelStatusBar")));
    // An ordinary window takes a group, as other tests here show, so the refusal comes from the
    // window being an MDI parent.
    EXPECT_FALSE(Offer(*parent, Make("QelGroup")));
}

// New pages are titled by their position counted from 1, so the page at index 2 is "Page 3". The
// titles must outlast an unchanged apply of the notebook, one of the page itself, and storing.
TEST_F(DesignContainers, ANotebooksNewPagesAreNumberedAndKeepTheirTitles)
{
    auto* notebook = static_cast<QelNotebook*>(Place<QelNotebook>(*window, "Pages", 1, 1));
    for (int page = 0; page < 3; ++page)
        Place<QelWindow>(*notebook, nullptr, 0, 0);
    EXPECT_STREQ(notebook->TabText(2), "Page 3");

    notebook->Send(D_SELECT);
    sheet.Apply();
    EXPECT_STREQ(notebook->TabText(2), "Page 3");
    notebook->Get(2)->Send(D_SELECT);
    // The title is kept by the notebook, but the page's own sheet shows it as its text.
    EXPECT_EQ(sheet.Shows(property::text), "Page 3");
    sheet.Apply();
    EXPECT_STREQ(notebook->TabText(2), "Page 3");
    EXPECT_STREQ(ClassCast<QelNotebook>(Stored(*window)->GetObject("Pages"))->TabText(2), "Page 3");

    EXPECT_FALSE(Offer(*notebook, Make("QelButton")));
    Settle();
    SaveScreenshot("notebook");
}

// The tab's hot key belongs to the notebook although it is edited on the page's sheet. It must
// therefore survive the page being edited and taken back.
TEST_F(DesignContainers, APagesTabHotKeyIsStoredReadAndTakenBack)
{
    auto* notebook = static_cast<QelNotebook*>(Place<QelNotebook>(*window, "Pages", 1, 1));
    Place<QelWindow>(*notebook, nullptr, 0, 0);
    Place<QelWindow>(*notebook, nullptr, 0, 0);
    notebook->Get(1)->Send(D_SELECT);
    sheet.Edit(property::tabHotKeyChar, "g");
    // In a title such as "Page 2" the g stands at 2, counted from 0. The 3 given here would be
    // lost if the index were worked out again from the letter.
    sheet.Edit(property::tabHotKeyIndex, 3);
    sheet.Apply();
    // The key was typed as a small letter and is kept as a capital.
    ASSERT_EQ(notebook->TabHotKeyChar(1), 'G');

    // A plain program reads it from the file, and an undo keeps it.
    window->Send(D_STORE_OBJECT);
    const std::unique_ptr<QelWindowObject> plain = ReadPlain(PathOf(*window));
    // A failed read passes null on, so that the test ends at the assertion below and not by using
    // a null pointer.
    const auto* stored = ClassCast<QelNotebook>(plain ? plain->GetObject("Pages") : nullptr);
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->TabHotKeyChar(1), 'G');
    EXPECT_EQ(stored->TabHotKeyIndex(1), 3);

    // An edit that has nothing to do with the hot key, followed by its undo: both the character
    // and the index have to come through unchanged.
    sheet.Edit(property::text, "Other");
    sheet.Apply();
    ASSERT_NE(sheet.Undo(), nullptr);
    EXPECT_EQ(notebook->TabHotKeyChar(1), 'G');
    EXPECT_EQ(notebook->TabHotKeyIndex(1), 3);
    EXPECT_EQ(sheet.Shows(property::tabHotKeyIndex), "3");
}

TEST_F(DesignContainers, AGroupNarrowsAChildThatWouldStickOut)
{
    // Placed at 3 and 20 wide, the button would end at cell 22, as 3 + 20 - 1. In the group 15
    // wide it has to end at 13, which leaves it 11 cells; in the group 9 wide it has to end at 8,
    // which leaves 6.
    for (const auto& [groupWidth, right] : {std::pair{15, 13}, std::pair{9, 8}}) {
        std::unique_ptr<QelWindowObject> group = Make("QelGroup");
        group->SetRegion(QelRegion::Sized(0, 0, groupWidth, 4, QEL_CELL));
        QelWindowObject* frame = Offer(*window, std::move(group));
        std::unique_ptr<QelWindowObject> button = Make("QelButton");
        button->SetRegion(QelRegion::Sized(3, 1, 20, 1, QEL_CELL));
        QelWindowObject* child = Offer(*frame, std::move(button));
        ASSERT_TRUE(child);
        EXPECT_EQ(ConvertRegion(child->Region(), QEL_CELL).right, right);
        DeleteElement(frame);
    }

    auto* group = Place<QelGroup>(*window, "Names");
    sheet.Edit(property::text, "Name");
    // "Name" has the indexes 0 to 3, so 9 is brought down to 3. A negative number becomes -1, and
    // the sheet shows this at once, before any apply.
    for (const auto& [typed, shown] : {std::pair{9, "3"}, std::pair{-5, "-1"}}) {
        sheet.Edit(property::groupHotKeyIndex, typed);
        EXPECT_EQ(sheet.Shows(property::groupHotKeyIndex), shown);
    }
    sheet.Edit(property::groupHotKeyChar, "a");
    sheet.Apply();
    // The last index typed was -5, kept as -1. Giving a hot key character does not turn it into
    // the position of that letter, though "Name" has an a at 1.
    EXPECT_EQ(group->HotKeyIndex(), -1);
}

// A corner fills the gap where two bars or two headers meet, so it must come with the second one
// and go when either is taken away. The expected lists also fix the order, with the corner first.
TEST_F(DesignContainers, ScrollBarsAndHeadersComeWithACornerOnlyInPairs)
{
    auto* tree = Place<QelTreeList>(*window, "Tree");
    sheet.Edit(property::treeHorizontalScroll, true);
    sheet.Apply();
    sheet.Edit(property::treeVerticalScroll, true);
    sheet.Apply();
    EXPECT_THAT(PartsOf(*tree),
                ElementsAre(QEL_NUMID_CORNER_SCROLL, QEL_NUMID_HORIZONTAL_SCROLL, QEL_NUMID_VERTICAL_SCROLL));
    sheet.Edit(property::treeVerticalScroll, false);
    sheet.Apply();
    EXPECT_THAT(PartsOf(*tree), ElementsAre(QEL_NUMID_HORIZONTAL_SCROLL));

    auto* combo = Place<QelComboBox>(*window, "Choice", 1, 6);
    // Asking for a scroll bar that is already there must not add a second one.
    for (int twice = 0; twice < 2; ++twice) {
        sheet.Edit(property::comboVerticalScroll, true);
        sheet.Apply();
    }
    EXPECT_THAT(PartsOf(combo->Items()), ElementsAre(QEL_NUMID_VERTICAL_SCROLL));

    auto* table = Place<QelTable>(*window, "Rows", 20, 1);
    EXPECT_THAT(PartsOf(*table), ElementsAre(QEL_NUMID_CORNER_HEADER, QEL_NUMID_COLUMN_HEADER, QEL_NUMID_ROW_HEADER));
    sheet.Edit(property::rowHeader, false);
    sheet.Apply();
    EXPECT_THAT(PartsOf(*table), ElementsAre(QEL_NUMID_COLUMN_HEADER));
    sheet.Edit(property::rowHeader, true);
    sheet.Apply();
    EXPECT_THAT(PartsOf(*table), ElementsAre(QEL_NUMID_CORNER_HEADER, QEL_NUMID_COLUMN_HEADER, QEL_NUMID_ROW_HEADER));
    // A header that was taken off and put back is stored with a generated name, which begins with
    // its class name.
    EXPECT_THAT(ClassCast<QelTable>(Stored(*window)->GetObject("Rows"))->RowHeader()->StringID(),
                testing::StartsWith("QelRowHeader"));
}

// While it is designed, a table holds a single row whatever its record count is. The count typed
// into the sheet is kept aside and comes into force in the stored table, in a copy, and in test
// mode.
TEST_F(DesignContainers, ADesignTableShowsOneRowAndIsStoredWithItsRecords)
{
    auto* table = Place<QelTable>(*window, "Rows");
    EXPECT_EQ(table->Count(), 1);
    sheet.Edit(property::maxRecords, 99);
    sheet.Apply();
    EXPECT_EQ(sheet.Shows(property::maxRecords), "99");
    // LastRecord counts from 0, so 0 stands for the one row on show, while the sheet still says
    // 99.
    EXPECT_EQ(table->LastRecord(), 0);
    EXPECT_EQ(table->Count(), 1);

    // A field dropped on the table goes to its row, and into the template at once.
    QelWindowObject* field = Place<QelString>(*table, "Name");
    ASSERT_TRUE(field);
    EXPECT_EQ(field->Parent(), table->First());
    EXPECT_TRUE(table->RecordTemplate()->GetObject("Name"));

    window->Send(D_STORE_OBJECT);
    // Checked again after storing, because the file gets 99 and the table in the designer must be
    // back at its single row.
    EXPECT_EQ(table->LastRecord(), 0);
    const std::unique_ptr<QelWindowObject> read = ReadPlain(PathOf(*window));
    const auto* stored = read->GetAs<QelTable>("Rows");
    EXPECT_EQ(stored->LastRecord(), 99);
    EXPECT_TRUE(stored->RecordTemplate()->GetObject("Name"));

    // A copy has the row's fields, and the stored count.
    const std::unique_ptr<QelTable> copy(ClassCast<QelTable>(table->Duplicate()));
    EXPECT_TRUE(copy->RecordTemplate()->GetObject("Name"));
    EXPECT_EQ(copy->LastRecord(), 99);

    // Taking the field off the row takes it off the template.
    static_cast<QelWindow*>(table->First())->Subtract(field);
    DeleteElement(field);
    EXPECT_FALSE(table->RecordTemplate()->GetObject("Name"));

    // In test mode the table is still a design object, with all its records.
    testMode = true;
    std::unique_ptr<QelWindowObject> tried(window->Duplicate());
    EXPECT_TRUE(IsDesignObject(*tried->GetObject("Rows")));
    // Show takes over the copy, so it is looked up through the window manager afterwards, where
    // the window shown last is the first.
    Show(tried.release());
    EXPECT_EQ(windowManager->First()->GetAs<QelTable>("Rows")->LastRecord(), 99);
}

// The lines between columns are drawn where the program and the reopened designer draw them.
TEST_F(DesignContainers, ATablesColumnLinesLieWhereTheProgramDrawsThem)
{
    auto* table = Place<QelTable>(*window, "Rows");
    for (const char* name : {"First", "Second"})
        Place<QelString>(*table, name);
    // A field placed after the table has been stored once.
    window->Send(D_STORE_OBJECT);
    Place<QelString>(*table, "Third");
    table->Send(D_SELECT);
    sheet.Edit(property::drawGrid, true);
    sheet.Apply();
    // A line lies one pixel right of each column's right edge. The columns are taken from the
    // record template, which the edited, stored, copied and reloaded tables all have, so one
    // function can measure each of them.
    const auto linesOf = [](QelWindowObject& top) {
        std::vector<int> lines;
        for (const QelWindowObject* column : *top.GetAs<QelTable>("Rows")->RecordTemplate())
            lines.push_back(column->Region().right + 1);
        return lines;
    };
    const std::vector<int> edited = linesOf(*window);
    ASSERT_EQ(edited.size(), 3U);
    // With cells 8 pixels wide the first line would lie at 15 * 8 - 1 = 119, and the column's
    // right edge at 118.
    EXPECT_EQ(edited[0], 15 * display->cellWidth - 1);

    window->Send(D_STORE_OBJECT);
    QelWindowObject* program = Show(ReadPlain(PathOf(*window)).release());
    EXPECT_EQ(linesOf(*program), edited);
    SaveScreenshot("table_program");
    // The close is posted, not carried out on the spot, so the queue has to be worked off before
    // the next window is measured.
    Post(QelEvent::About(S_CLOSE, program));
    Settle();

    // Test mode shows a copy of what is edited; the designer reads the stored one back.
    QelWindowObject* tried = Show(window->Duplicate());
    EXPECT_EQ(linesOf(*tried), edited);
    Post(QelEvent::About(S_CLOSE, tried));
    Settle();
    // The edited window goes before the load, so that the last comparison measures what was read
    // from storage. The window member must not be used after this.
    DeleteElement(window);
    Settle();
    EXPECT_EQ(linesOf(*Load("~QelWindow~Main")), edited);
}

TEST_F(DesignContainers, TitlesAreLaidOutAlongTheColumnsAndTheRowHeaderRepeatsOneField)
{
    auto* table = Place<QelTable>(*window, "Rows");
    for (const char* name : {"First", "Second"})
        Place<QelString>(*table, name);
    const QelTableRecord& columns = *table->RecordTemplate();
    const auto right = [](const QelWindowObject* object) { return ConvertRegion(object->Region(), QEL_CELL).right; };
    const auto left = [](const QelWindowObject* object) { return ConvertRegion(object->Region(), QEL_CELL).left; };
    // Right edges are inclusive: the next column starts in the cell after the one where the first
    // ends.
    EXPECT_EQ(left(columns.Last()), right(columns.First()) + 1);

    // A title that gives the header its height has the header lay its titles out again, each over its column.
    QelTableHeader* header = table->ColumnHeader();
    QelWindowObject* title = Offer(*header, Make("QelPrompt"));
    ASSERT_TRUE(title);
    EXPECT_EQ(left(title), left(table->RecordTemplate()->First()));
    title = Offer(*header, Make("QelPrompt"));
    // The second title goes over the second column, though neither title was given a place by the
    // test.
    EXPECT_EQ(left(title), left(table->RecordTemplate()->Last()));
    EXPECT_FALSE(Offer(*table->CornerHeader(), Make("QelPrompt")));

    QelTableHeader* rows = table->RowHeader();
    for (const char* name : {"Number", "Label"}) {
        // The test owns the field until the header has answered, and gives up its ownership
        // afterwards. The row header holds one field, so "Label" pushes out "Number", is moved
        // from cell 3 to the left edge, and becomes the virtual field as well.
        auto field = Make("QelString", name);
        field->SetRegion(QelRegion::Sized(3, 2, 5, 1, QEL_CELL));
        EXPECT_EQ(rows->Send(QelEvent::About(S_ADD_OBJECT, field.get())), S_ADD_OBJECT);
        field.release();
    }
    EXPECT_EQ(rows->Count(), 1);
    EXPECT_STREQ(rows->First()->StringID(), "Label");
    EXPECT_EQ(rows->First()->Region().left, 0);
    ASSERT_TRUE(rows->VirtualField());
    EXPECT_STREQ(rows->VirtualField()->StringID(), "Label");
    Settle();
    SaveScreenshot("table");
}

/// Stands in for the hierarchy editor, which tells what it edits.
struct EditorOf : QelWindow {
    explicit EditorOf(StoragePath path) : QelWindow(0, 0, 10, 5), path(std::move(path)) {}
    // Overridden so that this window can be recognised as the editor by its class name.
    const QelIChar* ClassName() const override { return "QelHierarchyEditor"; }
    QelEventType Event(const QelEvent& event) override
    {
        // The sender passes a pointer to its own StoragePath, which is filled in here; returning
        // the event's type tells it that the path is valid. Other events take the usual way
        // through QelWindow.
        if (event.type != D_GET_PATH)
            return QelWindow::Event(event);
        *ArgumentOf<StoragePath>(event) = path;
        return D_GET_PATH;
    }
    StoragePath path;
};

TEST_F(DesignContainers, SelectingATreeThatTheHierarchyEditorHasTurnsToTheEditor)
{
    auto* tree = Place<QelTreeList>(*window, "Tree");
    auto* button = Place<QelButton>(*window, "OK", 20, 1);
    auto* editor = ClassCast<QelWindow>(Show(new EditorOf(PathOf(*tree))));
    // The window gets the focus first, so that the editor can have it at the end just because the
    // tree was selected.
    window->SetFocus(true);
    tree->Send(D_SELECT);
    // The button was placed last and is still the current object: the tree's selection was turned
    // into a switch to the editor.
    EXPECT_EQ(CurrentObject(), button);
    EXPECT_TRUE(editor->Focus());
}

TEST_F(DesignContainers, AClickWithAToolOnTheTablesRowPlacesTheFieldThere)
{
    auto* table = Place<QelTable>(*window, "Rows");
    tool = "QelButton";
    // The click lands on the row inside the table, not on the table. The new button must become a
    // child of the row, be selected, and appear in the template under the same name.
    Click(table->First());
    auto* row = ClassCast<QelWindow>(table->First());
    ASSERT_EQ(row->Count(), 1);
    EXPECT_EQ(CurrentObject(), row->First());
    EXPECT_TRUE(table->RecordTemplate()->GetObject(row->First()->StringID()));

    // A click on the field selects it, as a click on any design object does.
    table->Send(D_SELECT);
    // The table was selected just before, so this click alone can bring the selection back to the
    // field.
    Click(row->First());
    EXPECT_EQ(CurrentObject(), row->First());
    Settle();
    ExpectCleanScreen();
}

// As the object container shows it, without its table.
TEST_F(DesignContainers, AHeaderOrARecordStandsAlone)
{
    for (const char* tool : {"QelTableHeader", "QelTableRecord"}) {
        SCOPED_TRACE(tool);
        // Neither part has a table around it here, so taking a field and giving it up again must
        // work without one.
        auto* part = ClassCast<QelWindow>(Show(Make(tool).release()));
        QelWindowObject* field = Offer(*part, Make("QelString"));
        ASSERT_TRUE(field);
        part->Subtract(field);
        DeleteElement(field);
        DeleteElement(part);
    }
}

// The designed object and the editor's tree item point at each other. A new name must reach the
// item, and when the item is destroyed the object has to forget it, or the next apply would write
// to a deleted item.
TEST_F(DesignContainers, TheHierarchyEditorsItemFollowsTheSheetUntilEitherGoes)
{
    auto* tree = Place<QelTreeList>(*window, "Tree");
    QelTreeList editorsTree(0, 0, 10, 5);
    auto* item = ClassCast<QelTreeItem>(editorsTree.Add(new QelTreeItem(nullptr, nullptr, "Tree")));
    tree->Send(QelEvent::About(D_SET_HIERARCHY_ITEM, item));
    sheet.Edit(property::stringID, "Branches");
    sheet.Apply();
    EXPECT_STREQ(item->Text(), "Branches");
    EXPECT_EQ(HierarchyItemOf(*tree), item);

    // Whichever goes first, the other no longer knows it.
    DeleteElement(item);
    EXPECT_FALSE(HierarchyItemOf(*tree));
    // Runs an apply with no item linked any more, which must simply change the name.
    sheet.Edit(property::stringID, "Twigs");
    sheet.Apply();

    auto* menu = Place<QelPullDownMenu>(*window, nullptr);
    EXPECT_STREQ(menu->StringID(), "QEL_NUMID_PULL_DOWN_MENU");
    QelWindowObject* title = menu->First();
    auto titleItem = std::make_unique<QelTreeItem>(nullptr, nullptr, "item");
    title->Send(QelEvent::About(D_SET_HIERARCHY_ITEM, titleItem.get()));
    title->Send(D_SELECT);
    sheet.Edit(property::text, "File");
    sheet.Apply();
    EXPECT_STREQ(titleItem->Text(), "File");
    // The title is fetched again, since the apply may have put a new object in its place. The link
    // must have moved over to that object for the check after the reset to mean anything.
    title = menu->First();
    titleItem.reset();
    EXPECT_FALSE(HierarchyItemOf(*title));
}

TEST_F(DesignContainers, AClickOnAMenuBarsItemAddsToThatItemsMenu)
{
    auto* bar = ClassCast<QelWindow>(Offer(*window, Make("QelPullDownMenu")));
    Settle();
    tool = "QelPopUpItem";
    Click(bar->First());
    auto* title = static_cast<QelPullDownItem*>(bar->First());
    // The new item goes into the menu below the title that was clicked, not into the bar, and
    // becomes the current object.
    EXPECT_EQ(title->Menu().Count(), 1);
    EXPECT_EQ(CurrentObject(), title->Menu().First());
}

TEST_F(DesignContainers, ASeparatorHasNoText)
{
    auto* title = Offer(*Offer(*window, Make("QelPullDownMenu")), Make("QelPullDownItem"));
    QelWindowObject* item = Offer(*title, Make("QelPopUpItem"));
    item->Send(D_SELECT);
    sheet.Edit(property::popUpItemType, QEL_SEPARATOR_ITEM);
    // The text row changes with the edit of the item type, without an apply.
    EXPECT_EQ(sheet.Shows(property::text), "<none>");
}

TEST_F(DesignContainers, ASplittersPositionIsShownInTheUnitThatTheSheetHas)
{
    Split();
    sheet.Edit(property::inPercent, false);
    sheet.Edit(property::height, 200);
    // With a height of 200, a position of 80 becomes 80 * 100 / 200 = 40 percent, and 40 percent
    // turns back into 80. The height is the one typed into the sheet, which has not been applied.
    sheet.Edit(property::splitterPosition, 80);
    sheet.Edit(property::inPercent, true);
    EXPECT_EQ(sheet.Shows(property::splitterPosition), "40");
    sheet.Edit(property::inPercent, false);
    EXPECT_EQ(sheet.Shows(property::splitterPosition), "80");

    // Without a size there is nothing to convert by.
    sheet.Edit(property::height, 0);
    sheet.Edit(property::inPercent, true);
    // A height of 0 would mean dividing by zero, so the number stays at 80 although the unit
    // changes.
    EXPECT_EQ(sheet.Shows(property::splitterPosition), "80");
}

// A program reads the bar where the designer draws it, as the share that the sheet shows.
TEST_F(DesignContainers, ASplitterIsStoredAsTheSheetShowsItAndDrawnThereByAProgram)
{
    auto* splitter = Split();
    for (const char* name : {"Upper", "Lower"}) {
        std::unique_ptr<QelWindowObject> pane = Make("QelWindow", name);
        // One pane starts at the top and the other at row 8, so that the bar finds one on either
        // side.
        pane->SetRegion(QelRegion::Sized(0, View(name) == "Upper" ? 0 : 8, 10, 1, QEL_CELL));
        ASSERT_TRUE(Offer(*window, std::move(pane)));
    }
    splitter->Send(D_SELECT);
    ASSERT_EQ(sheet.Shows(property::inPercent), "True");
    const int shown = std::stoi(sheet.Shows(property::splitterPosition));
    // Finds the panes by name, so the same measure serves the designed window, its copies and the
    // plain ones read from the file.
    const auto panes = [](QelWindowObject& top) {
        return std::pair{top.GetObject("Upper")->ScreenRegion().Height(),
                         top.GetObject("Lower")->ScreenRegion().Height()};
    };
    const auto designed = panes(*window);

    // Test mode shows a copy of what is edited.
    QelWindowObject* tried = Show(window->Duplicate());
    EXPECT_EQ(panes(*tried), designed);
    windowManager->Subtract(tried);
    DeleteElement(tried);
    Settle();

    window->Send(D_STORE_OBJECT);
    std::unique_ptr<QelWindowObject> plain = ReadPlain(PathOf(*window));
    auto* stored = ClassCast<QelSplitter>(plain->GetObject("Bar"));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->PositionInPercent());
    EXPECT_EQ(stored->Position(), shown);
    auto* program = ClassCast<QelWindow>(Show(plain.release()));
    EXPECT_EQ(panes(*program), designed);

    // In a window twice as high the bar keeps its share.
    std::unique_ptr<QelWindowObject> taller = ReadPlain(PathOf(*window));
    QelRegion place = ConvertRegion(taller->Region(), QEL_PIXEL);
    // Adding the height to the bottom edge doubles the window: from 0 to 99, which is 100 high, it
    // comes to 0 to 199.
    place.bottom += place.Height();
    taller->SetRegion(place);
    QelWindow* tall = Show(ClassCast<QelWindow>(taller.release()));
    const auto [upper, lower] = panes(*tall);
    // Compares the upper pane's share of both panes in whole percent. Heights of 80 and 120 give
    // 80 * 100 / 200 = 40; the tolerance of 1 allows for the rounding to pixels and to whole
    // numbers.
    EXPECT_NEAR(upper * 100 / (upper + lower), designed.first * 100 / (designed.first + designed.second), 1);
    for (QelWindow* shown : {program, tall})
        Post(QelEvent::About(S_CLOSE, shown));
    Settle();

    // Apply and undo leave the bar where it was.
    splitter->Send(D_SELECT);
    sheet.Apply();
    EXPECT_EQ(panes(*window), designed);
    ASSERT_NE(sheet.Undo(), nullptr);
    Settle();
    EXPECT_EQ(panes(*window), designed);
    EXPECT_EQ(sheet.Shows(property::splitterPosition), std::to_string(shown));

    // A bar dragged in the window is stored as the share that the sheet then shows, and read back there.
    const Point bar = Spot(window->GetObject("Bar"));
    Drag(bar, {bar.x, bar.y + 13});
    // Fetched by name again, because the apply and the undo above may have replaced the splitter.
    splitter = ClassCast<QelSplitter>(window->GetObject("Bar"));
    splitter->Send(D_SELECT);
    const auto dragged = panes(*window);
    // Makes sure that the drag really moved the bar, as otherwise the checks below would just
    // repeat the earlier ones.
    EXPECT_GT(dragged.first, designed.first);
    window->Send(D_STORE_OBJECT);
    plain = ReadPlain(PathOf(*window));
    stored = ClassCast<QelSplitter>(plain->GetObject("Bar"));
    ASSERT_NE(stored, nullptr);
    EXPECT_TRUE(stored->PositionInPercent());
    EXPECT_EQ(std::to_string(stored->Position()), sheet.Shows(property::splitterPosition));
    EXPECT_EQ(panes(*Show(plain.release())), dragged);
    SaveScreenshot("splitter_program");
}

// The splitter tells its panes by where they lie: what is offered above the bar becomes the
// previous pane, what lies below the next one. Windows are taken at once, while other objects need
// the user's consent.
TEST_F(DesignContainers, ASplitterPlacesPanesAndAsksAboutUnusualOnes)
{
    auto* splitter = Split();
    EXPECT_THAT(sheet.Choices(property::previousPane), ElementsAre("<none>"));

    // A window becomes a pane without a question; a prompt only after one.
    std::unique_ptr<QelWindowObject> upper = Make("QelWindow", "Upper");
    upper->SetRegion(QelRegion::Sized(0, 0, 10, 2, QEL_CELL));
    EXPECT_TRUE(Offer(*window, std::move(upper)));
    EXPECT_STREQ(splitter->PreviousPane()->StringID(), "Upper");

    std::unique_ptr<QelWindowObject> prompt = Make("QelPrompt");
    prompt->SetRegion(QelRegion::Sized(0, 4, 10, 1, QEL_CELL));
    EXPECT_FALSE(Offer(*splitter, std::move(prompt)));
    // The two are the splitter and "Upper". The prompt is refused right away and the question
    // comes later, in the modal loop, where Alt+N says no.
    EXPECT_EQ(window->Count(), 2);
    InModalLoop([this] { Press('n', M_ALT); });
    Settle();
    EXPECT_FALSE(splitter->NextPane());

    // Another object for a pane that is taken is refused at once.
    std::unique_ptr<QelWindowObject> second = Make("QelWindow");
    second->SetRegion(QelRegion::Sized(0, 0, 10, 1, QEL_CELL));
    EXPECT_FALSE(Offer(*splitter, std::move(second)));

    splitter->Send(D_SELECT);
    EXPECT_THAT(sheet.Choices(property::nextPane), ElementsAre("<none>", "Upper"));
    // A pane in use cannot be taken out of the splitter.
    EXPECT_EQ(splitter->Send(QelEvent::About(S_SUBTRACT_OBJECT, splitter->PreviousPane())), S_ERROR);
    Settle();
    SaveScreenshot("splitter");
}

TEST_F(DesignContainers, AYesCountsForTheNextPaneOnly)
{
    auto* splitter = Split();
    const auto button = [this] {
        std::unique_ptr<QelWindowObject> made = Make("QelButton");
        made->SetRegion(QelRegion::Sized(0, 4, 10, 1, QEL_CELL));
        return made;
    };
    // The user said yes, but nothing was placed: the next button is asked about again.
    splitter->Send(QelEvent(D_SPLITTER_ACCEPT, PANE_CONFIRMED));
    splitter->Send(QelEvent(D_SPLITTER_ACCEPT, PANE_WITHDRAWN));
    EXPECT_FALSE(Offer(*splitter, button()));
    InModalLoop([this] { Press('n', M_ALT); });
    Settle();

    // This time the yes stands when the button arrives, so it is placed without another question.
    splitter->Send(QelEvent(D_SPLITTER_ACCEPT, PANE_CONFIRMED));
    EXPECT_TRUE(Offer(*splitter, button()));
    EXPECT_TRUE(splitter->NextPane());
}

TEST_F(DesignContainers, AToolBarThatPlacesItsToolsDoesSoForEachNewOne)
{
    for (const bool wraps : {true, false}) {
        SCOPED_TRACE(wraps);
        auto* bar = Place<QelToolBar>(*window, "Tools");
        sheet.Edit(property::wrapChildren, wraps);
        sheet.Apply();
        bar = ClassCast<QelToolBar>(window->GetObject("Tools"));
        QelWindowObject* first = Place<QelButton>(*bar, "One", 0, 0);
        QelWindowObject* second = Place<QelButton>(*bar, "Two", 0, 0);
        ASSERT_TRUE(first && second);
        // Both buttons are offered at 0, 0. With wrapping on, the bar has to move the second to
        // the right of the first; with it off, it must not.
        EXPECT_EQ(second->Region().left > first->Region().left, wraps);
        DeleteElement(bar);
    }
}

// The window keeps the default button for all that it holds; a group opened by itself shows the one that it holds.
TEST_F(DesignContainers, AGroupOpenedAloneShowsTheDefaultButtonThatItHolds)
{
    auto* group = Place<QelGroup>(*window, "Frame");
    Place<QelButton>(*group, "OK", 1, 1);
    window->GetObject("Frame")->Send(D_SELECT);
    sheet.Edit(property::defaultButton, "OK");
    sheet.Apply();
    window->Send(D_STORE_OBJECT);
    ASSERT_NE(window->DefaultButton(), nullptr);

    // The group is loaded by its own path, without the test opening the window. The sheet must
    // still find the default button, which is stored with the window.
    QelWindowObject* loaded = Load("~QelWindow~Main~Frame");
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(sheet.Shows(property::defaultButton), "OK");
}

// The default button chosen in a group opened by itself is the window's, as a program reads it.
TEST_F(DesignContainers, AGroupOpenedAloneStoresTheDefaultButtonChosenInIt)
{
    auto* group = Place<QelGroup>(*window, "Frame");
    Place<QelButton>(*group, "OK", 1, 1);
    Place<QelButton>(*group, "Other", 1, 3);
    window->GetObject("Frame")->Send(D_SELECT);
    sheet.Edit(property::defaultButton, "OK");
    sheet.Apply();
    window->Send(D_STORE_OBJECT);

    for (const char* chosen : {"Other", "<none>"}) {
        QelWindowObject* loaded = Load("~QelWindow~Main~Frame");
        ASSERT_NE(loaded, nullptr);
        sheet.Edit(property::defaultButton, chosen);
        sheet.Apply();
        // Stores from the root of the loaded object, not from the group, because the default
        // button is written with the window.
        QelWindowObject* container = loaded->RootObject();
        container->Send(D_STORE_OBJECT);
        const std::unique_ptr<QelWindowObject> plain = ReadPlain({"QelWindow", "Main"});
        auto* stored = ClassCast<QelWindow>(plain.get());
        ASSERT_NE(stored, nullptr);
        // When none was chosen, null is expected, and EXPECT_STREQ takes null as equal to null but
        // not to an empty string.
        EXPECT_STREQ(NameOf(stored->DefaultButton()), View(chosen) == "<none>" ? nullptr : chosen);
        DeleteElement(container);
    }
}

TEST_F(DesignContainers, ASplitterOutsideAWindowMakesNoOffer)
{
    auto* group = Place<QelGroup>(*window, "Frame");
    std::unique_ptr<QelWindowObject> splitter = Make("QelSplitterVt");
    splitter->SetParent(group);
    // The prompt lives until the end of this statement, so the splitter must not keep it; S_ERROR
    // says that it did not.
    EXPECT_EQ(splitter->Send(QelEvent::About(S_ADD_OBJECT, Make("QelPrompt").get())), S_ERROR);
    Settle();
    EXPECT_EQ(group->Count(), 0);
    // The group was set as parent without ever taking the splitter as a child, so the link is cut
    // before the splitter is destroyed.
    splitter->SetParent(nullptr);
}

} // namespace
} // namespace qel::designer
