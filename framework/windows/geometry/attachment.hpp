#pragma once

#include "windows/geometry/constraint.hpp"

namespace qel {

/// Ties an edge of an object to an edge of another, which it does not own. Without such a reference it is tied to its
/// parent's client area, or to the screen.
class QelAttachment : public EdgeConstraint {
    QEL_STORED_CLASS(QelAttachment, QelConstraint, ID_ATTACHMENT)

    QelAttachment(QelWindowObject* object, QelConstraintSide side) : EdgeConstraint(object, side) {}
    QelAttachment(const QelAttachment& other) = default;
    QelAttachment(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelWindowObject* Reference() const { return reference.Object(); }
    QelNumberID ReferenceNumber() const { return reference.Number(); }
    int SetReference(QelWindowObject* object);
    /// Lets go of the reference; the next `S_INITIALIZE` looks for an object of that number.
    void SetReferenceNumber(QelNumberID number) { reference.SetNumber(number); }

    /// Counts towards the right or the bottom for a left or top edge, and the other way for the other two.
    int Offset() const { return offset; }
    int SetOffset(int length) { return offset = length; }

protected:
    void Bind(ObjectIndex& index) override;
    std::optional<QelRegion> Place(const QelRegion& region) override;

private:
    ObjectLink reference;
    int offset = -1;
};

} // namespace qel
