/*
 * Finds the closest palette entry by a linear search over the sum of squared channel differences.
 */
#include "host/raster/palette.hpp"

#include <algorithm>

namespace qel::host {

ColorIndex NearestColor(const Palette& palette, int count, Rgb color)
{
    const auto distance = [color](Rgb entry) {
        const int red = entry.red - color.red;
        const int green = entry.green - color.green;
        const int blue = entry.blue - color.blue;
        return red * red + green * green + blue * blue;
    };
    // The clamp keeps the range from being empty, so a count of 0 still yields entry 0.
    const auto nearest = std::min_element(palette.begin(), palette.begin() + std::clamp(count, 1, paletteSize),
                                          [&](Rgb a, Rgb b) { return distance(a) < distance(b); });
    return static_cast<ColorIndex>(nearest - palette.begin());
}

} // namespace qel::host
