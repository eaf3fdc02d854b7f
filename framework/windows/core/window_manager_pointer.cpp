// Which window the pointer works on, and what a press beside the front window closes.

#include "windows/core/window_manager.hpp"

#include "platform/devices/beep.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/drag_and_drop.hpp"

namespace qel {
namespace {

/// These go to the window under the pointer, and all others to the front window.
bool FollowsPointer(QelEventType code)
{
    return code == L_MOUSE_MOVE || code == L_BEGIN_SELECT || code == L_CONTINUE_SELECT || code == L_END_SELECT ||
           code == L_DOUBLE_CLICK || IsDragCode(code);
}

bool IsMinimized(const QelWindowObject& object)
{
    const auto* window = ClassCast<QelWindow>(&object);
    return window && window->Minimized();
}

} // namespace

QelEventType QelWindowManager::PointerEvent(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    if (!FollowsPointer(code))
        return First() ? PointAt(*First(), event, code) : code;

    const QelPosition position = PointerPosition(event);
    bool blocked = false;
    QelWindowObject* window = WindowAt(position, blocked);
    if (blocked && code == L_BEGIN_SELECT)
        Beep();
    if (!window)
        return PointAtBackground(event, code);

    const Pin pin(window);
    if (window == First() || code == L_MOUSE_MOVE || IsDragCode(code))
        return PointAt(*window, event, code);

    const bool hasMenuOpen = TemporaryFront() && window->Holds(First()) && !IsMinimized(*window);
    if (hasMenuOpen && code == L_BEGIN_SELECT)
        CloseMenusOver(*window, position);
    if (hasMenuOpen || (code == L_BEGIN_SELECT && Activate(*window)))
        return PointAt(*window, event, code);
    return code;
}

/// Nothing behind a modal window is found; `blocked` tells that from the bare background.
QelWindowObject* QelWindowManager::WindowAt(QelPosition position, bool& blocked) const
{
    for (QelWindowObject* object : *this) {
        if (object->Visible() && !object->Disabled(true) && object->Region().Contains(position))
            return object;
        const auto* window = ClassCast<QelWindow>(object);
        blocked = window && window->Modal();
        if (blocked)
            break;
    }
    return nullptr;
}

QelEventType QelWindowManager::PointAt(QelWindowObject& window, const QelEvent& event, QelEventType code)
{
    const WeakPointer<QelWindowObject> object = window.Shown() ? window.HitTest(event) : nullptr;
    if (code == L_MOUSE_MOVE)
        SetPointerObject(object, event);
    return object ? object->SendPointer(event) : code;
}

QelEventType QelWindowManager::PointAtBackground(const QelEvent& event, QelEventType code)
{
    if (code == L_MOUSE_MOVE) {
        SetPointerObject(nullptr, event);
        eventManager->DeviceState(E_MOUSE, DM_ARROW);
    }
    while (code == L_BEGIN_SELECT && TemporaryFront() && !TemporaryFront()->Locked()) {
        Dismiss(*First());
        if (menuReturnObject)
            menuReturnObject->SetFocus(true);
    }
    return IsDragCode(code) ? S_ERROR : code;
}

void QelWindowManager::SetPointerObject(QelWindowObject* object, const QelEvent& event)
{
    if (object == pointerObject)
        return;

    const WeakPointer<QelWindowObject> entered = object;
    if (pointerObject)
        pointerObject->Send(Retyped(event, N_MOUSE_LEAVE));
    pointerObject = entered;
    if (entered)
        entered->Send(Retyped(event, N_MOUSE_ENTER));
}

void QelWindowManager::FollowPointer(const QelEvent& event)
{
    bool blocked = false;
    QelWindowObject* window = WindowAt(PointerPosition(event), blocked);
    SetPointerObject(window && window->Shown() ? window->HitTest(event) : nullptr, event);
}

/// Closes the temporary windows that the window has opened, except the one whose opener lies under the pointer.
void QelWindowManager::CloseMenusOver(QelWindowObject& window, QelPosition position)
{
    QelWindowObject* nearest = window.Previous();
    const bool onOpener = nearest->Parent() && nearest->Parent()->ScreenRegion().Contains(position);
    const QelWindowObject* survivor = onOpener ? nearest : &window;

    WeakPointer<QelWindowObject> opener = First();
    while (opener && opener->Parent() != survivor)
        opener = opener->Parent();

    CloseTemporaryWindows(survivor);
    if (opener && opener->Shown())
        opener->NotifyFocus(nullptr, false);
}

/// Brings a window that was pressed to the front. Answers false when the one in front will not let the focus go.
bool QelWindowManager::Activate(QelWindowObject& window)
{
    const WeakPointer<QelWindowObject> leftBehind = window.Holds(menuReturnObject) ? nullptr : menuReturnObject.Get();
    CloseTemporaryWindows(&window);
    window.SetFocus(true);
    if (First() != &window)
        return window.Noncurrent();

    if (leftBehind && leftBehind->Focus())
        leftBehind->NotifyFocus(nullptr, false);
    return true;
}

} // namespace qel
