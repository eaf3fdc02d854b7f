// The main window: menus, tool bar, placing tools and help line.

#include "designer/protocol/codes.hpp"
#include "designer/protocol/names/shell.hpp"
#include "designer/resources/bars.hpp"
#include "designer/resources/pictures/classes.hpp"
#include "designer/resources/pictures/commands.hpp"
#include "designer/resources/placing_tools.hpp"
#include "designer/resources/subjects.hpp"

namespace qel::designer::resources {
namespace {

// The commands that are both in a menu and on the tool bar
constexpr Command newFile{"&New...", D_NEW_FILE, nullptr, "Starts a new data file."};
// The null stands where a name goes, so this menu item gets none, though AddCommandTools names its
// button. newFile, newWindow and newDialog are alike in this.
constexpr Command openFile{"&Open...", D_OPEN_FILE, nullptr, "Opens a data file."};
constexpr Command save{"&Save", D_SAVE, names::saveItem, "Saves the file, with every window that is being edited."};
// D_UNDO is a code apart from D_SHEET_UNDO, which the property sheet's own Undo button sends, so a
// change to undoing concerns both.
constexpr Command undo{"&Undo", D_UNDO, names::undoItem, "Takes back what the property sheet last applied."};
constexpr Command cut{"Cu&t", D_CUT_OBJECT, names::cutItem, "Moves the selected object to the clipboard."};
constexpr Command copy{"&Copy", D_COPY_OBJECT, names::copyItem, "Copies the selected object to the clipboard."};
constexpr Command paste{"&Paste", D_PASTE, names::pasteItem, "Places the clipboard's object in the selected one."};
constexpr Command newWindow{"&Window", D_NEW_WINDOW, nullptr, "Makes a new window."};
constexpr Command newDialog{"&Dialog", D_NEW_DIALOG_WINDOW, nullptr, "Makes a new dialog, which waits for an answer."};
constexpr Command test{"&Test", D_TEST_MODE, names::testModeItem, "Tries out the open windows as a user will."};

// The letter after each & is the hot key, and within one menu no letter serves twice. Here N, O,
// S, A, C, G and X are taken, so a new item needs another.
void AddFileMenu(QelWindow& window)
{
    MenuItem& menu = *AddMenu(window, "&File", names::fileMenu);
    AddItems(menu, {
                       newFile,
                       openFile,
                       save,
                       {"Save &As...", D_SAVE_AS, names::saveAsItem, "Saves the file under another name."},
                       {"&Close", D_CLOSE_FILE, names::closeFileItem, "Closes the file."},
                   });
    AddSeparator(menu);
    AddItems(menu,
             {{"&Generate Code", D_GENERATE_CODE, names::generateCodeItem, "Writes the C++ that opens the windows."}});
    AddSeparator(menu);
    // The one item in these menus whose code does not begin with D_. The offer to save is up to
    // whoever receives S_CLOSE, as nothing here makes it.
    AddItems(menu, {{"E&xit", S_CLOSE, nullptr, "Leaves the designer, after offering to save."}});
}

void AddEditMenu(QelWindow& window)
{
    MenuItem& menu = *AddMenu(window, "&Edit");
    AddItems(menu, {undo});
    AddSeparator(menu);
    AddItems(menu, {cut, copy, paste, {"&Delete", D_DELETE_OBJECT, names::deleteItem, "Deletes the selected object."}});
    AddSeparator(menu);
    AddItems(menu, {
                       {"Tab &Order...", D_EDIT_HIERARCHY, names::hierarchyItem, "Reorders the objects of a window."},
                       {"&Geometry...", D_EDIT_GEOMETRY, names::geometryItem, "Makes objects follow a window's size."},
                   });
    AddSeparator(menu);
    AddItems(menu, {
                       {"&Images...", D_NEW_IMAGE, names::newImageItem, "Draws bitmaps and icons."},
                       {"New &Messages", D_NEW_LANGUAGE, names::newLanguageItem, "Adds a set of texts to translate."},
                       {"New &Locale", D_NEW_LOCALE, names::newLocaleItem, "Adds a country's number and date forms."},
                       {"New &Help Topic", D_EDIT_HELP_CONTEXTS, names::helpContextsItem, "Adds a topic of help."},
                   });
}

void AddWindowMenu(QelWindow& window)
{
    MenuItem& menu = *AddMenu(window, "&Window", names::windowMenu);
    AddItems(*AddSubMenu(menu, "&New"),
             {
                 newWindow,
                 newDialog,
                 {"&Scrolled Window", D_NEW_SCROLLED_WINDOW, nullptr, "Makes a window onto a larger area."},
                 {"MD&I Window", D_NEW_MDI_WINDOW, nullptr, "Makes a window that holds document windows."},
                 {"&Message Window", D_NEW_MESSAGE_WINDOW, nullptr, "Makes a window of an icon, a text and buttons."},
             });
    AddItems(menu, {test});
    AddSeparator(menu);
    // This Close sends D_CLOSE_CURRENT_WINDOW, and the Close of the File menu D_CLOSE_FILE, so the
    // equal labels must not lead to sharing one constant.
    AddItems(menu,
             {
                 {"&Close", D_CLOSE_CURRENT_WINDOW, names::closeWindowItem, "Closes the selected object's window."},
                 {"Close &All", D_CLOSE_WINDOWS, names::closeWindowsItem, "Closes every window that is being edited."},
                 {"&Minimize All", D_MINIMIZE_WINDOWS, names::minimizeWindowsItem, "Shrinks your windows to icons."},
                 {"&Restore All", D_RESTORE_WINDOWS, names::restoreWindowsItem, "Gives your windows their size back."},
             });
}

void AddOptionsMenu(QelWindow& window)
{
    AddItems(*AddMenu(window, "&Options"),
             {
                 {"&Code Settings...", D_CODE_SETTINGS, nullptr, "Says what code is generated, and shows it."},
                 {"&Password...", D_CHANGE_PASSWORD, names::passwordItem, "Sets or removes the file's password."},
             });
}

void AddHelpMenu(QelWindow& window)
{
    AddItems(*AddMenu(window, "&Help"), {
                                            {"&Index...", D_HELP, nullptr, "Lists the topics of the designer's help."},
                                            {"&About...", D_ABOUT, nullptr, "Shows the designer's version."},
                                        });
}

// Gives each of the ten shared commands a button, in groups of three, four and three. Code and
// help come from the constant that the menu item uses, so that the two agree.
void AddCommandTools(QelWindow& window)
{
    // The tip replaces the menu's label, with its & and dots, and the button gets a name apart
    // from the item's. For newFile the result is "New file", D_NEW_FILE, "NEW_FILE_BUTTON" and the
    // menu item's help, with the picture beside them.
    const auto tool = [](const Command& command, const QelIChar* tip, const QelIChar* name, PictureView picture) {
        return BarTool{{tip, command.code, name, command.help}, picture};
    };
    AddToolBar(window, {
                           {
                               tool(newFile, "New file", "NEW_FILE_BUTTON", picture::newFile),
                               tool(openFile, "Open file", "OPEN_FILE_BUTTON", picture::openFolder),
                               tool(save, "Save file", "SAVE_FILE_BUTTON", picture::save),
                           },
                           {
                               tool(cut, "Cut", names::cutButton, picture::cut),
                               tool(copy, "Copy", names::copyButton, picture::copy),
                               tool(paste, "Paste", names::pasteButton, picture::paste),
                               tool(undo, "Undo", names::undoButton, picture::undo),
                           },
                           {
                               tool(newWindow, "New window", "NEW_WINDOW_BUTTON", picture::window),
                               tool(newDialog, "New dialog", "NEW_DIALOG_BUTTON", picture::dialogWindow),
                               tool(test, "Test", "TEST_BUTTON", picture::test),
                           },
                       });
}

} // namespace

// Builds the window with all it contains before file.Add, which writes it at once. What is added
// later would not be stored.
void AddMainWindow(ResourceFile& file)
{
    // Six tools of 66 take 396 of this, so 13 are left. A seventh would end at 462, outside the
    // window.
    constexpr int width = 409; // as on the smallest screen
    QelWindow* window = NewWindow("Orvo Designer", width, placingToolsHeight);
    window->SetHelpContext("Overview");
    AddFileMenu(*window);
    AddEditMenu(*window);
    AddWindowMenu(*window);
    AddOptionsMenu(*window);
    AddHelpMenu(*window);
    AddCommandTools(*window);
    AddHelpLine(*window, names::helpLine);
    // Comes last, because the notebook fills what the menus, the tool bar and the help line leave.
    AddPlacingTools(*window);
    // Add gives the window its name and deletes it after writing, so window must not be used from
    // here on.
    file.Add(names::mainWindow, window);
}

} // namespace qel::designer::resources
