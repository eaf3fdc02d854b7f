#pragma once

#include "foundation/text/ichar.hpp"

/// What the main window, the browser and their dialogs are called in the resource file, and their children.
namespace qel::designer::names {

using Name = const QelIChar*;

inline constexpr Name resourceFile = "velform.vdf";

/// A plain entry that holds one string, in a directory under the root.
inline constexpr Name applicationDirectory = "ApplicationData";
inline constexpr Name signatureStamp = "SignatureStamp";

// The main window. Each of its placing tools is named after the class that it places.
inline constexpr Name mainWindow = "DesignerControl";
inline constexpr Name helpLine = "HELP_OBJECT_STRING";

// Each of these two menus ends with a separator, after which the designer lists files or windows.
inline constexpr Name fileMenu = "FILE_OPT";
inline constexpr Name windowMenu = "WINDOW_OPTION";

inline constexpr Name saveItem = "FILE_SAVE_OPTION";
inline constexpr Name saveAsItem = "FILE_SAVEAS_OPTION";
inline constexpr Name closeFileItem = "FILE_CLOSE_OPTION";
inline constexpr Name passwordItem = "PASSWORD_OPTION";
inline constexpr Name generateCodeItem = "CODE_GENERATION_OPTION";

inline constexpr Name undoItem = "UNDO_OPTION";
inline constexpr Name cutItem = "CUT_OBJECT_OPTION";
inline constexpr Name copyItem = "COPY_OBJECT_OPTION";
inline constexpr Name pasteItem = "PASTE_OPTION";
inline constexpr Name deleteItem = "DELETE_OBJECT_OPTION";
inline constexpr Name hierarchyItem = "TAB_ORDER_OPTION";
inline constexpr Name geometryItem = "EDIT_GEOMETRY_OPTION";

inline constexpr Name helpContextsItem = "HELP_CONTEXT_OPTION";
inline constexpr Name newImageItem = "CREATE_IMAGE_OPTION";
inline constexpr Name newLanguageItem = "CREATE_LANGUAGE_OPTION";
inline constexpr Name newLocaleItem = "CREATE_LOCALE_OPTION";

inline constexpr Name closeWindowItem = "CLOSE_WIN_OPTION";
inline constexpr Name closeWindowsItem = "CLEAR_WIN_OPTION";
inline constexpr Name restoreWindowsItem = "RESTORE_WIN_OPTION";
inline constexpr Name minimizeWindowsItem = "MINIMIZE_WIN_OPTION";
inline constexpr Name testModeItem = "TEST_RESOURCE_OPTION";

inline constexpr Name undoButton = "UNDO_BUTTON";
inline constexpr Name cutButton = "CUT_OBJECT_BUTTON";
inline constexpr Name copyButton = "COPY_OBJECT_BUTTON";
inline constexpr Name pasteButton = "PASTE_OBJECT_BUTTON";

// The browser. An object's picture is named after its framework class, followed by the suffix.
inline constexpr Name browserWindow = "QelBrowser";
inline constexpr Name browserTree = "TreeList";
inline constexpr Name closedFolder = "FolderClosed";
inline constexpr Name openFolder = "FolderOpen";
inline constexpr Name classPictureSuffix = "16";

// The dialogs, each a `QelDialogWindow`
inline constexpr Name aboutDialog = "AboutOrvoDesigner";

inline constexpr Name verifyPasswordDialog = "VerifyPassword";
inline constexpr Name passwordField = "PASSWORD";

inline constexpr Name changePasswordDialog = "ChangePassword";
inline constexpr Name newPasswordField = "PASSWORD1";
inline constexpr Name repeatedPasswordField = "PASSWORD2";

inline constexpr Name pasteWindowDialog = "RootChildPaste";
inline constexpr Name childWindowButton = "ChildWindowButton";

} // namespace qel::designer::names
