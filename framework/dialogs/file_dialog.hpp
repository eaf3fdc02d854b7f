#pragma once

#include "foundation/i18n/language_manager.hpp"
#include "windows/core/dialog_window.hpp"

namespace qel {

/// What the file is wanted for. It decides only the dialog's title.
enum QelFileDialogMode : int { QEL_FILE_NEW = 0, QEL_FILE_OPEN = 1, QEL_FILE_SAVE = 2 };

/// The titles are numbered from this one on, in the order of the modes.
inline constexpr QelNumberID firstFileDialogTitle = 14;
inline constexpr QelMessageEntry fileDialogMessageTable[] = {
    defaultMessage,
    {"File New", firstFileDialogTitle + QEL_FILE_NEW},
    {"File Open", firstFileDialogTitle + QEL_FILE_OPEN},
    {"File Save", firstFileDialogTitle + QEL_FILE_SAVE},
    endOfMessages,
};
inline constexpr QelMessageSet fileDialogMessages{"QelFileDialog", fileDialogMessageTable};

/// What the parts of a file dialog ask of it. The first three carry a name as their text.
enum : QelEventType {
    FD_CHANGE_DRIVE = 11000,
    FD_CHANGE_FOLDER = 11001,
    FD_CHOOSE_FILE = 11002,
    FD_REFRESH_FILES = 11003,
    FD_CHANGE_FILTER = 11004,
    FD_OK = 11005,
};

/// Lets the user choose a file on the disk. Browsing changes the process's current directory, and leaves it changed.
///
///     QelFileDialog dialog(5, 5);
///     dialog.SetFilter("*.txt");
///     if (dialog.Run(QEL_FILE_OPEN) == S_DLG_OK)
///         Load(dialog.FullPath());
class QelFileDialog : public QelDialogWindow {
    QEL_CLASS(QelFileDialog, QelDialogWindow, ID_FILE_DIALOG)

    // In cells, whatever size is asked for
    static constexpr int dialogWidth = 66;
    static constexpr int dialogHeight = 10;

    // The names of the children
    static constexpr const QelIChar* fileFieldName = "FILE_FIELD";
    static constexpr const QelIChar* fileListName = "FILE_LIST";
    static constexpr const QelIChar* filterListName = "FILTER_LIST";
    static constexpr const QelIChar* folderFieldName = "FOLDER_FIELD";
    static constexpr const QelIChar* folderListName = "FOLDER_LIST";
    static constexpr const QelIChar* driveComboName = "DRIVE_COMBO";
    static constexpr const QelIChar* okButtonName = "OK_BUTTON";

    QelFileDialog(int left, int top, int width = dialogWidth, int height = dialogHeight);
    QelFileDialog(const QelFileDialog& other) = default;

    [[nodiscard]] QelFileDialog* Duplicate() const override { return new QelFileDialog(*this); }

    /// Answers as `Control` does. Anything but `S_DLG_OK` leaves the directory and the file name empty.
    QelEventType Run(QelFileDialogMode mode);
    /// Empty when there is no file name. A name that was typed with its whole path stays as it is.
    QelIString FullPath() const;

    const QelIChar* Directory() const { return directory.c_str(); }
    const QelIChar* FileName() const { return fileName.c_str(); }
    const QelIChar* Filter() const { return filter.c_str(); }
    const QelIChar* SetDirectory(const QelIChar* text) { return directory.assign(View(text)).c_str(); }
    const QelIChar* SetFileName(const QelIChar* text) { return fileName.assign(View(text)).c_str(); }
    /// The pattern of the names that are listed, in upper or lower case alike. "*.*" lists all of them.
    const QelIChar* SetFilter(const QelIChar* text) { return filter.assign(View(text)).c_str(); }

    QelEventType Event(const QelEvent& event) override;
    const OptionRule* RuleFor(const Option& option) const override;

    /// Queues an event for the file dialog that the object is a part of.
    static void Request(QelWindowObject& part, QelEventType type, const QelIChar* text = nullptr);

protected:
    LanguageHandle languageData{fileDialogMessages};
    QelIString directory;
    QelIString fileName;
    QelIString filter;
    /// The folder that is shown; empty when the current directory cannot be found.
    QelIString browseDirectory;
    int currentDrive = 0;

private:
    /// The number of the first drive's entry.
    static constexpr QelNumberID firstDriveNumber = 10100;

    template <class Class = QelWindowObject>
    Class& Child(const QelIChar* name) const
    {
        return *static_cast<Class*>(QelList::FindStringID(name));
    }

    // The contents
    void AddFileControls();
    void AddFolderControls();
    void AddButtons();
    void OfferFilter();
    void FillDrives();
    void FillFolders();
    void FillFiles();

    void ShowName(const QelIChar* name);
    void ShowCurrentDirectory();
    void ChangeDrive(const QelIChar* name);
    void ChangeFolder(const QelIChar* path);
    void ChangeFilter();
    void Accept();
};

} // namespace qel
