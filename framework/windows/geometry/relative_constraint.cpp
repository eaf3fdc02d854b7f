#include "windows/geometry/relative_constraint.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "platform/display/display.hpp"

namespace qel {

const OptionBit<QelRelativeConstraint> QelRelativeConstraint::storedOptions[] = {
    {0x0004, &QelRelativeConstraint::center},
};

QelRelativeConstraint::QelRelativeConstraint(const QelIChar* name, QelObjectPersistence& persistence)
    : EdgeConstraint(name, persistence)
{
    if (QelFile* file = persistence.CurrentFile()) {
        percent = file->NextInt32();
        const std::uint16_t options = file->NextUInt16();
        UnpackEdge(options);
        UnpackOptions(*this, storedOptions, options);
    }
}

void QelRelativeConstraint::Write(QelObjectPersistence& persistence)
{
    QelConstraint::Write(persistence);
    if (QelFile* file = persistence.CurrentFile()) {
        file->WriteInt32(percent);
        file->WriteUInt16(PackEdge() | PackOptions(*this, storedOptions));
    }
}

std::optional<QelRegion> QelRelativeConstraint::Place(const QelRegion& region)
{
    const std::optional<QelRegion> client = ParentArea();
    if (!client)
        return {};

    // An object that has no height yet counts as one line.
    const bool flat = AxisOf(edge.side) == Axis::Vertical && region.Height() == 0;
    const int extent = flat ? QelGlobals::display->cellHeight : region.Extent(AxisOf(edge.side));
    return ProportionEdge(region, edge, *client, {percent, center, extent});
}

} // namespace qel
