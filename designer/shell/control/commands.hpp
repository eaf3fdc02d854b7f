#pragma once

#include "foundation/core/event.hpp"

namespace qel::designer {

class DesignerControl;

/// Carries out a command of the main window. The event's object is the menu item or button that has sent it.
using CommandHandler = void (*)(DesignerControl& control, const QelEvent& event);

/// Null for any other code.
CommandHandler FindCommand(QelEventType code);

} // namespace qel::designer
