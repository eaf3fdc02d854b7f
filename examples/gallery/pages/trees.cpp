// A tree whose items can be dragged to other branches, and a sorted one with multiple selection.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// Children are arguments, so a branch is built from its leaves upwards. An item with children can
// be expanded, but starts open only if it has more than one: "Bowed" is open, "Plucked" with its
// single "Harp" is closed.
QelTreeItem* Item(const char* text, std::initializer_list<QelTreeItem*> children = {})
{
    auto* item = new QelTreeItem(nullptr, nullptr, text);
    item->SetExpandable(children.size() != 0);
    item->SetExpanded(children.size() > 1);
    for (QelTreeItem* child : children)
        item->Add(child);
    return item;
}

// Each call makes new items, so rearranging one tree leaves the other as it is.
QelTreeList* AddTree(QelWindow& page, int left, const char* caption)
{
    auto* tree = new QelTreeList(left, 1, 27, 9);
    tree->Add(Item("Strings", {Item("Bowed", {Item("Violin"), Item("Cello")}), Item("Plucked", {Item("Harp")})}));
    tree->Add(Item("Winds", {Item("Wood", {Item("Oboe"), Item("Flute"), Item("Clarinet")}), Item("Horn")}));
    tree->Add(Item("Percussion", {Item("Timpani"), Item("Cymbals")}));
    tree->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    page.Add(new QelPrompt(left, 0, 0, caption));
    page.Add(tree);
    return tree;
}

} // namespace

QelWindow* TreesPage()
{
    auto* page = new QelWindow(0, 0, 60, 11);
    page->AddStandardFrame("Trees");

    QelTreeList* moveable = AddTree(*page, 2, "Drag to rearrange");
    // Moving an item within the tree takes both settings: one lets it be dragged away, the other
    // lets the tree receive it.
    moveable->SetMoveDraggable(true);
    moveable->SetAcceptDrop(true);

    QelTreeList* sorted = AddTree(*page, 31, "Sorted: choose several");
    // The items come unsorted, "Violin" before "Cello", so the effect of sorting can be seen
    // beside the first tree.
    sorted->SetAutoSort(true);
    sorted->SetDrawLines(false);
    sorted->SetSelectionType(QEL_MULTIPLE_SELECTION);
    return page;
}

} // namespace gallery
