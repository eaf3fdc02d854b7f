// The file dialog's controls, and the entries of its lists.

#include "containers/lists/combo_box.hpp"
#include "controls/prompt/prompt.hpp"
#include "controls/string/string.hpp"
#include "dialogs/directory_item.hpp"
#include "dialogs/file_dialog.hpp"
#include "foundation/files/disk_file_system.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/collation.hpp"
#include "foundation/text/text.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr const QelIChar* allFiles = "*.*";

// The layout, in cells
struct Column {
    int left;
    int width;
};
constexpr Column fileColumn{1, 20};
constexpr Column folderColumn{23, 25};
constexpr Column buttonColumn{50, 15};
constexpr int captionLine = 0;
constexpr int fieldLine = 1;
constexpr int listLine = 2;
constexpr int listHeight = 5;
constexpr int comboCaptionLine = listLine + listHeight;
constexpr int comboLine = comboCaptionLine + 1;
constexpr int cancelLine = 3;

void AddCaption(QelWindow& dialog, Column column, int line, const QelIChar* text, int hotKeyIndex)
{
    auto* caption = new QelPrompt(column.left, line, column.width, text);
    caption->SetHotKey(text[hotKeyIndex], hotKeyIndex);
    dialog.Add(caption);
}

template <class List>
List* AddList(QelWindow& dialog, Column column, int line, const QelIChar* name)
{
    auto* list = new List(column.left, line, column.width, listHeight);
    list->SetStringID(name);
    list->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    dialog.Add(list);
    return list;
}

QelButton* AddButton(QelWindow& dialog, int line, const QelIChar* text, QelEventType message)
{
    auto* button = new QelButton(buttonColumn.left, line, buttonColumn.width, 1, text);
    button->SetAllowDefault(true);
    button->SetHotKey(text[0], 0);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(message);
    dialog.Add(button);
    return button;
}

QelEventType NameConfirmed(QelWindowObject* field, QelEvent&, QelEventType code)
{
    auto* dialog = ClassCast<QelFileDialog>(field->Parent());
    if (dialog && (code == L_SELECT || code == N_NON_CURRENT) && field->Changed()) {
        dialog->SetFilter(field->Text());
        QelFileDialog::Request(*field, FD_REFRESH_FILES);
        field->SetChanged(false);
    }
    return 0;
}

QelEventType FilterChosen(QelWindowObject* entry, QelEvent&, QelEventType code)
{
    if (code == L_SELECT)
        QelFileDialog::Request(*entry, FD_CHANGE_FILTER);
    return 0;
}

QelString* NewFilterEntry(const QelIChar* pattern)
{
    auto* entry = new QelString(0, 0, fileColumn.width, pattern);
    entry->SetUserFunction(FilterChosen);
    return entry;
}

enum class Listing : bool { Files, Folders };

/// The names in the current directory, in the order of a sorted list.
std::vector<QelIString> ListNames(Listing wanted)
{
    std::vector<QelIString> names;
    QelDiskFileSystem disk;
    QelFindInfo entry;
    while (disk.FindNext(entry, allFiles) == ERROR_NONE) {
        if (entry.IsDirectory() == (wanted == Listing::Folders))
            names.push_back(entry.name);
    }
    std::ranges::stable_sort(names, [](const auto& a, const auto& b) { return StrColl(a.c_str(), b.c_str()) < 0; });
    return names;
}

bool PassesFilter(QelIString name, QelIString pattern)
{
    return pattern == allFiles || WildcardCompare(StringToLower(name).c_str(), StringToLower(pattern).c_str()) == 0;
}

/// The folders on the way to an absolute path, beginning with the root.
std::vector<QelIString> FoldersOnPath(QelIString path)
{
    std::vector<QelIString> folders;
    for (QelIString name; !(name = FileNamePart(path.c_str())).empty(); path = DirectoryPart(path.c_str()))
        folders.push_back(name);
    folders.emplace_back("/");
    std::ranges::reverse(folders);
    return folders;
}

/// Empties a list, and keeps it from being laid out and drawn until it has been filled again.
class Refill {
public:
    explicit Refill(QelWindow& list) : list(list)
    {
        list.SetAutomaticUpdate(false);
        list.Destroy();
    }
    Refill(const Refill&) = delete;
    Refill& operator=(const Refill&) = delete;
    ~Refill() { list.SetAutomaticUpdate(true); }

private:
    QelWindow& list;
};

} // namespace

void QelFileDialog::AddFileControls()
{
    AddCaption(*this, fileColumn, captionLine, "File name:", /*hotKeyIndex=*/5);
    auto* field = new QelString(fileColumn.left, fieldLine, fileColumn.width, "");
    field->SetStringID(fileFieldName);
    field->SetUserFunction(NameConfirmed);
    Add(field);
    AddList<QelVtList>(*this, fileColumn, listLine, fileListName)->SetAutoSort(true);

    AddCaption(*this, fileColumn, comboCaptionLine, "List files of type:", /*hotKeyIndex=*/14);
    AddList<QelComboBox>(*this, fileColumn, comboLine, filterListName)->Add(NewFilterEntry(allFiles));
}

void QelFileDialog::AddFolderControls()
{
    AddCaption(*this, folderColumn, captionLine, "Folders:", /*hotKeyIndex=*/0);
    AddList<QelVtList>(*this, folderColumn, listLine, folderListName)->SetOSDraw(false);
    auto* path = new QelPrompt(folderColumn.left, fieldLine, folderColumn.width);
    path->SetStringID(folderFieldName);
    path->SetAutoSize(false);
    Add(path);

    AddCaption(*this, folderColumn, comboCaptionLine, "Drives:", /*hotKeyIndex=*/3);
    AddList<QelComboBox>(*this, folderColumn, comboLine, driveComboName)->SetOSDraw(false);
}

void QelFileDialog::AddButtons()
{
    QelButton* ok = AddButton(*this, fieldLine, "OK", FD_OK);
    ok->SetStringID(okButtonName);
    SetDefaultButton(ok);
    AddButton(*this, cancelLine, "Cancel", S_DLG_CANCEL);
}

void QelFileDialog::OfferFilter()
{
    auto& filters = Child<QelComboBox>(filterListName);
    for (QelWindowObject* entry : filters.Items()) {
        if (View(entry->Text()) == filter)
            return;
    }
    if (!filter.empty())
        filters.Add(NewFilterEntry(filter.c_str()), filters.Items().First())->SetSelected(true);
}

void QelFileDialog::FillDrives()
{
    auto& combo = Child<QelComboBox>(driveComboName);
    const Refill refill(combo);
    std::vector<QelIString> drives;
    QelDiskFileSystem::DriveList(&drives);
    for (int drive = 0; drive < std::ssize(drives); ++drive) {
        QelWindowObject* entry = combo.Add(new QelDirectoryItem(drives[drive].c_str(), QelDirectoryItem::hardDrive));
        entry->SetNumberID(static_cast<QelNumberID>(firstDriveNumber + drive));
        entry->SetSelected(drive == currentDrive);
    }
}

void QelFileDialog::FillFolders()
{
    auto& list = Child<QelVtList>(folderListName);
    const Refill refill(list);
    const std::vector<QelIString> path = FoldersOnPath(browseDirectory);
    int level = 0;
    for (const QelIString& name : path) {
        // When the current directory is gone, the root remains as a way out.
        const bool isCurrent = &name == &path.back() && !browseDirectory.empty();
        const QelIChar* kind = isCurrent ? QelDirectoryItem::currentDirectory : QelDirectoryItem::parentDirectory;
        list.Add(new QelDirectoryItem(name.c_str(), kind, level++));
    }
    list.Last()->SetSelected(true);

    for (const QelIString& name : ListNames(Listing::Folders))
        list.Add(new QelDirectoryItem(name.c_str(), QelDirectoryItem::childDirectory, level));
}

void QelFileDialog::FillFiles()
{
    auto& list = Child<QelVtList>(fileListName);
    const Refill refill(list);
    for (const QelIString& name : ListNames(Listing::Files)) {
        if (PassesFilter(name, filter))
            list.Add(new QelDirectoryItem(name.c_str(), QelDirectoryItem::file));
    }
    list.SetCurrent(list.First());
    list.Send(S_VSCROLL_CHECK);
}

} // namespace qel
