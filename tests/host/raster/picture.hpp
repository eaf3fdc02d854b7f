#pragma once

#include "host/raster/surface.hpp"

#include <string>
#include <vector>

namespace qel::test {

/// Pixels as text: a dot for black, a hexadecimal digit for the other standard colours, "?" for the rest.
using Picture = std::vector<std::string>;

inline Picture PictureOf(const host::Surface& surface, const host::Rect& area)
{
    const std::string letters = ".123456789ABCDEF";
    Picture picture;
    for (int y = area.top; y <= area.bottom; ++y) {
        std::string& row = picture.emplace_back();
        for (int x = area.left; x <= area.right; ++x)
            row += surface.At(x, y) < letters.size() ? letters[surface.At(x, y)] : '?';
    }
    return picture;
}

} // namespace qel::test
