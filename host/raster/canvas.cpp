#include "host/raster/canvas.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace qel::host {

namespace {

constexpr int patternSize = std::tuple_size_v<Pattern>;
constexpr std::uint8_t fullPatternRow = 0xFF;
constexpr std::uint8_t leftPatternBit = 0x80;
constexpr int stencilWidth = 32;
constexpr std::uint32_t leftStencilBit = 1U << (stencilWidth - 1);

/// Which of `from` source pixels lies under the middle of pixel `index` of `to`.
int NearestSource(int index, int to, int from)
{
    return static_cast<int>((2 * std::int64_t{index} + 1) * from / (2 * std::int64_t{to}));
}

} // namespace

Canvas::Canvas(Surface& surface, const Rect& clip, RasterOp op)
    : surface(surface), clip(clip.Intersection(surface.Bounds())), op(op)
{}

Canvas::~Canvas()
{
    surface.MarkDirty(touched);
}

Rect Canvas::Claim(const Rect& area)
{
    const Rect visible = area.Intersection(clip);
    if (visible.Empty())
        return {};
    touched = touched.Union(visible);
    return visible;
}

void Canvas::Fill(const Rect& area, const Brush& brush)
{
    const Rect visible = Claim(area);
    for (int y = visible.top; y <= visible.bottom; ++y)
        FillRow(y, visible.left, visible.right, brush);
}

void Canvas::FillRow(int y, int left, int right, const Brush& brush)
{
    ColorIndex* const row = surface.Row(y);
    const std::uint8_t bits = brush.pattern[y % patternSize];
    if (bits == fullPatternRow && op == RasterOp::Replace) {
        std::memset(row + left, brush.color, right - left + 1);
        return;
    }

    // Each pixel becomes (pixel & keep) ^ flip, which covers both operations and gaps without a branch.
    ColorIndex keep[patternSize];
    ColorIndex flip[patternSize];
    for (int column = 0; column < patternSize; ++column) {
        const std::optional<ColorIndex> color = bits & (leftPatternBit >> column) ? brush.color : brush.gapColor;
        keep[column] = color && op == RasterOp::Replace ? 0 : ~0;
        flip[column] = color.value_or(0);
    }
    int x = left;
    for (; x <= right && x % patternSize != 0; ++x)
        row[x] = (row[x] & keep[x % patternSize]) ^ flip[x % patternSize];

    // The pattern repeats every eight columns, so eight pixels from such a column on are done as one word.
    static_assert(patternSize == sizeof(std::uint64_t));
    std::uint64_t keepWord = 0;
    std::uint64_t flipWord = 0;
    std::memcpy(&keepWord, keep, patternSize);
    std::memcpy(&flipWord, flip, patternSize);
    for (; x + patternSize - 1 <= right; x += patternSize) {
        std::uint64_t pixels = 0;
        std::memcpy(&pixels, row + x, patternSize);
        pixels = (pixels & keepWord) ^ flipWord;
        std::memcpy(row + x, &pixels, patternSize);
    }

    for (; x <= right; ++x)
        row[x] = (row[x] & keep[x % patternSize]) ^ flip[x % patternSize];
}

void Canvas::Stencil(Point corner, std::span<const std::uint32_t> rows, ColorIndex color)
{
    const Rect visible = Claim(Rect::At(corner, stencilWidth, static_cast<int>(rows.size())));
    for (int y = visible.top; y <= visible.bottom; ++y) {
        ColorIndex* const row = surface.Row(y);
        std::uint32_t bits = rows[y - corner.y] << (visible.left - corner.x);
        for (int x = visible.left; bits != 0 && x <= visible.right; ++x, bits <<= 1) {
            if (bits & leftStencilBit)
                Put(row[x], color);
        }
    }
}

void Canvas::DrawMasked(Point corner, const ImageView& image)
{
    const Rect visible = Claim(Rect::At(corner, image.width, image.height));
    for (int y = visible.top; y <= visible.bottom; ++y) {
        ColorIndex* const row = surface.Row(y);
        const ColorIndex* const source = image.Row(y - corner.y);
        for (int x = visible.left; x <= visible.right; ++x) {
            if (const ColorIndex color = source[x - corner.x]; color != transparentIndex)
                Put(row[x], color);
        }
    }
}

void Canvas::Stretch(const Rect& target, const ImageView& image)
{
    if (image.width <= 0 || image.height <= 0)
        return;
    const Rect visible = Claim(target);
    std::vector<int> columns(visible.Width());
    for (int x = visible.left; x <= visible.right; ++x)
        columns[x - visible.left] = NearestSource(x - target.left, target.Width(), image.width);

    for (int y = visible.top; y <= visible.bottom; ++y) {
        ColorIndex* pixel = surface.Row(y) + visible.left;
        const ColorIndex* const source = image.Row(NearestSource(y - target.top, target.Height(), image.height));
        for (const int column : columns)
            Put(*pixel++, source[column]);
    }
}

void Canvas::Copy(const Rect& source, Point destination)
{
    const int dx = destination.x - source.left;
    const int dy = destination.y - source.top;
    const Rect visible = Claim(source.Intersection(surface.Bounds()).Moved(dx, dy));

    // Walking against the direction of the move reads every pixel before it is overwritten.
    for (int step = 0; step < visible.Height(); ++step) {
        const int y = dy > 0 ? visible.bottom - step : visible.top + step;
        ColorIndex* const to = surface.Row(y) + visible.left;
        const ColorIndex* const from = surface.Row(y - dy) + (visible.left - dx);
        if (op == RasterOp::Replace) {
            std::memmove(to, from, visible.Width());
            continue;
        }
        for (int count = 0; count < visible.Width(); ++count) {
            const int x = dx > 0 ? visible.Width() - 1 - count : count;
            Put(to[x], from[x]);
        }
    }
}

} // namespace qel::host
