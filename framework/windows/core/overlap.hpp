#pragma once

#include "foundation/core/scoped_value.hpp"
#include "windows/core/window_object.hpp"

// Siblings may overlap, and then the later one lies on top. Nothing clips the earlier one, so what it paints over must
// be painted again.

namespace qel {

/// Marks the scope in which a window paints its children from the first to the last, which needs no such repair.
[[nodiscard]] ScopedValue<bool> PaintingInOrder();

/// The object is about to draw in that area of the screen: notes as damaged what lies on top of it there.
void DamageCoveringSiblings(const QelWindowObject& object, const QelRegion& area);

} // namespace qel
