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

/// A copy that is to be placed elsewhere keeps the panes of its splitters only where it holds them as well: a splitter
/// copied by itself has none, or it would take whatever gets those numbers in its new window.
void ForgetPanesLeftBehind(QelWindowObject& copy);

} // namespace qel::designer
