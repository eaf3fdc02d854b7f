/*
 * Computes where a tied edge belongs, and stores the tie. The reference is kept as a link that is
 * written as a number and bound to an object again by Bind().
 */
#include "windows/geometry/attachment.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "platform/display/display.hpp"

namespace qel {

QelAttachment::QelAttachment(const QelIChar* name, QelObjectPersistence& persistence)
    : EdgeConstraint(name, persistence)
{
    if (QelFile* file = persistence.CurrentFile()) {
        // The base constructor has already read the object's number from this file. The order and
        // widths here must match those in Write().
        reference.SetNumber(file->NextInt16());
        offset = file->NextInt32();
        UnpackEdge(file->NextUInt16());
    }
}

void QelAttachment::Write(QelObjectPersistence& persistence)
{
    QelConstraint::Write(persistence);
    if (QelFile* file = persistence.CurrentFile()) {
        file->WriteInt16(reference.NumberToStore());
        file->WriteInt32(offset);
        file->WriteUInt16(PackEdge());
    }
}

int QelAttachment::SetReference(QelWindowObject* object)
{
    reference.SetObject(object);
    return ERROR_NONE;
}

void QelAttachment::Bind(ObjectIndex& index)
{
    QelConstraint::Bind(index);
    reference.Bind(index);
}

std::optional<QelRegion> QelAttachment::Place(const QelRegion& region)
{
    reference.NoteNumber();
    // The reference's own region comes first, then the parent's client area, and the display's
    // bounds only for an object without a parent.
    const QelRegion area =
        Reference() ? RegionInPixels(*Reference()) : ParentArea().value_or(QelGlobals::display->Bounds());
    return AttachEdge(region, edge, area, LengthInPixels(offset, AxisOf(edge.side)));
}

} // namespace qel
