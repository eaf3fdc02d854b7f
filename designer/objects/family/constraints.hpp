#pragma once

#include "windows/core/window.hpp"

// How a window's geometry constraints follow its children through the designer's edits.

namespace qel::designer {

/// Converts the distances in the constraints of the child with that number to another unit.
void ConvertConstraints(QelWindow& window, QelNumberID child, QelCoordinateType from, QelCoordinateType to);

/// Gives each of the window's constraints the objects of its numbers, and deletes those whose own object is gone.
void ResolveConstraintObjects(QelWindow& window);

} // namespace qel::designer
