#pragma once

#include "windows/core/window.hpp"

namespace qel::designer::resources {

/// The height that the tools need, with the tabs above them.
inline constexpr int placingToolsHeight = 56;

/// Fills what is left of the window with a notebook, which has a page for each group of tools.
void AddPlacingTools(QelWindow& window);

} // namespace qel::designer::resources
