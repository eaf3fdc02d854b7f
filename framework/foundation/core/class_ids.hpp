#pragma once

#include <cstdint>

namespace qel {

using QelClassID = std::int16_t;
using QelNumberID = std::int16_t;

/// The identity of every class. These numbers are stored in data files and never change.
enum : QelClassID {
    ID_END = -1, ///< ends a constructor table
    ID_ELEMENT = 0,

    // Window objects
    ID_BORDER = 1,
    ID_BUTTON = 2,
    ID_DATE = 3,
    ID_FORMATTED_STRING = 4,
    ID_ICON = 5,
    ID_INTEGER = 6,
    ID_MAXIMIZE_BUTTON = 7,
    ID_MINIMIZE_BUTTON = 8,
    ID_UTIME = 9,
    ID_CLOSE_BUTTON = 10,
    ID_PROMPT = 11,
    ID_REAL = 12,
    ID_STRING = 13,
    ID_TEXT = 15,
    ID_TIME = 16,
    ID_TITLE = 17,
    ID_WINDOW_OBJECT = 18,
    ID_POP_UP_ITEM = 19,
    ID_IMAGE = 20,
    ID_MESSAGE_WINDOW = 21,
    ID_DIALOG_WINDOW = 22,
    ID_GROUP = 23,
    ID_BIGNUM = 24,
    ID_TREE_ITEM = 27,
    ID_SPIN_BUTTON = 29,
    ID_CHART = 30,
    ID_SPLITTER = 31,
    ID_BITMAP = 32,

    // Windows and constraints
    LIST_CLASS_ID = 1001, ///< what every kind of list answers besides its own
    ID_POP_UP_MENU = 1002,
    ID_PULL_DOWN_ITEM = 1003,
    ID_PULL_DOWN_MENU = 1004,
    ID_SCROLL_BAR = 1005,
    ID_SYSTEM_BUTTON = 1006,
    ID_WINDOW = 1007,
    ID_COMBO_BOX = 1008,
    ID_TOOL_BAR = 1009,
    ID_VT_LIST = 1010,
    ID_HZ_LIST = 1011,
    ID_PROGRESS_BAR = 1012,
    ID_TABLE = 1013,
    ID_TABLE_RECORD = 1014,
    ID_STATUS_BAR = 1015,
    ID_SPIN_CONTROL = 1017,
    ID_NOTEBOOK = 1018,
    ID_CONSTRAINT = 1019,
    ID_ATTACHMENT = 1020,
    ID_DIMENSION_CONSTRAINT = 1021,
    ID_RELATIVE_CONSTRAINT = 1022,
    ID_TABLE_HEADER = 1023,
    ID_TREE_LIST = 1024,

    // Managers and composed windows
    ID_WINDOW_MANAGER = 2001,
    ID_GEOMETRY_MANAGER = 2003,
    ID_ERROR_SYSTEM = 2004,
    ID_HELP_STUB = 2005,
    ID_FILE_DIALOG = 2007,
    ID_SCROLLED_WINDOW = 2010,
    ID_MDI_WINDOW = 2011,

    // Devices
    ID_DEVICE = 3000,
    ID_CURSOR = 3001,
    ID_KEYBOARD = 3002,
    ID_MOUSE = 3003,
    ID_TIMER = 3004,
    ID_HELP_TIPS = 3005,

    // Data objects
    ID_DATA = 3100,
    ID_FORMAT_DATA = 3101,
    ID_DATE_DATA = 3102,
    ID_INTEGER_DATA = 3103,
    ID_REAL_DATA = 3104,
    ID_STRING_DATA = 3105,
    ID_TIME_DATA = 3106,
    ID_LANGUAGE_DATA = 3107,
    ID_LOCALE_DATA = 3108,
    ID_UTIME_DATA = 3109,
    ID_SCROLL_DATA = 3110,
    ID_BIGNUM_DATA = 3111,
    ID_BITMAP_DATA = 3112,
    ID_ICON_DATA = 3113,
    ID_MOUSE_DATA = 3114,
    ID_IMAGE_DATA = 3115,
    ID_HELP_DATA = 3116,
    ID_DATA_RECORD = 3117,
    ID_DATA_MANAGER = 3118,
    ID_PALETTE_DATA = 3119,
    ID_I18N_DATA = 3120,
    ID_CODE_SET_DATA = 3121,
    ID_CHAR_LOOKUP = 3122,
    ID_WCHAR_LOOKUP = 3123,

    // Storage entries that hold the name of a hook
    ID_COMPARE_FUNCTION = 3200,
    ID_USER_FUNCTION = 3201,
    ID_USER_OBJECT = 3202,
};

} // namespace qel
