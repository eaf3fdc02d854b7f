#include "foundation/storage/temporary_file.hpp"

#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "host/system/directories.hpp"

#include <cerrno>

namespace qel {
namespace {

/// Those that a running program writes are claimed, and stay.
void RemoveAbandonedBeside(const std::string& companion)
{
    const std::string directory = host::ParentDirectory(companion);
    for (const host::DirectoryEntry& entry : host::ListDirectory(directory.empty() ? "." : directory)) {
        const std::string path = host::SiblingPath(companion, entry.name);
        if (!entry.directory && IsTempFileName(InternalEntryName(path)))
            host::RemoveUnclaimed(path);
    }
}

} // namespace

std::unique_ptr<TemporaryFile> TemporaryFile::Beside(const std::string& companion)
{
    return Among(companion, companion);
}

std::unique_ptr<TemporaryFile> TemporaryFile::AmongTemporaryFiles(const std::string& companion)
{
    // A name in the directory, which takes the place of its last one.
    return Among(host::TemporaryDirectory() + '/', companion);
}

std::unique_ptr<TemporaryFile> TemporaryFile::Among(const std::string& sibling, const std::string& companion)
{
    if (companion.empty())
        return nullptr;

    for (int number = 0;; ++number) {
        const std::optional<std::string> name = OsName(TempFileName(number).c_str());
        if (!name)
            return nullptr;
        std::string path = host::SiblingPath(sibling, *name);
        std::unique_ptr<host::File> handle = host::File::Open(path, host::OpenMode::CreateNew);
        if (!handle && errno == EEXIST)
            continue;
        if (!handle)
            return nullptr;
        // Another program that clears away what was left behind took it before the claim; the name is no longer
        // this file's to remove.
        if (!handle->Claim(path))
            continue;

        const bool permitted = handle->TakePermissionsOf(companion);
        std::unique_ptr<TemporaryFile> made(new TemporaryFile(std::move(path), std::move(handle)));
        return permitted ? std::move(made) : nullptr;
    }
}

std::unique_ptr<TemporaryFile> TemporaryFile::Replacing(const std::string& destination)
{
    std::string target = host::FollowLinks(destination);
    if (target.empty() || !host::MayReplace(target))
        return nullptr;
    RemoveAbandonedBeside(target);
    std::unique_ptr<TemporaryFile> copy = Beside(target);
    if (copy)
        copy->target = std::move(target);
    return copy;
}

TemporaryFile::TemporaryFile(std::string path, std::unique_ptr<host::File> handle)
    : path(std::move(path)), file(std::move(handle), FILE_REPLACE | FILE_BINARY)
{}

TemporaryFile::~TemporaryFile()
{
    // Removed while it is still claimed, so that the name cannot have passed to another program's file.
    if (!path.empty())
        host::RemoveFile(path);
    file.Close();
}

bool TemporaryFile::Replace()
{
    if (target.empty() || !host::RenameFile(path, target))
        return false;

    // The new file is in place now, whether or not its name can be hurried onto the disk.
    path.clear();
    host::SyncDirectory(host::ParentDirectory(target));
    return true;
}

bool TemporaryFile::Commit()
{
    return file.Sync() == ERROR_NONE && Replace();
}

void TemporaryFile::DropName()
{
    if (!path.empty() && host::RemoveFile(path))
        path.clear();
}

} // namespace qel
