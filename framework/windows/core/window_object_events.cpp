// What a plain window object does with events, and how the focus moves.

#include "windows/core/window_object.hpp"

#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/auto_repeat.hpp"
#include "windows/core/drag_and_drop.hpp"
#include "windows/core/help_stub.hpp"
#include "windows/core/move_size_tracker.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_SELECT, KEY_ENTER),
    OnKey(L_SELECT, KEY_ENTER, M_CTRL),
    OnKey(L_SELECT, KEY_PAD_ENTER),
    OnKey(L_SELECT, KEY_PAD_ENTER, M_CTRL),
    OnKey(L_CANCEL, KEY_ESCAPE),
    OnKey(L_HELP, KEY_F1),

    OnKey(L_UP, KEY_UP),
    OnKey(L_UP, KEY_PAD_UP),
    OnKey(L_DOWN, KEY_DOWN),
    OnKey(L_DOWN, KEY_PAD_DOWN),
    OnKey(L_LEFT, KEY_LEFT),
    OnKey(L_LEFT, KEY_PAD_LEFT),
    OnKey(L_RIGHT, KEY_RIGHT),
    OnKey(L_RIGHT, KEY_PAD_RIGHT),
    OnKey(L_NEXT, KEY_TAB),
    OnKey(L_NEXT, KEY_F6),
    OnKey(L_PREVIOUS, KEY_TAB, M_SHIFT),
    OnKey(L_PREVIOUS, KEY_F6, M_SHIFT),

    OnMouse(L_MOUSE_MOVE, MOUSE_MOVE),
    OnMouse(L_BEGIN_SELECT, MOUSE_LEFT_PRESS),
    OnMouse(L_BEGIN_SELECT, MOUSE_LEFT_PRESS, M_CTRL),
    OnMouse(L_DOUBLE_CLICK, MOUSE_DOUBLE_CLICK),
    OnMouse(L_DOUBLE_CLICK, MOUSE_DOUBLE_CLICK, M_CTRL),
    OnMouse(L_CONTINUE_SELECT, MOUSE_LEFT_DRAG),
    OnMouse(L_CONTINUE_SELECT, MOUSE_LEFT_DRAG | M_RIGHT),
    OnMouse(L_END_SELECT, MOUSE_LEFT_RELEASE),
    OnMouse(L_END_SELECT, MOUSE_LEFT_RELEASE, M_CTRL),
    OnMouse(L_END_SELECT, MOUSE_LEFT_RELEASE | M_RIGHT),
    OnMouse(L_END_SELECT, MOUSE_LEFT_RELEASE | M_RIGHT, M_CTRL),
    OnMouse(L_END_SELECT, MOUSE_LEFT_RELEASE | MOUSE_RIGHT_RELEASE),
    OnMouse(L_END_SELECT, MOUSE_LEFT_RELEASE | MOUSE_RIGHT_RELEASE, M_CTRL),
    OnMouse(L_BEGIN_RIGHT_SELECT, MOUSE_RIGHT_PRESS),
    OnMouse(L_CONTINUE_RIGHT_SELECT, MOUSE_RIGHT_DRAG),
    OnMouse(L_END_RIGHT_SELECT, MOUSE_RIGHT_RELEASE),
    OnMouse(S_UNKNOWN, MOUSE_LEFT_PRESS | MOUSE_RIGHT_PRESS),
};

bool IsScrollCode(QelEventType code)
{
    return (S_HSCROLL_COMPUTE <= code && code <= S_VSCROLL) || code == N_VSCROLL || code == N_HSCROLL;
}

} // namespace

QelEventType QelWindowObject::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, event.type);
}

QelEventType QelWindowObject::Send(const QelEvent& event)
{
    return WhilePinned([&] { return Event(event); });
}

QelEventType QelWindowObject::SendPointer(const QelEvent& event)
{
    return WhilePinned([&] { return PointerEvent(event); });
}

QelEventType QelWindowObject::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    if (moveSizeMode != 0 && code != L_BEGIN_SELECT)
        MoveSizeEvent(event);

    if (IsScrollCode(code))
        return ScrollEvent(event);
    if (IsDragCode(code))
        return DragDropEvent(event);

    switch (code) {
    case S_CREATE: return Create();
    case S_INITIALIZE: return Initialize();
    case S_REGISTER_OBJECT: AssignScreenID(); return code;
    case S_DEREGISTER_OBJECT: return Deregister();
    case S_DEINITIALIZE: return Deinitialize();

    case S_REDISPLAY:
    case S_REDISPLAY_DATA:
    case S_REDISPLAY_REGION: return Redisplay(event, code);
    case S_SIZE: return Resize(event.region);
    case S_COMPUTE_SIZE: return ComputeSize();
    case S_MOVE_MODE:
    case S_SIZE_MODE: MoveSizeEvent(event); return code;
    case N_MOVE:
    case N_SIZE: return 0;

    case S_CURRENT:
    case S_NON_CURRENT: focus = code == S_CURRENT; return code;
    case S_SET_FOCUS: return QueueFocusRequest(event);
    case N_CURRENT:
    case N_NON_CURRENT: return CallUserFunction(event, code);
    case S_HELP:
    case L_HELP: return DisplayHelpContext(code);

    case N_MOUSE_ENTER:
    case N_MOUSE_LEAVE: return PointerCrossed(event, code);
    case L_MOUSE_MOVE: MoveSizeTracker::ShowGrip(*this, event); return code;
    case L_BEGIN_SELECT: return BeginSelect(event);
    case L_CONTINUE_SELECT: return DragAndDrop(*this).Continue(event);
    case L_END_SELECT: return DragAndDrop(*this).Release(event);
    case E_MOUSE: return DragAndDrop(*this).RawInput(event);
    default: return S_UNKNOWN;
    }
}

QelEventType QelWindowObject::Create()
{
    // Hidden meanwhile, so that it is painted once, when all of it is in place.
    const bool wasVisible = visible;
    SetVisible(false);
    Send(S_INITIALIZE);
    Send(S_REGISTER_OBJECT);
    Send(S_COMPUTE_SIZE);
    UpdateScreenRegion();
    SetVisible(wasVisible);
    return S_CREATE;
}

QelEventType QelWindowObject::Initialize()
{
    MoveSizeTracker::Abandon(*this);
    ConvertCoordinates(QEL_PIXEL);
    displayedRegion = neverPlaced;
    AssignDefaultIdentifiers();
    return S_INITIALIZE;
}

QelEventType QelWindowObject::Deregister()
{
    if (focus && windowManager) {
        windowManager->focusObject = nullptr;
        NotifyFocus(nullptr, false);
    }
    Send(S_DEINITIALIZE);
    return S_DEREGISTER_OBJECT;
}

QelEventType QelWindowObject::Deinitialize()
{
    MoveSizeTracker::Abandon(*this);
    AutoRepeat::Stop(*this);
    if (windowManager) {
        for (auto* role : {&windowManager->pointerObject, &windowManager->captureObject, &windowManager->cursorObject,
                           &windowManager->dragObject}) {
            if (*role == this)
                *role = nullptr;
        }
    }
    screenID = 0;
    return S_DEINITIALIZE;
}

QelEventType QelWindowObject::Redisplay(const QelEvent& event, QelEventType code)
{
    if (!Drawable())
        return code;

    // An owner may draw its item in other colours, or draw over it.
    const bool ownerDraws = !screenObject && !supportObject;
    if (code == S_REDISPLAY || (code == S_REDISPLAY_DATA && ownerDraws))
        RedisplayRegion(OwnArea(), Repair::Now);
    else if (code == S_REDISPLAY_DATA)
        Draw(QelEvent(code, 0, OwnArea()), code);
    else if (OwnArea().Overlap(event.region))
        RedisplayRegion(event.region, Repair::Later, Origin::Client);
    return code;
}

QelEventType QelWindowObject::Resize(const QelRegion& newRegion)
{
    SetRegion(newRegion);
    ConvertCoordinates(QEL_PIXEL);
    Send(S_COMPUTE_SIZE);
    UpdateScreenRegion();
    return S_SIZE;
}

QelEventType QelWindowObject::ComputeSize()
{
    QelWindowObject* host = parent ? parent : windowManager;
    if (regionType != QEL_INSIDE_REGION && host)
        SetRegion(host->MaxRegion(this));
    return S_COMPUTE_SIZE;
}

QelEventType QelWindowObject::QueueFocusRequest(const QelEvent& event)
{
    // Addressed to nobody, it reaches the window manager instead of coming back here.
    QelEvent request = event;
    request.object = this;
    request.targetObject = nullptr;
    if (eventManager)
        eventManager->Put(request, Q_END);
    return S_SET_FOCUS;
}

QelEventType QelWindowObject::DisplayHelpContext(QelEventType code)
{
    if (!helpContext || !helpSystem)
        return S_UNKNOWN;
    helpSystem->DisplayHelp(helpContext);
    return code;
}

bool QelWindowObject::BindEvent(QelEvent& event)
{
    event.boundObject = this;
    if (event.rawDeviceType == E_MOUSE)
        event.position = ConvertPointFromScreen({event.rawColumn, event.rawLine});
    return true;
}

QelPosition QelWindowObject::PointerPosition(const QelEvent& event)
{
    QelEvent bound = event;
    BindEvent(bound);
    return bound.position;
}

QelEventType QelWindowObject::PointerEvent(const QelEvent& event)
{
    if (moveSizeMode != 0)
        return MoveSizeEvent(event);
    if (windowManager->captureObject == this)
        return Event(event);

    const QelEventType code = MapEvent(event);
    if (code == L_BEGIN_SELECT && !Disabled(true) && !Noncurrent())
        SetFocus(true);
    if (code == L_MOUSE_MOVE && windowManager->pointerObject != this)
        BecomePointerObject(event);

    // The hooks that have just run may have closed the window.
    if (!Shown())
        return code;
    const bool beingDesigned = editMode && (code == L_BEGIN_SELECT || code == L_END_SELECT);
    return beingDesigned || !Disabled(true) ? Event(event) : S_UNKNOWN;
}

void QelWindowObject::BecomePointerObject(const QelEvent& event)
{
    if (QelWindowObject* previous = windowManager->pointerObject)
        previous->Send(Retyped(event, N_MOUSE_LEAVE));
    windowManager->pointerObject = Disabled(true) ? nullptr : this;
    if (windowManager->pointerObject)
        Send(Retyped(event, N_MOUSE_ENTER));
}

QelWindowObject* QelWindowObject::HitTest(const QelEvent&)
{
    return Disabled(true) ? nullptr : this;
}

QelEventType QelWindowObject::PointerCrossed(const QelEvent& event, QelEventType code)
{
    if (quickTip || helpObjectTip)
        eventManager->Event(event, E_HELP_TIPS);
    if (code == N_MOUSE_ENTER)
        eventManager->DeviceState(E_MOUSE, DM_ARROW);
    return code;
}

QelEventType QelWindowObject::BeginSelect(const QelEvent& event)
{
    pressObject = this;
    if (!editMode) {
        DragAndDrop(*this).Press(event);
        return L_BEGIN_SELECT;
    }

    MoveSizeEvent(event);
    QelEvent select(D_SELECT, ClassID());
    select.object = this;
    Send(select);
    Send(QelEvent(D_DESIGN_CLICK, event.data, PointerPosition(event)));
    return L_BEGIN_SELECT;
}

QelEventType QelWindowObject::DragDropEvent(const QelEvent& event)
{
    return DragAndDrop(*this).Request(event.type);
}

QelEventType QelWindowObject::MoveSizeEvent(const QelEvent& event)
{
    return MoveSizeTracker::Event(*this, event);
}

QelWindowObject* QelWindowObject::NotifyFocus(QelWindowObject* object, bool gaining)
{
    return WhilePinned([&] { return gaining ? GainFocus(object) : LoseFocus(); });
}

QelWindowObject* QelWindowObject::LoseFocus()
{
    const QelEventType verdict = Send(QelEvent::About(N_NON_CURRENT, windowManager->focusObject));
    if (verdict == 0 || verdict == ERROR_INVALID_ALLOWED || !Shown()) {
        Send(S_NON_CURRENT);
        return nullptr;
    }

    SetFocus(true);
    windowManager->focusObject = this;
    return this;
}

QelWindowObject* QelWindowObject::GainFocus(QelWindowObject* object)
{
    if (object == this) {
        windowManager->previousFocusObject = windowManager->focusObject;
        windowManager->focusObject = this;
    }

    QelWindowObject* objector = (parent ? parent : windowManager)->NotifyFocus(this, true);
    if (!objector && Shown()) {
        Send(QelEvent::About(S_CURRENT, windowManager->previousFocusObject));
        windowManager->focusObject = this;
        Send(N_CURRENT);
    }
    return objector;
}

QelWindowObject* QelWindowObject::NotifySelection(QelWindowObject*, bool isSelected)
{
    return parent ? parent->NotifySelection(this, isSelected) : nullptr;
}

} // namespace qel
