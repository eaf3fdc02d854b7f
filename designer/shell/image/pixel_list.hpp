#pragma once

#include "foundation/images/colors.hpp"

#include <deque>

namespace qel::designer {

/// One pixel of an image: where it is and its colour.
struct Pixel {
    int x = 0;
    int y = 0;
    QelColor value = TRANSPARENT;
};

/// Pixels in the order of appending: a selection, the clipboard, what a stroke has overwritten. It grows by blocks,
/// and a pixel stays where it is while more are appended.
class PixelList {
public:
    void Append(int x, int y, QelColor value) { pixels.push_back({x, y, value}); }
    void Clear() { *this = {}; }
    void CopyFrom(const PixelList& other) { *this = other; }

    // A walk that also meets what is appended on the way. Both answer null at the end.
    const Pixel* First()
    {
        cursor = 0;
        return Next();
    }
    const Pixel* Next() { return cursor < pixels.size() ? &pixels[cursor++] : nullptr; }

    auto begin() const { return pixels.begin(); }
    auto end() const { return pixels.end(); }

private:
    std::deque<Pixel> pixels;
    std::size_t cursor = 0;
};

} // namespace qel::designer
