#pragma once

#include "windows/core/window_object.hpp"

// What the border, the title and the buttons beside it have in common.

namespace qel {

/// Makes the object the part of a window's frame that has this number.
void MakeFramePart(QelWindowObject& part, QelNumberID number, QelRegionType regionType);

/// The options that a frame part fixes: it lies in the frame, takes no focus, and has no help or dragging.
const OptionRule* FramePartRule(const Option& option, const OptionRule* inherited);
/// The same with those of a button in the title bar, which has no behaviour to choose.
const OptionRule* TitleBarRule(const Option& option, const OptionRule* inherited);

/// True for what a maximize button or a title may send.
constexpr bool IsMaximizeCommand(QelEventType code)
{
    return code == S_MAXIMIZE || code == S_RESTORE || code == S_MDI_MAXIMIZE || code == S_MDI_RESTORE;
}

/// Stores, in the current level, a part that has nothing to store but its presence.
void WriteEmptyEntry(QelWindowObject& part, QelObjectPersistence& persistence);

/// The height of the title bar, in pixels.
int TitleBarHeight();
/// The band at the top of the space that the window has left for the part.
QelRegion TitleBarBand(QelWindowObject& part);
/// Keeps an open drawing pass off the border, which the title bar overlaps in a window that is too small for it.
void ClipToFrame(const QelWindowObject& part);
/// The colours of the window's title, or the part's own when there is none.
QelPaletteStruct TitleBarPalette(const QelWindowObject& part);
const QelPaletteEntry* TitleBarButtonPalette(QelPaletteType type, QelPaletteState state);

/// Fills what lies between the two, within an open drawing pass.
void FillAround(const QelRegion& inner, const QelRegion& outer);

} // namespace qel
