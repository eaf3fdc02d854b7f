#pragma once

#include "host/raster/palette.hpp"
#include "host/raster/rect.hpp"

#include <cstddef>
#include <span>
#include <vector>

namespace qel::host {

/// A picture of one palette index a pixel, which remembers the parts that changed since they were last shown.
class Surface {
public:
    Surface() = default;

    /// A black surface with the standard palette, dirty all over.
    Surface(int width, int height);

    int Width() const { return width; }
    int Height() const { return height; }
    Rect Bounds() const { return Rect::At({}, width, height); }

    /// The `Width()` pixels of a row that exists. Whoever writes to them calls `MarkDirty`.
    ColorIndex* Row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const ColorIndex* Row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }

    /// The pixel at a place inside `Bounds()`.
    ColorIndex At(int x, int y) const { return Row(y)[x]; }

    /// Every pixel, row after row from the top.
    const std::vector<ColorIndex>& Pixels() const { return pixels; }

    const Palette& Colors() const { return palette; }

    /// Changes a palette entry, and with it every pixel of that index.
    void SetColor(ColorIndex index, Rgb color);

    /// Records that an area changed. The part outside the surface is ignored.
    void MarkDirty(const Rect& area);

    /// A few rectangles inside the surface that together cover every change; they may overlap.
    std::span<const Rect> DirtyRects() const { return dirty; }
    void ClearDirty() { dirty.clear(); }

private:
    int width = 0;
    int height = 0;
    std::vector<ColorIndex> pixels;
    Palette palette = standardPalette;
    std::vector<Rect> dirty;
};

/// Writes the surface as a binary PPM picture; false when the file could not be written.
bool SavePicture(const Surface& surface, const char* path);

} // namespace qel::host
