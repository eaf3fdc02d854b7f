/*
 * Does the arithmetic of layout on plain regions, without touching any object. Attachments and
 * proportions first work out a position for one edge, and PlaceEdge() then moves or stretches the
 * region to it. Coordinates are inclusive, hence the many steps of 1.
 */
#include "windows/geometry/layout_rules.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr std::int64_t hundredPercent = 100;

/// Stored lengths may be anything; an edge stays where sums of coordinates cannot overflow.
int Coordinate(std::int64_t value)
{
    // Two such values add up to at most 33,554,432, well within an int.
    constexpr std::int64_t limit = 1 << 24;
    return static_cast<int>(std::clamp(value, -limit, limit));
}

bool Leads(QelConstraintSide side)
{
    return side == QEL_LEFT_SIDE || side == QEL_TOP_SIDE;
}

/// 1 when a region's inside lies at greater coordinates than that side, else -1.
int Inwards(QelConstraintSide side)
{
    return Leads(side) ? 1 : -1;
}

bool MeasuresFromStart(EdgeRule rule)
{
    // A left edge measures from the start, and so does a right edge with `opposite` set; the other
    // two cases measure from the end.
    return Leads(rule.side) != rule.opposite;
}

QelRegion PlaceEdge(QelRegion region, EdgeRule rule, std::int64_t position, int extent)
{
    // A side read from storage may be out of range; the region then stays as it is.
    if (rule.side > QEL_BOTTOM_SIDE)
        return region;

    const Axis axis = AxisOf(rule.side);
    int& edge = Leads(rule.side) ? region.Start(axis) : region.End(axis);
    int& otherEdge = Leads(rule.side) ? region.End(axis) : region.Start(axis);
    edge = Coordinate(position);
    if (!rule.stretch)
        otherEdge = edge + Inwards(rule.side) * (extent - 1);
    return region;
}

} // namespace

QelRegion AttachEdge(const QelRegion& region, EdgeRule rule, const QelRegion& reference, std::int64_t offset)
{
    const Axis axis = AxisOf(rule.side);
    const int anchor = MeasuresFromStart(rule) ? reference.Start(axis) : reference.End(axis);
    // A positive offset moves the edge inwards: a right edge tied to 100 with offset 3 lies at 97.
    return PlaceEdge(region, rule, anchor + Inwards(rule.side) * offset, region.Extent(axis));
}

QelRegion ProportionEdge(const QelRegion& region, EdgeRule rule, const QelRegion& client, Proportion proportion)
{
    const std::int64_t room = client.Extent(AxisOf(rule.side));
    const std::int64_t share = room * proportion.percent / hundredPercent;
    // In a room of 80, 25 percent is 20 from the start, or 80 - 1 - 20 = 59 counted from the end.
    const std::int64_t position = MeasuresFromStart(rule) ? share : room - 1 - share;
    const int overhang = proportion.center ? Inwards(rule.side) * (proportion.extent / 2) : 0;
    return PlaceEdge(region, rule, position - overhang, proportion.extent);
}

QelRegion LimitExtent(QelRegion region, QelDimensionType type, std::int64_t minimum, std::int64_t maximum)
{
    if (type > QEL_HEIGHT)
        return region;

    const Axis axis = AxisOf(type);
    std::int64_t extent = region.Extent(axis);
    if (minimum != 0)
        extent = std::max(extent, minimum);
    // Comes second, so the maximum wins when the limits conflict: a minimum of 50 and a maximum of
    // 30 give 30.
    if (maximum != 0)
        extent = std::min(extent, maximum);
    region.End(axis) = Coordinate(region.Start(axis) + extent - 1);
    return region;
}

} // namespace qel
