/*
 * Looks up, lists, makes and removes names in the file system, through system calls and
 * `std::filesystem`, which is asked for error codes. Functions that change a directory first ask
 * `DirectoryFence`, and several then ask `IoFault`; both set `errno` and stop the call before it
 * reaches the system. Questions such as `MayCreate` change nothing, so an answer may be out of
 * date by the time a caller acts on it.
 */
#include "host/system/directories.hpp"

#include "host/system/directory_fence.hpp"
#include "host/system/file.hpp"
#include "host/system/io_fault.hpp"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <unistd.h>

namespace qel::host {
namespace {

namespace fs = std::filesystem;

constexpr mode_t newDirectoryPermissions = 0777;
constexpr int maxLinks = 40;

// Follows a link with `stat`, so a link that leads nowhere is left out, as are devices, pipes and
// sockets.
std::optional<DirectoryEntry> Describe(const fs::path& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0 || !(S_ISDIR(status.st_mode) || S_ISREG(status.st_mode)))
        return std::nullopt;

    const bool directory = S_ISDIR(status.st_mode);
    // Read-only means that the owner's write bit is off or that this user may not write. The first
    // test matters for a privileged user, to whom `access` grants writing whatever the bits say.
    return DirectoryEntry{.name = path.filename(),
                          .length = directory ? 0 : status.st_size,
                          .directory = directory,
                          .readOnly = (status.st_mode & S_IWUSR) == 0 || access(path.c_str(), W_OK) != 0};
}

} // namespace

std::vector<DirectoryEntry> ListDirectory(const std::string& path)
{
    std::vector<DirectoryEntry> entries;
    std::error_code error;
    // A directory that cannot be opened gives no entries, and an error on the way ends the list
    // with what was found so far.
    for (fs::directory_iterator each(path, error); !error && each != fs::directory_iterator(); each.increment(error)) {
        if (std::optional<DirectoryEntry> entry = Describe(each->path()))
            entries.push_back(std::move(*entry));
    }
    // Sorts by byte value: "B" comes before "a".
    std::ranges::sort(entries, {}, &DirectoryEntry::name);
    return entries;
}

bool NameIsTaken(const std::string& path)
{
    struct stat status {};
    return lstat(path.c_str(), &status) == 0;
}

bool MayReplace(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT;
    return S_ISREG(status.st_mode) && access(path.c_str(), W_OK) == 0;
}

bool MayCreate(const std::string& path)
{
    // `errno` is read only after a failed `lstat`. `ENOENT` also stands for a missing directory,
    // which the check below then turns down.
    if (NameIsTaken(path) || errno != ENOENT)
        return false;
    const std::string directory = ParentDirectory(path);
    const std::string where = directory.empty() ? "." : directory;
    // Making a name needs both write and search rights on the directory, judged for the effective
    // user.
    return !DirectoryFence::Keeps(path) && faccessat(AT_FDCWD, where.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

ReadFailure TryToRead(const std::string& path)
{
    if (File::Open(path, OpenMode::Read))
        return ReadFailure::none;
    switch (errno) {
    case ENOENT:
    case ENOTDIR: return ReadFailure::missing;
    case EACCES:
    case EPERM: return ReadFailure::notPermitted;
    default: return ReadFailure::other;
    }
}

std::string CurrentDirectory()
{
    std::error_code error;
    return fs::current_path(error);
}

bool ChangeDirectory(const std::string& path)
{
    return !DirectoryFence::Keeps(path) && chdir(path.c_str()) == 0;
}

std::string TemporaryDirectory()
{
    std::error_code error;
    const fs::path directory = fs::temp_directory_path(error);
    return error ? P_tmpdir : directory.string();
}

std::string AbsolutePath(const std::string& path)
{
    std::error_code error;
    const fs::path absolute = fs::absolute(path, error);
    if (error)
        return {};

    // Only the system knows where ".." leads from a link, and which directories are one; what it cannot tell
    // stays as it is written, for the system to judge when the name is used.
    const fs::path name = absolute.filename();
    const bool namesADirectory = name.empty() || name == "." || name == "..";
    // For a file only its directory is resolved: with "/l" leading to "/d", "/l/f" gives "/d/f"
    // and "/l/." gives "/d/".
    const fs::path reached = fs::canonical(namesADirectory ? absolute : absolute.parent_path(), error);
    if (error)
        return absolute;
    // A directory keeps the separator after it, so that it is never taken for a file of its own name.
    return namesADirectory ? reached / fs::path() : reached / name;
}

std::string FollowLinks(const std::string& path)
{
    fs::path reached = path;
    for (int links = 0; links < maxLinks; ++links) {
        std::error_code notALink;
        const fs::path target = fs::read_symlink(reached, notALink);
        if (notALink)
            return reached;
        // A relative target counts from the link's own directory, while an absolute one replaces
        // the whole path: from "/a/x", "b/y" gives "/a/b/y" and "/c" gives "/c".
        reached = reached.parent_path() / target;
    }
    return {};
}

std::string ParentDirectory(const std::string& path)
{
    return fs::path(path).parent_path();
}

std::string SiblingPath(const std::string& path, const std::string& name)
{
    return fs::path(path).replace_filename(name);
}

bool MakeDirectory(const std::string& path)
{
    return !DirectoryFence::Keeps(path) && mkdir(path.c_str(), newDirectoryPermissions) == 0;
}

bool RemoveDirectory(const std::string& path)
{
    return !DirectoryFence::Keeps(path) && rmdir(path.c_str()) == 0;
}

// Slashes alone are cut down to an empty path, which is no directory, so the root is refused. On a
// failure part of the tree may already be gone.
bool RemoveTree(const std::string& path)
{
    // With a slash at its end, a link would pass for the directory that it leads to.
    const fs::path top = path.substr(0, path.find_last_not_of('/') + 1);
    std::error_code error;
    if (top.filename() == "." || top.filename() == ".." || DirectoryFence::Keeps(top) ||
        !fs::is_directory(fs::symlink_status(top, error)))
        return false;
    fs::remove_all(top, error);
    return !error;
}

bool SyncDirectory(const std::string& path)
{
    const int descriptor = IoFault::Strikes() ? -1 : open(path.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (descriptor < 0)
        return false;
    const bool synced = fsync(descriptor) == 0;
    close(descriptor);
    return synced;
}

bool RemoveFile(const std::string& path)
{
    return !DirectoryFence::Keeps(path) && !IoFault::Strikes() && unlink(path.c_str()) == 0;
}

bool RenameFile(const std::string& oldPath, const std::string& newPath)
{
    return !DirectoryFence::Keeps(oldPath) && !DirectoryFence::Keeps(newPath) && !IoFault::Strikes() &&
           std::rename(oldPath.c_str(), newPath.c_str()) == 0;
}

bool PreserveFile(const std::string& path, const std::string& newPath)
{
    std::error_code error;
    // A hard link copies no bytes; where it cannot be made, the file is copied. Neither way
    // replaces a file that has the new name.
    return !DirectoryFence::Keeps(newPath) && !IoFault::Strikes() &&
           (link(path.c_str(), newPath.c_str()) == 0 || fs::copy_file(path, newPath, error));
}

} // namespace qel::host
