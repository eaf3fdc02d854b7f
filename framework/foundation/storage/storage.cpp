// A storage and the disk: opening, keeping changed objects, and saving.

#include "foundation/storage/storage.hpp"

#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/storage/data_file_format.hpp"
#include "foundation/storage/entry_names.hpp"
#include "foundation/storage/storage_file.hpp"
#include "foundation/storage/temporary_file.hpp"
#include "host/system/directories.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr const QelIChar* defaultExtension = QEL_ITEXT(".vdf");

std::unique_ptr<QelDirectoryElement> EmptyTree()
{
    return std::make_unique<QelDirectoryElement>(rootDirectory, ATTRIBUTE_DIRECTORY);
}

QelIString WithExtension(const QelIChar* name)
{
    return HasExtension(name) ? name : OsNameMadeOf(name, ChangeExtension(name, defaultExtension));
}

/// Empty for a name that has no bytes for the system, which no scratch file is made beside.
std::string DiskPathOf(const QelIChar* name)
{
    const std::optional<std::string> path = OsName(name);
    return path ? host::AbsolutePath(*path) : std::string();
}

bool HasLostWrite(const QelDirectoryElement& root)
{
    const QelDirectoryElement* entry = &root;
    while (entry && !entry->lostWrite)
        entry = entry->Following();
    return entry != nullptr;
}

/// Makes each backup one older, and the present file the latest. That file stays where it is throughout.
bool MakeBackup(const std::string& path, int backups)
{
    std::vector<std::string> names;
    for (int number = 1; number <= std::min(backups, QelStorage::maxBackups); ++number)
        names.push_back(path.substr(0, path.rfind('.')) + ".bk" + std::to_string(number));

    // A backup that was opened as the data file must not be shifted away under its own feet.
    const std::string present = host::FollowLinks(path);
    if (names.empty() || !host::NameIsTaken(present) || std::ranges::count(names, path) > 0)
        return true;

    if (host::NameIsTaken(names.back()) && !host::RemoveFile(names.back()))
        return false;
    for (std::size_t older = names.size() - 1; older > 0; --older) {
        if (host::NameIsTaken(names[older - 1]) && !host::RenameFile(names[older - 1], names[older]))
            return false;
    }
    return host::PreserveFile(present, names.front());
}

} // namespace

QelStorage::QelStorage()
    : mode(FILE_REPLACE), version(DataFileVersion()), root(EmptyTree()), currentDirectory(root.get())
{
    error = CreateScratch(DiskPathOf(defaultExtension));
}

QelStorage::QelStorage(const QelIChar* name, QelFileMode mode)
    : mode((mode & (FILE_CREATE | FILE_APPEND)) ? mode | FILE_READ_WRITE : mode), version(DataFileVersion()),
      root(EmptyTree()), currentDirectory(root.get())
{
    if (IsEmpty(name)) {
        error = ERROR_FILE_OPEN;
        return;
    }

    SetName(WithExtension(name));
    diskPath = DiskPathOf(Name());
    if (!(mode & FILE_CREATE))
        error = Load();
    if (error == ERROR_NONE && (Mode() & FILE_READ_WRITE))
        error = CreateScratch(diskPath);
    if (error != ERROR_NONE) {
        root = EmptyTree();
        dataFile.reset();
    }
    currentDirectory = root.get();
}

QelStorage::~QelStorage() = default;

void QelStorage::SetName(const QelIString& newName)
{
    name = newName;
    SetStringID(FileNamePart(name).c_str());
}

int QelStorage::Load()
{
    // The data file is only ever read, since a save puts a whole new one in its place: so a file that may be read but
    // not written opens, and only its save fails.
    dataFile = std::make_unique<QelDiskFile>(name, FILE_READ | FILE_BINARY);
    if (!dataFile->IsOpen()) {
        // A file that is there and will not open must not be taken for a missing one, which a save would replace.
        const bool startsEmpty = (mode & FILE_APPEND) && !host::NameIsTaken(host::FollowLinks(diskPath));
        return startsEmpty ? ERROR_NONE : ERROR_FILE_OPEN;
    }

    diskPath = DiskPathOf(dataFile->Name());
    DataFileContents contents = ReadDataFile(*dataFile);
    version = contents.version;
    if (!contents.root)
        return ERROR_FILE_FORMAT;
    root = std::move(contents.root);
    return ERROR_NONE;
}

int QelStorage::CreateScratch(const std::string& companion)
{
    scratch = TemporaryFile::Beside(companion);
    // Where nothing may be made beside a file that has been read, as on a disk that is mounted only to be read, its
    // changes wait among the system's temporary files; they can still be saved elsewhere.
    if (!scratch && dataFile && dataFile->IsOpen())
        scratch = TemporaryFile::AmongTemporaryFiles(companion);
    if (!scratch)
        return ERROR_FILE_OPEN;
    // Nothing but this storage reads it, so a program that is killed leaves nothing behind.
    scratch->DropName();
    return ERROR_NONE;
}

int QelStorage::Store(const QelStorageFile& file, QelDirectoryElement& entry)
{
    QelDiskFile& output = scratch->File();
    output.SetError(ERROR_NONE);
    output.Seek(0, SeekFrom::End);
    const Extent extent{&output, output.Tell(), static_cast<std::int32_t>(file.Bytes().size())};
    output.WriteBytes(file.Bytes().data(), extent.length);

    entry.lostWrite = output.Flush() != ERROR_NONE;
    if (entry.lostWrite)
        return Fail(output.Error());
    entry.extent = extent;
    return ERROR_NONE;
}

int QelStorage::Save(int backups)
{
    if (!Writable())
        return ERROR_READ_ONLY;
    return name ? SaveTo(diskPath, backups) : Fail(ERROR_FILE_OPEN);
}

int QelStorage::SaveAs(const QelIChar* newName, int backups)
{
    if (!Writable())
        return ERROR_READ_ONLY;
    if (IsEmpty(newName))
        return Fail(ERROR_FILE_OPEN);

    const QelIString fullName = WithExtension(newName);
    std::string destination = DiskPathOf(fullName.c_str());
    if (destination.empty())
        return Fail(ERROR_FILE_OPEN);
    if (const int failure = SaveTo(destination, backups))
        return failure;
    SetName(fullName);
    diskPath = std::move(destination);
    return ERROR_NONE;
}

int QelStorage::SaveTo(const std::string& destination, int backups)
{
    if (HasLostWrite(*root))
        return Fail(ERROR_FILE_WRITE);

    const std::unique_ptr<TemporaryFile> copy = TemporaryFile::Replacing(destination);
    if (!copy)
        return error = ERROR_FILE_OPEN;
    if (const int failure = WriteDataFile(copy->File(), *root, signature))
        return Fail(failure);
    if (copy->File().Sync() != ERROR_NONE)
        return Fail(ERROR_FILE_WRITE);

    // Opened while it still has its scratch name, so that nothing is left to fail once the old file is gone.
    auto saved = std::make_unique<QelDiskFile>(host::File::Open(copy->Path(), host::OpenMode::Read), FILE_READ);
    if (!saved->IsOpen())
        return error = ERROR_FILE_OPEN;
    if (!MakeBackup(destination, backups) || !copy->Replace())
        return Fail(ERROR_FILE_WRITE);

    RelocateExtents(*root, *saved);
    dataFile = std::move(saved);
    scratch->File().Empty();
    return error = ERROR_NONE;
}

int QelStorage::Fail(int code)
{
    error = code;
    return ERROR_FAILED;
}

} // namespace qel
