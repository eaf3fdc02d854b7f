#include "designer/shell/browser/browser.hpp"

#include "designer/protocol/names/shell.hpp"
#include "designer/shell/browser/loading.hpp"
#include "designer/shell/control/deletion.hpp"
#include "designer/shell/editors/help_data.hpp"
#include "dialogs/message_window.hpp"
#include "foundation/i18n/language_data.hpp"
#include "foundation/storage/entry_names.hpp"
#include "platform/devices/beep.hpp"
#include "platform/display/display.hpp"
#include "platform/events/input_codes.hpp"

#include <algorithm>
#include <vector>

namespace qel::designer {
namespace {

constexpr QelEventMapEntry eventMap[] = {OnKey(L_DELETE, KEY_DELETE), OnKey(L_DELETE, KEY_PAD_DELETE)};

/// Entries whose names begin like these are not shown: frames, the settings, objects' own fields and unnamed data.
constexpr QelIStringView hiddenPrefixes[] = {
    FramePartName(QEL_NUMID_BORDER),
    FramePartName(QEL_NUMID_TITLE),
    FramePartName(QEL_NUMID_MAXIMIZE),
    FramePartName(QEL_NUMID_MINIMIZE),
    FramePartName(QEL_NUMID_SYSTEM),
    FramePartName(QEL_NUMID_MIN_ICON),
    FramePartName(QEL_NUMID_HORIZONTAL_SCROLL),
    FramePartName(QEL_NUMID_VERTICAL_SCROLL),
    FramePartName(QEL_NUMID_CORNER_SCROLL),
    names::applicationDirectory,
    objectStream,
    QelData::className,
};

bool IsListed(const QelIString& name)
{
    return IsEntryName(name) &&
           std::ranges::none_of(hiddenPrefixes, [&](QelIStringView prefix) { return name.starts_with(prefix); });
}

bool ListsDerivedNames(const StoragePath& directory)
{
    return directory == StoragePath{QelDesignerPersistence::derivedDirectory};
}

/// Language data of the older form has no class, and one language without a name: that becomes the present one.
void UpgradeLanguageData(QelDesignerStorage& storage)
{
    const StoragePath folder{QelLanguageData::className};
    const QelIChar* language = QelLanguageManager::CurrentLanguage();
    const QelIString stream = Sprintf("%s.%s", objectStream, language ? language : QelLanguageManager::defaultLanguage);
    for (const StoredEntry& entry : storage.Entries(folder)) {
        if (!IsEmpty(entry.className) || !IsEntryName(entry.name))
            continue;
        const StoragePath path = folder / entry.name;
        storage.MoveEntry(path, path, {QelLanguageData::className, QelLanguageData::classID});
        storage.MoveEntry(path / objectStream, path / stream);
    }
}

} // namespace

QelBrowser::QelBrowser()
    : ResourceWindow(names::browserWindow), treeList(ChildOf<QelTreeList>(*this, names::browserTree))
{
    // By default it has the upper half of the screen's left third.
    if (!RestorePosition())
        SetRegion({0, 0, display->width / 3, display->height / 2, QEL_PIXEL});
}

// --- Filling the tree

void QelBrowser::SetPersistence(QelDesignerPersistence* file)
{
    persistence = file;
    if (persistence)
        UpgradeLanguageData(persistence->Storage());

    treeList.SetAutomaticUpdate(false);
    treeList.Destroy();
    Refill(nullptr);
    ShowEmptiness();
    treeList.SetAutomaticUpdate(true);
}

void QelBrowser::Refill(QelBrowseItem* item)
{
    if (!persistence)
        return;
    const StoragePath directory = item ? item->Path() : StoragePath();
    std::vector<StoredEntry> entries = persistence->Storage().Entries(directory, IsListed);
    std::erase_if(entries, [](const StoredEntry& entry) { return !IsListed(entry.name); });

    // A sorted list searches for each new item's place from its end. Made in the order of their names, the items each
    // go straight to the end while they are still in the processor's caches, and a folder of thousands opens at once.
    QelWindow& owner = Owner(item);
    if (const QelWindow::TextCompare order = QelWindow::TextOrder(owner.CompareFunction())) {
        std::ranges::stable_sort(entries, [order](const StoredEntry& a, const StoredEntry& b) {
            return order(a.name.c_str(), b.name.c_str()) < 0;
        });
    }
    // A class's folder has its box like the others, even when nothing is left in it.
    for (const StoredEntry& entry : entries) {
        owner.Add(new QelBrowseItem(*this, entry.name.c_str(), ClassOfEntry(directory, entry), entry.isDirectory,
                                    entry.holdsMatch || directory.IsRoot()));
    }
}

bool QelBrowser::HoldsListedEntries(const StoragePath& directory) const
{
    return persistence->Storage().HoldsEntry(directory, IsListed);
}

OwnedText QelBrowser::ClassOfEntry(const StoragePath& directory, const StoredEntry& entry) const
{
    if (!entry.isDirectory && ListsDerivedNames(directory))
        return persistence->Storage().ReadText(directory / entry.name);
    return entry.classID == ID_HELP_DATA ? OwnedText(DesignerHelpData::className) : entry.className;
}

void QelBrowser::ShowEmptiness()
{
    if (!treeList.FirstItem()) {
        emptyItem = new QelBrowseItem(*this, "Empty", nullptr, false);
        treeList.Add(emptyItem);
    }
}

QelWindow& QelBrowser::Owner(QelBrowseItem* item) const
{
    return item ? static_cast<QelWindow&>(*item) : treeList;
}

QelBrowseItem* QelBrowser::ItemIn(QelBrowseItem* owner, const QelIString& name) const
{
    auto* item = static_cast<QelBrowseItem*>(Owner(owner).FindStringID(name.c_str()));
    return item == emptyItem ? nullptr : item;
}

QelBrowseItem* QelBrowser::FindItem(const StoragePath& path) const
{
    QelBrowseItem* item = nullptr;
    for (const QelIString& name : path.Names()) {
        item = ItemIn(item, name);
        if (!item)
            break;
    }
    return item;
}

// --- Following the file

void QelBrowser::AddPath(const StoragePath& path, const QelIChar* className, bool expandable)
{
    if (path.IsRoot() || FindItem(path))
        return;

    // What is collapsed lists its entries when it is expanded.
    QelBrowseItem* owner = FindItem(path.Directory());
    if (owner && IsListed(path.Name())) {
        owner->ExpectEntries();
        if (owner->Expanded())
            owner->Add(
                new QelBrowseItem(*this, path.Name(), className, expandable, persistence && HoldsListedEntries(path)));
    }

    const QelIString& folder = path.Names().front();
    if (!ItemIn(nullptr, folder) && IsListed(folder)) {
        if (emptyItem)
            treeList.Destroy();
        treeList.Add(new QelBrowseItem(*this, folder.c_str(), nullptr, true));
    }
}

void QelBrowser::RemovePath(const StoragePath& path)
{
    if (QelBrowseItem* item = FindItem(path)) {
        Owner(item->Above()).Subtract(item);
        DeleteElement(item);
        ShowEmptiness();
    }
}

void QelBrowser::RenamePath(const StoragePath& path, const QelIChar* name, const QelIChar* className)
{
    if (QelBrowseItem* item = FindItem(path)) {
        item->SetName(name);
        item->SetClassName(className);
    }
}

void QelBrowser::RefreshPath(const StoragePath& path)
{
    if (QelBrowseItem* item = FindItem(path); item && item->Expanded()) {
        item->SetExpanded(false);
        item->SetExpanded(true);
    }
}

void QelBrowser::SelectPath(const StoragePath& path)
{
    QelBrowseItem* item = nullptr;
    for (const QelIString& name : path.Names()) {
        if (item)
            item->SetExpanded(true);
        item = ItemIn(item, name);
        if (!item)
            return;
    }
    if (item) {
        treeList.SetCurrent(item);
        item->SetSelected(true);
        treeList.Send(S_VSCROLL_CHECK);
    }
}

// --- Deleting

QelEventType QelBrowser::Event(const QelEvent& event)
{
    if (LookupEvent(eventMap, event, event.type) != L_DELETE)
        return ResourceWindow::Event(event);
    DeleteCurrentItem();
    return L_DELETE;
}

void QelBrowser::DeleteCurrentItem()
{
    const auto* item = static_cast<QelBrowseItem*>(treeList.Current());
    if (!item || item == emptyItem || !persistence || IsPartOfOwner(*item))
        return;

    const StoragePath path = item->Path();
    if (ListsDerivedNames(path.Directory())) {
        DeleteDerivedName(path);
        return;
    }
    DeleteObject(path, true);
    if (ListsDerivedNames(path))
        persistence->LoadDerivedClasses();
}

void QelBrowser::DeleteDerivedName(const StoragePath& path)
{
    Beep();
    QelMessageWindow warning("Warning", QEL_EXCLAMATION_ICON, QEL_BUTTON_OK | QEL_BUTTON_CANCEL, QEL_BUTTON_OK,
                             "About to delete this derived class name.\r\n"
                             "Doing so will cause any existing objects of this\r\n"
                             "type to be unaccessible in the file.");
    if (warning.Control() == S_DLG_OK) {
        DeleteObject(path, false);
        persistence->LoadDerivedClasses();
    }
}

} // namespace qel::designer
