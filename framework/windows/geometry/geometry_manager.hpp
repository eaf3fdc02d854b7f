#pragma once

#include "foundation/core/list.hpp"
#include "windows/geometry/constraint.hpp"

namespace qel {

/// The unseen support object that keeps a window's layout as rules. It owns its constraints, and applies them in their
/// order whenever the window places its children.
class QelGeometryManager : public QelWindowObject, public QelListOf<QelConstraint> {
    QEL_STORED_CLASS(QelGeometryManager, QelWindowObject, ID_GEOMETRY_MANAGER)

    QelGeometryManager();
    QelGeometryManager(const QelGeometryManager& other);
    QelGeometryManager(const QelIChar* name, QelObjectPersistence& persistence);

    /// First names the constraints that have no name, or one that another has already.
    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;

    /// Takes the constraint over, before `position` or else last, unless it has a manager already. Answers it.
    template <class Constraint>
    Constraint* Add(Constraint* constraint, QelConstraint* position = nullptr)
    {
        Adopt(constraint, position);
        return constraint;
    }
    /// Hands the constraint back to the caller, and answers it.
    QelConstraint* Subtract(QelConstraint* constraint);

    const OptionRule* RuleFor(const Option& option) const override;
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    int SetBackgroundColor(int, int = MONO_WHITE) override { return COLOR_UNSET; }
    int SetTextColor(int, int = MONO_BLACK) override { return COLOR_UNSET; }
    int SetFont(int) override { return STYLE_UNSET; }
    void UpdateScreenRegion() override {}

private:
    friend class QelConstraint;

    void BecomeSupportObject();
    void Adopt(QelConstraint* constraint, QelConstraint* position);
    void ReadConstraints(QelObjectPersistence& persistence);
    void NameConstraints();
    void WriteConstraints(QelObjectPersistence& persistence);

    QelEventType Create();
    QelEventType Initialize(const QelEvent& event);
    QelEventType ApplyConstraints(const QelEvent& event);

    /// Serves all the constraints while they are initialized together.
    ObjectIndex* sharedIndex = nullptr;
};

} // namespace qel
