#pragma once

#include <cstdint>

namespace qel {

/// The type of an event, and the answer to one. Codes above `USER_EVENTS` belong to applications.
using QelEventType = std::int32_t;

enum : QelEventType {
    // The bounds of the families
    SYSTEM_FIRST = -2999,
    SYSTEM_LAST = -1,
    LOGICAL_FIRST = 100,
    LOGICAL_LAST = 9999,
    USER_EVENTS = 10000,

    // Raw input, and the types of the devices
    E_KEY = 10,
    E_MOUSE = 30,
    E_CURSOR = 50,
    E_TIMER = 70,
    E_HELP_TIPS = 71,
    E_ALL_DEVICES = 99,
    E_ALT_ALONE = 1041, ///< Alt was pressed and released with no other key

    // Answers
    S_ERROR = -1,     ///< refused
    S_UNKNOWN = -2,   ///< not handled: the caller passes the event on
    S_NO_OBJECT = -3, ///< no window is left
    S_NO_EVENT = -6,  ///< the queue is empty
    S_CONTINUE = -7,
    S_VALID = -38,
    S_INVALID_ALLOWED = -49,

    // An object's life on the screen
    S_INITIALIZE = -9,
    S_CREATE = -10,
    S_DEINITIALIZE = -20,
    S_REGISTER_OBJECT = -26,
    S_DEREGISTER_OBJECT = -27,
    S_ADD_OBJECT = -400,
    S_SUBTRACT_OBJECT = -401,

    // Drawing and sizing
    S_REDISPLAY_DATA = -16,
    S_REDISPLAY = -17,
    S_REDISPLAY_REGION = -28,
    S_SIZE = -200,
    S_COMPUTE_SIZE = -201,

    // The focus
    S_NON_CURRENT = -13,
    S_QUERY_INVALID = -37, ///< may the focus leave?
    S_SET_FOCUS = -50,
    S_RESTORE_CARET = -51,
    S_HOT_KEY = -120,
    S_CURRENT = -204,
    S_DEFAULT_BUTTON = -220,

    // Window commands
    S_MINIMIZE = -4,
    S_MAXIMIZE = -5,
    S_CLOSE = -11,
    S_CLOSE_TEMPORARY = -18,
    S_RESTORE = -25,
    S_EXIT = -32,
    S_NEXT_WINDOW = -33,
    S_HELP = -34,
    S_MOVE_MODE = -35,
    S_SIZE_MODE = -36,

    // Values and the clipboard
    S_CUT = -29,
    S_PASTE = -30,
    S_COPY = -31,
    S_DECREMENT = -350,
    S_INCREMENT = -351,
    S_COPY_DATA = -420, ///< take the value of the event's object
    S_SET_DATA = -421,  ///< share the data of the event's object

    // Scrolling
    S_VSCROLL = -300,
    S_HSCROLL = -301,
    S_VSCROLL_SET = -302,
    S_HSCROLL_SET = -303,
    S_VSCROLL_CHECK = -304,
    S_HSCROLL_CHECK = -305,
    S_VSCROLL_COMPUTE = -306,
    S_HSCROLL_COMPUTE = -307,

    // Drag and drop
    S_MOVE_DRAG = -403,
    S_COPY_DRAG = -404,
    S_MOVE_DROP = -405,
    S_COPY_DROP = -406,
    S_LINK_DRAG = -407,
    S_LINK_DROP = -408,
    S_BEGIN_DRAG = -409,
    S_END_DRAG = -410,
    S_DEFAULT_DRAG = -411,
    S_DEFAULT_DROP = -412,

    // MDI children
    S_MDI_CLOSE = -501,
    S_MDI_MAXIMIZE = -502,
    S_MDI_MINIMIZE = -503,
    S_MDI_RESTORE = -504,
    S_MDI_NEXT_WINDOW = -505,
    S_MDI_MOVE_MODE = -506,
    S_MDI_SIZE_MODE = -507,
    S_MDI_CASCADE_WINDOWS = -508,
    S_MDI_TILE_WINDOWS = -509,

    // The help window
    S_HELP_OPEN = -1995,
    S_HELP_SELECT = -1996,
    S_HELP_CLOSE = -1997,
    S_HELP_INDEX = -1998,
    S_HELP_DISPLAY = -1999,

    // The ends of a dialog
    S_DLG_CANCEL = -2993,
    S_DLG_IGNORE = -2994,
    S_DLG_RETRY = -2995,
    S_DLG_ABORT = -2996,
    S_DLG_NO = -2997,
    S_DLG_YES = -2998,
    S_DLG_OK = -2999,

    // Requests to devices
    D_OFF = -3000,
    D_ON = -3001,
    D_HIDE = -3002,
    D_SET_OWNER = -3003,
    D_CLEAR_OWNER = -3004,
    D_STATE = -3005,
    D_INITIALIZE = -3006,
    D_DEINITIALIZE = -3007,
    D_POSITION = -3008,
    D_HELP_OBJECT = -3300,
    D_HELP_TIP = -3301,

    // Shapes of the caret and the pointer
    DC_CARET_WIDE = -3100,
    DC_CARET_NARROW = -3101,
    DM_ARROW = -3200,
    DM_EDIT = -3201,
    DM_WAIT = -3202,
    DM_CROSSHAIR = -3203,
    DM_MOVE = -3204,
    DM_LEFT_SIDE = -3205,
    DM_RIGHT_SIDE = -3206,
    DM_TOP_SIDE = -3207,
    DM_BOTTOM_SIDE = -3208,
    DM_TOP_LEFT_CORNER = -3209,
    DM_TOP_RIGHT_CORNER = -3210,
    DM_BOTTOM_LEFT_CORNER = -3211,
    DM_BOTTOM_RIGHT_CORNER = -3212,
    DM_CANCEL = -3213,
    DM_DRAG_MOVE = -3215,
    DM_DRAG_COPY = -3216,
    DM_DRAG_MOVE_MULTIPLE = -3218,
    DM_DRAG_COPY_MULTIPLE = -3219,
    DM_ARROW_2 = -3221,
    DM_SPLIT_LEFT_RIGHT = -3222,
    DM_SPLIT_UP_DOWN = -3223,

    // Notifications
    N_CLOSE = -3500, ///< a non-zero answer keeps the window open
    N_EXIT = -3501,  ///< a non-zero answer keeps the program running
    N_CURRENT = -3502,
    N_NON_CURRENT = -3503,
    N_SIZE = -3504,
    N_MOVE = -3505,
    N_VSCROLL = -3506,
    N_HSCROLL = -3507,
    N_CHANGE_PAGE = -3508,
    N_MOUSE_ENTER = -3509,
    N_MOUSE_LEAVE = -3510,
    N_RESET_I18N = -3511,
    N_TIMER = -3520,
    N_REPEAT = -3540,
    N_REPEAT_NEXT = -3541,

    // Application requests, whose argument is the event's text
    A_OPEN_DOCUMENT = -3600,
    A_PRINT_DOCUMENT = -3601,
    A_OPEN_WINDOW = -3602,
    A_CLOSE_WINDOW = -3603,
    A_RESET_I18N = -3620,
    A_MINIMIZE_WINDOWS = -3630,
    A_RESTORE_WINDOWS = -3631,
    A_DISPLAY_HELP = -3640,

    // What an object in edit mode tells itself on a press, for the designer
    D_SELECT = -4500,
    D_DESIGN_CLICK = -4502,

    // Logical events: what raw input means to an object
    L_MDI_NEXT_WINDOW = 501,
    L_EXIT = 1000,
    L_MOUSE_MOVE = 1001,
    L_SELECT = 1002,
    L_BEGIN_SELECT = 1003,
    L_CONTINUE_SELECT = 1004,
    L_END_SELECT = 1005,
    L_BEGIN_RIGHT_SELECT = 1006,
    L_CONTINUE_RIGHT_SELECT = 1007,
    L_END_RIGHT_SELECT = 1008,
    L_HELP = 1009,
    L_CANCEL = 1010,
    L_DOUBLE_CLICK = 1012,
    L_MOVE_MODE = 1013,
    L_SIZE_MODE = 1014,
    L_SYSTEM_MENU = 1015,
    L_RESTORE = 1016, ///< this and the next two reach the front window, for an application to act on
    L_MINIMIZE = 1017,
    L_MAXIMIZE = 1018,
    L_NEXT_WINDOW = 1040,
    L_NONE = 9999, ///< the input has no meaning here

    // Logical events: navigation
    L_UP = 1050,
    L_DOWN = 1051,
    L_LEFT = 1052,
    L_RIGHT = 1053,
    L_PREVIOUS = 1054,
    L_NEXT = 1055,
    L_TOP = 1056,
    L_BOTTOM = 1057,
    L_PGUP = 1058,
    L_PGDN = 1059,

    // Logical events: editing text
    L_CUT = 1104,
    L_PASTE = 1105,
    L_DELETE = 1108,
    L_DELETE_WORD = 1109,
    L_DELETE_EOL = 1110,
    L_INSERT_TOGGLE = 1114,
    L_WORD_LEFT = 1115,
    L_WORD_RIGHT = 1116,
    L_BOL = 1117,
    L_EOL = 1118,
    L_BACKSPACE = 1119,
    L_COPY = 1127,
    L_MARK_LEFT = 1130,
    L_MARK_RIGHT = 1131,
    L_MARK_UP = 1132,
    L_MARK_DOWN = 1133,
    L_MARK_BOL = 1134,
    L_MARK_EOL = 1135,
    L_MARK_PGUP = 1136,
    L_MARK_PGDN = 1137,
    L_MARK_WORD_RIGHT = 1138,
    L_MARK_WORD_LEFT = 1139,
};

/// Bits of `QelEvent::modifiers`.
enum : std::uint32_t {
    M_SHIFT = 0x0003, ///< either Shift key
    M_CTRL = 0x0004,
    M_ALT = 0x0008,
    M_KEY_PRESS = 0x0200, ///< set in every raw key event
};

} // namespace qel
