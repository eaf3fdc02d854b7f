#pragma once

#include "foundation/core/region.hpp"

// The arithmetic of the constraints. Every region and length here is in pixels.

namespace qel {

enum QelConstraintSide : std::uint8_t { QEL_LEFT_SIDE = 0, QEL_TOP_SIDE = 1, QEL_RIGHT_SIDE = 2, QEL_BOTTOM_SIDE = 3 };
enum QelDimensionType : std::uint8_t { QEL_WIDTH = 0, QEL_HEIGHT = 1 };

constexpr Axis AxisOf(QelConstraintSide side)
{
    return side == QEL_LEFT_SIDE || side == QEL_RIGHT_SIDE ? Axis::Horizontal : Axis::Vertical;
}

constexpr Axis AxisOf(QelDimensionType type)
{
    return type == QEL_WIDTH ? Axis::Horizontal : Axis::Vertical;
}

/// Which edge of a region is placed, and how. A side that is none of the four places nothing.
struct EdgeRule {
    QelConstraintSide side = QEL_LEFT_SIDE;
    bool stretch = false;  ///< the edge moves alone; otherwise the region keeps its size
    bool opposite = false; ///< it is measured from the other area's far edge instead of the like one
};

/// The region with its edge at `offset` from the reference's: inwards from the like edge, outwards from the far one.
QelRegion AttachEdge(const QelRegion& region, EdgeRule rule, const QelRegion& reference, std::int64_t offset);

struct Proportion {
    int percent = 0;
    bool center = false; ///< the region's middle goes where its edge would
    int extent = 0;      ///< the width or height that the region is taken to have
};

/// The region with its edge so many per cent into a client area.
QelRegion ProportionEdge(const QelRegion& region, EdgeRule rule, const QelRegion& client, Proportion proportion);

/// The region with its right or bottom edge moved to keep the limits. 0 is no limit, and the maximum has the last word.
QelRegion LimitExtent(QelRegion region, QelDimensionType type, std::int64_t minimum, std::int64_t maximum);

} // namespace qel
