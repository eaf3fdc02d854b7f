/*
 * Maps constraints to the handles that show them, and computes the offset or percentage that
 * describes where an object's edge lies now. The functions keep no state; regions must come in one
 * common unit.
 */
#include "designer/shell/editors/geometry_handles.hpp"

#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/relative_constraint.hpp"

namespace qel::designer {

Handle HandleOf(const QelConstraint& constraint)
{
    // The remainder keeps the index inside edgeHandles for any side value.
    if (const auto* edge = ClassCast<QelAttachment>(&constraint))
        return edgeHandles[edge->Side() % std::size(edgeHandles)];
    if (const auto* edge = ClassCast<QelRelativeConstraint>(&constraint))
        return edgeHandles[edge->Side() % std::size(edgeHandles)];
    if (const auto* size = ClassCast<QelDimensionConstraint>(&constraint))
        return size->Type() == QEL_WIDTH ? Handle::Width : Handle::Height;
    return Handle::None;
}

Hold HoldOf(const QelConstraint& constraint)
{
    return constraint.IsAClassID(ID_ATTACHMENT) ? Hold::Hard : Hold::Soft;
}

// The manager's order decides when several constraints share a handle. A null object matches
// nothing.
QelConstraint* FirstConstraint(QelGeometryManager& manager, const QelWindowObject* object, Handle handle)
{
    for (QelConstraint* constraint : manager) {
        if (object && constraint->Object() == object && HandleOf(*constraint) == handle)
            return constraint;
    }
    return nullptr;
}

// Positive when the edge lies inward of the matching reference edge: a left edge at 10 against 0
// gives 10. With opposite, a left edge at 110 beside a neighbour ending at 99 gives 11.
int DistanceToEdge(const QelRegion& object, EdgeRule edge, const QelRegion& reference)
{
    const bool far = edge.opposite;
    switch (edge.side) {
    case QEL_LEFT_SIDE: return object.left - (far ? reference.right : reference.left);
    case QEL_TOP_SIDE: return object.top - (far ? reference.bottom : reference.top);
    case QEL_RIGHT_SIDE: return (far ? reference.left : reference.right) - object.right;
    case QEL_BOTTOM_SIDE: return (far ? reference.top : reference.bottom) - object.bottom;
    }
    return 0;
}

int ShareOfArea(const QelRegion& object, EdgeRule edge, const QelRegion& client)
{
    const Axis axis = AxisOf(edge.side);
    // Both ends count, so 0 to 199 is 200 wide. The wide type also keeps the multiplication by 100
    // from overflowing.
    const std::int64_t extent = std::int64_t{client.End(axis)} - client.Start(axis) + 1;
    // A window that has no room yet has no proportions either.
    if (extent <= 0)
        return 0;
    // Taken as distances from the client's start, so the client region must begin at 0.
    const std::int64_t near = object.Start(axis);
    const std::int64_t far = object.End(axis);
    const bool fromNear = edge.side == QEL_LEFT_SIDE || edge.side == QEL_TOP_SIDE;
    std::int64_t part = 0;
    if (fromNear)
        part = edge.opposite ? extent - near + 1 : near;
    else
        part = edge.opposite ? far : extent - far + 1;
    // Rounds toward zero: a left edge at 50 in 200 gives 25, one at 51 also 25.
    return static_cast<int>(part * 100 / extent);
}

} // namespace qel::designer
