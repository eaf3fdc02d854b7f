#include "platform/devices/cursor.hpp"

#include "host/console/console.hpp"
#include "platform/display/display.hpp"
#include "platform/events/clock.hpp"

#include <algorithm>

namespace qel {

namespace {

constexpr int wideCaretWidth = 2;
constexpr int narrowCaretWidth = 1;
constexpr int tallestCaret = 14;

/// The caret is this much taller than the letters.
constexpr int caretOverhang = 2;

} // namespace

QelCursor::QelCursor(QelEventType state, QelEventType shape) : QelDevice(E_CURSOR, state), shape(shape)
{
    SetStringID(className);
    SetNumberID(classID);
    installed = display != nullptr;
    if (installed)
        position = {display->width, display->height};
}

QelEventType QelCursor::Event(const QelEvent& event)
{
    switch (event.type) {
    case D_STATE: return deviceState == D_OFF ? D_OFF : shape;
    case DC_CARET_WIDE:
    case DC_CARET_NARROW:
        shape = event.type;
        deviceState = D_ON;
        break;
    case D_POSITION:
        position = event.position;
        if (deviceState == D_HIDE)
            deviceState = D_ON;
        break;
    case D_INITIALIZE: deviceState = D_ON; break;
    case D_ON:
    case D_OFF: deviceState = event.type; break;
    case S_DEINITIALIZE: deviceState = D_HIDE; break;
    case D_SET_OWNER: owner = dynamic_cast<QelEventTarget*>(event.object); break;
    case D_CLEAR_OWNER: owner = nullptr; break;
    default: return event.type;
    }
    Redisplay();
    return event.type;
}

void QelCursor::Poll()
{
    if (TimeUntilDue() > 0)
        return;
    lastBlink = ElapsedTime();
    deviceState = deviceState == D_ON ? D_HIDE : D_ON;
    Redisplay();
}

int QelCursor::TimeUntilDue() const
{
    // A phase ends when more than its time has passed.
    return deviceState == D_OFF ? neverDue : TimeLeft(lastBlink, std::int64_t{blinkRate} + 1);
}

void QelCursor::Redisplay() const
{
    host::Console& console = host::ProcessConsole();
    if (!installed || deviceState != D_ON)
        return console.HideCaret();

    // The narrow caret is the right half of the wide one.
    const int width = shape == DC_CARET_NARROW ? narrowCaretWidth : wideCaretWidth;
    const int height = std::clamp(display->TextSize(QEL_ITEXT("Wq")).Height() + caretOverhang, 0, tallestCaret);
    const QelRegion clip = owner ? owner->CaretClip(display->Bounds()) : display->Bounds();
    console.ShowCaret({width, height, std::vector<host::ColorIndex>(width * height, BLACK)},
                      {position.column + wideCaretWidth - width, position.line},
                      {clip.left, clip.top, clip.right, clip.bottom});
}

} // namespace qel
