#pragma once

#include "foundation/core/scroll_struct.hpp"

// The arithmetic of scroll bars. It is done in 64 bits, so that a range may span all of 32.

namespace qel {

constexpr std::int64_t RangeSize(const QelScrollStruct& scroll)
{
    return std::int64_t{scroll.maximum} - scroll.minimum;
}

/// The position after a move that stops at the ends of the range.
int PositionAfter(const QelScrollStruct& scroll, std::int64_t distance);
/// As much of the distance as the range allows.
std::int64_t LimitedDistance(const QelScrollStruct& scroll, std::int64_t distance);

/// How long a thumb is that shows the page's share of the whole; 0 when there is nothing to scroll.
int ProportionalThumbLength(const QelScrollStruct& scroll, int trackLength, int trackBreadth);

// `travel` is how far the thumb can move, and an offset counts from where it stands at the minimum.
int ThumbOffset(const QelScrollStruct& scroll, int travel);
/// The move that brings the thumb to the offset.
std::int64_t DistanceToOffset(const QelScrollStruct& scroll, int travel, int offset);

/// The new range of a surface that grows with what lies on it, and how far its contents must be moved so that they
/// stay where they are on the screen.
struct SurfaceRange {
    QelScrollStruct scroll;
    int shift = 0;
};

/// `view` gives the position, the page and the step; the contents reach from `first` to `last`.
SurfaceRange FitSurface(const QelScrollStruct& view, int first, int last);

} // namespace qel
