/*
 * Repairs a window's constraints in one pass over its geometry manager, looking up lost objects by
 * number through an index built once beforehand.
 */
#include "designer/protocol/constraint_objects.hpp"

#include "windows/core/window.hpp"
#include "windows/geometry/geometry_manager.hpp"
#include "windows/geometry/object_link.hpp"

namespace qel::designer {

void ResolveConstraintObjects(QelWindow& window)
{
    QelGeometryManager* manager = window.GeometryManager();
    if (!manager)
        return;

    // A constraint that has lost its object keeps the object's number.
    ObjectIndex index(&window);
    for (QelConstraint* constraint : *manager) {
        // A number of zero or less names no object and is not looked up, so such a constraint
        // falls to the deletion below, as does one whose number is not found.
        if (!constraint->Object() && constraint->ObjectNumber() > 0)
            constraint->SetObject(index.Find(constraint->ObjectNumber()));
        if (!constraint->Object())
            DeleteElement(manager->Subtract(constraint));
    }
}

} // namespace qel::designer
