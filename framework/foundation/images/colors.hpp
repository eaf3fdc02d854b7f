#pragma once

#include <cstdint>

namespace qel {

/// An index into the display's colours. Those above the sixteen standard ones are allocated by the display.
using QelColor = std::uint8_t;

enum : QelColor {
    BLACK,
    BLUE,
    GREEN,
    CYAN,
    RED,
    MAGENTA,
    BROWN,
    LIGHT_GRAY,
    DARK_GRAY,
    LIGHT_BLUE,
    LIGHT_GREEN,
    LIGHT_CYAN,
    LIGHT_RED,
    LIGHT_MAGENTA,
    YELLOW,
    WHITE,

    MONO_BLACK = 0, ///< the shades of a monochrome display
    MONO_WHITE = 2,

    COLOR_PARENT = 252,  ///< in a palette: the colour that the parent has
    COLOR_DEFAULT = 253, ///< in a palette: the platform's colour
    COLOR_UNSET = 254,   ///< in a palette: left to the next palette that applies
    TRANSPARENT = 255,   ///< in an image: what lies behind shows through
};

inline constexpr int standardColorCount = 16;

} // namespace qel
