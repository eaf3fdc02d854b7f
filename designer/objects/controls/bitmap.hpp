#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

namespace property {
enum : PropertyID { bitmapName = 700, bitmapAutoSize = 701 };
}

extern const QelObjectConstructor NewDesignerBitmap;

} // namespace qel::designer
