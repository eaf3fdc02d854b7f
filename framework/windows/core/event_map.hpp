#pragma once

#include "foundation/core/event.hpp"

#include <span>

namespace qel {

/// One row of a class's event map: what a key or a state of the mouse means to it.
struct QelEventMapEntry {
    QelEventType logicalCode;
    QelEventType device;
    int rawCode;
    std::uint32_t modifiers;
};

using QelEventMap = std::span<const QelEventMapEntry>;

constexpr QelEventMapEntry OnKey(QelEventType logicalCode, int key, std::uint32_t modifiers = 0)
{
    return {logicalCode, E_KEY, key, modifiers | M_KEY_PRESS};
}

constexpr QelEventMapEntry OnMouse(QelEventType logicalCode, int buttonState, std::uint32_t modifiers = 0)
{
    return {logicalCode, E_MOUSE, buttonState, modifiers};
}

/// The meaning of raw input in the map, or `L_NONE`. Any other event means its own type.
QelEventType LookupEvent(QelEventMap map, const QelEvent& event);

/// The same, with the meaning in the base class for input that the map does not know.
inline QelEventType LookupEvent(QelEventMap map, const QelEvent& event, QelEventType inherited)
{
    const QelEventType code = LookupEvent(map, event);
    return code == L_NONE ? inherited : code;
}

} // namespace qel
