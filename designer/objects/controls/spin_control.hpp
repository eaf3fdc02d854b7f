#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

namespace property {
enum : PropertyID { spinDelta = 260, spinViewOnly = 261, spinFieldClass = 262, spinWrapped = 263 };
}

QelElement* NewDesignerSpinControl(const QelIChar* name, QelObjectPersistence& persistence);

} // namespace qel::designer
