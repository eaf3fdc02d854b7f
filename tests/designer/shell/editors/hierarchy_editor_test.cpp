#include "containers/lists/tree_list.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/shell/editors/editor_test.hpp"
#include "designer/shell/editors/hierarchy_editor.hpp"
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

using test::ButtonLabelled;

class HierarchyEditing : public test::DesignerTest {
protected:
    static std::vector<QelIString> NamesOf(QelWindow& window)
    {
        std::vector<QelIString> names;
        for (QelWindowObject* child : window)
            names.emplace_back(View(child->StringID()));
        return names;
    }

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

    Command(D_EDIT_HIERARCHY);
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->GetObject(names::addChildButton), nullptr);
    QelTreeItem* last = ItemNamed(editor->Tree(), before[2]);
    ASSERT_NE(last, nullptr);
    Click(*last);
    Press(KEY_UP, M_CTRL);
    Click(ButtonLabelled(*editor, "Up"));
    // The first can go no higher, and that is no change.
    Press(KEY_UP, M_CTRL);
    EXPECT_EQ(editor->ChangeCount(), 2);
    SaveScreenshot("hierarchy_editor");
    EXPECT_EQ(NamesOf(*window), before);

    Click(ButtonLabelled(*editor, "Store"));
    EXPECT_EQ(HierarchyView::Open(), nullptr);
    const std::vector<QelIString> moved{before[2], before[0], before[1]};
    EXPECT_EQ(NamesOf(*window), moved);
    SaveAs("order");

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
    Click(ButtonLabelled(*editor, "Close"));
    EXPECT_EQ(HierarchyView::Open(), nullptr);
    EXPECT_EQ(NamesOf(*window), before);
}

} // namespace
} // namespace qel::designer
