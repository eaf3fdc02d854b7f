#pragma once

#include "designer/protocol/designer_persistence.hpp"

namespace qel::designer {

class DesignerControl;

enum class FileResult {
    Done,
    Cancelled, ///< by the user, or because what was to be saved first could not be
    Refused,   ///< the password was not given
    Failed,
};

/// Owns the open data file, and opens, saves and closes it. Closing one opens a new one, which has no name yet.
class FileCommands {
public:
    static constexpr const QelIChar* unnamed = "noname.vdf";

    explicit FileCommands(DesignerControl& control);
    ~FileCommands();

    /// Null while no file is open.
    QelDesignerPersistence* Persistence() const;
    /// With its directory, unless it is `unnamed`; empty while no file is open.
    QelIString FullName() const;

    /// Counts `D_MARK_CHANGED` and `D_UNMARK_CHANGED`.
    void CountChange(QelEventType code);
    bool Changed() const { return fileChangeCount != 0; }

    /// Without a name, the user chooses one.
    FileResult OpenFile(const QelIChar* name, bool openExisting);
    /// Takes a file that does not open off the list of recent ones.
    void OpenRecent(const QelIString& name);
    FileResult CloseFile();
    /// Closes the file and opens no other, as the designer ends.
    FileResult CloseLastFile();
    /// Without `storeWindows` the design windows are saved as they were last stored.
    FileResult Save(bool storeWindows = true);
    FileResult SaveAs(bool storeWindows = true);
    /// Stores in the file what the user has applied and not yet stored, as a save does first, so that what reads the
    /// file finds what the user sees. False when a store fails, which says so itself.
    bool StoreApplied();

private:
    struct File;

    FileResult Load(const QelIChar* name, bool openExisting);
    void Adopt(std::unique_ptr<File> opened);
    bool Leave();
    bool SettleChanges();
    void Remember(const QelIString& name, bool add);
    /// Lists the recent files at the foot of the file menu.
    void ShowRecentFiles();

    bool StoreEdits(bool storeWindows, bool changedOnly = false);
    FileResult FinishSave(bool saved);

    DesignerControl& control;
    std::unique_ptr<File> file;
    int fileChangeCount = 0;
};

} // namespace qel::designer
