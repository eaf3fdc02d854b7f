#pragma once

#include "host/raster/surface.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace qel::host {

/// How a drawn pixel combines with the one beneath it.
enum class RasterOp { Replace, Xor };

/// Eight rows of eight bits, the highest bit on the left, repeated from the surface's top-left corner.
using Pattern = std::array<std::uint8_t, 8>;

inline constexpr Pattern emptyPattern = {};
inline constexpr Pattern solidPattern = {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
inline constexpr Pattern checkerPattern = {0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};

/// What an area is filled with: `color` where the pattern has a bit, and `gapColor`, if any, elsewhere.
struct Brush {
    ColorIndex color = 0;
    Pattern pattern = solidPattern;
    std::optional<ColorIndex> gapColor = std::nullopt;
};

/// The pixel value that a masked image leaves undrawn.
inline constexpr ColorIndex transparentIndex = 255;

/// Somebody else's `width` × `height` pixels, row after row from the top.
struct ImageView {
    const ColorIndex* pixels = nullptr;
    int width = 0;
    int height = 0;

    const ColorIndex* Row(int y) const { return pixels + static_cast<std::ptrdiff_t>(y) * width; }
};

/// Drawing is exact for coordinates and sizes up to this far from zero; callers keep within it.
inline constexpr int coordinateLimit = 1 << 28;

/// Short-lived access to one rectangle of a surface. Nothing is drawn outside it, and what was drawn is marked
/// dirty when the canvas goes away.
class Canvas {
public:
    Canvas(Surface& surface, const Rect& clip, RasterOp op = RasterOp::Replace);
    explicit Canvas(Surface& surface) : Canvas(surface, surface.Bounds()) {}
    ~Canvas();

    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    const Rect& Clip() const { return clip; }

    void Fill(const Rect& area, const Brush& brush);

    /// Draws the set bits of one word a row, the highest bit at `corner.x`.
    void Stencil(Point corner, std::span<const std::uint32_t> rows, ColorIndex color);

    /// Draws an image but for its transparent pixels.
    void DrawMasked(Point corner, const ImageView& image);

    /// Draws every pixel of an image, repeating or dropping rows and columns to fit the target.
    void Stretch(const Rect& target, const ImageView& image);

    /// Copies a part of the surface to a place that may overlap it. The clip limits only the destination.
    void Copy(const Rect& source, Point destination);

private:
    /// The part of an area that may be drawn on, which from now on counts as changed.
    Rect Claim(const Rect& area);

    void Put(ColorIndex& pixel, ColorIndex color) const { pixel = op == RasterOp::Xor ? pixel ^ color : color; }
    void FillRow(int y, int left, int right, const Brush& brush);

    Surface& surface;
    Rect clip;
    RasterOp op;
    Rect touched;
};

} // namespace qel::host
