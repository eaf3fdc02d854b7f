#pragma once

#include "foundation/core/event.hpp"

namespace qel::designer {

class DesignerControl;

// The main window's commands that open an editor, or make what one edits.

/// Adds a help topic to the open file, and shows it in the property sheet.
void NewHelpTopic(DesignerControl& control, const QelEvent& event);
/// Adds a set of messages to the open file, and shows it in the property sheet.
void NewMessageSet(DesignerControl& control, const QelEvent& event);
/// Opens the geometry editor on the window of the current object.
void EditGeometry(DesignerControl& control, const QelEvent& event);

} // namespace qel::designer
