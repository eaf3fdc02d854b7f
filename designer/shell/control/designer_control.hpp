#pragma once

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/names/shell.hpp"
#include "designer/shell/control/globals.hpp"
#include "designer/shell/control/hidden_windows.hpp"
#include "designer/shell/control/resource_window.hpp"
#include "designer/shell/files/configuration.hpp"

#include <span>

namespace qel::designer {

class BackupStore;
class FileCommands;
class ObjectPlacer;
class QelBrowser;
class Selection;
class WindowMenu;

/// The designer's main window. It takes the commands, and owns the helpers that carry them out.
///
/// An editor or a data class joins the designer in these places:
///  - its command is a row of the table in commands.cpp;
///  - a data class is a row of `DesignerDataClassTable` in data_classes.cpp. The browser then loads it and sends it
///    `D_SELECT`. While it is the current data it gets `D_STORE_OBJECT` before each save (`S_ERROR` stops the save),
///    and at the end `D_DESELECT`, to which it answers `D_DESTROY_OBJECT` in order to be deleted;
///  - a class of its own that is stored in the resource file is a row of `resourceClasses` in session.cpp;
///  - its window is a `ResourceWindow`, which says what it must be closed with.
class DesignerControl final : public ResourceWindow, public DesignerHost {
public:
    DesignerControl();
    ~DesignerControl() override;

    QelEventType Event(const QelEvent& event) override;
    bool DependsOnFile() const override { return false; }
    /// The user has left, and nothing remains to be saved.
    bool Finished() const { return finished; }

    Configuration& Config() { return configuration; }
    FileCommands& Files() { return *files; }
    BackupStore& Backups() { return *backups; }
    Selection& Selected() { return *selection; }
    ObjectPlacer& Placer() { return *placer; }
    WindowMenu& WindowList() { return *windowMenu; }

    /// Switches menu items and buttons, by their names.
    void Enable(std::span<const names::Name> commands, bool enabled);
    /// Names the open file, or for null says that there is none.
    void SetTitle(const QelIChar* name);
    /// Fills the browser from the open file, and puts it and the property sheet on the screen.
    void ShowFile();
    /// Closes every editor that depends on the open file. False when the user refuses.
    bool CloseEditors();

    // --- `DesignerHost`

    QelWindowObject& MainWindow() override { return *this; }
    SheetView* Sheet() override;
    BrowserView* Browser() override;
    QelDesignerPersistence* FilePersistence() override;
    QelDesignerPersistence* RequireFile() override;
    bool TestMode() const override { return testMode; }

    QelWindowObject* CurrentObject() const override;
    void SetCurrentObject(QelWindowObject* object) override;
    QelData* CurrentData() const override;
    void SetCurrentData(QelData* data) override;

    void SaveUndo(QelWindowObject& object) override;
    bool HasUndo(const StoragePath& path) override;
    std::unique_ptr<QelWindowObject> LoadUndo(const StoragePath& path) override;
    std::unique_ptr<QelWindowObject> LoadBackup(const StoragePath& path) override;

    void ReplaceWindowEntry(QelWindowObject& window, QelWindowObject& replacement) override;
    bool CloseEditorsOf(QelWindowObject& object) override;
    void ForgetWindow(QelWindowObject& window) override;
    bool AcceptDerivedName(const QelIChar* baseName, const QelIChar* name) override;
    bool NameInUse(const QelIChar* name, NamePlace place) override;
    void PlaceObject(QelPosition position, QelEventType code) override;
    void SwapTools() override;

private:
    QelEventType Create(const QelEvent& event);
    QelEventType ChangeState(QelEventType state);
    QelEventType ChangeSize(const QelEvent& event);
    bool AskToLeave();
    QelEventType CarryOut(const QelEvent& command);

    Configuration configuration;
    QelWindowObject& helpObjectString;
    std::unique_ptr<BackupStore> backups;
    std::unique_ptr<FileCommands> files;
    std::unique_ptr<Selection> selection;
    std::unique_ptr<ObjectPlacer> placer;
    std::unique_ptr<WindowMenu> windowMenu;

    // These stay the main window's while they are off the screen.
    WeakPointer<QelWindow> browser;
    WeakPointer<QelWindow> propertySheet;
    HiddenWindows hiddenWindows;

    QelEventType designerState = L_NONE;
    bool placed = false;
    bool testMode = false;
    bool finished = false;
};

} // namespace qel::designer
