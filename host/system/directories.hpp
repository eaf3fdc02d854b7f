#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Directories and the names in them. Names are bytes, as the system has them. A `bool` tells of success.

namespace qel::host {

/// A file or directory; for a link, what it leads to.
struct DirectoryEntry {
    std::string name;
    std::int64_t length = 0;
    bool directory = false;
    bool readOnly = false;
};

/// The directories and regular files in a directory, sorted by name, without "." and "..".
std::vector<DirectoryEntry> ListDirectory(const std::string& path);

/// Whether anything has that name, be it a link that leads nowhere.
bool NameIsTaken(const std::string& path);
/// Whether the path is free, or leads to a regular file that the user may write.
bool MayReplace(const std::string& path);
/// Whether a file could be made under that name: nothing has it, and its directory takes new names. Nothing is made.
bool MayCreate(const std::string& path);

/// Why a file does not open to be read.
enum class ReadFailure {
    none,
    missing,
    notPermitted,
    other, ///< such as a directory, or a fault of the disk
};
ReadFailure TryToRead(const std::string& path);

/// Empty when it cannot be found.
std::string CurrentDirectory();
bool ChangeDirectory(const std::string& path);
/// Where files that belong nowhere else are kept.
std::string TemporaryDirectory();

/// The path as seen from the root, by which the system reaches the same file: its directories as the system finds
/// them, links followed, and its last name as written, so that every spelling of a path through the same directory
/// is one. A path that ends in a directory (".", "..", a separator) ends in a separator. Where the directory cannot
/// be found, the path as it is written. Empty when the current directory is needed and cannot be found.
std::string AbsolutePath(const std::string& path);
/// The name that a chain of links ends in, which need not exist; empty when the chain has no end.
std::string FollowLinks(const std::string& path);
/// The path without its last name; empty when it has no directory.
std::string ParentDirectory(const std::string& path);
/// The path with another last name.
std::string SiblingPath(const std::string& path, const std::string& name);

bool MakeDirectory(const std::string& path);
/// Removes an empty directory.
bool RemoveDirectory(const std::string& path);
/// Removes a directory with all that is in it. Links are removed and never followed; the path itself must not be
/// one, nor end in "." or "..", nor be the root.
bool RemoveTree(const std::string& path);
/// Waits until the names in the directory are on the disk.
bool SyncDirectory(const std::string& path);

bool RemoveFile(const std::string& path);
/// Puts the file in the place of any that has the new name, in one step.
bool RenameFile(const std::string& oldPath, const std::string& newPath);
/// Makes a file's present contents available under a name that is not taken yet. The two may share their bytes, so
/// the file must afterwards be replaced, not rewritten.
bool PreserveFile(const std::string& path, const std::string& newPath);

} // namespace qel::host
