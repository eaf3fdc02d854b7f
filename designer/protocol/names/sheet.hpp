#pragma once

#include "designer/protocol/names/shell.hpp"

/// What the property sheet and its editor of long texts are called in the resource file, and their children.
namespace qel::designer::names {

/// Its undo button has the name of the main window's.
inline constexpr Name propertySheet = "QelPropertySheet";
inline constexpr Name applyButton = "APPLY_BUTTON";
inline constexpr Name sheetHelpLine = "HelpString";

inline constexpr Name extendedEditor = "ExtendedEditWindow";
inline constexpr Name extendedEditorText = "ExtendedEditText";

} // namespace qel::designer::names
