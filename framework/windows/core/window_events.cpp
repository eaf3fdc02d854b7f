// How a window shares keys, the pointer and requests out among its members.

#include "windows/core/window.hpp"

#include "foundation/text/characters.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/nested_work.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

// Decides who in a window answers an event. MapEvent turns keys into logical codes, and Event
// picks a handler by the code; what has no case of its own goes through PassOn to the hot keys, or
// to the base class and then to the current child. Pointer events take another way, by position,
// through PointerEvent and MemberAt. Requests meant for the members as well travel down through
// BroadcastEvent and HandDown. S_UNKNOWN is the answer that ties these together: it means that
// nobody took the event, so the next candidate may be asked.
constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_PGUP, KEY_PAGE_UP),
    OnKey(L_PGUP, KEY_PAD_PAGE_UP),
    OnKey(L_PGDN, KEY_PAGE_DOWN),
    OnKey(L_PGDN, KEY_PAD_PAGE_DOWN),
    OnKey(L_TOP, KEY_HOME),
    OnKey(L_TOP, KEY_PAD_HOME),
    OnKey(L_BOTTOM, KEY_END),
    OnKey(L_BOTTOM, KEY_PAD_END),

    OnKey(L_SYSTEM_MENU, KEY_SPACE, M_ALT),
    OnKey(L_RESTORE, KEY_F5, M_ALT),
    OnKey(L_MOVE_MODE, KEY_F7, M_ALT),
    OnKey(L_SIZE_MODE, KEY_F8, M_ALT),
    OnKey(E_ALT_ALONE, KEY_F10, M_ALT),
    OnKey(L_MDI_NEXT_WINDOW, KEY_F6, M_CTRL),
    OnKey(L_MDI_NEXT_WINDOW, KEY_TAB, M_CTRL),
};

// Event answers S_UNKNOWN to a minimized window's event unless its code is in this list. A code
// that must work in that state therefore needs an entry here besides its handling in Event.
bool ReachesMinimizedWindow(QelEventType code)
{
    // clang-format off
    static constexpr QelEventType codes[] = {
        S_CREATE, S_INITIALIZE, S_REGISTER_OBJECT, S_DEREGISTER_OBJECT, S_DEINITIALIZE,
        S_CURRENT, S_NON_CURRENT, N_CURRENT, N_NON_CURRENT,
        S_REDISPLAY, S_REDISPLAY_REGION, S_SIZE, S_MOVE_MODE, S_MAXIMIZE, S_RESTORE, N_CLOSE,
        L_SELECT, L_BEGIN_SELECT, L_CONTINUE_SELECT, L_END_SELECT, L_SYSTEM_MENU,
    };
    // clang-format on
    return std::ranges::find(codes, code) != std::end(codes);
}

// Serves PointerEvent as a filter for MemberAt while something is dragged, so that a drag goes
// past the border to whatever lies under it.
bool IsBorder(QelWindowObject& object)
{
    return object.SupportObject() && object.IsAClassID(ID_BORDER);
}

/// An item that its owner draws takes the pointer only on behalf of a screen object that is current within it.
bool LeavesPointerToOwner(QelWindowObject& object)
{
    QelWindowObject* inner = &object;
    // Follows the current children downwards until a screen object turns up. The walk ends with
    // null at an object that is no window, or at a window without a current child; the item is
    // then passed over, unless it is a support object.
    while (inner && !inner->ScreenObject()) {
        const auto* window = ClassCast<QelWindow>(inner);
        inner = window ? window->Current() : nullptr;
    }
    return !inner && !object.SupportObject();
}

} // namespace

QelEventType QelWindow::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindowObject::MapEvent(event));
}

QelEventType QelWindow::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // This comes before the test for a minimized window, so that such a window can still be
    // dragged by the mouse.
    if (moveSizeMode != 0 && event.InputType() == E_MOUSE)
        return MoveSizeEvent(event);
    if (minimized && !ReachesMinimizedWindow(code))
        return S_UNKNOWN;

    // The pin lasts until the chosen handler has returned, because a return expression is
    // evaluated before the locals are destroyed.
    const Pin pin(this);
    switch (code) {
    case S_INITIALIZE: return Initialize(event);
    case S_REGISTER_OBJECT: return Register(event);
    case S_DEINITIALIZE: return Deinitialize(event);
    case S_ADD_OBJECT: Add(ClassCast<QelWindowObject>(event.object)); return code;
    case S_SUBTRACT_OBJECT: Subtract(ClassCast<QelWindowObject>(event.object)); return code;
    case S_CLOSE: return QueueClose(event);
    // A locked window refuses to close by answering S_ERROR.
    case N_CLOSE: return locked ? S_ERROR : 0;

    // The region counts from the origin of the children: for Origin::Client, RedisplayRegion
    // shifts it into the window's own coordinates.
    case S_REDISPLAY_REGION: RedisplayRegion(event.region, Repair::Now, Origin::Client); return code;
    case S_REDISPLAY_DATA: SendToChildren(event); return code;
    case N_SIZE: return PlaceChildren();
    case S_MAXIMIZE: SetMaximized(true); return code;
    case S_MINIMIZE: SetMinimized(true); return code;
    case S_RESTORE: return Restore();
    case L_MOVE_MODE:
    case S_MOVE_MODE: return BeginMoveSize(event, S_MOVE_MODE);
    case L_SIZE_MODE:
    case S_SIZE_MODE: return BeginMoveSize(event, S_SIZE_MODE);

    case S_CURRENT:
    case S_NON_CURRENT: return ShowActivation(event, code);
    case L_NEXT:
    case L_PREVIOUS: return FocusNext(event, code);
    case L_UP:
    case L_DOWN:
    case L_LEFT:
    case L_RIGHT: return FocusNeighbor(event, code);
    case E_ALT_ALONE:
    case L_CANCEL: return ToggleMenuFocus(code);
    case L_SYSTEM_MENU: return OpenSystemMenu();
    case L_SELECT: return Enter(event);
    // A hot key that comes in from outside has no favorite here, whereas PassOn has the current
    // child asked first.
    case S_HOT_KEY: return OfferHotKey(event, nullptr);
    case S_HELP:
    case L_HELP: return Help(event, code);

    // These go straight to the base class and not through PassOn, so an unknown answer is not
    // followed by a try at the current child.
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT:
    case N_MOUSE_ENTER:
    case N_MOUSE_LEAVE: return QelWindowObject::Event(event);

    case S_MDI_CLOSE:
    case S_MDI_MAXIMIZE:
    case S_MDI_MINIMIZE:
    case S_MDI_RESTORE: return code;
    default: return PassOn(event);
    }
}

QelEventType QelWindow::PassOn(const QelEvent& event)
{
    // Such a key ends here even if nobody wants it: it reaches neither the base class nor the
    // current child as an ordinary key. Alt+s and Alt+S both go out as S_HOT_KEY with 'S'.
    if (event.InputType() == E_KEY && ((event.modifiers & M_ALT) || hotKeysWithoutAlt)) {
        QelEvent hotKey = Retyped(event, S_HOT_KEY);
        hotKey.key.character = ToUpper(hotKey.key.character);
        return OfferHotKey(hotKey, Current());
    }

    // The window's own behavior comes first; the current child sees only what the base class does
    // not know.
    const QelEventType answer = QelWindowObject::Event(event);
    return answer == S_UNKNOWN ? SendToCurrent(event) : answer;
}

QelEventType QelWindow::OfferHotKey(const QelEvent& event, QelWindowObject* favorite)
{
    QelEventType answer = S_UNKNOWN;
    // A member that answers S_ERROR counts as not having taken the key, so the search goes on to
    // the next one.
    const auto takes = [&](QelWindowObject& member) {
        answer = member.Send(event);
        return answer != S_UNKNOWN && answer != S_ERROR;
    };
    // The favorite is left out of the second round, or it would get the same key twice. If nobody
    // takes the key, the last refusal is dropped and the answer is S_UNKNOWN.
    const bool taken = (favorite && takes(*favorite)) ||
                       AnyMember([&](QelWindowObject& member) { return &member != favorite && takes(member); });
    return taken ? answer : S_UNKNOWN;
}

QelEventType QelWindow::SendToCurrent(const QelEvent& event)
{
    QelWindowObject* child = Current();
    return child ? child->Send(event) : S_UNKNOWN;
}

void QelWindow::SendToChildren(const QelEvent& event)
{
    for (QelWindowObject* child : *this)
        child->Send(event);
}

// HandDown comes back through here for inner windows, so nested broadcasts pass this one entry
// too. The work holds its own copy of the event and does not depend on the caller's.
void QelWindow::BroadcastEvent(const QelEvent& event, int depth)
{
    nested_work::Run({nested_work::Family::Broadcast, event.type}, *this,
                     [event, depth](QelWindow& window) { window.HandDown(event, depth); });
}

// Sends to the support objects, then to the children, and only then goes into member windows. With
// depth 0 it stops after the direct members; with depth 1 it also enters the member windows, which
// get depth 0. The value allDepths is handed on unchanged and so sets no limit.
void QelWindow::HandDown(const QelEvent& event, int depth)
{
    const Pin pin(this);
    for (QelWindowObject* part : supportList)
        part->Send(event);
    SendToChildren(event);
    if (depth != allDepths && depth <= 0)
        return;

    AnyMember([&](QelWindowObject& member) {
        if (auto* window = ClassCast<QelWindow>(&member))
            window->BroadcastEvent(event, depth == allDepths ? allDepths : depth - 1);
        // A true result would end the round at the first window.
        return false;
    });
}

QelEventType QelWindow::Initialize(const QelEvent& event)
{
    OrderFrame();
    ReturnToNormalPlace();
    QelWindowObject::Event(event);
    ConvertRegion(normalRegion, QEL_PIXEL);
    AddCloseButton();
    // The broadcast comes last, when the window has its region converted and its close button
    // added, so the members start from a finished frame.
    BroadcastEvent(event);
    return S_INITIALIZE;
}

QelEventType QelWindow::Register(const QelEvent& event)
{
    // The screen ID must be there before the members register, since they are compared with it, as
    // in HasOwnScreenArea.
    EnsureScreenID();
    BroadcastEvent(event);
    return S_REGISTER_OBJECT;
}

QelEventType QelWindow::Deinitialize(const QelEvent& event)
{
    SetFocus(false);
    // Only a root window does this, and only if the help object lies within it; otherwise the help
    // would go on referring to a member of a window that is being taken down.
    if (!parent && windowManager && Holds(windowManager->helpObject)) {
        windowManager->helpObject = nullptr;
        eventManager->Event(QelEvent(D_HELP_OBJECT), E_HELP_TIPS);
    }
    QelWindowObject::Event(event);
    BroadcastEvent(event);

    // Whoever still believed to have the focus would not ask for it when the window is shown again.
    focus = false;
    // Only the flag is cleared. This step leaves Current() as it is, so that a later
    // SetFocus(true) can lead to the same child.
    if (QelWindowObject* child = Current())
        child->focus = false;
    return S_DEINITIALIZE;
}

QelEventType QelWindow::QueueClose(const QelEvent& event)
{
    // Addressed to nobody, it reaches the window manager instead of coming back here.
    QelEvent request = event;
    // Whichever window gets the request, it is the root that is named for closing. The answer
    // S_CLOSE means that the request is queued, not that the window is closed.
    request.object = RootObject();
    request.targetObject = nullptr;
    eventManager->Put(request, Q_END);
    return S_CLOSE;
}

QelEventType QelWindow::OpenSystemMenu()
{
    if (QelWindowObject* button = FramePart(QEL_NUMID_SYSTEM))
        button->Send(L_SELECT);
    // The code counts as handled even when the window has no system button.
    return L_SYSTEM_MENU;
}

QelEventType QelWindow::Help(const QelEvent& event, QelEventType code)
{
    // The innermost window with an answer wins; help for this window appears only if nothing along
    // the current children took the event.
    return SendToCurrent(event) != S_UNKNOWN ? code : DisplayHelpContext(code);
}

QelEventType QelWindow::BeginMoveSize(const QelEvent& event, QelEventType mode)
{
    // A maximized window can be neither moved nor sized, and a minimized one can be moved but not
    // sized. A refusal still answers `mode`, so the key goes no further.
    const bool allowed = !maximized && (mode == S_MOVE_MODE ? moveable : sizeable && !minimized);
    if (!allowed)
        return mode;

    // The data of a request names the sides to drag; that of a key does not.
    QelEvent request = Retyped(event, mode);
    // Alt+F8 arrives with the type of a key and not S_SIZE_MODE, so its data becomes 0.
    request.data = event.type == mode ? event.data : 0;
    MoveSizeEvent(request);
    return mode;
}

QelEventType QelWindow::MoveSizeEvent(const QelEvent& event)
{
    const Pin pin(this);
    QelWindowObject::MoveSizeEvent(event);
    // Tested after the base class has run, because that call may end the mode. The icon of a
    // minimized window then follows to the new place.
    if (QelWindowObject* icon = FramePart(QEL_NUMID_MIN_ICON); icon && minimized && moveSizeMode == 0)
        icon->SetRegion(region);
    return S_CONTINUE;
}

QelEventType QelWindow::PointerEvent(const QelEvent& event)
{
    if (moveSizeMode != 0)
        return MoveSizeEvent(event);
    // While the window has the capture, its members are not looked at, wherever the pointer is.
    if (windowManager->captureObject == this)
        return Event(event);

    const QelPosition position = PointerPosition(event);
    const bool dragging = windowManager->dragObject != nullptr;
    QelWindowObject* target = MemberAt(position, dragging ? IsBorder : LeavesPointerToOwner);

    // A border's region is what it encloses, so the frame itself lies in no member's region.
    if (!target && !dragging && !normalRegion.Contains(position))
        target = FramePart(QEL_NUMID_BORDER);
    return target ? target->SendPointer(event) : QelWindowObject::PointerEvent(event);
}

QelWindowObject* QelWindow::HitTest(const QelEvent& event)
{
    if (Disabled(true))
        return nullptr;
    // Same precedence as in PointerEvent: a move or a capture keeps the pointer with the window
    // itself.
    if (moveSizeMode != 0 || windowManager->captureObject == this)
        return this;

    QelWindowObject* member = MemberAt(PointerPosition(event));
    return member ? member->HitTest(event) : this;
}

QelWindowObject* QelWindow::MemberAt(QelPosition position, Filter passOver) const
{
    const bool inClientArea = normalRegion.Contains(position);
    // Children are searched only within the client area, and in their own coordinates; support
    // objects only outside it. The wallpaper, which covers the client area, is therefore not found
    // there. Where members overlap, the first match wins, and the support list is searched from
    // its end.
    const QelPosition point = inClientArea ? ToChildCoordinates(position) : position;
    for (QelWindowObject* member : inClientArea ? Elements<QelWindowObject>() : supportList.Backwards()) {
        if (member->region.Contains(point) && member->Visible(true) && !(passOver && passOver(*member)))
            return member;
    }
    return nullptr;
}

} // namespace qel
