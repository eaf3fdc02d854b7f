/*
 * Turns mouse input into drag and drop codes and answers those codes for a single object. A press
 * is remembered, and enough movement sends `S_BEGIN_DRAG`, which makes the object both the dragged
 * and the capturing one. From then on movement and release are offered to whatever lies under the
 * pointer, and the target answers through `Request`. The state of the drag lives in the window
 * manager and in static members, so it carries over from one `DragAndDrop` to another.
 */
#include "windows/core/drag_and_drop.hpp"

#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

#include <cstdlib>

namespace qel {
namespace {

/// How far the pointer must move, in pixels, before a press becomes a drag.
constexpr int dragThreshold = 4;

struct DragKind {
    QelEventType drag;
    QelEventType drop;
    std::uint32_t modifiers; ///< the keys that ask for it
    bool (QelWindowObject::*offered)() const;
};

// Kept out of `kinds` because its null `offered` must not be called; the searches below fall back
// on it without testing it.
constexpr DragKind defaultKind{S_DEFAULT_DRAG, S_DEFAULT_DROP, 0, nullptr};
constexpr DragKind kinds[] = {
    {S_MOVE_DRAG, S_MOVE_DROP, M_SHIFT, &QelWindowObject::MoveDraggable},
    {S_COPY_DRAG, S_COPY_DROP, M_CTRL, &QelWindowObject::CopyDraggable},
    {S_LINK_DRAG, S_LINK_DROP, M_SHIFT | M_CTRL, &QelWindowObject::LinkDraggable},
};

/// Whose options count for the drag under way: an item of a list may leave them to the list.
const QelWindowObject& Source()
{
    const QelWindowObject& dragged = *QelGlobals::windowManager->dragObject;
    return dragged.Draggable() || !dragged.Parent() ? dragged : *dragged.Parent();
}

// Ignores the keys, so the order of `kinds` decides: a source that offers both moving and copying
// is shown as a move.
const DragKind& FirstKindOffered()
{
    for (const DragKind& kind : kinds) {
        if ((Source().*kind.offered)())
            return kind;
    }
    return defaultKind;
}

const DragKind& KindAskedFor(const QelEvent& event)
{
    // Any Shift bit counts as the whole of `M_SHIFT`, so that the comparison below can be exact.
    // Shift with Ctrl therefore matches the link entry alone, and no keys match nothing, which
    // gives the default kind.
    const std::uint32_t held = ((event.modifiers & M_SHIFT) ? M_SHIFT : 0U) | (event.modifiers & M_CTRL);
    for (const DragKind& kind : kinds) {
        if (kind.modifiers == held && (Source().*kind.offered)())
            return kind;
    }
    return defaultKind;
}

QelEventType Refuse()
{
    QelGlobals::eventManager->DeviceState(E_MOUSE, DM_CANCEL);
    return S_ERROR;
}

QelEventType OfferUnderPointer(const QelEvent& event, QelEventType code)
{
    const QelEventType answer = QelGlobals::windowManager->PointerEvent(Retyped(event, code));
    return answer == S_ERROR ? Refuse() : answer;
}

} // namespace

void DragAndDrop::Press(const QelEvent& event)
{
    QelWindowObject::pressObject = &object;
    pressPoint = {event.rawColumn, event.rawLine};
}

void DragAndDrop::BeginOnceMoved(const QelEvent& event)
{
    // Either direction is enough. After a press at 100, 50 the pointer may reach 103, 53 without
    // effect, while 104, 50 begins the drag.
    const bool moved = std::abs(event.rawColumn - pressPoint.column) >= dragThreshold ||
                       std::abs(event.rawLine - pressPoint.line) >= dragThreshold;
    if (moved && QelWindowObject::pressObject == &object && object.Draggable() && !object.EditMode())
        object.Send(S_BEGIN_DRAG);
}

QelEventType DragAndDrop::Continue(const QelEvent& event)
{
    if (!windowManager->dragObject)
        BeginOnceMoved(event);
    else if (object.AcceptDrop() || object.Holds(windowManager->dragObject))
        OfferUnderPointer(event, FirstKindOffered().drag);
    else
        return Refuse();
    return L_CONTINUE_SELECT;
}

QelEventType DragAndDrop::Release(const QelEvent& event)
{
    if (!windowManager->dragObject)
        return L_END_SELECT;

    const QelEventType answer = OfferUnderPointer(event, KindAskedFor(event).drop);
    // Only after the drop has been offered, because this clears `dragObject`, which `KindAskedFor`
    // and the target still need.
    object.Send(S_END_DRAG);
    QelWindowObject::pressObject = nullptr;
    return answer;
}

QelEventType DragAndDrop::RawInput(const QelEvent& event)
{
    if (!object.Draggable())
        return E_MOUSE;

    const int buttons = event.RawCode();
    // The source offers the drag while the left button is down and drops once it is up. Any other
    // object treats the input as a drag passing over it.
    if (object.Holds(windowManager->dragObject)) {
        if (buttons & M_LEFT)
            OfferUnderPointer(event, KindAskedFor(event).drag);
        else
            Release(event);
    } else if (windowManager->dragObject) {
        object.DragDropEvent(event);
    } else if (buttons == MOUSE_LEFT_PRESS) {
        Press(event);
    } else if (buttons == MOUSE_LEFT_DRAG) {
        BeginOnceMoved(event);
    }
    return E_MOUSE;
}

QelEventType DragAndDrop::Request(QelEventType code)
{
    switch (code) {
    case S_BEGIN_DRAG: windowManager->captureObject = windowManager->dragObject = &object; return code;
    case S_END_DRAG:
        windowManager->captureObject = windowManager->dragObject = nullptr;
        eventManager->DeviceState(E_MOUSE, DM_ARROW);
        return code;

    case S_DEFAULT_DRAG:
    case S_MOVE_DRAG: return Hover(S_MOVE_DRAG);
    case S_COPY_DRAG: return Hover(code);
    case S_DEFAULT_DROP:
    case S_MOVE_DROP: return TakeText(S_MOVE_DROP);
    case S_COPY_DROP: return TakeText(code);

    // What a link means is up to the application.
    case S_LINK_DRAG:
    case S_LINK_DROP: return S_ERROR;
    default: return S_UNKNOWN;
    }
}

QelEventType DragAndDrop::Hover(QelEventType code)
{
    // The source itself may be hovered over without accepting drops, so a drag does not get
    // cancelled where it starts.
    if (!object.AcceptDrop() && windowManager->dragObject != &object)
        return Refuse();
    eventManager->DeviceState(E_MOUSE, code == S_MOVE_DRAG ? DM_DRAG_MOVE : DM_DRAG_COPY);
    return code;
}

QelEventType DragAndDrop::TakeText(QelEventType code)
{
    // Weak, because setting the target's text can run code that destroys the source; it is tested
    // again before its text is cleared.
    const WeakPointer<QelWindowObject> dragged = windowManager->dragObject;
    if (!dragged || dragged == &object || !object.AcceptDrop() || object.Disabled(true))
        return S_ERROR;

    // Default drops arrive here as `S_MOVE_DROP`, so the source must also allow moving. If it
    // offers only copying, a plain drop copies the text and leaves the source as it was.
    const bool moves = code == S_MOVE_DROP && Source().MoveDraggable();
    const OwnedText text = dragged->Text();
    // The source is emptied only after the target has taken the text without an error, so a
    // refused text is not lost.
    if (text && object.SetText(text) == ERROR_NONE && moves && dragged)
        dragged->SetText("");
    return code;
}

} // namespace qel
