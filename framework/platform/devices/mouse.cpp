#include "platform/devices/mouse.hpp"

#include "host/console/console.hpp"
#include "platform/devices/pointer_images.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"

#include <algorithm>
#include <cstdlib>

namespace qel {

namespace {

/// The presses of a double click lie fewer pixels apart than this, along each axis.
constexpr int doubleClickDistance = 4;

QelPosition OnScreen(int column, int line)
{
    const QelRegion screen = QelDevice::display->Bounds();
    return {std::clamp(column, screen.left, screen.right), std::clamp(line, screen.top, screen.bottom)};
}

bool IsMouseInput(host::InputKind kind)
{
    return kind == host::InputKind::Motion || kind == host::InputKind::Press || kind == host::InputKind::Release;
}

} // namespace

QelMouse::QelMouse(QelEventType state, QelEventType image) : QelDevice(E_MOUSE, state), image(image)
{
    SetStringID(className);
    SetNumberID(classID);
    installed = display != nullptr;
}

QelEventType QelMouse::Event(const QelEvent& event)
{
    if (!installed)
        return D_OFF;

    switch (event.type) {
    case D_STATE: return deviceState == D_OFF ? D_OFF : image;
    case D_INITIALIZE:
        // The host's pointer stays where the user has left it; its first movement corrects this guess.
        position = {display->width / 2, display->height / 2};
        SetState(deviceState);
        break;
    case D_ON:
    case D_OFF:
    case D_HIDE: SetState(event.type); break;
    case S_DEINITIALIZE: SetState(D_HIDE); break;
    case D_POSITION: MoveTo(OnScreen(event.position.column, event.position.line)); break;
    default:
        if (FindPointerImage(event.type))
            ChangeImage(event.type);
    }
    return event.type;
}

void QelMouse::Poll()
{
    const host::InputRecord* input = PolledInput();
    if (!installed || !input || !IsMouseInput(input->kind))
        return;

    int buttons = FollowButtons(*input);
    if (deviceState == D_OFF)
        return;

    position = OnScreen(input->position.x, input->position.y);
    if (buttons == MOUSE_LEFT_PRESS && IsDoubleClick(input->time))
        buttons = MOUSE_DOUBLE_CLICK;
    else if (buttons == MOUSE_LEFT_PRESS)
        lastPress = {position, input->time};

    QelEvent event(E_MOUSE, QelRawInput{E_MOUSE, position.column, position.line});
    event.data = buttons;
    event.modifiers = Modifiers(input->shiftFlags);
    event.position = position;
    eventManager->Put(event, Q_END);
}

void QelMouse::MovePointer(int dx, int dy)
{
    if (installed)
        MoveTo(OnScreen(position.column + dx, position.line + dy));
}

void QelMouse::MoveTo(const QelPosition& target)
{
    if (target == position)
        return;
    position = target;
    host::ProcessConsole().MovePointer({position.column, position.line});
}

void QelMouse::SetState(QelEventType state)
{
    deviceState = state;
    ShowImage();
    host::ProcessConsole().ShowPointer(state != D_HIDE);
}

void QelMouse::ChangeImage(QelEventType code)
{
    image = code;
    SetState(deviceState == D_OFF ? D_OFF : D_ON);

    // The program is about to be busy and will ask for no event, so nothing else would show what it has drawn.
    if (code == DM_WAIT)
        display->Flush();
}

void QelMouse::ShowImage()
{
    const PointerImage* pointer = FindPointerImage(image);
    if (!pointer || image == shownImage)
        return;

    const auto [width, height, pixels] = pointer->picture;
    host::ProcessConsole().SetPointerImage({width, height, {pixels, pixels + width * height}},
                                           {pointer->hotSpotX, pointer->hotSpotY});
    shownImage = image;
}

// A movement names only the button that was pressed last, and none after any release.
int QelMouse::FollowButtons(const host::InputRecord& input)
{
    const bool left = input.button == host::Button::Left;
    switch (input.kind) {
    case host::InputKind::Press:
        heldButton = left ? M_LEFT : M_RIGHT;
        return left ? MOUSE_LEFT_PRESS : MOUSE_RIGHT_PRESS;
    case host::InputKind::Release: heldButton = 0; return left ? MOUSE_LEFT_RELEASE : MOUSE_RIGHT_RELEASE;
    default: return heldButton;
    }
}

bool QelMouse::IsDoubleClick(std::int64_t time) const
{
    return lastPress && time - lastPress->time < doubleClickRate &&
           std::abs(position.column - lastPress->position.column) < doubleClickDistance &&
           std::abs(position.line - lastPress->position.line) < doubleClickDistance;
}

} // namespace qel
