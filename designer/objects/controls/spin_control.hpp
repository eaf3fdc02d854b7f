#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

namespace property {
enum : PropertyID { spinDelta = 260, spinViewOnly = 261, spinFieldClass = 262, spinWrapped = 263 };
}

extern const QelObjectConstructor NewDesignerSpinControl;

} // namespace qel::designer
