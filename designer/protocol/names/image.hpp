#pragma once

#include "designer/protocol/names/shell.hpp"
#include "foundation/core/class_ids.hpp"
#include "foundation/core/event_codes.hpp"

namespace qel::designer {

/// What the image editor's tools, menus and dialog send. They mean something only to the editor.
enum : QelEventType {
    D_IMAGE_TOOL_BRUSH = -5200,
    D_IMAGE_TOOL_ELLIPSE = -5201,
    D_IMAGE_ERASE = -5202,
    D_IMAGE_TOOL_FILL = -5203,
    D_IMAGE_TOOL_FILLED_ELLIPSE = -5204,
    D_IMAGE_TOOL_FILLED_RECTANGLE = -5205,
    D_IMAGE_TOOL_GROUP = -5206,
    D_IMAGE_TOOL_LINE = -5207,
    D_IMAGE_TOOL_PENCIL = -5208,
    D_IMAGE_TOOL_RECTANGLE = -5209,
    D_IMAGE_ZOOM = -5210,

    D_IMAGE_DELETE = -5220,
    D_IMAGE_NEW = -5221,
    D_IMAGE_OPEN = -5222,
    D_IMAGE_SAVE = -5223,
    D_IMAGE_SAVE_AS = -5224,
    D_IMAGE_IMPORT = -5225,
    D_IMAGE_EXPORT = -5226,
    D_IMAGE_UNDO = -5227,
    D_IMAGE_CLEAR = -5228,
    D_IMAGE_COPY = -5229,
    D_IMAGE_CUT = -5230,
    D_IMAGE_PASTE = -5231,
    D_IMAGE_GRID = -5233,
    D_IMAGE_ZOOM_OFF = -5234,
    D_IMAGE_ZOOM_6 = -5235,
    D_IMAGE_ZOOM_10 = -5236,
    D_IMAGE_ZOOM_20 = -5237,

    // The image dialog. The code between the two lists asks for the icons too.
    D_IMAGE_LIST_BITMAPS = -5250,
    D_IMAGE_LIST_ICONS = -5251,
    D_IMAGE_PICK = -5253,
    /// From the canvas to its window: a selection was made or moved.
    D_IMAGE_SELECTION_MADE = -5254,
};

enum : QelClassID { ID_COLOR_PALETTE = 3501, ID_IMAGE_EDITOR = 3997 };

namespace names {

inline constexpr Name imageEditor = "IMAGE_EDITOR";
inline constexpr Name colorPalette = "COLOR_PALETTE";
inline constexpr Name imageHelpField = "HELP_FIELD";
inline constexpr Name coordinateField = "COORD_FIELD";
inline constexpr Name imageToolBar = "TOOL_BAR";
inline constexpr Name eraseButton = "ERASE_BUTTON";
inline constexpr Name groupButton = "GROUP_BUTTON";
inline constexpr Name zoomButton = "ZOOM_BUTTON";
inline constexpr Name imageCutItem = "CUT_ITEM";
inline constexpr Name imageCopyItem = "COPY_ITEM";
inline constexpr Name imagePasteItem = "PASTE_ITEM";

inline constexpr Name imageDialog = "IMAGE_DIALOG";
inline constexpr Name imageTypeCombo = "TYPE_COMBO";
inline constexpr Name imageNameField = "NAME_FIELD";
inline constexpr Name imageList = "IMAGE_LIST";

} // namespace names
} // namespace qel::designer
