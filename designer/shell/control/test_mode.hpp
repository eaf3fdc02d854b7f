#pragma once

#include "designer/protocol/designer_persistence.hpp"

namespace qel::designer {

class DesignerControl;

/// Takes the designer off the screen and runs copies of the design windows as an application would, until the user
/// has had enough. `testMode` is set meanwhile. Nothing happens when there is no window to try.
void RunTestMode(DesignerControl& control, QelDesignerPersistence& file, bool& testMode);

} // namespace qel::designer
