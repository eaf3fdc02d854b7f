/*
 * Converts between positions in a range and pixels on a track, and keeps moves within the range.
 * `DistanceToOffset` ends in `LimitedDistance`, so its result can be applied as it is.
 */
#include "windows/scroll/scroll_range.hpp"

#include <algorithm>

namespace qel {

int PositionAfter(const QelScrollStruct& scroll, std::int64_t distance)
{
    const std::int64_t wanted = scroll.current + distance;
    return static_cast<int>(wanted < scroll.minimum ? scroll.minimum : std::min<std::int64_t>(wanted, scroll.maximum));
}

std::int64_t LimitedDistance(const QelScrollStruct& scroll, std::int64_t distance)
{
    return std::int64_t{PositionAfter(scroll, distance)} - scroll.current;
}

int ProportionalThumbLength(const QelScrollStruct& scroll, int trackLength, int trackBreadth)
{
    if (scroll.showing <= 0 || RangeSize(scroll) <= 0)
        return 0;

    // A page of 20 in a range of 0 to 80 is 20 percent of the whole, so a track of 150 gets a
    // thumb of 31.
    const std::int64_t percent = std::int64_t{scroll.showing} * 100 / (RangeSize(scroll) + scroll.showing);
    const int length = std::max(static_cast<int>(trackLength * percent / 100), trackBreadth / 3) + 1;
    return std::min(length, std::max(trackLength, 1));
}

int ThumbOffset(const QelScrollStruct& scroll, int travel)
{
    if (RangeSize(scroll) <= 0)
        return 0;
    return static_cast<int>(travel * (std::int64_t{scroll.current} - scroll.minimum) / RangeSize(scroll));
}

std::int64_t DistanceToOffset(const QelScrollStruct& scroll, int travel, int offset)
{
    if (travel <= 0)
        return 0;
    // Rounds up to undo the rounding down in `ThumbOffset`. With a range of 30 and a travel of
    // 100, position 10 lies at offset 33, which leads back to 10 and not 9.
    const std::int64_t fromMinimum = (offset * RangeSize(scroll) + travel - 1) / travel;
    return LimitedDistance(scroll, fromMinimum + scroll.minimum - scroll.current);
}

SurfaceRange FitSurface(const QelScrollStruct& view, int first, int last)
{
    const int page = view.showing;
    int position = view.current;
    int shift = 0;

    // Contents that fit the page and are in view are moved so that the position becomes 0. With a
    // page of 100 at 10 and contents from 20 to 90, the shift is -10 and the maximum 0.
    const bool allInView = last - first < page && position <= first && last <= position + page;
    if (first < 0)
        shift = -first;
    else if (allInView)
        shift = -position;
    position += shift;

    const int maximum = std::max(last + shift - page, position);
    return {{position, 0, maximum, page, view.delta}, shift};
}

} // namespace qel
