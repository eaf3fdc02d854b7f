#include "designer/objects/family/shown_again.hpp"

#include "designer/objects/family/common_properties.hpp"

#include <algorithm>

namespace qel::designer {

void ShowAgain(QelPropertyList& list, std::initializer_list<PropertyID> ids)
{
    const PropertyTable common = WindowObjectProperties();
    for (const PropertyID id : ids) {
        const auto row = std::ranges::find(common, id, &QelPropertyDescriptor::propertyID);
        if (row != common.end())
            list.Merge({&*row, 1});
    }
}

} // namespace qel::designer
