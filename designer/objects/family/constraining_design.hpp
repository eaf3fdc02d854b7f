#pragma once

#include "designer/objects/family/constraints.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/protocol/constraint_objects.hpp"

namespace qel::designer {

/// The design class of a window that may have constraints or splitters. A child that leaves and comes back, as for an
/// apply or an undo, finds them again; no constraint is stored whose object has gone for good.
template <class Record>
class ConstrainingDesign : public Design<Record, ConstrainingDesign<Record>> {
    using Inherited = Design<Record, ConstrainingDesign>;

public:
    using Inherited::Inherited;

    QelWindowObject* Add(QelWindowObject* child, QelWindowObject* position = nullptr) override
    {
        QelWindowObject* added = Inherited::Add(child, position);
        if (added)
            BindChild(*this, *added);
        return added;
    }

    QelWindowObject* Subtract(QelWindowObject* child) override
    {
        if (child && child->Parent() == this)
            UnbindChild(*this, *child);
        return Inherited::Subtract(child);
    }

    void Write(QelObjectPersistence& persistence) override
    {
        ResolveConstraintObjects(*this);
        Inherited::Write(persistence);
    }
};

} // namespace qel::designer
