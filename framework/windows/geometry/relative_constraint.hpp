#pragma once

#include "windows/geometry/constraint.hpp"

namespace qel {

/// Puts an edge of an object at a percentage of its parent's client area, counted from that area's like edge.
class QelRelativeConstraint : public EdgeConstraint {
    QEL_STORED_CLASS(QelRelativeConstraint, QelConstraint, ID_RELATIVE_CONSTRAINT)

    QelRelativeConstraint(QelWindowObject* object, QelConstraintSide side) : EdgeConstraint(object, side) {}
    QelRelativeConstraint(const QelRelativeConstraint& other) = default;
    QelRelativeConstraint(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    int Percent() const { return percent; }
    /// The object's middle goes where its edge would.
    bool Center() const { return center; }
    int SetPercent(int value) { return percent = value; }
    bool SetCenter(bool on) { return center = on; }

protected:
    std::optional<QelRegion> Place(const QelRegion& region) override;

private:
    static const OptionBit<QelRelativeConstraint> storedOptions[1];

    int percent = 0;
    bool center = false;
};

} // namespace qel
