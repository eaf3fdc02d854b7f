#include "designer/shell/files/file_commands.hpp"

#include "designer/objects/registry/window_classes.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/control/data_classes.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/menu_entries.hpp"
#include "designer/shell/control/selection.hpp"
#include "designer/shell/files/backup_store.hpp"
#include "designer/shell/files/code_settings.hpp"
#include "designer/shell/files/file_windows.hpp"
#include "designer/shell/files/password.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/format/format.hpp"
#include "host/system/directories.hpp"

namespace qel::designer {
namespace {

constexpr names::Name fileCommands[] = {
    names::saveAsItem,   names::saveItem,        names::closeFileItem, names::passwordItem,     names::helpContextsItem,
    names::newImageItem, names::newLanguageItem, names::newLocaleItem, names::generateCodeItem,
};

/// The text with which every saved data file begins. No reader looks at it. It is written with the rest of the file,
/// so that a save cut short leaves the old file whole.
std::string SignatureStamp()
{
    const auto text = resourceStorage->ReadText({names::applicationDirectory, names::signatureStamp});
    std::string stamp;
    for (const QelIChar c : View(text))
        stamp += static_cast<char>(c);
    return stamp;
}

void ReportWrongVersion(const QelIChar* name)
{
    QelMessageWindow("Error", QEL_EXCLAMATION_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK,
                     "The file %s is not a correct data file version.\n"
                     "If the file is from a previous version of Orvo Application Framework,\n"
                     "convert it using the CONVERT utility and try again.",
                     name)
        .Control();
}

/// The one spelling of a path, by which the open file and the recent ones are known. The placeholder stays bare.
QelIString KnownName(const QelIChar* name)
{
    return View(name) == FileCommands::unnamed ? QelIString(name) : OsAbsolutePath(name);
}

/// Why a file that is there does not open to be read; empty for a file that reads, or is missing, which fails as it
/// always has, without a word.
QelIString UnreadableReason(const QelIChar* name)
{
    const std::optional<std::string> path = OsName(name);
    switch (path ? host::TryToRead(*path) : host::ReadFailure::none) {
    case host::ReadFailure::none:
    case host::ReadFailure::missing: return {};
    case host::ReadFailure::notPermitted: return "You have no permission to read it.";
    case host::ReadFailure::other: break;
    }
    return "The system could not read it.";
}

QelIString NotOpened(const QelIChar* name, const QelIString& reason)
{
    const QelIString message = Sprintf("The file %s could not be opened.", name);
    return reason.empty() ? message : message + "\n" + reason;
}

/// A file that is there but does not open to be read is said to be so before the open one is closed for it.
bool ReportUnreadable(const QelIChar* name)
{
    const QelIString reason = UnreadableReason(name);
    if (!reason.empty())
        ReportError(NotOpened(name, reason).c_str());
    return !reason.empty();
}

/// A new file that cannot be made is most often one in a directory where the user may not write.
void ReportNotCreated(const QelIChar* name)
{
    const QelIString path = OsAbsolutePath(name);
    const QelIString directory = DirectoryPart(path.c_str());
    // Where the current directory has no name that can be found, such as one that has been removed.
    const QelIString where = directory.empty() || directory == "." ? QelIString("the current directory")
                                                                   : Sprintf("the directory %s", directory.c_str());
    ReportError(Sprintf("Could not create the file %s in %s.\n"
                        "Please open a file, or create one in another directory.",
                        FileNamePart(path.c_str()).c_str(), where.c_str())
                    .c_str());
}

} // namespace

struct FileCommands::File {
    File(const QelIChar* name, QelFileMode mode) : storage(name, mode), error(storage.Error())
    {
        storage.SetSignature(SignatureStamp());
    }

    QelDesignerStorage storage;
    int error;
    QelDesignerPersistence persistence{storage, DesignerDataClassTable, DesignerWindowClassTable};
};

FileCommands::FileCommands(DesignerControl& control) : control(control)
{
    control.Enable(fileCommands, false);
    control.SetTitle(nullptr);
    ShowRecentFiles();
}

FileCommands::~FileCommands() = default;

QelDesignerPersistence* FileCommands::Persistence() const
{
    return file ? &file->persistence : nullptr;
}

QelIString FileCommands::FullName() const
{
    return file ? file->storage.Name() : "";
}

void FileCommands::CountChange(QelEventType code)
{
    // Taking back what has been saved in the meantime is a change of its own.
    fileChangeCount += code == D_UNMARK_CHANGED && fileChangeCount > 0 ? -1 : 1;
}

// --- Opening

FileResult FileCommands::OpenFile(const QelIChar* name, bool openExisting)
{
    const QelIString chosen = name ? KnownName(name) : ChooseDataFile(openExisting ? QEL_FILE_OPEN : QEL_FILE_NEW);
    if (chosen.empty() || (!name && !openExisting && !MayReplace(chosen)))
        return FileResult::Cancelled;
    if (ReportUnnameable(chosen.c_str()) || (openExisting && ReportUnreadable(chosen.c_str())))
        return FileResult::Failed;

    const bool hadFile = file != nullptr;
    if (hadFile && !Leave())
        return FileResult::Cancelled;

    const FileResult result = Load(chosen.c_str(), openExisting);
    if (result != FileResult::Done && hadFile)
        Load(unnamed, false);
    return result;
}

void FileCommands::OpenRecent(const QelIString& name)
{
    // Said once, with the reason where there is one; the open file is not closed for a file that cannot be read.
    const QelIString reason = UnreadableReason(name.c_str());
    if (reason.empty() && OpenFile(name.c_str(), true) != FileResult::Failed)
        return;
    Remember(name, false);
    QelMessageWindow("File Open", QEL_ASTERISK_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%s",
                     NotOpened(name.c_str(), reason).c_str())
        .Control();
}

FileResult FileCommands::Load(const QelIChar* name, bool openExisting)
{
    std::unique_ptr<File> opened;
    {
        const ProgressWindow progress(ProgressWindow::opening);
        opened = std::make_unique<File>(name, openExisting ? FILE_READ_WRITE : FILE_REPLACE);
    }
    if (opened->error == ERROR_FILE_FORMAT)
        ReportWrongVersion(name);
    else if (opened->error != ERROR_NONE && !openExisting)
        ReportNotCreated(name);
    if (opened->error != ERROR_NONE)
        return FileResult::Failed;
    if (!VerifyPassword(opened->storage))
        return FileResult::Refused;

    Adopt(std::move(opened));
    return FileResult::Done;
}

void FileCommands::Adopt(std::unique_ptr<File> opened)
{
    file = std::move(opened);
    const QelIString name = FullName();
    const bool named = name != unnamed;

    // A file of the placeholder's name, wherever it lies, gives the generated code no name yet.
    const QelIString fileName = FileNamePart(name.c_str());
    EnsureCodeSettings(file->persistence, fileName != unnamed ? fileName.c_str() : nullptr);
    CarryWindowsInto(file->persistence);
    control.Backups().TakeDerivedClasses(file->persistence.DerivedClasses());

    control.ShowFile();
    control.SetTitle(name.c_str());
    control.Enable(fileCommands, true);
    if (named)
        Remember(name, true);
}

// --- Closing

FileResult FileCommands::CloseFile()
{
    const FileResult result = CloseLastFile();
    if (result == FileResult::Done)
        Load(unnamed, false);
    return result;
}

FileResult FileCommands::CloseLastFile()
{
    if (!file)
        return FileResult::Failed;
    return Leave() ? FileResult::Done : FileResult::Cancelled;
}

bool FileCommands::Leave()
{
    if (!SettleChanges())
        return false;

    CloseContainers();
    const std::unique_ptr<File> closed = std::move(file);
    fileChangeCount = 0;
    control.Backups().Clear();
    control.ShowFile();
    control.SetTitle(nullptr);
    control.Enable(fileCommands, false);
    return true;
}

/// True when every change has been saved or given up.
bool FileCommands::SettleChanges()
{
    if (!control.CloseEditors() || !control.Selected().Release())
        return false;
    const QelEventType lastAnswer = SettleWindows();
    if (lastAnswer == S_DLG_CANCEL)
        return false;
    if (!Changed())
        return true;

    const Answer answer = lastAnswer == D_YES_TO_ALL
                              ? Answer::Yes
                              : AskYesNoCancel("Close File", "Would you like to save the file before closing?");
    return answer == Answer::No || (answer == Answer::Yes && Save(false) == FileResult::Done);
}

// --- Saving

FileResult FileCommands::Save(bool storeWindows)
{
    if (!file)
        return FileResult::Failed;
    if (FullName() == unnamed)
        return SaveAs(storeWindows);

    const ProgressWindow progress(ProgressWindow::saving);
    if (!StoreEdits(storeWindows))
        return FileResult::Failed;
    return FinishSave(file->persistence.WriteDerivedClasses() && file->storage.Save() == ERROR_NONE);
}

FileResult FileCommands::SaveAs(bool storeWindows)
{
    if (!file)
        return FileResult::Failed;
    const QelIString name = ChooseDataFile(QEL_FILE_SAVE);
    if (name.empty() || name == FullName() || !MayReplace(name))
        return FileResult::Cancelled;
    if (ReportUnnameable(name.c_str()))
        return FileResult::Failed;

    const ProgressWindow progress(ProgressWindow::savingAs);
    if (!StoreEdits(storeWindows))
        return FileResult::Failed;
    const bool saved = SaveWithCodeSettings(file->persistence, FileNamePart(name.c_str()).c_str(), [&] {
        return file->persistence.WriteDerivedClasses() && file->storage.SaveAs(name.c_str()) == ERROR_NONE;
    });
    if (saved) {
        control.SetTitle(name.c_str());
        Remember(name, true);
    }
    return FinishSave(saved);
}

bool FileCommands::StoreApplied()
{
    return file && StoreEdits(true, true);
}

/// What fails to store says so itself.
bool FileCommands::StoreEdits(bool storeWindows, bool changedOnly)
{
    QelData* data = control.CurrentData();
    const bool storesData = data && (!changedOnly || HasChanges(*data));
    return (!storesData || Tell(*data, QelEvent(D_STORE_OBJECT)) != S_ERROR) &&
           (!storeWindows || StoreWindows(changedOnly));
}

FileResult FileCommands::FinishSave(bool saved)
{
    if (!saved) {
        ReportWriteFailure();
        return FileResult::Failed;
    }
    fileChangeCount = 0;
    return FileResult::Done;
}

// --- The recent files

void FileCommands::Remember(const QelIString& name, bool add)
{
    control.Config().UpdateRecentFiles(name, add);
    ShowRecentFiles();
}

void FileCommands::ShowRecentFiles()
{
    MenuEntries entries(control, names::fileMenu, D_OPEN_RECENT);
    entries.Clear();
    for (const QelIString& name : control.Config().RecentFiles())
        entries.Append(name.c_str()).userText = name.c_str();
}

} // namespace qel::designer
