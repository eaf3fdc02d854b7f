// The two lists, with dragging between them, and both kinds of combo box.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

constexpr const char* trees[] = {"Alder", "Ash",   "Beech", "Birch", "Cedar",  "Elm",    "Hazel",  "Larch",
                                 "Lime",  "Maple", "Oak",   "Pine",  "Poplar", "Spruce", "Willow", "Yew"};

/// Fills the list with trees, and puts it on the page below a caption.
void AddList(QelWindow& page, const char* caption, ListWindow* list, QelScrollType scrollType)
{
    for (const char* tree : trees)
        list->Add(new QelString(0, 0, 0, tree));
    list->Add(new QelScrollBar(scrollType));
    page.Add(new QelPrompt(list->Region().left, list->Region().top - 1, 0, caption));
    page.Add(list);
}

} // namespace

QelWindow* ListsPage()
{
    auto* page = new QelWindow(0, 0, 60, 10);
    page->AddStandardFrame("Lists");

    auto* rows = new QelVtList(2, 1, 20, 5);
    rows->SetSelectionType(QEL_MULTIPLE_SELECTION);
    rows->SetCopyDraggable(true);
    AddList(*page, "Choose and drag", rows, QEL_VERTICAL_SCROLL);

    auto* columns = new QelHzList(24, 1, 34, 5, 11, 1);
    columns->SetAcceptDrop(true);
    columns->SetAutoSort(true);
    AddList(*page, "Drop here", columns, QEL_HORIZONTAL_SCROLL);

    AddList(*page, "Type or choose", new QelComboBox(2, 8, 20, 5), QEL_VERTICAL_SCROLL);
    auto* viewOnly = new QelComboBox(24, 8, 20, 5);
    viewOnly->SetViewOnly(true);
    AddList(*page, "Choose only", viewOnly, QEL_VERTICAL_SCROLL);
    return page;
}

} // namespace gallery
