#include "designer/protocol/constraint_objects.hpp"

#include "windows/core/window.hpp"
#include "windows/geometry/geometry_manager.hpp"

#include <vector>

namespace qel::designer {

void ResolveConstraintObjects(QelWindow& window)
{
    QelGeometryManager* manager = window.GeometryManager();
    if (!manager)
        return;
    std::vector<QelConstraint*> constraints;
    for (QelConstraint* constraint : *manager)
        constraints.push_back(constraint);
    for (QelConstraint* constraint : constraints) {
        if (constraint->Object())
            continue;
        // The number is the object's, which the constraint keeps while it is unbound.
        QelWindowObject* object = window.GetObject(constraint->ObjectNumber());
        if (object && object != static_cast<QelWindowObject*>(&window))
            constraint->SetObject(object);
        else
            DeleteElement(manager->Subtract(constraint));
    }
}

} // namespace qel::designer
