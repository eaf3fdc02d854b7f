#pragma once

#include "foundation/core/event_codes.hpp"
#include "foundation/core/globals.hpp"
#include "platform/events/event_manager.hpp"

namespace qel {

/// Shows the wait pointer for as long as it lives, and then the arrow.
class WaitPointer {
public:
    WaitPointer() { Show(DM_WAIT); }
    WaitPointer(const WaitPointer&) = delete;
    WaitPointer& operator=(const WaitPointer&) = delete;
    ~WaitPointer() { Show(DM_ARROW); }

private:
    static void Show(QelEventType image)
    {
        if (QelGlobals::eventManager)
            QelGlobals::eventManager->DeviceImage(E_MOUSE, image);
    }
};

} // namespace qel
