// How a tree item comes to the screen, takes the focus and takes drops.

#include "containers/lists/tree_list.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {

// An item is a window only to hold its children, so most events get a plain object's treatment.
// NOLINTBEGIN(bugprone-parent-virtual-call)

QelEventType QelTreeItem::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_INITIALIZE:
    case S_DEINITIALIZE: return PassDown(event);
    case S_REGISTER_OBJECT: return QelWindow::Event(event);
    case S_DEREGISTER_OBJECT: return LeaveScreen();

    case S_CURRENT:
    case S_NON_CURRENT:
        QelWindowObject::Event(event);
        RedisplayRegion();
        return event.type;
    case S_REDISPLAY_DATA: return RedisplayText(event);
    case S_COMPUTE_SIZE: ComputeOwnSize(); return event.type;
    case N_SIZE: LayOutParts(); return event.type;
    default: return QelWindowObject::Event(event);
    }
}

QelEventType QelTreeItem::PassDown(const QelEvent& event)
{
    QelWindowObject::Event(event);
    focus = false;
    BroadcastEvent(event);
    return event.type;
}

QelEventType QelTreeItem::RedisplayText(const QelEvent& event)
{
    QelTreeList* list = TreeList();
    const QelRegion textBefore = textRegion;
    LayOutParts();

    // A picture of another size moves the text, and the widest row sets the range of the horizontal scroll bar.
    const int widest = std::max(textBefore.right, textRegion.right);
    if (textRegion.left != textBefore.left || (list && widest >= list->ClientArea().right))
        RowsChanged();
    else if (normalBitmap || selectedBitmap)
        RedisplayRegion();
    else if (list && Drawable() && list->IsItemShown(this))
        QelWindowObject::Event(event);
    return event.type;
}

// NOLINTEND(bugprone-parent-virtual-call)

// A tree can be far deeper than the stack, so no item hands a broadcast to its children to pass on: the first item
// that is given it walks everything below, and keeps pinned the items between it and the one that it has reached.
void QelTreeItem::BroadcastEvent(const QelEvent& event, int)
{
    const Pin pin(this);
    for (QelWindowObject* part : supportList)
        part->Send(event);
    for (QelWindowObject* child : *this) {
        if (!ClassCast<QelTreeItem>(child))
            child->Send(event);
    }
    if (rootOfWalk)
        return;

    AncestorPins path(this);
    QelWindowObject* const root = RootObject();
    for (auto* item = ClassCast<QelTreeItem>(First()); item;) {
        const Pin held(item);
        item->rootOfWalk = root;
        item->Send(event);
        item->rootOfWalk = nullptr;
        if (item->Deleted())
            break;

        if (auto* child = ClassCast<QelTreeItem>(item->First())) {
            path.Push(*item);
            item = child;
            continue;
        }
        while (item && item != this && !item->NextSibling()) {
            item = item->ParentItem();
            if (item != this)
                path.Pop();
        }
        item = item && item != this ? item->NextSibling() : nullptr;
    }
}

QelEventType QelTreeItem::LeaveScreen()
{
    if (focus)
        TellFocus(false);
    Send(S_DEINITIALIZE);
    return S_DEREGISTER_OBJECT;
}

void QelTreeItem::TellFocus(bool gained)
{
    const Pin pin(this);
    Send(gained ? S_CURRENT : N_NON_CURRENT);
    Send(gained ? N_CURRENT : S_NON_CURRENT);
}

QelWindowObject* QelTreeItem::FocusObject()
{
    return expanded ? QelWindow::FocusObject() : focus ? this : nullptr;
}

QelWindowObject* QelTreeItem::NotifySelection(QelWindowObject* object, bool isSelected)
{
    // Past the items above, straight to what holds them all, whose rule the selection follows.
    QelWindowObject* owner = parent;
    while (ClassCast<QelTreeItem>(owner))
        owner = owner->Parent();
    return owner ? owner->NotifySelection(object, isSelected) : object;
}

QelEventType QelTreeItem::DragDropEvent(const QelEvent& event)
{
    if (event.type != S_MOVE_DROP && event.type != S_COPY_DROP && event.type != S_DEFAULT_DROP)
        return S_ERROR;
    if (windowManager->dragObject == this)
        return event.type;
    if (Disabled(true))
        return S_ERROR;

    auto* dragged = ClassCast<QelTreeItem>(windowManager->dragObject.Get());
    return dragged ? Receive(*dragged, event.type) : event.type;
}

QelEventType QelTreeItem::Receive(QelTreeItem& dragged, QelEventType code)
{
    QelWindow* target = expandable ? this : ClassCast<QelWindow>(parent);
    if (!target || (code != S_COPY_DROP && dragged.Holds(target)))
        return S_ERROR;
    Transfer(dragged, code, *target);
    return code;
}

void QelTreeItem::Transfer(QelTreeItem& dragged, QelEventType code, QelWindow& target)
{
    const Pin pinTarget(&target);
    const Pin pinDragged(&dragged);
    QelTreeItem* item = code == S_COPY_DROP ? dragged.Duplicate() : &dragged;
    if (!item)
        return;
    if (auto* source = ClassCast<QelWindow>(item->parent))
        source->Subtract(item);

    // The selection stays with the list's current item.
    item->SetSelected(false);
    if (!item->Deleted())
        target.Add(item);
}

} // namespace qel
