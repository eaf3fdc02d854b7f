// A storage as a file system: paths, directories, searches and objects.

#include "foundation/storage/storage.hpp"

#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/storage_file.hpp"

#include <algorithm>

namespace qel {
namespace {

// Where a search stands, kept in weak pointers so that entries may go away between two calls. The
// successor is noted beforehand because a removed entry can no longer tell what came after it.
struct StorageSearch : QelFindInfo::Search {
    explicit StorageSearch(QelDirectoryElement& entry)
        : directory(entry.Parent()), found(&entry), successor(entry.NextSibling())
    {}

    /// The first entry that the search has not looked at yet.
    QelDirectoryElement* Resume() const
    {
        // While the found entry is still in its directory, its present sibling is asked for, which
        // takes in what was added behind it. Once it is removed or moved elsewhere, the noted
        // successor serves, provided that it is still in the directory; otherwise the search ends.
        if (found && found->Parent() == directory)
            return found->NextSibling();
        return successor && successor->Parent() == directory ? static_cast<QelDirectoryElement*>(successor) : nullptr;
    }

    WeakPointer<QelDirectoryElement> directory;
    WeakPointer<QelDirectoryElement> found;
    WeakPointer<QelDirectoryElement> successor;
};

int Describe(QelFindInfo& info, QelDirectoryElement* entry)
{
    if (!entry) {
        info.ClearEntry();
        return ERROR_FAILED;
    }

    info.name = entry->Name();
    info.stringID = entry->StringID();
    info.numberID = entry->NumberID();
    info.length = entry->extent.length;
    info.attributes = entry->Flags();
    // Replaces the handle of the step before, so `FindNext` must have taken the next entry out of
    // the old search by now.
    info.handle = std::make_unique<StorageSearch>(*entry);
    return ERROR_NONE;
}

} // namespace

/// A path, taken as a directory and a last name to look for in it.
struct QelStorage::Location {
    QelDirectoryElement* directory; ///< null when it does not exist
    EntryQuery query;

    QelDirectoryElement* Find() const { return directory ? directory->FindChild(query) : nullptr; }

    /// Whether an entry with that many levels below it could be stored here, and read again.
    bool Admits(QelEntryTag tag, int height = 0) const
    {
        // The height counts the levels that a moved directory brings along. With a height of 2,
        // the directory's depth must be at least 3 below `maxDepth`; with 0, 1 below is enough.
        return directory && IsEntryName(query.name) && View(tag.stringID).size() <= QelFile::maxStringLength &&
               directory->Depth() + height < QelDirectoryElement::maxDepth;
    }

    QelDirectoryElement& Add(std::uint16_t flags, QelEntryTag tag) const
    {
        // Needs a directory that exists, so `Admits` has to be asked first.
        return directory->Add(std::make_unique<QelDirectoryElement>(query.name, flags, tag));
    }
};

EntryQuery QelStorage::Query(QelIStringView pattern, QelEntryTag tag) const
{
    // With literal names, `*` and `?` are ordinary characters of a name.
    return {QelIString(pattern), !literalNames && pattern.find_first_of(QEL_ITEXT("*?")) != pattern.npos, tag};
}

// Follows a path step by step and gives null as soon as a step finds nothing. For "~a~b" it starts
// at the root, takes "a", then "b", and stops at the empty rest. An empty path gives the current
// directory.
QelDirectoryElement* QelStorage::Walk(QelIStringView path) const
{
    QelDirectoryElement* entry = currentDirectory;
    if (path.starts_with(entrySeparator)) {
        entry = root.get();
        path.remove_prefix(1);
    }

    while (entry) {
        const QelIStringView step = path.substr(0, path.find(entrySeparator));
        // An empty step ends the walk, so a separator at the end does no harm; `Locate` relies on
        // that when it passes "~a~".
        if (step.empty())
            break;
        // The root has no parent, so a step above it ends in null.
        if (step == parentDirectory)
            entry = entry->Parent();
        else if (step != sameDirectory)
            entry = entry->FindChild(Query(step));
        // The last step has no separator after it, hence the limit to what is left.
        path.remove_prefix(std::min(step.size() + 1, path.size()));
    }
    return entry;
}

QelStorage::Location QelStorage::Locate(const QelIChar* path, QelEntryTag tag) const
{
    const QelIStringView whole = View(path);
    const std::size_t separator = whole.rfind(entrySeparator);
    // The separator stays with the directory part: "~a~b" splits into "~a~" and "b", and "~b" into
    // "~" and "b", so that the root is still recognised. A bare "b" leaves an empty part, which is
    // the current directory.
    const std::size_t nameStart = separator == whole.npos ? 0 : separator + 1;
    return {Walk(whole.substr(0, nameStart)), Query(whole.substr(nameStart), tag)};
}

bool QelStorage::Delete(QelDirectoryElement& entry)
{
    // `currentDirectory` is a plain pointer and would dangle if its directory, or one above it,
    // were destroyed.
    if (!Writable() || entry.Holds(currentDirectory))
        return false;
    entry.Detach().reset();
    return true;
}

int QelStorage::ChDir(const QelIChar* path, QelEntryTag tag)
{
    QelDirectoryElement* entry = Walk(View(path));
    if (!entry)
        return Fail(ERROR_NOT_FOUND);
    if (!entry->HasTag(tag))
        return Fail(ERROR_MISMATCH);
    // Set only after both checks, so a failure leaves the current directory where it was.
    currentDirectory = entry;
    return ERROR_NONE;
}

QelIString QelStorage::GetCWD()
{
    QelIString path;
    // Climbs from the current directory and puts each name in front: "~b", then "~a~b". The root
    // adds nothing, so an empty result stands for it.
    for (const QelDirectoryElement* entry = currentDirectory; entry->Parent(); entry = entry->Parent())
        path.insert(0, entrySeparator + entry->Name());
    return path.empty() ? rootDirectory : path;
}

int QelStorage::MkDir(const QelIChar* path, QelEntryTag tag)
{
    const Location location = Locate(path);
    // Directories on the way are not made: if one is missing, the location has no directory and is
    // not admitted.
    if (!Writable() || !location.Admits(tag) || location.Find())
        return ERROR_FAILED;
    location.Add(ATTRIBUTE_DIRECTORY, tag);
    return ERROR_NONE;
}

int QelStorage::RmDir(const QelIChar* path, bool recursive)
{
    QelDirectoryElement* entry = Walk(View(path));
    // `Delete` comes last because it acts at once; without `recursive`, an entry that has children
    // never gets that far.
    return StatusCode(entry && (recursive || !entry->FirstChild()) && Delete(*entry));
}

int QelStorage::Remove(const QelIChar* path)
{
    QelDirectoryElement* entry = Locate(path).Find();
    // Every refusal gives the same answer, also when the storage is read-only or the entry is a
    // directory.
    return entry && !entry->IsDirectory() && Delete(*entry) ? ERROR_NONE : ERROR_NOT_FOUND;
}

int QelStorage::Rename(const QelIChar* oldPath, const QelIChar* newPath, QelEntryTag tag)
{
    QelDirectoryElement* entry = Locate(oldPath).Find();
    const Location target = Locate(newPath);
    // A directory cannot move into itself or below itself, as from "a" to "a~b", which would cut
    // it off from the root.
    if (!Writable() || !entry || !target.Admits(tag, entry->Height()) || entry->Holds(target.directory))
        return ERROR_NOT_FOUND;

    const QelDirectoryElement* occupant = target.Find();
    // Finding the entry itself under the new name is no conflict; then only its tag changes.
    if (occupant && occupant != entry)
        return ERROR_NOT_FOUND;
    // Nothing is altered before this point, so a refused rename leaves the entry as it was.
    entry->SetTag(tag);
    if (!occupant)
        entry->MoveTo(*target.directory, target.query.name);
    return ERROR_NONE;
}

int QelStorage::FindFirst(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag)
{
    const Location location = Locate(pattern, tag);
    // Tells a missing directory from a search without a match, since both return `ERROR_FAILED`
    // and only the first sets `error`.
    if (!location.directory)
        error = ERROR_FILE_READ;
    QelDirectoryElement* entry = location.Find();
    info.handle.reset();
    return Describe(info, entry);
}

int QelStorage::FindNext(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag)
{
    const Location location = Locate(pattern, tag);
    const auto* search = dynamic_cast<StorageSearch*>(info.handle.get());
    // The pattern may differ from the one before, but it must lead to the directory in which the
    // search began.
    if (!search || !location.directory || location.directory != search->directory) {
        error = ERROR_FILE_READ;
        return Describe(info, nullptr);
    }

    QelDirectoryElement* next = search->Resume();
    return Describe(info, next ? next->FindFromHere(location.query) : nullptr);
}

const QelDirectoryElement* QelStorage::Lookup(const QelIChar* path) const
{
    return Walk(View(path));
}

int QelStorage::FindClose(QelFindInfo& info)
{
    info.handle.reset();
    return ERROR_NONE;
}

std::unique_ptr<QelFile> QelStorage::Open(const QelIChar* path, QelFileMode openMode, QelEntryTag tag)
{
    const Location location = Locate(path, tag);
    QelDirectoryElement* entry = location.Find();
    if (entry && entry->IsDirectory())
        return nullptr;

    std::unique_ptr<QelStorageFile> file;
    // An existing object is opened in place unless `FILE_CREATE` asks for a new one; `FILE_APPEND`
    // makes one only where none was found.
    if (entry && !(openMode & FILE_CREATE))
        file = std::make_unique<QelStorageFile>(openMode, entry);
    else if (openMode & (FILE_CREATE | FILE_APPEND))
        file = OpenNew(location, openMode, tag);

    if (file && file->Error() != ERROR_NONE)
        error = file->Error();
    return file;
}

std::unique_ptr<QelStorageFile> QelStorage::OpenNew(const Location& location, QelFileMode openMode, QelEntryTag tag)
{
    if (!location.Admits(tag))
        return nullptr;
    if (!Writable()) {
        // Returned as a file with an error instead of null, so that `Open` can pass the reason on
        // to the storage.
        auto refused = std::make_unique<QelStorageFile>(openMode);
        refused->SetError(ERROR_NOT_FOUND);
        return refused;
    }

    // What is replaced stays until the new object is closed whole.
    if (QelDirectoryElement* replaced = location.Find())
        return std::make_unique<QelStorageFile>(openMode, *replaced, location.query);
    // Under a free name the entry joins the tree at once, so it is there even if nothing is ever
    // written to it.
    return std::make_unique<QelStorageFile>(openMode, &location.Add(0, tag));
}

int QelStorage::Close(std::unique_ptr<QelFile> file)
{
    auto* object = dynamic_cast<QelStorageFile*>(file.get());
    if (!object || !object->Modified())
        return ERROR_NONE;

    QelDirectoryElement* entry = object->Entry();
    // After a failed write the bytes may be incomplete, so they are not stored and the entry keeps
    // its earlier extent.
    if (object->Error() != ERROR_NONE)
        return entry ? Fail(object->Error()) : ERROR_FAILED;
    if (object->IsReplacement())
        return CloseReplacement(*object);
    // The object was removed while it was open; its changes are dropped, and that is no failure.
    if (!entry)
        return ERROR_NONE;
    // Keeps out an object whose entry is not in this storage's tree.
    if (!root->Holds(entry))
        return Fail(ERROR_NOT_FOUND);
    if (!Writable())
        return Fail(ERROR_READ_ONLY);
    return Store(*object, *entry);
}

/// The new object takes the name from the one that it was opened over, or where that has been renamed since, takes
/// the free name; it comes last in the directory, as one that is made anew. What bears the name otherwise stays, and
/// so does everything when the bytes cannot be kept.
int QelStorage::CloseReplacement(QelStorageFile& object)
{
    QelDirectoryElement* directory = object.ReplacementDirectory();
    const bool placed = directory && root->Holds(directory);
    QelDirectoryElement* holder = placed ? object.NameHolder() : nullptr;
    // Removed while it was open, it stays removed, unless another has taken its name since.
    if (!object.Entry())
        return holder ? Fail(ERROR_NOT_FOUND) : ERROR_NONE;
    // `Delete` would refuse a holder with the current directory in it, and two entries would then
    // bear the name.
    if (!placed || (holder && (holder != object.Entry() || holder->Holds(currentDirectory))))
        return Fail(ERROR_NOT_FOUND);

    // Taken only now, because `NameHolder` needs the replacement. Its bytes are stored before the
    // old object goes, so a failure discards the new object alone.
    std::unique_ptr<QelDirectoryElement> replacement = object.TakeReplacement();
    if (const int failure = Store(object, *replacement))
        return failure;
    // Without a holder, the old object has been renamed or moved, and it stays.
    if (holder)
        Delete(*holder);
    directory->Add(std::move(replacement));
    return ERROR_NONE;
}

} // namespace qel
