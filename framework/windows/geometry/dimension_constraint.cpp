/*
 * Stores the limits of a width or height and applies them, after converting both from the object's
 * coordinate type to pixels along the axis in question.
 */
#include "windows/geometry/dimension_constraint.hpp"

#include "foundation/storage/object_persistence.hpp"

namespace qel {

QelDimensionConstraint::QelDimensionConstraint(const QelIChar* name, QelObjectPersistence& persistence)
    : QelConstraint(name, persistence)
{
    if (QelFile* file = persistence.CurrentFile()) {
        // The maximum is stored before the minimum, the reverse of their order in the class, so
        // Write() must keep to the same sequence.
        maximum = file->NextInt32();
        minimum = file->NextInt32();
        type = static_cast<QelDimensionType>(file->NextUInt16() >> kindShift);
    }
}

void QelDimensionConstraint::Write(QelObjectPersistence& persistence)
{
    QelConstraint::Write(persistence);
    if (QelFile* file = persistence.CurrentFile()) {
        file->WriteInt32(maximum);
        file->WriteInt32(minimum);
        file->WriteUInt16(type << kindShift);
    }
}

std::optional<QelRegion> QelDimensionConstraint::Place(const QelRegion& region)
{
    const Axis axis = AxisOf(type);
    return LimitExtent(region, type, LengthInPixels(minimum, axis), LengthInPixels(maximum, axis));
}

} // namespace qel
