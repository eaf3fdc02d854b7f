#include "designer/shell/editors/geometry_handles.hpp"

#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/relative_constraint.hpp"

namespace qel::designer {

Handle HandleOf(const QelConstraint& constraint)
{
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

QelConstraint* FirstConstraint(QelGeometryManager& manager, const QelWindowObject* object, Handle handle)
{
    for (QelConstraint* constraint : manager) {
        if (object && constraint->Object() == object && HandleOf(*constraint) == handle)
            return constraint;
    }
    return nullptr;
}

} // namespace qel::designer
