#pragma once

#include "windows/core/window.hpp"

// How a window's geometry constraints and splitters follow its children through the designer's edits.

namespace qel::designer {

/// Converts the distances in the constraints of the child with that number to another unit.
void ConvertConstraints(QelWindow& window, QelNumberID child, QelCoordinateType from, QelCoordinateType to);

/// Whatever in the window names the child, or something in it, by number gets the object.
void BindChild(QelWindow& window, QelWindowObject& child);
/// Whatever points at them keeps just the number, for when the child or its copy comes back.
void UnbindChild(QelWindow& window, const QelWindowObject& child);

} // namespace qel::designer
