#include "foundation/storage/temporary_file.hpp"

#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "host/system/directories.hpp"

#include <cerrno>

namespace qel {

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

        const bool permitted = handle->TakePermissionsOf(companion);
        std::unique_ptr<TemporaryFile> made(new TemporaryFile(std::move(path), std::move(handle)));
        return permitted ? std::move(made) : nullptr;
    }
}

TemporaryFile::TemporaryFile(std::string path, std::unique_ptr<host::File> handle)
    : path(std::move(path)), file(std::move(handle), FILE_REPLACE | FILE_BINARY)
{}

TemporaryFile::~TemporaryFile()
{
    file.Close();
    if (!path.empty())
        host::RemoveFile(path);
}

bool TemporaryFile::Replace(const std::string& target)
{
    if (!host::RenameFile(path, target))
        return false;

    // The new file is in place now, whether or not its name can be hurried onto the disk.
    path.clear();
    host::SyncDirectory(host::ParentDirectory(target));
    return true;
}

void TemporaryFile::DropName()
{
    if (!path.empty() && host::RemoveFile(path))
        path.clear();
}

} // namespace qel
