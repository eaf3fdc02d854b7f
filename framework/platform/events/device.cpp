/*
 * Takes a dying device out of the event queue, and supplies the ordering, shift flag and timing
 * helpers that devices share.
 */
#include "platform/events/device.hpp"

#include "host/console/input.hpp"
#include "platform/events/clock.hpp"
#include "platform/events/event_manager.hpp"

#include <algorithm>

namespace qel {

QelDevice::~QelDevice()
{
    if (eventManager)
        eventManager->Forget(this);
}

int QelDevice::CompareType(QelElement* a, QelElement* b)
{
    return static_cast<QelDevice*>(a)->deviceType - static_cast<QelDevice*>(b)->deviceType;
}

std::uint32_t QelDevice::Modifiers(int shiftFlags)
{
    std::uint32_t modifiers = 0;
    if (shiftFlags & (host::SHIFT_LEFT | host::SHIFT_RIGHT))
        modifiers |= M_SHIFT;
    if (shiftFlags & host::SHIFT_CTRL)
        modifiers |= M_CTRL;
    if (shiftFlags & host::SHIFT_ALT)
        modifiers |= M_ALT;
    return modifiers;
}

int QelDevice::TimeLeft(std::uint32_t start, std::int64_t period)
{
    // The subtraction below is done in 64 bits, so an overdue period goes negative and is clamped
    // to 0. With `start` 1000, a clock at 1300 and a period of 500, 200 is left.
    const std::uint32_t passed = ElapsedTime() - start;
    return static_cast<int>(std::clamp<std::int64_t>(period - passed, 0, neverDue));
}

} // namespace qel
