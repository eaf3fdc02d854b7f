#pragma once

#include "platform/display/display.hpp"
#include "windows/core/options.hpp"

namespace qel {

namespace option {
inline constexpr Option autoSize = whileUnshown;
inline constexpr Option hzJustify = whileUnshown;
inline constexpr Option vtJustify = whileUnshown;
} // namespace option

/// How far from the start of its room a thing of that size lies. It serves the `HZ_*` and the `VT_*` values alike.
constexpr int JustifiedOffset(int justify, int room, int size)
{
    static_assert(int{HZ_RIGHT} == VT_BOTTOM && int{HZ_CENTER} == VT_CENTER);
    if (justify == HZ_CENTER)
        return (room - size) / 2;
    return justify == HZ_RIGHT ? room - size : 0;
}

// The two justifications are stored in one word, four bits each.
inline constexpr int justificationBits = 4;
inline constexpr int justificationMask = (1 << justificationBits) - 1;

constexpr std::uint16_t PackJustification(int hzJustify, int vtJustify)
{
    return (hzJustify & justificationMask) | (vtJustify & justificationMask) << justificationBits;
}

constexpr void UnpackJustification(std::uint16_t word, int& hzJustify, int& vtJustify)
{
    hzJustify = word & justificationMask;
    vtJustify = word >> justificationBits & justificationMask;
}

} // namespace qel
