// How a spin control steps its field, and shares the pointer out between the field and the arrows.

#include "controls/spin/spin_control.hpp"

#include "controls/string/string.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {

QelEventType QelSpinControl::Event(const QelEvent& event)
{
    const Pin pin(this);
    switch (const QelEventType code = MapEvent(event)) {
    case S_INCREMENT:
    case L_UP: return Step(event, code, Direction::Forwards);
    case S_DECREMENT:
    case L_DOWN: return Step(event, code, Direction::Backwards);
    case S_INITIALIZE: return PrepareField(event);

    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK: return Press(event, code);
    case L_MOUSE_MOVE:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);
    case N_MOUSE_ENTER: lastPointerObject = nullptr; return QelWindow::Event(event);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelSpinControl::Step(const QelEvent& event, QelEventType code, Direction direction)
{
    if (auto* field = ClassCast<QelString>(Field())) {
        const Pin pin(field);
        if (direction == Direction::Forwards)
            field->Increment(deltaData, wrapped);
        else
            field->Decrement(deltaData, wrapped);
    }
    CallUserFunction(event, L_SELECT);
    return code;
}

/// The field fills what the arrows leave, inside the one border that frames both.
QelEventType QelSpinControl::PrepareField(const QelEvent& event)
{
    if (QelWindowObject* field = Field()) {
        field->SetRegionType(QEL_AVAILABLE_REGION);
        field->SetBordered(false);
    }
    return QelWindow::Event(event);
}

// --- The pointer

QelWindowObject* QelSpinControl::HitTest(const QelEvent& event)
{
    if (Disabled(true))
        return nullptr;
    const bool tracking = moveSizeMode != 0 || windowManager->captureObject == this;
    QelWindowObject* hit = !tracking && OverField(event) ? Field()->HitTest(event) : nullptr;
    return hit ? hit : this;
}

QelEventType QelSpinControl::PointerEvent(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    const bool selecting = code == L_BEGIN_SELECT || code == L_CONTINUE_SELECT || code == L_END_SELECT;
    if (selecting && moveSizeMode == 0 && OverField(event))
        return Field()->SendPointer(event);
    return QelWindowObject::PointerEvent(event); // NOLINT(bugprone-parent-virtual-call): `Event` finds the part
}

QelEventType QelSpinControl::Press(const QelEvent& event, QelEventType code)
{
    if (EditMode())
        return QelWindow::Event(event);

    // The arrows capture the mouse, so no drop would ever end a drag that began on them.
    QelWindowObject* part = MemberAt(PointerPosition(event));
    if (code == L_BEGIN_SELECT && Draggable() && !(part && part->SupportObject()))
        windowManager->dragObject = Field();
    if (!osDraw)
        return code;
    return part ? part->SendPointer(EventFor(*part, event)) : QelWindow::Event(event);
}

QelEventType QelSpinControl::TrackPointer(const QelEvent& event, QelEventType code)
{
    if (EditMode() || windowManager->dragObject)
        return QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call): no part is concerned

    QelWindowObject* part = MemberAt(PointerPosition(event));
    if (code == L_MOUSE_MOVE)
        return Hover(event, part);
    return part ? part->Send(EventFor(*part, event)) : QelWindow::Event(event);
}

QelEventType QelSpinControl::Hover(const QelEvent& event, QelWindowObject* part)
{
    if (part && part == lastPointerObject)
        return part->Send(EventFor(*part, event));

    lastPointerObject = part;
    if (part)
        part->Send(Retyped(EventFor(*part, event), N_MOUSE_ENTER));
    else
        eventManager->DeviceState(E_MOUSE, DM_ARROW);
    return L_MOUSE_MOVE;
}

/// The event with its position counted from the part's corner.
QelEvent QelSpinControl::EventFor(const QelWindowObject& part, const QelEvent& event)
{
    QelEvent moved = event;
    moved.position = part.ConvertPointFromScreen(ConvertPointToScreen(PointerPosition(event)));
    return moved;
}

} // namespace qel
