/*
 * Both functions change a class's property list by merging rows over those it holds, so each has
 * to run after the merge that it is meant to override.
 */
#include "designer/objects/family/shown_again.hpp"

#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/window_properties.hpp"

#include <algorithm>

namespace qel::designer {

void ShowAgain(QelPropertyList& list, std::initializer_list<PropertyID> ids)
{
    const PropertyTable common = WindowObjectProperties();
    for (const PropertyID id : ids) {
        // An id that the common table does not have is passed over, and the list keeps what it had
        // for it.
        const auto row = std::ranges::find(common, id, &QelPropertyDescriptor::propertyID);
        if (row != common.end())
            list.Merge({&*row, 1});
    }
}

void HideWindowRows(QelPropertyList& list)
{
    // Besides the rows in `topLevelWindowRows`, this takes away the name of the compare function.
    static constexpr QelPropertyDescriptor hidden[] = {
        Removed(property::destroyable),       Removed(property::locked),
        Removed(property::maximized),         Removed(property::minimized),
        Removed(property::moveable),          Removed(property::sizeable),
        Removed(property::temporary),         Removed(property::selectionType),
        Removed(property::minimizeIcon),      Removed(property::modal),
        Removed(property::compareFunction),   Removed(property::hasBorder),
        Removed(property::hasTitle),          Removed(property::hasMinimizeButton),
        Removed(property::hasMaximizeButton), Removed(property::hasSystemButton),
        Removed(property::defaultButton),
    };
    list.Merge(hidden);
}

} // namespace qel::designer
