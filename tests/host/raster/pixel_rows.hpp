#pragma once

#include "host/raster/surface.hpp"

#include <string>
#include <vector>

namespace qel::test {

/// Pixels as text: a dot for black, a hexadecimal digit for the other standard colours, "?" for the rest.
using PixelRows = std::vector<std::string>;

inline PixelRows RowsOf(const host::Surface& surface, const host::Rect& area)
{
    const std::string letters = ".123456789ABCDEF";
    PixelRows rows;
    for (int y = area.top; y <= area.bottom; ++y) {
        std::string& row = rows.emplace_back();
        for (int x = area.left; x <= area.right; ++x)
            row += surface.At(x, y) < letters.size() ? letters[surface.At(x, y)] : '?';
    }
    return rows;
}

} // namespace qel::test
