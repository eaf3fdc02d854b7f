#pragma once

#include "foundation/files/disk_file.hpp"

namespace qel {

/// A new disk file under a scratch name that nothing else has. It is removed with this object unless it has been
/// given a lasting name. While it is open, it is claimed as one that a running program is writing, so that no other
/// takes it for one left behind. Paths here are the operating system's own bytes.
class TemporaryFile {
public:
    /// Made in the directory of `companion` and, so that it shows nobody more than that file does, with its
    /// permissions if it exists. Null when it cannot be made.
    static std::unique_ptr<TemporaryFile> Beside(const std::string& companion);
    /// The same, made in the system's directory for temporary files.
    static std::unique_ptr<TemporaryFile> AmongTemporaryFiles(const std::string& companion);
    /// A copy that is to take the place of the file at `destination`, or of the file that its links lead to, whole
    /// (see `Replace`). Scratch files that no running program holds there, left by programs that were stopped in
    /// the middle, are removed first: those along the scratch names from the first up to one that is free, where
    /// copies are made. Null when the file may not be replaced or no copy can be made.
    static std::unique_ptr<TemporaryFile> Replacing(const std::string& destination);

    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;
    ~TemporaryFile();

    QelDiskFile& File() { return file; }
    const std::string& Path() const { return path; }

    /// Puts the file, whose bytes must be on the disk, in the place of the one that it was made to replace, in one
    /// step; false when nothing has changed.
    bool Replace();
    /// Waits until the bytes are on the disk, then replaces.
    bool Commit();
    /// Removes the file's name at once, so that the file lives only while it is open and goes with this process
    /// however that ends. Another may take the name; the file stays this object's own.
    void DropName();

private:
    TemporaryFile(std::string path, std::unique_ptr<host::File> handle);
    /// Made under a free scratch name beside `sibling`, with the permissions of `companion`.
    static std::unique_ptr<TemporaryFile> Among(const std::string& sibling, const std::string& companion);

    std::string path;   ///< empty once the file has its lasting name
    std::string target; ///< the file that this one is to replace; empty for none
    QelDiskFile file;
};

} // namespace qel
