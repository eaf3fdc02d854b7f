/*
 * Ties the codes of the main window's commands to the functions that carry them out.
 * DesignerControl::Event asks FindCommand whether it knows a code, and DesignerControl::CarryOut
 * then calls the handler that it answers. All handlers have one signature and keep nothing between
 * calls: what they work on comes from the control and the event they are given. Most pass the work
 * on to the control's files or placer, or to a function of an editor.
 */
#include "designer/shell/control/commands.hpp"

#include "designer/objects/data/locale.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/codegen/code_commands.hpp"
#include "designer/shell/control/deletion.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/object_placer.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "designer/shell/editors/editor_commands.hpp"
#include "designer/shell/editors/hierarchy_editor.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "designer/shell/files/password.hpp"
#include "designer/shell/image/image_data.hpp"
#include "windows/core/help_stub.hpp"

namespace qel::designer {
namespace {

// The path is the text kept with the menu entry. It is copied before the file is opened, so it
// stays valid even if the entry goes meanwhile. A sender that is no window object is ignored.
void OpenRecent(DesignerControl& control, const QelEvent& event)
{
    if (const auto* entry = ClassCast<QelWindowObject>(event.object))
        control.Files().OpenRecent(QelIString(View(entry->userText)));
}

// Makes a handler of a function that works on the open file. As the function is a template
// argument, each instance is an ordinary function that fits into the table. Without an open file
// the command does nothing.
template <void (*act)(QelDesignerPersistence&)>
void OnOpenFile(DesignerControl& control, const QelEvent&)
{
    if (QelDesignerPersistence* file = control.FilePersistence())
        act(*file);
}

// The file is marked as changed only when ChangePassword answers true.
void SetPassword(DesignerControl& control, const QelEvent&)
{
    if (QelDesignerPersistence* file = control.FilePersistence(); file && ChangePassword(file->Storage()))
        control.Send(D_MARK_CHANGED);
}

// The object is handed over as a path, not as a pointer. DeleteObject looks it up again, and the
// `true` makes it ask first.
void DeleteCurrentObject(DesignerControl& control, const QelEvent&)
{
    if (QelWindowObject* object = control.CurrentObject())
        DeleteObject(PathOf(*object), true);
}

void SelectTool(DesignerControl& control, const QelEvent& event)
{
    if (const auto* button = ClassCast<QelWindowObject>(event.object))
        control.Placer().SelectTool(*button);
}

// Serves all five commands for new windows: the code of the event is what tells the placer which
// one is wanted.
void CreateWindow(DesignerControl& control, const QelEvent& event)
{
    control.Placer().CreateWindow(event.type);
}

void ActivateWindow(DesignerControl&, const QelEvent& event)
{
    if (const auto* entry = ClassCast<QelWindowObject>(event.object))
        WindowMenu::Activate(*entry);
}

void CloseCurrentWindow(DesignerControl& control, const QelEvent&)
{
    // The current object may lie deep within a window, so the request goes to its root. Unlike
    // CloseDesignWindow, this only sends S_CLOSE and does not delete the window itself.
    if (QelWindowObject* object = control.CurrentObject())
        object->RootObject()->Send(S_CLOSE);
}

void MinimizeWindows(DesignerControl&, const QelEvent&)
{
    for (QelWindow* window : DesignWindows())
        window->Send(S_MINIMIZE);
}

void RestoreWindows(DesignerControl&, const QelEvent&)
{
    for (QelWindow* window : DesignWindows()) {
        // A window of normal size is not sent S_RESTORE.
        if (window->Minimized() || window->Maximized())
            window->Send(S_RESTORE);
    }
}

/// Opens the image editor, unless it is what the user works in already.
void NewImage(DesignerControl& control, const QelEvent&)
{
    if (const QelData* current = control.CurrentData(); current && View(current->ClassName()) == QelData::className)
        return;
    Tell(*new DesignerImageData, QelEvent(D_SELECT));
}

void ShowHelpIndex(DesignerControl&, const QelEvent&)
{
    if (QelGlobals::helpSystem)
        QelGlobals::helpSystem->DisplayHelp(nullptr);
}

/// A locale of the name in use that the file has already is opened, not overwritten.
void NewLocale(DesignerControl& control, const QelEvent&)
{
    bool isNew = false;
    // RequireFile starts a new file when none is open. It can still answer null, which is passed
    // on as it is.
    DesignerLocaleData* locale = OpenNewLocale(control.RequireFile(), isNew);
    if (!locale)
        return;
    // Only a new locale gets a browser entry here and, below, a change mark. One that the file
    // already had changes nothing in it.
    if (BrowserView* browser = control.Browser(); browser && isNew)
        browser->AddPath(PathOf(*locale), QelLocaleData::className, true);
    Tell(*locale, QelEvent(D_SELECT));
    if (isNew)
        control.Send(D_MARK_CHANGED);
}

struct Command {
    QelEventType code;
    CommandHandler handler;
};

// The search takes the first row with a code, so a second row for the same code would have no
// effect. Nor would one for a code that DesignerControl::Event or CarryOut handles by itself, such
// as D_UNDO.
constexpr Command commands[] = {
    {D_NEW_FILE, [](DesignerControl& control, const QelEvent&) { control.Files().OpenFile(nullptr, false); }},
    {D_OPEN_FILE, [](DesignerControl& control, const QelEvent&) { control.Files().OpenFile(nullptr, true); }},
    {D_OPEN_RECENT, OpenRecent},
    {D_SAVE, [](DesignerControl& control, const QelEvent&) { control.Files().Save(); }},
    {D_SAVE_AS, [](DesignerControl& control, const QelEvent&) { control.Files().SaveAs(); }},
    {D_CHANGE_PASSWORD, SetPassword},
    {D_NEW_LOCALE, NewLocale},
    {D_CODE_SETTINGS, OnOpenFile<EditCodeSettings>},
    {D_GENERATE_CODE, OnOpenFile<GenerateCode>},

    {D_CUT_OBJECT, [](DesignerControl& control, const QelEvent&) { control.Placer().Cut(); }},
    {D_COPY_OBJECT, [](DesignerControl& control, const QelEvent&) { control.Placer().Copy(); }},
    {D_PASTE, [](DesignerControl& control, const QelEvent&) { control.Placer().Paste(); }},
    {D_DELETE_OBJECT, DeleteCurrentObject},
    {D_SELECT_TOOL, SelectTool},

    {D_NEW_WINDOW, CreateWindow},
    {D_NEW_SCROLLED_WINDOW, CreateWindow},
    {D_NEW_MDI_WINDOW, CreateWindow},
    {D_NEW_MESSAGE_WINDOW, CreateWindow},
    {D_NEW_DIALOG_WINDOW, CreateWindow},
    {D_ACTIVATE_WINDOW, ActivateWindow},
    {D_CLOSE_CURRENT_WINDOW, CloseCurrentWindow},
    {D_MINIMIZE_WINDOWS, MinimizeWindows},
    {D_RESTORE_WINDOWS, RestoreWindows},

    // The editors
    {D_NEW_IMAGE, NewImage},
    {D_EDIT_HELP_CONTEXTS, NewHelpTopic},
    {D_NEW_LANGUAGE, NewMessageSet},
    {D_EDIT_GEOMETRY, EditGeometry},
    {D_EDIT_HIERARCHY, [](DesignerControl& control, const QelEvent&) { EditHierarchyOf(control.CurrentObject()); }},
    {D_DESTROY_OBJECT, [](DesignerControl&, const QelEvent& event) { DeleteElement(event.object); }},

    {D_HELP, ShowHelpIndex},
    {D_ABOUT, [](DesignerControl&, const QelEvent&) { ReadDialog(names::aboutDialog)->Control(); }},
};

} // namespace

// Null is an ordinary answer: for S_MOVE or any other code without a row, DesignerControl::Event
// takes it as the sign to leave the event to its base class.
CommandHandler FindCommand(QelEventType code)
{
    const auto* command = std::ranges::find(commands, code, &Command::code);
    return command == std::end(commands) ? nullptr : command->handler;
}

} // namespace qel::designer
