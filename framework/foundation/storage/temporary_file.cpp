#include "foundation/storage/temporary_file.hpp"

#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "host/system/directories.hpp"

#include <cerrno>
#include <optional>

namespace qel {
namespace {

/// Where the scratch file of that number would lie beside `sibling`; none when its name has no bytes here.
std::optional<std::string> ScratchPath(const std::string& sibling, int number)
{
    const std::optional<std::string> name = OsName(TempFileName(number).c_str());
    return name ? std::optional(host::SiblingPath(sibling, *name)) : std::nullopt;
}

/// Each copy takes the first scratch name that is free, so those that saves cut short left lie among the names taken
/// from the first on; the first free name ends them, whatever else the directory holds. Those that a running
/// program writes are claimed, and stay.
void RemoveAbandonedBeside(const std::string& companion)
{
    for (int number = 0;; ++number) {
        const std::optional<std::string> path = ScratchPath(companion, number);
        if (!path || !host::NameIsTaken(*path))
            return;
        host::RemoveUnclaimed(*path);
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
        std::optional<std::string> path = ScratchPath(sibling, number);
        if (!path)
            return nullptr;
        std::unique_ptr<host::File> handle = host::File::Open(*path, host::OpenMode::CreateNew);
        if (!handle && errno == EEXIST)
            continue;
        if (!handle)
            return nullptr;
        // Another program that clears away what was left behind took it before the claim; the name is no longer
        // this file's to remove.
        if (!handle->Claim(*path))
            continue;

        const bool permitted = handle->TakePermissionsOf(companion);
        std::unique_ptr<TemporaryFile> made(new TemporaryFile(std::move(*path), std::move(handle)));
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
