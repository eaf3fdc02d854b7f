/*
 * Tracks which parts of a surface changed and writes its pixels out as colours. A change is
 * clipped, dropped if one known rectangle covers it, or else merged with at most one other, which
 * keeps the list within its limit.
 */
#include "host/raster/surface.hpp"

#include <algorithm>
#include <cstdint>
#include <fstream>

namespace qel::host {

namespace {

/// Beyond this many, keeping rectangles apart costs more than showing some pixels twice.
constexpr std::size_t maxDirtyRects = 16;

std::int64_t Area(const Rect& rect)
{
    // Widened before the multiplication, which could overflow an int.
    return std::int64_t{rect.Width()} * rect.Height();
}

/// How many more pixels are shown when two rectangles are replaced by their union.
std::int64_t MergeCost(const Rect& a, const Rect& b)
{
    // Two 10 by 10 squares side by side cost 0; overlapping by 5 columns they cost 150 - 200 =
    // -50.
    return Area(a.Union(b)) - Area(a) - Area(b);
}

} // namespace

// Bounds() reads `width` and `height`, so both must be initialised before `pixels`.
Surface::Surface(int width, int height)
    : width(std::max(width, 0)), height(std::max(height, 0)), pixels(static_cast<std::size_t>(Area(Bounds())))
{
    MarkDirty(Bounds());
}

void Surface::SetColor(ColorIndex index, Rgb color)
{
    if (palette[index] == color)
        return;
    palette[index] = color;
    MarkDirty(Bounds());
}

void Surface::MarkDirty(const Rect& area)
{
    Rect added = area.Intersection(Bounds());
    if (added.Empty() || std::ranges::any_of(dirty, [&](const Rect& known) { return known.Contains(added); }))
        return;

    const auto cheapest =
        std::ranges::min_element(dirty, {}, [&](const Rect& known) { return MergeCost(known, added); });
    // A full list merges at any cost. The union contains the old rectangle, so the erasure below
    // removes it and makes room.
    if (cheapest != dirty.end() && (dirty.size() >= maxDirtyRects || MergeCost(*cheapest, added) <= 0))
        added = added.Union(*cheapest);
    std::erase_if(dirty, [&](const Rect& known) { return added.Contains(known); });
    dirty.push_back(added);
}

bool SavePicture(const Surface& surface, const char* path)
{
    std::ofstream file(path, std::ios::binary);
    file << "P6\n" << surface.Width() << ' ' << surface.Height() << "\n255\n";
    for (const ColorIndex pixel : surface.Pixels()) {
        const Rgb color = surface.Colors()[pixel];
        file << color.red << color.green << color.blue;
    }
    // Closing flushes the buffer, so a late write error still shows in the result.
    file.close();
    return !file.fail();
}

} // namespace qel::host
