#pragma once

#include "windows/geometry/layout_rules.hpp"
#include "windows/geometry/object_link.hpp"

namespace qel {

class QelGeometryManager;

/// A rule that places one object whenever its window is laid out. The geometry manager that it is added to owns it;
/// it owns no object, and does nothing while it has none. Lengths are in the object's coordinate type.
class QelConstraint : public QelElement {
    QEL_CLASS(QelConstraint, QelElement, ID_CONSTRAINT)
    using Persistence = QelObjectPersistence;

    explicit QelConstraint(QelWindowObject* object) : link(object) {}
    /// The copy has no manager, and finds its objects by their numbers.
    QelConstraint(const QelConstraint& other) : QelElement(other), link(other.link) {}
    /// Reads from the level that the manager has begun.
    QelConstraint(const QelIChar* name, QelObjectPersistence& persistence);

    [[nodiscard]] virtual QelConstraint* Duplicate() const = 0;
    virtual QelReadFunction<QelObjectPersistence> ReadFunction() const = 0;
    /// Writes into the level that the manager has begun.
    virtual void Write(QelObjectPersistence& persistence);

    /// `S_INITIALIZE` names and binds the constraint, and `S_COMPUTE_SIZE` applies it. All else answers `S_ERROR`.
    virtual QelEventType Event(const QelEvent& event);

    QelGeometryManager* Manager() const { return manager; }
    QelConstraint* Previous() const { return static_cast<QelConstraint*>(QelElement::Previous()); }
    QelConstraint* Next() const { return static_cast<QelConstraint*>(QelElement::Next()); }

    QelWindowObject* Object() const { return link.Object(); }
    QelNumberID ObjectNumber() const { return link.Number(); }
    void SetObject(QelWindowObject* object) { link.SetObject(object); }
    /// Lets go of the object; the next `S_INITIALIZE` looks for one of that number.
    void SetObjectNumber(QelNumberID number) { link.SetNumber(number); }

protected:
    /// The place of a side or a dimension type in a stored option word.
    static constexpr int kindShift = 12;

    virtual void Bind(ObjectIndex& index) { link.Bind(index); }
    /// Where the rule wants its object, which now lies in `region`; nothing when it cannot say.
    virtual std::optional<QelRegion> Place(const QelRegion& region) = 0;

    std::int64_t LengthInPixels(int length, Axis axis) const;
    static QelRegion RegionInPixels(const QelWindowObject& object);
    /// The client area around the object, in its own coordinates; nothing without a parent.
    std::optional<QelRegion> ParentArea() const;

private:
    friend class QelGeometryManager;

    QelEventType Initialize();
    QelEventType Apply();
    void AssignDefaultIdentifiers();

    ObjectLink link;
    QelGeometryManager* manager = nullptr;
};

/// What the two constraints that place an edge have in common.
class EdgeConstraint : public QelConstraint {
public:
    using QelConstraint::QelConstraint;
    EdgeConstraint(QelWindowObject* object, QelConstraintSide side) : QelConstraint(object), edge{side} {}

    QelConstraintSide Side() const { return edge.side; }
    /// The edge moves alone, which sizes the object.
    bool Stretch() const { return edge.stretch; }
    /// The edge is measured from the far edge: a left one from the reference's right, say.
    bool Opposite() const { return edge.opposite; }

    QelConstraintSide SetSide(QelConstraintSide side) { return edge.side = side; }
    bool SetStretch(bool on) { return edge.stretch = on; }
    bool SetOpposite(bool on) { return edge.opposite = on; }

protected:
    std::uint16_t PackEdge() const;
    void UnpackEdge(std::uint16_t word);

    EdgeRule edge;
};

} // namespace qel
