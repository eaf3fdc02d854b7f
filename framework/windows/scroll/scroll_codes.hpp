#pragma once

#include "foundation/core/event.hpp"

#include <optional>

namespace qel {

/// The scroll events of one direction.
struct ScrollCodes {
    QelEventType scroll;  ///< asks a window to scroll by the delta
    QelEventType set;     ///< gives a bar all five values
    QelEventType check;   ///< asks a window to bring its current child into view
    QelEventType compute; ///< asks a window to renew its bar's range
    QelEventType moved;   ///< the position changes by the delta
};

constexpr ScrollCodes ScrollCodesAlong(Axis axis)
{
    if (axis == Axis::Horizontal)
        return {S_HSCROLL, S_HSCROLL_SET, S_HSCROLL_CHECK, S_HSCROLL_COMPUTE, N_HSCROLL};
    return {S_VSCROLL, S_VSCROLL_SET, S_VSCROLL_CHECK, S_VSCROLL_COMPUTE, N_VSCROLL};
}

/// The direction of a scroll event; nothing for any other code.
constexpr std::optional<Axis> ScrollAxis(QelEventType code)
{
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        const auto [scroll, set, check, compute, moved] = ScrollCodesAlong(axis);
        if (code == scroll || code == set || code == check || code == compute || code == moved)
            return axis;
    }
    return {};
}

} // namespace qel
