#pragma once

#include "windows/core/window.hpp"

// How a window's geometry constraints follow its children through the designer's edits.

namespace qel::designer {

/// Converts the distances in the constraints of the child with that number to another unit.
void ConvertConstraints(QelWindow& window, QelNumberID child, QelCoordinateType from, QelCoordinateType to);

} // namespace qel::designer
