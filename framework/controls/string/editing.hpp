#pragma once

#include "foundation/images/palette.hpp"
#include "windows/core/event_map.hpp"
#include "windows/core/options.hpp"

// What the one-line fields have in common with the multi-line one. Their clipboard is the window manager's.

namespace qel {

namespace option {
inline constexpr Option allowInvalid = anyTime;
inline constexpr Option autoClear = anyTime;
inline constexpr Option invalid = anyTime;
inline constexpr Option lowerCase = whileUnshown;
inline constexpr Option password = whileUnshown;
inline constexpr Option reportInvalid = anyTime;
inline constexpr Option unanswered = anyTime;
inline constexpr Option upperCase = whileUnshown;
inline constexpr Option variableName = whileUnshown;
inline constexpr Option viewOnly = whileUnshown;
} // namespace option

inline constexpr QelPaletteStruct markedTextPalette{LINE_SOLID,  PATTERN_SOLID, WHITE,      BLUE,
                                                    COLOR_UNSET, MONO_WHITE,    FONT_DIALOG};

/// What the event means to a text editor: the keys that move, mark, delete and use the clipboard, and beyond them
/// whatever it means to any window object.
QelEventType MapEditingEvent(const QelEvent& event);

/// For a control whose constructor takes no height, before its unit changes: a line stays a line in the new unit.
inline void KeepLineHeight(QelRegion& region, QelCoordinateType type)
{
    if (region.coordinateType == QEL_CELL && type != QEL_CELL && region.Height() == 1)
        region.bottom = region.top + ConvertRegion(region, type).Height() - 1;
}

} // namespace qel
