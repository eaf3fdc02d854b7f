#pragma once

#include "foundation/core/class_ids.hpp"
#include "foundation/core/event_codes.hpp"

namespace qel::designer {

/// The designer's events. Each editor window has further ones of its own.
enum : QelEventType {
    PROTOCOL_FIRST = -4999,
    PROTOCOL_LAST = -4500,

    // The main window
    D_YES_TO_ALL = -2499,
    D_DESIGNER_STATE = -3512,
    D_MINIMIZE_DESIGNER = -3513,
    D_RESTORE_DESIGNER = -3514,
    D_SELECT_TOOL = -4510,
    D_DESTROY_OBJECT = -4525,
    D_TEST_MODE = -4600,
    D_END_TEST_MODE = -4601,
    D_ABOUT = -4801,
    D_HELP = -4802,

    // File commands
    D_OPEN_FILE = -4530,
    D_NEW_FILE = -4531,
    D_CLOSE_FILE = -4532,
    D_SAVE = -4533,
    D_SAVE_AS = -4534,
    D_OPEN_RECENT = -4536,
    D_CHANGE_PASSWORD = -4537,
    D_CODE_SETTINGS = -4590,
    D_GENERATE_CODE = -4591,

    // Commands that make data objects
    D_EDIT_HELP_CONTEXTS = -4524,
    D_NEW_IMAGE = -4526,
    D_NEW_LOCALE = -4527,
    D_NEW_LANGUAGE = -4528,

    // Window commands
    D_NEW_WINDOW = -4560,
    D_NEW_SCROLLED_WINDOW = -4561,
    D_NEW_MDI_WINDOW = -4562,
    D_NEW_MESSAGE_WINDOW = -4563,
    D_NEW_DIALOG_WINDOW = -4564,
    D_ACTIVATE_WINDOW = -4565,
    D_CLOSE_WINDOWS = -4566,
    D_RESTORE_WINDOWS = -4567,
    D_MINIMIZE_WINDOWS = -4568,
    D_EDIT_HIERARCHY = -4569,
    D_EDIT_GEOMETRY = -4570,
    D_CLOSE_CURRENT_WINDOW = -4571,

    // Editing commands
    D_DELETE_OBJECT = -4513,
    D_CUT_OBJECT = -4580,
    D_COPY_OBJECT = -4581,
    D_PASTE = -4582,
    D_UNDO = -4585,

    // To a design object, beside `D_SELECT` and `D_DESIGN_CLICK`. requests.hpp sends those that have an argument.
    D_STORE_OBJECT = -4511, ///< answers `S_ERROR` when it was not stored
    D_DISCARD_CHANGES = -4512,
    D_SET_CONTAINED_OBJECT = -4514,
    D_DESELECT = -4515,
    D_CHECK_DESIGN_OBJECT = -4516,
    D_MARK_CHANGED = -4517,
    D_UNMARK_CHANGED = -4518,
    D_CHECK_UNCHANGED = -4519,
    D_SET_CHANGE_COUNT = -4520,
    D_GET_CHANGE_COUNT = -4521,
    D_GET_PATH = -4522,
    D_GET_DIRECTORY = -4523,
    D_SET_DERIVED_NAME = -4550,
    D_GET_DERIVED_NAME = -4551,

    // Nudging the current object
    D_MOVE_DOWN = -4541,
    D_MOVE_UP = -4542,
    D_MOVE_LEFT = -4543,
    D_MOVE_RIGHT = -4544,
    D_SIZE_TALLER = -4545,
    D_SIZE_SHORTER = -4546,
    D_SIZE_NARROWER = -4547,
    D_SIZE_WIDER = -4548,

    // The property sheet, and what it tells the object that it shows
    D_SHEET_APPLY = -5000,
    D_SHEET_UNDO = -5001,
    D_PROPERTY_FETCH = -5010,
    D_PROPERTY_STORE = -5011,
    D_PROPERTY_CHOICES = -5012,
    D_PROPERTY_CHANGED = -5013,
    D_PROPERTY_EDIT = -5014,
    D_APPLY_BEGIN = -5015,
    D_APPLY_END = -5016,
    D_UNDO_CHANGES = -5017,

    // Between a splitter and its window
    D_SPLITTER_OFFER = -5019,
    D_SPLITTER_ACCEPT = -5020,

    // From an item of the hierarchy editor to the object that it stands for
    D_SET_HIERARCHY_ITEM = -5106,
};

enum : QelClassID {
    ID_DERIVED_CLASS = 3500,   ///< any class of the application's that derives from one of the framework's
    ID_RESOURCE_WINDOW = 3996, ///< never stored: it reports the class of a plain window
    ID_GEOMETRY_VISUALIZER = 3998,
    ID_COOL_BUTTON = 3999,
    ID_APPLICATION_DATA = 4600,
};

} // namespace qel::designer
