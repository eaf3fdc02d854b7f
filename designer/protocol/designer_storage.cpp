/*
 * Carries out the designer's operations on a data file by turning whole paths into the texts that
 * the base class takes. A path is checked for validity first, and `LiteralNames` is held while its
 * text is in use. Listings are copies made from the linked directory elements, so they outlast
 * changes to the storage. `KeptPlace` relies on that: it lists a directory before a change and
 * restores the order afterwards.
 */
#include "designer/protocol/designer_storage.hpp"

#include "foundation/storage/directory_element.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

// The string ID of an entry serves as its class name and the number ID as its class ID.
// `holdsMatch` stays false, since no test is run here.
StoredEntry EntryOf(const QelFindInfo& info)
{
    return {info.name, info.stringID, info.numberID, info.IsDirectory()};
}

// Looks at the direct entries only, not at what lies deeper.
bool HoldsMatch(const QelDirectoryElement& directory, const NameTest& test)
{
    // An object's own parts are stored before the objects that it holds, which are what a test most often looks for.
    for (const QelDirectoryElement* entry = directory.LastChild(); entry; entry = entry->PreviousSibling()) {
        if (test(entry->Name()))
            return true;
    }
    return false;
}

// The root is a valid path but no entry, so it cannot be removed, moved or opened as one.
bool NamesAnEntry(const StoragePath& path)
{
    return !path.IsRoot() && path.Valid();
}

} // namespace

QelDesignerStorage::KeptPlace::KeptPlace(QelDesignerStorage& storage, const StoragePath& path)
    : storage(storage), directory(path.Directory()), followers(storage.Entries(directory))
{
    const auto entry = std::ranges::find(followers, View(path.Name()), &StoredEntry::name);
    // Of a, b, c, d with the path at b, this leaves c and d. When the entry does not exist yet
    // nothing is left, as a new one belongs at the end anyway.
    followers.erase(followers.begin(), entry == followers.end() ? entry : entry + 1);
}

QelDesignerStorage::KeptPlace::~KeptPlace()
{
    const auto literal = storage.LiteralNames();
    const QelIString aside = (directory / "*").Text(); // no object may have this name
    // Renaming a follower away and back sends it to the end. If b was made anew in a, b, c, d, the
    // order is a, c, d, b; moving c gives a, d, b, c, and moving d gives a, b, c, d. A follower
    // that cannot be renamed is passed over.
    for (const StoredEntry& follower : followers) {
        const QelIString path = (directory / follower.name).Text();
        if (storage.Rename(path.c_str(), aside.c_str()) == 0)
            storage.Rename(aside.c_str(), path.c_str());
    }
}

bool QelDesignerStorage::Enter(const StoragePath& directory)
{
    const auto literal = LiteralNames();
    return directory.Valid() && ChDir(directory.Text().c_str()) == 0;
}

bool QelDesignerStorage::MakePath(const StoragePath& directory, QelEntryTag tag)
{
    if (directory.IsRoot() || Exists(directory))
        return true;
    const auto literal = LiteralNames();
    // The parent is made first, and the recursion ends at the root or at a directory that exists.
    // For a/b/c with only a present, it makes a/b and then a/b/c.
    return directory.Valid() && MakePath(directory.Directory()) && MkDir(directory.Text().c_str(), tag) == 0;
}

void QelDesignerStorage::ClearDirectory(const StoragePath& directory)
{
    // The loop runs over a copy, so removing entries does not disturb it.
    for (const StoredEntry& entry : Entries(directory)) {
        if (entry.isDirectory)
            RemoveEntry(directory / entry.name);
    }
}

std::optional<StoredEntry> QelDesignerStorage::Entry(const StoragePath& path)
{
    const auto literal = LiteralNames();
    QelFindInfo info;
    if (!NamesAnEntry(path) || FindFirst(info, path.Text().c_str()) != 0)
        return std::nullopt;
    return EntryOf(info);
}

const QelDirectoryElement* QelDesignerStorage::DirectoryAt(const StoragePath& directory)
{
    const auto literal = LiteralNames();
    return directory.Valid() ? Lookup(directory.Text().c_str()) : nullptr;
}

std::vector<StoredEntry> QelDesignerStorage::Entries(const StoragePath& directory, const NameTest& inside)
{
    std::vector<StoredEntry> entries;
    const QelDirectoryElement* folder = DirectoryAt(directory);
    for (const QelDirectoryElement* entry = folder ? folder->FirstChild() : nullptr; entry;
         entry = entry->NextSibling()) {
        // An empty `std::function` throws when called, so `inside` is checked before it is used.
        entries.push_back({entry->Name(), entry->StringID(), entry->NumberID(), entry->IsDirectory(),
                           inside && HoldsMatch(*entry, inside)});
    }
    return entries;
}

bool QelDesignerStorage::HoldsEntry(const StoragePath& directory, const NameTest& test)
{
    const QelDirectoryElement* folder = DirectoryAt(directory);
    return folder && HoldsMatch(*folder, test);
}

bool QelDesignerStorage::RemoveEntry(const StoragePath& path)
{
    if (!NamesAnEntry(path))
        return false;
    // The current directory has to be left before it is removed: taking away a/b while a/b/c is
    // current goes to the root first.
    if (IsPathWithin(path, StoragePath::Parse(GetCWD())))
        Enter({});
    const auto literal = LiteralNames();
    return RmDir(path.Text().c_str(), true) == 0;
}

bool QelDesignerStorage::MoveEntry(const StoragePath& from, const StoragePath& to, QelEntryTag tag)
{
    // The followers are noted under the old name, before the rename. When b becomes x in a, b, c,
    // the order is a, c, x until the destructor moves c behind it.
    const KeptPlace place(*this, from);
    const auto literal = LiteralNames();
    return NamesAnEntry(from) && NamesAnEntry(to) && Rename(from.Text().c_str(), to.Text().c_str(), tag) == 0;
}

std::unique_ptr<QelFile> QelDesignerStorage::OpenEntry(const StoragePath& path, QelFileMode openMode, QelEntryTag tag)
{
    const bool creates = (openMode & (FILE_CREATE | FILE_APPEND)) != 0;
    // Only a mode that creates makes directories; reading a missing path leaves the file as it
    // was.
    if (!NamesAnEntry(path) || (creates && !MakePath(path.Directory())))
        return nullptr;
    const auto literal = LiteralNames();
    return Open(path.Text().c_str(), openMode, tag);
}

bool QelDesignerStorage::CloseEntry(std::unique_ptr<QelFile> file)
{
    // The error is read before `Close` takes the file. `Close` stands first in the next line, so
    // that it is called even when the file is not sound.
    const bool sound = file && file->Error() == ERROR_NONE;
    return Close(std::move(file)) == 0 && sound;
}

OwnedText QelDesignerStorage::ReadText(const StoragePath& path)
{
    std::unique_ptr<QelFile> file = OpenEntry(path, FILE_READ);
    OwnedText text = file ? file->NextString() : OwnedText();
    CloseEntry(std::move(file));
    return text;
}

bool QelDesignerStorage::WriteText(const StoragePath& path, const QelIChar* text)
{
    std::unique_ptr<QelFile> file = OpenEntry(path, FILE_REPLACE);
    if (file)
        file->WriteString(text);
    return CloseEntry(std::move(file));
}

} // namespace qel::designer
