#include "containers/lists/combo_box.hpp"
#include "containers/lists/hz_list.hpp"
#include "containers/lists/tree_item.hpp"
#include "containers/lists/tree_list.hpp"
#include "containers/lists/vt_list.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "containers/panes/notebook.hpp"
#include "containers/panes/status_bar.hpp"
#include "containers/panes/tool_bar.hpp"
#include "containers/table/table.hpp"
#include "controls/spin/spin_control.hpp"
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "support/screen_test.hpp"
#include "windows/button/button.hpp"
#include "windows/frame/title.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <functional>
#include <memory>

namespace qel::test {
namespace {

struct InnerWindow {
    const char* name;
    std::function<QelWindow*()> make;
};

const InnerWindow innerWindows[] = {
    {"vertical list", [] { return new QelVtList(0, 0, 10, 4); }},
    {"horizontal list", [] { return new QelHzList(0, 0, 10, 4, 5, 1); }},
    {"tree item", [] { return new QelTreeItem(nullptr, nullptr, "item"); }},
    {"menu bar", [] { return new QelPullDownMenu; }},
    {"notebook", [] { return new QelNotebook(0, 0, 10, 4); }},
    {"status bar", [] { return new QelStatusBar(0, 0, 10, 1); }},
    {"table", [] { return new QelTable(0, 0, 10, 4); }},
    {"spin control", [] { return new QelSpinControl(0, 0, 10); }},
    {"text", [] { return new QelText(0, 0, 10, 4, "text"); }},
    {"scroll bar", [] { return new QelScrollBar(QEL_VERTICAL_SCROLL); }},
};

using InnerWindows = ScreenTest;

TEST_F(InnerWindows, NeverTakeTheOptionsOfAWindowOfTheirOwn)
{
    for (const InnerWindow& each : innerWindows) {
        SCOPED_TRACE(each.name);
        const std::unique_ptr<QelWindow> window(each.make());
        EXPECT_FALSE(window->SetDestroyable(true));
        EXPECT_FALSE(window->SetLocked(true));
        EXPECT_FALSE(window->SetMaximized(true));
        EXPECT_FALSE(window->SetMinimized(true));
        EXPECT_FALSE(window->SetModal(true));
        EXPECT_FALSE(window->SetMoveable(true));
        EXPECT_FALSE(window->SetSizeable(true));
        EXPECT_EQ(window->SetTopLevelOption(1), 0);
    }
}

/// Windows one in another down to the level, the outermost being the first; answers the innermost. Unless they may
/// take the focus, it stays with what lies beside them.
QelWindow* NestedTo(QelWindow& outer, int level, bool focusable = false)
{
    QelWindow* inner = &outer;
    while (QelWindow::NestingLevel(*inner) < level) {
        // In pixels at the top left of the one around it, so that the deepest lie in view.
        auto* next = new QelWindow(0, 0, 480, 320);
        next->SetCoordinateType(QEL_PIXEL);
        next->SetNoncurrent(!focusable);
        inner = ClassCast<QelWindow>(inner->Add(next));
    }
    return inner;
}

/// A tree list whose items lie one in another that deep.
QelTreeList* DeepTree(int levels)
{
    auto* list = new QelTreeList(32, 0, 26, 5);
    QelWindow* holder = list;
    for (int level = 1; level <= levels; ++level) {
        auto* item = new QelTreeItem(nullptr, nullptr, level == levels ? "deepest" : "level");
        item->SetExpandable(level < levels);
        item->SetExpanded(true);
        holder = ClassCast<QelWindow>(holder->Add(item));
    }
    return list;
}

// What `Add` takes and refuses under the nesting limit, for each kind of object that a window is given: the order
// in which a tree or a text with its scroll bar is built does not decide, and a refusal leaves no error behind it
// once the object is taken.
TEST_F(InnerWindows, TakenOrRefusedUnderTheNestingLimitWhateverTheOrderOfBuilding)
{
    constexpr int limit = QelWindow::maxNestedWindows;
    constexpr int treeLevels = 1'200;
    auto* outer = new QelWindow(0, 0, 60, 16);
    QelWindow* atLimit = NestedTo(*outer, limit);
    auto* belowLimit = ClassCast<QelWindow>(atLimit->Parent());
    auto* text = new QelText(0, 0, 20, 4, "text");
    ASSERT_EQ(belowLimit->Add(text), text);
    auto* textWithBar = new QelText(0, 0, 20, 4, "text");
    textWithBar->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    auto* pair = new QelWindow(0, 0, 10, 4);
    pair->Add(new QelWindow(0, 0, 5, 2));
    auto* refused = new QelWindow(32, 10, 10, 4);
    auto* treeFilledAfter = new QelTreeList(0, 0, 26, 5);
    QelTreeList* treeFilledBefore = DeepTree(treeLevels);
    auto* plain = new QelWindow(0, 0, 10, 4);
    auto* bar = new QelScrollBar(QEL_VERTICAL_SCROLL);
    auto* tools = new QelToolBar(0, 0, 30, 1);
    tools->SetSupportObject(true);
    auto* combo = new QelComboBox(0, 0, 10, 4);
    auto* toolsWithCombo = new QelToolBar(0, 0, 30, 1);
    toolsWithCombo->SetSupportObject(true);
    auto* comboBuiltBefore = new QelComboBox(0, 0, 10, 4);
    toolsWithCombo->Add(comboBuiltBefore);

    struct Row {
        const char* name;
        QelWindow* into;
        QelWindowObject* object;
        bool taken;
    };
    const Row rows[] = {
        {"a window to the limit", belowLimit, plain, true},
        {"a window beyond it", atLimit, refused, false},
        {"two windows, one beyond it", belowLimit, pair, false},
        {"a control at the limit", atLimit, new QelString(0, 0, 10, "s"), true},
        {"a scroll bar to a text at the limit", text, bar, true},
        {"a text with its scroll bar to the limit", belowLimit, textWithBar, true},
        {"a tool bar to the frame of a window at the limit", atLimit, tools, true},
        {"a combo box to that tool bar", tools, combo, true},
        {"a tool bar with its combo box to the frame of a text at the limit", text, toolsWithCombo, true},
        {"a tree filled before", outer, treeFilledBefore, true},
        {"a tree to be filled after, to the limit", belowLimit, treeFilledAfter, true},
        {"the refused window, where there is room", outer, refused, true},
        {"a window already there", belowLimit, plain, true},
        {"nothing", outer, nullptr, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        QelWindowObject* answer = row.into->Add(row.object);
        EXPECT_EQ(answer, row.taken ? row.object : nullptr);
        if (!row.object)
            continue;
        EXPECT_EQ(row.object->Parent(), row.taken ? row.into : nullptr);
        EXPECT_EQ(row.object->Error(), row.taken ? ERROR_NONE : ERROR_ABOVE_RANGE);
        if (!row.taken && row.object != refused)
            DeleteElement(row.object);
    }
    EXPECT_EQ(text->VerticalScrollBar(), bar);
    EXPECT_EQ(textWithBar->VerticalScrollBar()->Parent(), textWithBar);
    for (QelWindow* holder = treeFilledAfter; QelWindow::NestingLevel(*holder) < limit + treeLevels;) {
        auto* item = new QelTreeItem(nullptr, nullptr, "level");
        ASSERT_EQ(holder->Add(item), item);
        holder = item;
    }

    // Refused inside another, a window may still stand on the screen by itself, and has no error then.
    auto* alone = new QelWindow(0, 0, 10, 4);
    ASSERT_EQ(atLimit->Add(alone), nullptr);
    Show(alone);
    EXPECT_EQ(alone->Error(), ERROR_NONE);
    windowManager->Subtract(alone);
    delete alone;

    // The tree built before is shown whole, down to its deepest item.
    treeFilledBefore->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    auto* sideways = new QelScrollBar(QEL_HORIZONTAL_SCROLL);
    treeFilledBefore->Add(sideways);
    Show(outer);
    treeFilledBefore->SetFocus(true);
    Press(KEY_END);
    Settle();
    ASSERT_TRUE(treeFilledBefore->Current());
    EXPECT_STREQ(treeFilledBefore->Current()->Text(), "deepest");
    EXPECT_EQ(treeFilledBefore->Current()->Depth(), treeLevels - 1);
    treeFilledBefore->Send(QelEvent(S_HSCROLL, 0, QelScrollStruct{.delta = sideways->Scroll().maximum}));
    // The scroll bar of the text at the limit has its arrows and its thumb, and a combo box in a frame there its
    // arrow, whichever was built first.
    EXPECT_EQ(bar->Count(), 3);
    EXPECT_EQ(combo->Count(), 1);
    EXPECT_EQ(comboBuiltBefore->Count(), 1);
    SaveScreenshot("deep_tree_filled_before");
    ExpectCleanScreen();
    windowManager->Subtract(outer);
    delete outer;
}

int pressed = 0;

QelEventType NotePress(QelWindowObject*, QelEvent&, QelEventType code)
{
    if (code == L_SELECT)
        ++pressed;
    return code;
}

/// A window with a field, which is its current member, and a designated default button.
QelWindow* NewDialog()
{
    auto* dialog = new QelWindow(0, 0, 240, 100);
    dialog->SetCoordinateType(QEL_PIXEL);
    dialog->SetStringID("dialog");
    dialog->Add(new QelString(2, 1, 10, "typed"))->SetStringID("field");
    QelWindowObject* ok = dialog->Add(new QelButton(2, 3, 8, 1, "OK"));
    ok->SetStringID("ok");
    ok->SetUserFunction(NotePress);
    dialog->Add(new QelButton(12, 3, 8, 1, "Cancel"))->SetStringID("cancel");
    dialog->SetDefaultButton(ok);
    return dialog;
}

QelTable* NewTable()
{
    auto* table = new QelTable(0, 6, 40, 5);
    table->SetStringID("table");
    for (int column = 0; column < 3; ++column)
        table->AddField(new QelString(12 * column, 0, 12, ""));
    table->SetMaxRecords(9);
    return table;
}

// Deep down, windows hand their work on through the outermost, and the work comes out as it does near the top: a
// dialog copied there keeps its current field and its own default button, and a table shown there leaves each field
// of its rows the pixel of the grid's line.
TEST_F(InnerWindows, ACopiedDialogAndAShownTableComeOutTheSameAtEveryDepth)
{
    const int gridded = 12 * display->cellWidth - 1;
    const auto expectGrid = [&](QelWindow& outer) {
        auto* table = ClassCast<QelTable>(outer.GetObject("table"));
        ASSERT_NE(table, nullptr);
        ASSERT_NE(table->First(), nullptr);
        for (QelTableRecord* row : table->Rows()) {
            for (QelWindowObject* field : *row)
                EXPECT_EQ(field->Region().Width(), gridded);
        }
    };
    for (const int depth : {2, 256, 257, 258, 513, QelWindow::maxNestedWindows - 1}) {
        SCOPED_TRACE(depth);
        auto* outer = new QelWindow(0, 0, 60, 16);
        QelWindow* holder = NestedTo(*outer, depth - 1);
        holder->Add(NewDialog());
        holder->Add(NewTable());
        Show(outer);
        expectGrid(*outer);
        ExpectCleanScreen();
        windowManager->Subtract(outer);

        auto* copy = ClassCast<QelWindow>(outer->Duplicate());
        ASSERT_NE(copy, nullptr);
        delete outer;
        auto* dialog = ClassCast<QelWindow>(copy->GetObject("dialog"));
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(QelWindow::NestingLevel(*dialog), depth);
        EXPECT_EQ(dialog->Current(), dialog->GetObject("field"));
        EXPECT_EQ(copy->DefaultButton(), nullptr) << "the outermost copy has none, as the outermost window";
        Show(copy);
        expectGrid(*copy);
        ExpectCleanScreen();
        SaveScreenshot("copied_at_depth_" + std::to_string(depth));

        // On its own, the copied dialog answers Enter with its own default button.
        ClassCast<QelWindow>(dialog->Parent())->Subtract(dialog);
        windowManager->Subtract(copy);
        delete copy;
        Show(dialog);
        EXPECT_EQ(dialog->DefaultButton(), dialog->GetObject("ok"));
        pressed = 0;
        Press(KEY_ENTER);
        Settle();
        EXPECT_EQ(pressed, 1);
        windowManager->Subtract(dialog);
        delete dialog;
    }
}

} // namespace
} // namespace qel::test

namespace qel::test {
namespace {

// At the nesting limit a table and a notebook leave out what would be windows one level deeper, their rows and
// pages: a row made for the screen goes as it came, and a page stays its caller's, with its frame and without a
// tab. Both answer null for what they leave out, and what is within the limit comes in as before.
TEST_F(InnerWindows, ATableAndANotebookAtTheLimitLeaveOutWhatWouldGoDeeper)
{
    for (const int depth : {2, QelWindow::maxNestedWindows - 1, QelWindow::maxNestedWindows}) {
        SCOPED_TRACE(depth);
        const bool room = depth < QelWindow::maxNestedWindows;
        auto* outer = new QelWindow(0, 0, 60, 16);
        QelTable* table = NewTable();
        ASSERT_EQ(NestedTo(*outer, depth - 1, true)->Add(table), table);
        Show(outer);
        Click(table);
        Type("entry");
        Settle();
        EXPECT_EQ(table->First() != nullptr, room);
        if (room) {
            EXPECT_TRUE(table->Focus());
            ASSERT_NE(table->CurrentRow(), nullptr);
            EXPECT_STREQ(table->CurrentRow()->Current()->Text(), "entry");
        }
        if (!room) {
            std::unique_ptr<QelWindowObject> row(table->RecordTemplate()->Duplicate());
            EXPECT_EQ(table->Add(row.get()), nullptr);
            EXPECT_EQ(row->Parent(), nullptr);
        }
        SaveScreenshot("table_at_depth_" + std::to_string(depth));
        ExpectCleanScreen();
        windowManager->Subtract(outer);
        delete outer;

        outer = new QelWindow(0, 0, 60, 16);
        auto* book = new QelNotebook(0, 0, 30, 6);
        ASSERT_EQ(NestedTo(*outer, depth - 1, true)->Add(book), book);
        auto* page = new QelWindow(0, 0, 20, 4);
        page->AddStandardFrame("page");
        page->Add(new QelString(1, 1, 10, "typed"));
        EXPECT_EQ(book->Add(page), room ? page : nullptr);
        Show(outer);
        Click(book);
        Settle();
        EXPECT_EQ(book->Tab(0) != nullptr, room);
        if (!room) {
            EXPECT_EQ(page->Parent(), nullptr);
            EXPECT_EQ(page->Error(), ERROR_ABOVE_RANGE);
            EXPECT_TRUE(page->Visible());
            EXPECT_NE(page->Title(), nullptr) << "the page keeps its frame";
            delete page;
        }
        SaveScreenshot("notebook_at_depth_" + std::to_string(depth));
        ExpectCleanScreen();
        windowManager->Subtract(outer);
        delete outer;
    }
}

} // namespace
} // namespace qel::test
