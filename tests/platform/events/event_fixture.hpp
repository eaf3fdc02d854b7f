#pragma once

#include "foundation/core/globals.hpp"
#include "foundation/core/scoped_value.hpp"
#include "platform/devices/keyboard.hpp"
#include "platform/devices/mouse.hpp"
#include "platform/display/display_fixture.hpp"
#include "platform/events/event_manager.hpp"

#include <gmock/gmock.h>

namespace qel::test {

/// An event manager with a keyboard and a mouse, on a screen of 320 × 200.
class EventFixture : public DisplayFixture {
protected:
    EventFixture()
    {
        events.Add(new QelMouse);
        events.Add(new QelKeyboard);
    }

    QelEvent Get(int flags = 0)
    {
        QelEvent event;
        events.Get(event, flags);
        return event;
    }

    /// Runs a loop until the script has been played and the queue is empty, and answers the events.
    std::vector<QelEvent> Play()
    {
        std::vector<QelEvent> taken;
        for (QelEvent event; event.type != S_NO_EVENT || !console.ScriptDone();) {
            events.Get(event);
            if (event.type != S_NO_EVENT)
                taken.push_back(event);
        }
        return taken;
    }

    /// `Play`, with raw events told by their code and others by their type.
    std::vector<int> PlayCodes()
    {
        std::vector<int> codes;
        for (const QelEvent& event : Play())
            codes.push_back(event.type == E_KEY || event.type == E_MOUSE ? event.RawCode() : event.type);
        return codes;
    }

    ScopedValue<QelDisplay*> applicationDisplay{QelGlobals::display, &*display};
    QelEventManager events;
};

} // namespace qel::test
