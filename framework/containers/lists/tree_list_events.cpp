// How the user moves through a tree list, chooses from it and drags its items about.

#include "containers/lists/tree_list.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {

QelEventType QelTreeList::Event(const QelEvent& event)
{
    // While a move or resize is under way, mouse input goes there unmapped, so the same movement
    // cannot also select rows.
    if (moveSizeMode != 0 && event.InputType() == E_MOUSE)
        return MoveSizeEvent(event);

    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    case N_SIZE: RowsChanged(); return code;
    case S_CURRENT:
    case N_CURRENT: return ShareFocusEvent(event, true);
    case S_NON_CURRENT:
    case N_NON_CURRENT: return ShareFocusEvent(event, false);

    case L_SELECT: return Choose(event, code);
    case L_DOUBLE_CLICK:
        return normalRegion.Contains(PointerPosition(event)) ? Choose(event, code) : TrackPointerOnFrame(event, code);
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);

    case L_UP:
    case L_DOWN:
    case L_TOP:
    case L_BOTTOM:
    case L_PGUP:
    // Navigate maps its event itself, so it is given a plain one that carries just the code found
    // here.
    case L_PGDN: return Navigate(QelEvent(code));
    // No item lies beside another.
    case L_LEFT:
    case L_RIGHT: return SendToCurrent(event);
    case L_PREVIOUS:
    case L_NEXT: return S_UNKNOWN;
    default: return QelWindow::Event(event);
    }
}

QelEventType QelTreeList::Initialize(const QelEvent& event)
{
    QelWindow::Event(event);
    // The view starts at the first row again. The rows are only marked here, and FinishLayout
    // places them once the list is shown.
    topItem = FirstItem();
    InvalidateRows();
    return S_INITIALIZE;
}

// --- The focus

// NOLINTBEGIN(bugprone-parent-virtual-call)

bool QelTreeList::SetFocus(bool value)
{
    // Names QelWindowObject outright, which passes over the versions of the window classes in
    // between.
    return QelWindowObject::SetFocus(value);
}

QelWindowObject* QelTreeList::NotifyFocus(QelWindowObject* object, bool gaining)
{
    return QelWindowObject::NotifyFocus(object, gaining);
}

// The current item hears of a loss before the list handles it, and of a gain afterwards. The
// answer is the list's own, whatever the item replies.
QelEventType QelTreeList::ShareFocusEvent(const QelEvent& event, bool gained)
{
    if (!gained)
        SendToCurrent(event);
    const QelEventType answer = QelWindowObject::Event(event);
    if (gained)
        SendToCurrent(event);
    return answer;
}

// NOLINTEND(bugprone-parent-virtual-call)

// --- The keyboard

QelEventType QelTreeList::Choose(const QelEvent& event, QelEventType code)
{
    QelTreeItem* item = Current();
    // Only L_SELECT opens or closes an item. A double click on an expandable item takes the second
    // branch and calls its user function, unless it is disabled.
    if (item && code == L_SELECT && item->Expandable())
        item->ToggleExpanded();
    else if (item && !item->Disabled(true))
        item->CallUserFunction(event, code);
    return code;
}

QelTreeItem* QelTreeList::NavigationTarget(QelTreeItem& from, QelEventType code) const
{
    // The first press of a page key goes to the edge of the view, and the next a page beyond.
    const auto page = [&] { return std::max(ClientArea().Height() / std::max(from.Region().Height(), 1) - 1, 1); };
    switch (code) {
    case L_UP: return RowsAway(from, -1);
    case L_DOWN: return RowsAway(from, 1);
    case L_TOP: return FirstItem();
    case L_BOTTOM: return LastVisibleItem();
    // With a view 200 high and rows of 20, page() is 200 / 20 - 1 = 9, so one row of the old view
    // stays in sight. It is at least 1, so a low view still moves on.
    case L_PGUP: return &from == topItem ? RowsAway(from, -page()) : topItem.Get();
    // A last row that is cut off can be the target too: the scroll check in Navigate then brings
    // it fully into view. LastWholeRow needs a bottom item, hence the test before it.
    case L_PGDN: return bottomItem && &from == LastWholeRow() ? RowsAway(from, page()) : bottomItem.Get();
    default: return nullptr;
    }
}

QelEventType QelTreeList::Navigate(const QelEvent& event)
{
    if (!Current())
        return S_ERROR;

    // The target is worked out from the top item, the bottom item and the row heights, so these
    // must be up to date first.
    FinishLayout();
    const QelEventType code = MapEvent(event);
    // The current item may be hidden in a collapsed branch, so the move starts from its nearest
    // visible item. The pointer is weak and tested again below, because selecting the item may run
    // code that removes it.
    const WeakPointer<QelTreeItem> target = NavigationTarget(*Current()->NearestVisible(), code);
    if (!target || target == Current())
        return code;

    const Pin pin(this);
    if (selectionType == QEL_SINGLE_SELECTION)
        target->SetSelected(true);
    if (target)
        target->SetFocus(true);
    ScrollEvent(QelEvent(S_VSCROLL_CHECK));
    return code;
}

// --- The pointer

/// The position is in the list's own coordinates.
QelTreeItem* QelTreeList::ItemAt(QelPosition position)
{
    if (!normalRegion.Contains(position))
        return nullptr;

    const int line = ToChildCoordinates(position).line;
    QelTreeItem* item = TopItem();
    while (item && item->Region().bottom < line)
        item = RowAfter(*item);
    return item;
}

QelEventType QelTreeList::TrackPointer(const QelEvent& event, QelEventType code)
{
    // Movement with the button held counts only if the list has the focus, is in edit mode or
    // something is being dragged. A press begun elsewhere thus selects nothing on its way across
    // the rows.
    if ((code == L_CONTINUE_SELECT && !focus && !editMode && !windowManager->dragObject) || TrackDrag(event, code))
        return code;

    const QelPosition position = PointerPosition(event);
    if (!normalRegion.Contains(position))
        return TrackPointerOnFrame(event, code);

    const WeakPointer<QelTreeItem> item = ItemAt(position);
    if (item)
        item->SetFocus(true);
    else if (code == L_BEGIN_SELECT)
        SetFocus(true);

    // The item is tested again, since taking the focus may have removed it.
    if (item && code == L_END_SELECT)
        ReleaseItem(*item, event);
    else if (item)
        PressItem(*item, code);
    return code;
}

void QelTreeList::PressItem(QelTreeItem& item, QelEventType code)
{
    // Movement only ever selects, so holding the button on a row does not flip it back and forth.
    // In single selection, pressing the selected row leaves it selected.
    if (!item.Selected())
        item.SetSelected(true);
    else if (code == L_BEGIN_SELECT && selectionType != QEL_SINGLE_SELECTION)
        item.ToggleSelected();
}

void QelTreeList::ReleaseItem(QelTreeItem& item, const QelEvent& event)
{
    // Only the box opens or closes a branch with the mouse. A click elsewhere on an expandable
    // item calls its user function, which receives L_SELECT rather than the release.
    if (item.boxRegion.Contains(item.PointerPosition(event)))
        item.ToggleExpanded();
    else if (!item.Disabled(true))
        item.CallUserFunction(Retyped(event, L_SELECT), L_SELECT);
}

// --- Drag and drop

QelEventType QelTreeList::DragDropEvent(const QelEvent& event)
{
    if (event.type == S_BEGIN_DRAG) {
        if (Current()) {
            windowManager->captureObject = this;
            windowManager->dragObject = Current();
        }
        return event.type;
    }

    const QelWindowObject* dragged = windowManager->dragObject;
    if (event.type == S_DEFAULT_DROP && dragged && !dragged->MoveDraggable() && !dragged->CopyDraggable())
        return S_ERROR;
    // TakeDrop is given no position, so the row under the pointer is noted before the base class
    // handles the event.
    dropTarget = ItemAt(PointerPosition(event));
    return ListWindow::DragDropEvent(event);
}

QelEventType QelTreeList::TakeDrop(QelWindowObject& dragged, QelEventType code)
{
    auto* item = ClassCast<QelTreeItem>(&dragged);
    if (!item)
        return code;
    // An item may not be dropped into its own branch, which would cut that branch off from the
    // tree.
    if (dropTarget)
        return item->Holds(dropTarget) ? S_ERROR : dropTarget->Receive(*item, code);

    // With no row under the pointer, the item goes to the list itself, at the top level.
    QelTreeItem::Transfer(*item, code, *this);
    return code;
}

} // namespace qel
