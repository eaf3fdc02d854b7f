#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace qel::host {

enum class OpenMode {
    Read,
    ReadWrite,
    Create,    ///< reads and writes a file that is made, or emptied
    CreateNew, ///< the same, unless the name is taken
    Append,    ///< reads anywhere and writes at the end of a file that is made when missing
};

/// An open disk file. It is buffered, so small reads, writes and moves cost no system call, and a write is known to
/// have succeeded only after `Flush`, `Sync` or `Close`.
class File {
public:
    /// Null when it cannot be opened, or is a directory. `errno` is `EEXIST` when `CreateNew` found the name taken.
    static std::unique_ptr<File> Open(const std::string& path, OpenMode mode);

    File(const File&) = delete;
    File& operator=(const File&) = delete;
    ~File();

    std::int64_t Length() const { return length; }
    std::int64_t Position() const { return position; }
    void SetPosition(std::int64_t offset) { position = offset; }

    /// The number of bytes read, which is short only at the end of the file; -1 on failure.
    std::int64_t Read(void* bytes, std::int64_t count);
    bool Write(const void* bytes, std::int64_t count);
    /// Hands the buffered bytes to the system. They are dropped when that fails.
    bool Flush();
    /// Waits until everything written is on the disk.
    bool Sync();
    /// Cuts the file to no bytes.
    bool Empty();
    bool Close();

    /// Gives this file the permissions, and where that is allowed the owner, of another. A missing one changes nothing.
    bool TakePermissionsOf(const std::string& path);
    /// Marks a file that this program has just made under that name as one that it is still writing, so that no
    /// program takes it for one left behind (see `RemoveUnclaimed`); the mark lasts while the file is open, whatever
    /// becomes of the name. False when the name no longer leads to this file, because another program has just
    /// removed it as such. Where the disk keeps no marks, the file stays unmarked and is never removed as left behind.
    bool Claim(const std::string& path);

private:
    File(int descriptor, OpenMode mode, std::int64_t length) : descriptor(descriptor), mode(mode), length(length) {}

    std::int64_t BufferEnd() const { return bufferStart + std::ssize(buffer); }
    bool FillBuffer(std::int64_t wanted);

    int descriptor;
    OpenMode mode;
    std::int64_t length;
    std::int64_t position = 0;

    std::vector<char> buffer; ///< the file's bytes from `bufferStart` on: read ahead, or waiting to be written
    std::int64_t bufferStart = 0;
    bool waiting = false;
};

/// Removes a file that no running program has claimed (see `File::Claim`); false when one has, or it is gone.
bool RemoveUnclaimed(const std::string& path);

} // namespace qel::host
