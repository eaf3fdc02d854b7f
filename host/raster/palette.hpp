#pragma once

#include <array>
#include <cstdint>

namespace qel::host {

/// A pixel's value: an index into the palette of its surface.
using ColorIndex = std::uint8_t;

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Rgb, Rgb) = default;
};

inline constexpr int paletteSize = 256;
using Palette = std::array<Rgb, paletteSize>;

/// The palette of a new surface: the sixteen standard colours, and black for the rest.
inline constexpr Palette standardPalette = {{
    {0, 0, 0},       // black
    {0, 0, 128},     // blue
    {0, 128, 0},     // green
    {0, 128, 128},   // cyan
    {128, 0, 0},     // red
    {128, 0, 128},   // magenta
    {128, 128, 0},   // brown
    {192, 192, 192}, // light gray
    {128, 128, 128}, // dark gray
    {0, 0, 255},     // light blue
    {0, 255, 0},     // light green
    {0, 255, 255},   // light cyan
    {255, 0, 0},     // light red
    {255, 0, 255},   // light magenta
    {255, 255, 0},   // yellow
    {255, 255, 255}, // white
}};

/// The entry among the first `count` that is closest to `color`; the lowest one on a tie.
ColorIndex NearestColor(const Palette& palette, int count, Rgb color);

} // namespace qel::host
