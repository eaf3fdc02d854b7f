#pragma once

#include "foundation/images/image_records.hpp"

#include <string>
#include <vector>

namespace qel::test {

/// A picture as text: a hexadecimal digit for each colour, and "." for an empty pixel.
using Rows = std::vector<std::string>;

inline Rows RowsOf(const QelImageRecord& image)
{
    Rows rows(image.Height());
    for (std::size_t i = 0; const QelColor pixel : image.Pixels())
        rows[i++ / image.Width()] += pixel == TRANSPARENT ? '.' : "0123456789ABCDEF"[pixel];
    return rows;
}

inline QelImageRecord ImageOf(const Rows& rows)
{
    std::vector<QelColor> pixels;
    for (const std::string& row : rows) {
        for (const char digit : row)
            pixels.push_back(digit == '.' ? int{TRANSPARENT} : std::stoi(std::string(1, digit), nullptr, 16));
    }
    return {static_cast<int>(rows[0].size()), static_cast<int>(rows.size()), pixels.data()};
}

} // namespace qel::test
