// Opens a real window and writes a line for each key, press and release that it receives.

#include "platform/desktop/input_probe.hpp"

#include "foundation/core/globals.hpp"
#include "platform/devices/beep.hpp"
#include "platform/devices/keyboard.hpp"
#include "platform/devices/mouse.hpp"
#include "platform/display/screen_display.hpp"
#include "platform/events/event_manager.hpp"

#include <cstdio>

using namespace qel;

namespace {

void Report(const QelEvent& event)
{
    if (event.type == E_KEY)
        std::printf("key %04X %04X\n", event.RawCode(), event.modifiers);
    else if (event.type == E_MOUSE && (event.RawCode() & (M_LEFT_CHANGE | M_RIGHT_CHANGE)))
        std::printf("mouse %04X %d,%d\n", event.RawCode(), event.rawColumn, event.rawLine);
    else if (event.type != E_MOUSE && event.type != S_NO_EVENT)
        std::printf("event %d\n", event.type);
    std::fflush(stdout);
}

bool IsInterrupt(const QelEvent& event)
{
    return event.type == E_KEY && event.RawCode() == KEY_CTRL_C && event.modifiers == M_KEY_PRESS;
}

} // namespace

int main(int argc, char** argv)
{
    QelScreenDisplay display(argc, argv);
    if (!display.installed)
        return test::noDisplay;
    QelGlobals::display = &display;
    test::DrawProbe(display);

    QelEventManager events;
    events.Add(new QelKeyboard);
    events.Add(new QelMouse(D_ON, DM_ARROW));
    // On a busy machine, any time may pass between two clicks.
    QelMouse::DoubleClickRate(INT32_MAX);

    for (QelEvent event; !IsInterrupt(event); Report(event))
        events.Get(event);
    Beep();
    return 0;
}
