#pragma once

#include "windows/geometry/constraint.hpp"

namespace qel {

/// Keeps an object's width or height within limits, by moving its right or bottom edge. A limit of 0 is none.
class QelDimensionConstraint : public QelConstraint {
    QEL_STORED_CLASS(QelDimensionConstraint, QelConstraint, ID_DIMENSION_CONSTRAINT)

    QelDimensionConstraint(QelWindowObject* object, QelDimensionType type) : QelConstraint(object), type(type) {}
    QelDimensionConstraint(const QelDimensionConstraint& other) = default;
    QelDimensionConstraint(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    int Minimum() const { return minimum; }
    int Maximum() const { return maximum; }
    QelDimensionType Type() const { return type; }
    int SetMinimum(int length) { return minimum = length; }
    int SetMaximum(int length) { return maximum = length; }
    QelDimensionType SetType(QelDimensionType value) { return type = value; }

protected:
    std::optional<QelRegion> Place(const QelRegion& region) override;

private:
    int minimum = 0;
    int maximum = 0;
    QelDimensionType type = QEL_WIDTH;
};

} // namespace qel
