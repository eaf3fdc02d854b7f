#pragma once

// The raw codes of key and mouse events, as event maps name them.
namespace qel {

/// Keys: the scan code in the high byte and the character in the low one. A key keeps its code under Shift, Ctrl
/// and Alt, which are in the event's modifiers. Only letters and digits differ: with Alt the code is the
/// lower-case character alone, and a letter with Ctrl has a control character.
enum : int {
    KEY_ESCAPE = 0x011B,
    KEY_BACKSPACE = 0x0E08,
    KEY_TAB = 0x0F09,
    KEY_ENTER = 0x1C0D,
    KEY_SPACE = 0x3920,

    KEY_F1 = 0x3B00,
    KEY_F2 = 0x3C00,
    KEY_F3 = 0x3D00,
    KEY_F4 = 0x3E00,
    KEY_F5 = 0x3F00,
    KEY_F6 = 0x4000,
    KEY_F7 = 0x4100,
    KEY_F8 = 0x4200,
    KEY_F9 = 0x4300,
    KEY_F10 = 0x4400,
    KEY_F11 = 0x8500,
    KEY_F12 = 0x8600,

    // The grey block of cursor keys
    KEY_HOME = 0x47E0,
    KEY_UP = 0x48E0,
    KEY_PAGE_UP = 0x49E0,
    KEY_LEFT = 0x4BE0,
    KEY_RIGHT = 0x4DE0,
    KEY_END = 0x4FE0,
    KEY_DOWN = 0x50E0,
    KEY_PAGE_DOWN = 0x51E0,
    KEY_INSERT = 0x52E0,
    KEY_DELETE = 0x53E0,

    // The keypad
    KEY_PAD_HOME = 0x4700,
    KEY_PAD_UP = 0x4800,
    KEY_PAD_PAGE_UP = 0x4900,
    KEY_PAD_LEFT = 0x4B00,
    KEY_PAD_RIGHT = 0x4D00,
    KEY_PAD_END = 0x4F00,
    KEY_PAD_DOWN = 0x5000,
    KEY_PAD_PAGE_DOWN = 0x5100,
    KEY_PAD_INSERT = 0x5200,
    KEY_PAD_DELETE = 0x5300,
    KEY_PAD_ENTER = 0xE00D,
    KEY_PAD_DIVIDE = 0xE02F,
    KEY_PAD_MULTIPLY = 0x372A,
    KEY_PAD_MINUS = 0x4A2D,
    KEY_PAD_PLUS = 0x4E2B,

    KEY_CTRL_X = 0x2D18,
    KEY_CTRL_C = 0x2E03, ///< without `M_CTRL`: the interrupt signal
    KEY_CTRL_V = 0x2F16,
    KEY_CTRL_BREAK = 0x0000,
};

/// The bits of a mouse event's button state.
enum : int {
    M_LEFT = 0x0100, ///< the button is down
    M_RIGHT = 0x0200,
    M_MIDDLE = 0x0400,
    M_DOUBLE_CLICK = 0x0800,
    M_LEFT_CHANGE = 0x1000, ///< the button has just gone down or come up
    M_RIGHT_CHANGE = 0x2000,
    M_MIDDLE_CHANGE = 0x4000,

    // The states that the mouse reports
    MOUSE_MOVE = 0,
    MOUSE_LEFT_PRESS = M_LEFT | M_LEFT_CHANGE,
    MOUSE_LEFT_DRAG = M_LEFT,
    MOUSE_LEFT_RELEASE = M_LEFT_CHANGE,
    MOUSE_DOUBLE_CLICK = MOUSE_LEFT_PRESS | M_DOUBLE_CLICK,
    MOUSE_RIGHT_PRESS = M_RIGHT | M_RIGHT_CHANGE,
    MOUSE_RIGHT_DRAG = M_RIGHT,
    MOUSE_RIGHT_RELEASE = M_RIGHT_CHANGE,
};

} // namespace qel
