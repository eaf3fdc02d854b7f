// Running the file dialog, and what it does at the requests of its parts.

#include "dialogs/file_dialog.hpp"

#include "containers/lists/combo_box.hpp"
#include "dialogs/message_window.hpp"
#include "dialogs/wait_pointer.hpp"
#include "foundation/files/disk_file_system.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "platform/devices/beep.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/title.hpp"

namespace qel {
namespace {

bool IsPattern(const QelIChar* name)
{
    // A wildcard anywhere is enough: "*.txt" and "a?.c" are patterns, "notes.txt" is not.
    return View(name).find_first_of("*?") != QelIStringView::npos;
}

bool EnterDrive(const QelIChar* name)
{
    const WaitPointer waiting;
    // Changing the drive is not proof that it can be read, so the current directory must be
    // obtainable as well.
    return QelDiskFileSystem::ChangeDrive(name) == ERROR_NONE && !OsGetCwd().empty();
}

bool UserRetriesDrive()
{
    Beep();
    QelMessageWindow question("Drive Error", QEL_NO_ICON, QEL_BUTTON_RETRY | QEL_BUTTON_CANCEL, QEL_BUTTON_CANCEL,
                              "The drive is screwed up.");
    // Anything but Retry, such as closing the window, counts as giving up.
    return question.Control() == S_DLG_RETRY;
}

} // namespace

// The last two arguments are ignored, since the dialog has a fixed size. The file list is not
// filled here; Run does that when it shows the current directory.
QelFileDialog::QelFileDialog(int left, int top, int, int)
    : QelDialogWindow(left, top, dialogWidth, dialogHeight), browseDirectory(OsGetCwd())
{
    QelWindow::Add(new QelBorder);
    QelWindow::Add(new QelTitle(""));
    // The controls must exist before the drives and folders are filled in below.
    AddFileControls();
    AddFolderControls();
    AddButtons();
    FillDrives();
    FillFolders();
}

QelEventType QelFileDialog::Run(QelFileDialogMode mode)
{
    // A mode outside this range leaves the title as it is.
    if (QEL_FILE_NEW <= mode && mode <= QEL_FILE_SAVE)
        SetText(languageData.Text(static_cast<QelNumberID>(firstFileDialogTitle + mode)));
    // A filter that has been set already is kept; otherwise the filter list's own text supplies
    // one.
    if (filter.empty())
        SetFilter(Child(filterListName).Text());
    OfferFilter();
    ShowName(filter.c_str());
    ShowCurrentDirectory();

    const QelEventType answer = Control();
    // Read after Control has returned, so the field holds the final name. Any answer but OK clears
    // both name and directory, so no earlier choice survives a cancelled run.
    SetFileName(answer == S_DLG_OK ? Child(fileFieldName).Text() : nullptr);
    SetDirectory(answer == S_DLG_OK ? browseDirectory.c_str() : nullptr);
    return answer;
}

QelIString QelFileDialog::FullPath() const
{
    // A name that starts with the separator is already a full path, and an empty one stays empty
    // instead of turning into the bare directory. Other names are joined to the directory.
    if (fileName.empty() || fileName.starts_with(QelCodeSetData::Current().Separator()))
        return fileName;
    return AppendPath(directory.c_str(), fileName.c_str());
}

const OptionRule* QelFileDialog::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Fixed(option::modal, true)};
    return FindRule(rules, option, QelDialogWindow::RuleFor(option));
}

void QelFileDialog::Request(QelWindowObject& part, QelEventType type, const QelIChar* text)
{
    QelWindowObject* dialog = &part;
    // Climbs from the part to the nearest file dialog around it, so a part can be nested at any
    // depth.
    while (dialog && !dialog->IsAClassID(classID))
        dialog = dialog->Parent();

    // Without an addressee it would go to a list that is dropped down.
    QelEvent request = QelEvent::About(type, dialog);
    request.targetObject = dialog;
    request.text = text;
    // Queued rather than handled at once, because the dialog may refill the very list whose item
    // is still running its callback.
    eventManager->Put(request, Q_END);
}

QelEventType QelFileDialog::Event(const QelEvent& event)
{
    switch (event.type) {
    case FD_CHANGE_DRIVE: ChangeDrive(event.text); break;
    case FD_CHANGE_FOLDER: ChangeFolder(event.text); break;
    case FD_CHOOSE_FILE: ShowName(event.text); break;
    case FD_REFRESH_FILES: FillFiles(); break;
    case FD_CHANGE_FILTER: ChangeFilter(); break;
    case FD_OK: Accept(); break;
    default: return QelDialogWindow::Event(event);
    }
    // A request handled above returns its own type and does not reach the base class.
    return event.type;
}

void QelFileDialog::ShowName(const QelIChar* name)
{
    // Only what the user types becomes the filter.
    QelWindowObject& field = Child(fileFieldName);
    field.SetText(name);
    field.SetChanged(false);
}

void QelFileDialog::ShowCurrentDirectory()
{
    const WaitPointer waiting;
    // Taken from the system rather than from the requested path, so it names where the change
    // really led. Run later hands this text to SetDirectory.
    browseDirectory = OsGetCwd();
    Child(folderFieldName).SetText(browseDirectory.c_str());
    FillFolders();
    FillFiles();

    // Queued, because a list that is not on the screen yet cannot scroll.
    QelEvent revealFolder(S_VSCROLL_CHECK);
    revealFolder.targetObject = &Child(folderListName);
    eventManager->Put(revealFolder, Q_END);
}

void QelFileDialog::ChangeDrive(const QelIChar* name)
{
    bool entered = EnterDrive(name);
    // Tries again until the drive can be entered or the user gives up; after a success the
    // question is not asked.
    while (!entered && UserRetriesDrive())
        entered = EnterDrive(name);

    // The combo box already shows the drive that failed, so giving up selects the entry of the
    // current drive again, found by its number. If there is no such entry, a beep is all.
    const auto number = static_cast<QelNumberID>(firstDriveNumber + currentDrive);
    if (entered)
        ShowCurrentDirectory();
    else if (QelWindowObject* previous = Child(driveComboName).GetObject(number))
        previous->SetSelected(true);
    else
        Beep();
}

void QelFileDialog::ChangeFolder(const QelIChar* path)
{
    // When the change fails, the field and the lists stay as they are.
    if (OsChDir(path) == ERROR_NONE)
        ShowCurrentDirectory();
}

void QelFileDialog::ChangeFilter()
{
    const WaitPointer waiting;
    ShowName(SetFilter(Child(filterListName).Text()));
    FillFiles();
}

/// OK acts on what the user has been working with: it opens a folder, applies a pattern or ends the dialog.
void QelFileDialog::Accept()
{
    auto& files = Child<QelVtList>(fileListName);
    auto& folders = Child<QelVtList>(folderListName);
    QelWindowObject& field = Child(fileFieldName);
    // Pressing the button makes it the current part, so the object that had the focus before tells
    // whether the user came from the folder list.
    const bool fromFolders = Current() == &Child(okButtonName) && folders.Contains(windowManager->previousFocusObject);

    if (Current() == &folders || fromFolders) {
        if (QelWindowObject* folder = folders.Current())
            folder->Send(L_SELECT);
    } else if (Current() == &files && files.Current()) {
        // The file's callback queues its name first, and the OK queued next ends the dialog after
        // the name is in the field.
        files.Current()->Send(L_SELECT);
        Request(*this, S_DLG_OK);
    } else if (IsPattern(field.Text())) {
        // For a pattern such as "*.cpp" the field gets a selection to act on, and no OK is queued,
        // so the dialog stays open.
        field.Send(L_SELECT);
    } else {
        Request(*this, S_DLG_OK);
    }
}

} // namespace qel
