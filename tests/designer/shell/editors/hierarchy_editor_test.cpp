/*
 * Drives the hierarchy editor on the children of a window and on the items of tree lists, and
 * compares what it shows with the window, the browser and the stored file. Moves, additions and
 * deletions are counted in the editor and reach the edited object only with Store; Close drops
 * them. The editor is found through HierarchyView::Open, which gives null once it has closed.
 * Trees are also built to the greatest depth the editor and the file accept, and beyond.
 */
#include "containers/lists/tree_list.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/shell/browser/browse_item.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/editors/editor_test.hpp"
#include "designer/shell/editors/hierarchy_editor.hpp"
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

using test::ButtonLabelled;

class HierarchyEditing : public test::DesignerTest {
protected:
    // The order of the children is the tab order, so two of these lists compare it.
    static std::vector<QelIString> NamesOf(QelWindow& window)
    {
        std::vector<QelIString> names;
        for (QelWindowObject* child : window)
            names.emplace_back(View(child->StringID()));
        return names;
    }

    // Gives the first item with that text, or null when there is none.
    static QelTreeItem* ItemNamed(QelTreeList& tree, std::string_view text)
    {
        for (QelTreeItem* item = tree.FirstItem(); item; item = item->Next()) {
            if (View(item->Text()) == text)
                return item;
        }
        return nullptr;
    }
};

TEST_F(HierarchyEditing, MovingAChildUpChangesTheTabOrderThatIsStored)
{
    QelWindow* window = NewWindow("Main");
    for (const int column : {2, 20, 38})
        Place("QelButton", window, column, 1);
    const std::vector<QelIString> before = NamesOf(*window);
    ASSERT_EQ(before.size(), 3u);
    SaveAs("order");
    auto& browser = static_cast<QelBrowser&>(*Main().Browser());
    // Opens the browser down to the first button, so that the window's children are listed there
    // before they are compared.
    browser.SelectPath({"QelWindow", "Main", before[0]});
    // The item is looked up on each call, so a browser that rebuilds its list is read afresh.
    const auto listed = [&] { return NamesOf(*browser.FindItem({"QelWindow", "Main"})); };
    ASSERT_EQ(listed(), before);

    Command(D_EDIT_HIERARCHY);
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr);
    // Buttons take no children here, so the editor of a window does not offer to add one.
    EXPECT_EQ(editor->GetObject(names::addChildButton), nullptr);
    QelTreeItem* last = ItemNamed(editor->Tree(), before[2]);
    ASSERT_NE(last, nullptr);
    Click(*last);
    // The key and the button do the same: the order goes from 0, 1, 2 to 0, 2, 1 and then to 2, 0,
    // 1. The third move finds the item at the top, so two changes are counted.
    Press(KEY_UP, M_CTRL);
    Click(ButtonLabelled(*editor, "Up"));
    // The first can go no higher, and that is no change.
    Press(KEY_UP, M_CTRL);
    EXPECT_EQ(editor->ChangeCount(), 2);
    SaveScreenshot("hierarchy_editor");
    // The moves so far are in the editor's tree alone; the window follows with Store.
    EXPECT_EQ(NamesOf(*window), before);

    Click(ButtonLabelled(*editor, "Store"));
    EXPECT_EQ(HierarchyView::Open(), nullptr);
    const std::vector<QelIString> moved{before[2], before[0], before[1]};
    EXPECT_EQ(NamesOf(*window), moved);
    EXPECT_EQ(listed(), moved) << "the browser lists them in their new order";
    Command(D_SAVE);

    Restart({"order.vdf"});
    auto* stored = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(NamesOf(*stored), moved);
}

TEST_F(HierarchyEditing, ClosesWithoutAQuestionAndLeavesTheWindow)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window, 2, 1);
    Place("QelButton", window, 2, 4);
    const std::vector<QelIString> before = NamesOf(*window);
    Command(D_EDIT_HIERARCHY);
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr);
    Click(*ItemNamed(editor->Tree(), before[1]));
    Press(KEY_UP, M_CTRL);
    // One move is pending, yet no answer to a question is set up, since none may come.
    Click(ButtonLabelled(*editor, "Close"));
    EXPECT_EQ(HierarchyView::Open(), nullptr);
    EXPECT_EQ(NamesOf(*window), before);
}

TEST_F(HierarchyEditing, AddsAndDeletesTheItemsOfAStoredTreeListDownToTheEleventhLevel)
{
    QelDesignerPersistence& file = *Main().FilePersistence();
    const QelObjectConstructor make = file.GetObjectConstructor(0, "QelTreeList");
    ASSERT_NE(make, nullptr);
    std::unique_ptr<QelWindowObject> list(ClassCast<QelWindowObject>(make(nullptr, file)));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(EditContents({"QelTreeList", list->StringID()}, list));
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr);
    QelTreeList& tree = editor->Tree();

    // Each new item is given a child of its own, until the eleventh level, which takes none.
    QelTreeItem* deepest = tree.FirstItem();
    ASSERT_NE(deepest, nullptr);
    for (int level = 1; level <= 11; ++level) {
        // Kept to tell whether an item was added: a refused one leaves the last child as it was,
        // whether that is null or an older item.
        QelWindowObject* last = deepest->Last();
        // The command adds its item below the current one, so the parent has to be made current
        // first.
        tree.SetCurrent(deepest);
        editor->Send(D_HIERARCHY_ITEM);
        auto* child = static_cast<QelTreeItem*>(deepest->Last());
        if (level == 11) {
            EXPECT_EQ(child, last);
            break;
        }
        ASSERT_NE(child, last) << "level " << level;
        EXPECT_TRUE(deepest->Expandable());
        EXPECT_FALSE(child->Expandable());
        // The first item has depth 0, so ten additions reach depth 10, the eleventh level; the
        // eleventh addition is refused.
        EXPECT_EQ(child->Depth(), level);
        deepest = child;
    }
    EXPECT_EQ(editor->ChangeCount(), 10);

    // Deleting the only child leaves its parent with nothing to expand.
    QelTreeItem* parent = deepest->ParentItem();
    tree.SetCurrent(deepest);
    editor->Send(D_HIERARCHY_DELETE);
    EXPECT_EQ(parent->First(), nullptr);
    EXPECT_FALSE(parent->Expandable());
    // Ten additions and one deletion; the refused addition did not count.
    EXPECT_EQ(editor->ChangeCount(), 11);
}

TEST_F(HierarchyEditing, OpensOnATreeListThatAWindowShowsAndGivesItNestedItems)
{
    QelWindow* window = NewWindow("Main");
    auto* list = ClassCast<QelTreeList>(Place("QelTreeList", window));
    ASSERT_TRUE(list && list->FirstItem());
    // The path is kept because the list is looked up by it after Store, when the pointer may no
    // longer be the list that is shown.
    const StoragePath path = PathOf(*list);

    // A double click on the list's item in the browser opens the whole list, although the window shows it.
    Load(PathOf(*list->FirstItem()));
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr);
    QelTreeList& tree = editor->Tree();
    ASSERT_TRUE(tree.FirstItem() && tree.FirstItem()->First());
    // The current item is already nested, so the new one goes a level below it.
    tree.SetCurrent(static_cast<QelTreeItem*>(tree.FirstItem()->First()));
    editor->Send(D_HIERARCHY_ITEM);
    editor->Send(D_HIERARCHY_STORE);
    Settle();

    auto* shown = ClassCast<QelTreeList>(FindShownObject(path));
    ASSERT_TRUE(shown && shown->FirstItem());
    EXPECT_TRUE(shown->FirstItem()->Expandable());
    EXPECT_NE(shown->FirstItem()->First(), nullptr);
}

// A stored tree holds only so many levels: a deeper one is neither cut nor taken for stored, and stays in the editor.
TEST_F(HierarchyEditing, StoringATreeDeeperThanAFileHoldsSaysSoAndKeepsEveryLevel)
{
    QelDesignerPersistence& file = *Main().FilePersistence();
    const QelObjectConstructor make = file.GetObjectConstructor(0, "QelTreeList");
    const QelObjectConstructor makeItem = file.GetObjectConstructor(0, "QelTreeItem");
    ASSERT_TRUE(make && makeItem);
    // Follows the last child from level to level and counts the steps, so a list with one chain of
    // 38 items gives 38, and an empty list 0.
    const auto depthOf = [](QelWindowObject& list) {
        int depth = 0;
        for (auto* item = ClassCast<QelWindow>(&list); item && item->First(); ++depth)
            item = ClassCast<QelWindow>(item->Last());
        return depth;
    };
    // Counts one for each nested directory of a tree item and takes the deepest branch. It is a
    // std::function because it calls itself.
    const std::function<int(const StoragePath&)> storedDepth = [&](const StoragePath& path) {
        int depth = 0;
        for (const StoredEntry& entry : Storage().Entries(path)) {
            if (entry.isDirectory && View(entry.className) == QelTreeItem::className)
                depth = std::max(depth, 1 + storedDepth(path / entry.name));
        }
        return depth;
    };

    // The first tree is as deep as a file holds; the others, one level deeper and far deeper, would replace it.
    constexpr int deepestStored = 38;
    std::optional<StoragePath> path;
    for (const int levels : {deepestStored, deepestStored + 1, 300}) {
        SCOPED_TRACE(levels);
        std::unique_ptr<QelWindowObject> list(ClassCast<QelWindowObject>(make(nullptr, file)));
        ASSERT_NE(list, nullptr);
        // From the second round on, the list takes the name of the first, so a successful store
        // would replace that one.
        if (path)
            list->SetStringID(path->Name());
        path = StoragePath{"QelTreeList", list->StringID()};
        // Each new item becomes the parent of the next, which makes a single chain as deep as
        // asked for.
        for (auto* item = ClassCast<QelWindow>(list.get()); depthOf(*list) < levels;) {
            auto* child = ClassCast<QelWindowObject>(makeItem(nullptr, file));
            ASSERT_NE(child, nullptr);
            item = ClassCast<QelWindow>(item->Add(child));
            ASSERT_NE(item, nullptr);
        }
        // Taken before EditContents, which is handed the owning pointer itself and may empty it.
        QelWindowObject& edited = *list;
        ASSERT_TRUE(EditContents(*path, list));
        auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
        ASSERT_NE(editor, nullptr);
        const bool fits = levels <= deepestStored;
        if (!fits) {
            // Set up before the click on Store, which brings up the message; Enter closes it so
            // that the click can finish.
            InModalLoop([this, levels] {
                SaveScreenshot("hierarchy_too_deep");
                EXPECT_EQ(View(FrontWindow()->Text()), "Error");
                EXPECT_EQ(MessageOf(*FrontWindow()), "A file holds at most 40 levels, and this hierarchy needs " +
                                                         std::to_string(levels + 2) + ". Nothing was stored.");
                Press(KEY_ENTER);
            });
        }
        Click(ButtonLabelled(*editor, "Store"));
        Settle();
        // In the first round this is the tree just stored; in the others it shows that the refused
        // one has left it alone.
        EXPECT_EQ(storedDepth(*path), deepestStored);
        if (fits) {
            EXPECT_EQ(HierarchyView::Open(), nullptr);
            continue;
        }
        EXPECT_EQ(HierarchyView::Open(), editor) << "the editor stays open";
        EXPECT_EQ(depthOf(edited), levels) << "with every item";
        // The editor has to go before the next round opens its own.
        Click(ButtonLabelled(*editor, "Close"));
        Settle();
    }
}

} // namespace
} // namespace qel::designer
