/*
 * Runs the designer's main window and offers its services to the design objects. Event sorts what
 * arrives: commands go to CarryOut, which brings hidden windows back and then acts itself or calls
 * the handler from FindCommand, while other events go to the base class. The work lies with the
 * parts that the constructor makes, for files, backups, selection, placing and the window menu,
 * and many methods only forward to them. The browser and the property sheet come later, with the
 * first call of ShowFile, so their pointers are null until then.
 */
#include "designer/shell/control/designer_control.hpp"

#include "designer/protocol/cpp_names.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "designer/shell/codegen/code_commands.hpp"
#include "designer/shell/codegen/template_names.hpp"
#include "designer/shell/control/commands.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/object_placer.hpp"
#include "designer/shell/control/selection.hpp"
#include "designer/shell/control/test_mode.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "designer/shell/files/backup_store.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "foundation/format/format.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

constexpr names::Name undoCommands[] = {names::undoItem, names::undoButton};

// Collected before anything is closed, because closing a window changes the list of the window
// manager. The weak pointers become null for windows that go in the meantime.
std::vector<WeakPointer<ResourceWindow>> ResourceWindows()
{
    std::vector<WeakPointer<ResourceWindow>> windows;
    for (QelWindowObject* object : *QelGlobals::windowManager) {
        if (auto* window = ClassCast<ResourceWindow>(object))
            windows.emplace_back(window);
    }
    return windows;
}

bool IsFrameworkClassName(const QelIChar* name)
{
    // The resources are read with the framework's whole tables. The open file also reads the classes that it derives,
    // as their bases, and those are the application's own.
    QelDesignerPersistence* file = OpenFilePersistence();
    // A class that the file derives is left out here even though its tables can construct it. Such
    // a name counts as the framework's only if the resource tables know it.
    const bool inFile = file && !file->FindDerivedClass(name) &&
                        (file->GetObjectConstructor(0, name) || file->GetDataConstructor(0, name));
    return inFile || resourcePersistence->GetObjectConstructor(0, name);
}

// Closes the resource windows for which the predicate holds, and stops at the first that is not
// willing. Those closed before it stay closed. A locked window is passed over: it is neither
// closed nor an obstacle.
template <class Predicate>
bool CloseEditorsIf(const Predicate& mustClose)
{
    return std::ranges::all_of(ResourceWindows(), [&](ResourceWindow* window) {
        return !window || window->Locked() || !mustClose(*window) || CloseIfWilling(*window);
    });
}

} // namespace

DesignerControl::DesignerControl()
    : ResourceWindow(names::mainWindow), helpObjectString(ChildOf(*this, names::helpLine)),
      backups(std::make_unique<BackupStore>()), files(std::make_unique<FileCommands>(*this)),
      selection(std::make_unique<Selection>(*this)), placer(std::make_unique<ObjectPlacer>(*this, helpObjectString)),
      windowMenu(std::make_unique<WindowMenu>(*this))
{
    // From here on, other code can reach the control through both pointers.
    designerControl = this;
    designerHost = this;
    Enable(undoCommands, false);
    // False when there was no position to restore, which leaves the placing to Create.
    placed = RestorePosition();
}

DesignerControl::~DesignerControl()
{
    // Cleared before the windows are deleted, so that code running during the deletions finds no
    // designer to call.
    designerControl = nullptr;
    designerHost = nullptr;
    for (QelWindow* window : {browser.Get(), propertySheet.Get()}) {
        windowManager->Subtract(window);
        DeleteElement(window);
    }
    // Comes after the sheet and the browser have gone, so that they no longer count as observers
    // of the data.
    DeleteIfUnobserved(selection->Data());
}

/// Without a saved position it lies along the top, to the right of the browser. Only now is its height known.
QelEventType DesignerControl::Create(const QelEvent& event)
{
    constexpr int rightMargin = 10;
    constexpr int maxWidth = 900;

    const QelEventType answer = ResourceWindow::Event(event);
    // Sets the flag and tests its old value in one step, so the default place is given at most
    // once.
    if (std::exchange(placed, true))
        return answer;

    QelRegion place = Region();
    // On a display 1920 wide, left is 1920 / 3 + 1 = 641, and right is the smaller of 1910 and
    // 1540, which gives the full 900. On one 1200 wide, left is 401 and right is 1190, where the
    // margin sets the limit.
    place.left = display->width / 3 + 1;
    place.right = std::min(display->width - rightMargin, place.left + maxWidth - 1);
    Send(QelEvent(S_SIZE, 0, place));
    return answer;
}

// --- Events

QelEventType DesignerControl::Event(const QelEvent& event)
{
    // The change marks and state events do not pass through CarryOut, so they do not bring back
    // hidden windows by way of it. The codes that lead to CarryOut by name have no row in the
    // command table.
    switch (event.type) {
    case D_MARK_CHANGED:
    case D_UNMARK_CHANGED: files->CountChange(event.type); return event.type;

    case D_DESIGNER_STATE:
    case D_MINIMIZE_DESIGNER:
    case D_RESTORE_DESIGNER: return ChangeState(event.type);

    case N_CLOSE:
    case N_EXIT:
    case D_CLOSE_FILE:
    case D_CLOSE_WINDOWS:
    case D_TEST_MODE:
    case D_UNDO: return CarryOut(event);

    case S_MINIMIZE:
    case S_MAXIMIZE:
    case S_RESTORE: return ChangeSize(event);

    case S_CREATE: return Create(event);
    case N_CURRENT: OfferHelpLine(helpObjectString); return ResourceWindow::Event(event);
    default: return FindCommand(event.type) ? CarryOut(event) : ResourceWindow::Event(event);
    }
}

// Expects a code that it handles itself or that FindCommand knows, which Event has made sure of.
// Any other would call a null handler.
QelEventType DesignerControl::CarryOut(const QelEvent& command)
{
    // No command may overlook a window because it is hidden.
    hiddenWindows.Restore();

    switch (command.type) {
    case N_CLOSE:
    // Answers 0 when the designer may be left, and the code itself when something stands against
    // it.
    case N_EXIT: return AskToLeave() ? 0 : command.type;
    case D_CLOSE_FILE: return files->CloseFile() == FileResult::Done ? command.type : QelEventType{S_ERROR};
    case D_CLOSE_WINDOWS: return CloseWindows();
    case D_TEST_MODE:
        // A test that is already running keeps a second one from starting.
        if (FilePersistence() && !testMode)
            RunTestMode(*this, *FilePersistence(), testMode);
        break;
    case D_UNDO:
        if (propertySheet)
            propertySheet->Send(D_SHEET_UNDO);
        break;
    default: FindCommand(command.type)(*this, command);
    }
    return command.type;
}

QelEventType DesignerControl::ChangeState(QelEventType state)
{
    // Windows are hidden or restored only on a real change: a second D_MINIMIZE_DESIGNER in a row
    // hides nothing more, and a D_RESTORE_DESIGNER without a minimize before it does not take the
    // focus. The new state is recorded in every case.
    if (state == D_MINIMIZE_DESIGNER && designerState != D_MINIMIZE_DESIGNER) {
        hiddenWindows.HideAll(this);
    } else if (state == D_RESTORE_DESIGNER && designerState == D_MINIMIZE_DESIGNER) {
        hiddenWindows.Restore();
        SetFocus(true);
    }
    return designerState = state;
}

/// While the main window is an icon, the designer's other windows and the user's are off the screen.
QelEventType DesignerControl::ChangeSize(const QelEvent& event)
{
    // The base class goes first, since Minimized tells the outcome only afterwards. Maximizing a
    // window of normal size then just records D_DESIGNER_STATE, while coming back from an icon
    // gives D_RESTORE_DESIGNER.
    const QelEventType answer = ResourceWindow::Event(event);
    if (Minimized())
        ChangeState(D_MINIMIZE_DESIGNER);
    else
        ChangeState(designerState == D_MINIMIZE_DESIGNER ? D_RESTORE_DESIGNER : D_DESIGNER_STATE);
    return answer;
}

bool DesignerControl::AskToLeave()
{
    // Editors close before the windows, and the windows before the file, so that what each holds
    // can still reach the next. A refusal at any stage keeps the designer open, though what has
    // closed by then stays closed.
    const QelEventType answer = CloseEditors() ? CloseWindows() : S_DLG_CANCEL;
    if (answer == S_DLG_CANCEL)
        return false;
    // Yes to all, given for the windows, covers the file too: it is saved directly. Any other
    // answer leaves the file to CloseLastFile.
    if (FilePersistence() && (answer == D_YES_TO_ALL ? files->Save(false) : files->CloseLastFile()) != FileResult::Done)
        return false;

    // Positions are saved only once nothing can stop the leaving any more.
    for (const ResourceWindow* window : ResourceWindows())
        window->SavePosition();
    return finished = true;
}

// --- What it shows

void DesignerControl::Enable(std::span<const names::Name> commands, bool enabled)
{
    for (const names::Name name : commands)
        ChildOf(*this, name).SetDisabled(!enabled);
}

void DesignerControl::SetTitle(const QelIChar* name)
{
    SetText(Sprintf("Orvo Designer - %s", name ? name : "<no file>").c_str());
}

void DesignerControl::ShowFile()
{
    if (!browser)
        browser = new QelBrowser;
    // Done on each call, since a browser that is left from an earlier file has to be given the
    // present one.
    static_cast<QelBrowser&>(*browser).SetPersistence(FilePersistence());
    if (!propertySheet)
        propertySheet = new QelPropertySheet;

    for (QelWindow* window : {propertySheet.Get(), browser.Get()}) {
        if (!window->Shown())
            windowManager->Add(window);
    }
}

bool DesignerControl::CloseEditors()
{
    return CloseEditorsIf([](const ResourceWindow& window) { return window.DependsOnFile(); });
}

// --- The services for design objects

SheetView* DesignerControl::Sheet()
{
    // The cast fits because ShowFile puts a QelPropertySheet there. Before that the result is
    // null, so callers have to test it.
    return static_cast<QelPropertySheet*>(propertySheet.Get());
}

BrowserView* DesignerControl::Browser()
{
    return static_cast<QelBrowser*>(browser.Get());
}

QelDesignerPersistence* DesignerControl::FilePersistence()
{
    return files->Persistence();
}

QelDesignerPersistence* DesignerControl::RequireFile()
{
    // Opening may fail, so the answer can still be null.
    if (!FilePersistence())
        files->OpenFile(nullptr, false);
    return FilePersistence();
}

QelWindowObject* DesignerControl::CurrentObject() const
{
    return selection->Object();
}

void DesignerControl::SetCurrentObject(QelWindowObject* object)
{
    selection->SetCurrentObject(object);
}

QelData* DesignerControl::CurrentData() const
{
    return selection->Data();
}

void DesignerControl::SetCurrentData(QelData* data)
{
    selection->SetCurrentData(data);
}

void DesignerControl::SaveUndo(QelWindowObject& object)
{
    backups->SaveUndo(object, DirectoryOf(object));
}

bool DesignerControl::HasUndo(const StoragePath& path)
{
    return backups->HasUndo(path);
}

// The loaded object belongs to the caller.
std::unique_ptr<QelWindowObject> DesignerControl::LoadUndo(const StoragePath& path)
{
    return backups->LoadUndo(path);
}

std::unique_ptr<QelWindowObject> DesignerControl::LoadBackup(const StoragePath& path)
{
    return backups->LoadBackup(path);
}

void DesignerControl::ReplaceWindowEntry(QelWindowObject& window, QelWindowObject& replacement)
{
    windowMenu->ReplaceWindowEntry(window, replacement);
}

// False as soon as the sheet or an editor refuses. The sheet is asked first, so its refusal leaves
// the editors as they are.
bool DesignerControl::CloseEditorsOf(QelWindowObject& object)
{
    const Pin pin(&object);
    // The sheet's editor of long texts works on the object that the sheet shows.
    SheetView* sheet = Sheet();
    if (sheet && object.Holds(ClassCast<QelWindowObject>(sheet->ShownObject())) && !sheet->MayChangeObject())
        return false;
    return CloseEditorsIf([&](const ResourceWindow& window) { return window.DependsOn(object); });
}

// Removes only the references to the window. Deleting it is up to the caller, as CloseDesignWindow
// does afterwards.
void DesignerControl::ForgetWindow(QelWindowObject& window)
{
    windowMenu->RemoveWindowEntry(window);
    selection->Forget(window);
}

bool DesignerControl::AcceptDerivedName(const QelIChar* baseName, const QelIChar* name)
{
    QelDesignerPersistence* file = FilePersistence();
    // An empty name is accepted with or without a file. Any other needs an open file to be entered
    // in.
    if (IsEmpty(name) || !file)
        return IsEmpty(name);
    // A name that is already entered is accepted again for the same base class and refused for
    // another. This comes before NameInUse, so a known name is not tested as if it were new.
    if (const QelDerivedElement* known = file->FindDerivedClass(name))
        return known->baseName == baseName;
    if (!IsValidName(name) || !IsCppIdentifier(View(name)) || NameInUse(name, NamePlace::DerivedClass))
        return false;

    // A new name goes to the file, the backups and the browser together, so that all three know
    // the same derived classes.
    file->AddDerivedClass(name, baseName);
    backups->TakeDerivedClasses(file->DerivedClasses());
    if (BrowserView* view = Browser())
        view->AddPath({QelDesignerPersistence::derivedDirectory, name}, baseName, false);
    return true;
}

bool DesignerControl::NameInUse(const QelIChar* name, NamePlace place)
{
    // The templates and the framework's header matter for any place. The tests below concern class
    // names only.
    if (ProgramUsesName(*resourceStorage, place, View(name)))
        return true;
    if (place != NamePlace::Class && place != NamePlace::DerivedClass)
        return false;

    // A class is also read by the designer's tables, and declared beside the persistence. The persistence's own name
    // is in use but by its row, which the sheet shows only with the other settings.
    QelDesignerPersistence* file = FilePersistence();
    const SheetView* sheet = Sheet();
    const bool showsSettings = sheet && ClassCast<DesignerApplicationData>(sheet->ShownObject());
    // While the sheet shows the application's settings, the persistence's own name is not
    // reported, as its row would otherwise clash with itself.
    return IsFrameworkClassName(name) || (file && !showsSettings && NamesThePersistence(*file, name));
}

void DesignerControl::PlaceObject(QelPosition position, QelEventType code)
{
    placer->PlaceObject(position, code);
}

void DesignerControl::SwapTools()
{
    placer->SwapTools();
}

} // namespace qel::designer
