/*
 * Reads and writes a disk file through one buffer, which holds either bytes read ahead or bytes
 * waiting to be written, never both. The position is kept here and passed with each `pread` and
 * `pwrite`, so moving it costs no system call. `Read`, `Sync`, `Empty` and `Close` begin with
 * `Flush`, and `Write` flushes unless the new bytes continue those that wait. `Claim` and
 * `RemoveUnclaimed` use `flock` to agree between programs on whether a file is still being
 * written.
 */
#include "host/system/file.hpp"

#include "host/system/directory_fence.hpp"
#include "host/system/io_fault.hpp"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace qel::host {
namespace {

constexpr std::int64_t bufferSize = 65536;
/// Reading far ahead pays only for a reader that goes straight on.
constexpr std::int64_t readAheadAfterJump = 1024;
constexpr mode_t newFilePermissions = 0666;

// Modes that write also open for reading, since `Read` works on the same descriptor.
int OpenFlags(OpenMode mode)
{
    switch (mode) {
    case OpenMode::Read: return O_RDONLY;
    case OpenMode::ReadWrite: return O_RDWR;
    case OpenMode::Create: return O_RDWR | O_CREAT | O_TRUNC;
    case OpenMode::CreateNew: return O_RDWR | O_CREAT | O_EXCL;
    case OpenMode::Append: return O_RDWR | O_CREAT | O_APPEND;
    }
    return O_RDONLY;
}

/// Short only at the end of the file; -1 on failure.
std::int64_t ReadAt(int descriptor, std::int64_t offset, char* bytes, std::int64_t count)
{
    std::int64_t done = 0;
    while (done < count) {
        // A fault that strikes sets `errno` to `EIO`, so it is not taken for an interrupted call
        // and tried again.
        const ssize_t step = IoFault::Strikes() ? -1 : pread(descriptor, bytes + done, count - done, offset + done);
        if (step == 0)
            break;
        if (step > 0)
            done += step;
        else if (errno != EINTR)
            return -1;
    }
    return done;
}

bool WriteAt(int descriptor, std::int64_t offset, const char* bytes, std::int64_t count)
{
    for (std::int64_t done = 0; done < count;) {
        const ssize_t step = IoFault::Strikes() ? -1 : pwrite(descriptor, bytes + done, count - done, offset + done);
        if (step > 0)
            done += step;
        else if (step == 0 || errno != EINTR)
            return false;
    }
    return true;
}

// An inode number is unique only within its device.
bool SameFile(const struct stat& one, const struct stat& other)
{
    return one.st_dev == other.st_dev && one.st_ino == other.st_ino;
}

/// Whether the name, not followed if it is a link, is the open file's.
bool NameLeadsTo(const std::string& path, int descriptor)
{
    struct stat named {};
    struct stat opened {};
    return lstat(path.c_str(), &named) == 0 && fstat(descriptor, &opened) == 0 && SameFile(named, opened);
}

} // namespace

std::unique_ptr<File> File::Open(const std::string& path, OpenMode mode)
{
    // Without O_NONBLOCK, opening a pipe would wait for a writer for ever.
    const int flags = OpenFlags(mode) | O_CLOEXEC | O_NONBLOCK;
    const bool changes = mode != OpenMode::Read;
    const bool refused = (changes && DirectoryFence::Keeps(path)) || IoFault::Strikes();
    const int descriptor = refused ? -1 : open(path.c_str(), flags, newFilePermissions);
    if (descriptor < 0)
        return nullptr;

    struct stat status {};
    if (fstat(descriptor, &status) != 0 || S_ISDIR(status.st_mode)) {
        // `close` may change `errno`, so the reason is saved before it. A directory opens without
        // error for reading and is turned away here.
        const int reason = S_ISDIR(status.st_mode) ? EISDIR : errno;
        close(descriptor);
        errno = reason;
        return nullptr;
    }
    return std::unique_ptr<File>(new File(descriptor, mode, status.st_size));
}

File::~File()
{
    if (descriptor >= 0)
        Close();
}

std::int64_t File::Read(void* bytes, std::int64_t count)
{
    // Waiting bytes must reach the file first, or the read would miss them and `FillBuffer` would
    // overwrite them.
    if (!Flush())
        return -1;

    char* target = static_cast<char*>(bytes);
    // A large read goes straight to the caller's memory and leaves the buffer as it was.
    if (count >= bufferSize) {
        const std::int64_t read = ReadAt(descriptor, position, target, count);
        position += std::max<std::int64_t>(read, 0);
        return read;
    }

    const bool buffered = position >= bufferStart && position + count <= BufferEnd();
    if (!buffered && !FillBuffer(count))
        return -1;
    const std::int64_t read = std::min(count, BufferEnd() - position);
    std::copy_n(buffer.data() + (position - bufferStart), read, target);
    position += read;
    return read;
}

bool File::FillBuffer(std::int64_t wanted)
{
    const bool straightOn = position >= bufferStart && position <= BufferEnd();
    // With 5000 bytes in the file, a jump to 4000 and a read of 10 fetches min(1024, 1000) = 1000
    // bytes. Past the end the difference is negative, and `wanted` sets the size.
    const std::int64_t readAhead = std::min(straightOn ? bufferSize : readAheadAfterJump, length - position);
    buffer.resize(std::max(wanted, readAhead));
    bufferStart = position;
    const std::int64_t read = ReadAt(descriptor, position, buffer.data(), std::ssize(buffer));
    buffer.resize(std::max<std::int64_t>(read, 0));
    return read >= 0;
}

bool File::Write(const void* bytes, std::int64_t count)
{
    if (mode == OpenMode::Read)
        return false;
    // `O_APPEND` puts bytes at the end whatever the offset, so the position is moved there to
    // agree.
    if (mode == OpenMode::Append)
        position = length;

    // With 65500 bytes waiting, 36 more still join, while 37 would make 65537 and force a flush. A
    // write elsewhere in the file flushes too.
    const bool joins = waiting && position == BufferEnd() && std::ssize(buffer) + count <= bufferSize;
    if (!joins) {
        if (!Flush())
            return false;
        buffer.clear();
        bufferStart = position;
    }

    const char* source = static_cast<const char*>(bytes);
    if (count < bufferSize) {
        buffer.insert(buffer.end(), source, source + count);
        waiting = true;
    } else if (!WriteAt(descriptor, position, source, count)) {
        return false;
    }
    position += count;
    length = std::max(length, position);
    return true;
}

bool File::Flush()
{
    // The mark is cleared before writing, so a failed flush is reported once and its bytes are not
    // tried again.
    if (!std::exchange(waiting, false))
        return true;

    const bool written = WriteAt(descriptor, bufferStart, buffer.data(), std::ssize(buffer));
    buffer.clear();
    return written;
}

bool File::Sync()
{
    return Flush() && !IoFault::Strikes() && fsync(descriptor) == 0;
}

bool File::Empty()
{
    if (!Flush() || IoFault::Strikes() || ftruncate(descriptor, 0) != 0)
        return false;
    // Bytes read ahead are no longer in the file and must not be served.
    buffer.clear();
    length = position = 0;
    return true;
}

bool File::Close()
{
    const bool flushed = Flush();
    // The descriptor is given up even when the flush failed, and set to -1 so that the destructor
    // does not close it twice.
    const bool closed = close(std::exchange(descriptor, -1)) == 0;
    return flushed && closed && !IoFault::Strikes();
}

bool File::TakePermissionsOf(const std::string& path)
{
    struct stat status {};
    if (stat(path.c_str(), &status) != 0)
        return errno == ENOENT;

    // Only a privileged user may give a file away, but a member of its group may keep that.
    constexpr auto sameOwner = static_cast<uid_t>(-1);
    // Comes before `fchmod`, since a change of owner can clear the set-user and set-group bits.
    [[maybe_unused]] const bool groupKept =
        fchown(descriptor, status.st_uid, status.st_gid) == 0 || fchown(descriptor, sameOwner, status.st_gid) == 0;

    // Some file systems have no permissions to keep.
    return !IoFault::Strikes() &&
           (fchmod(descriptor, status.st_mode & ALLPERMS) == 0 || errno == EPERM || errno == EOPNOTSUPP);
}

// Only a mark held elsewhere refuses at once; after another failure of `flock` the file is
// unmarked, and the name decides.
bool File::Claim(const std::string& path)
{
    // A program that holds the mark is removing the file. Checked after the mark is taken, since the file may have
    // lost its name to one that marked it first.
    if (flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK)
        return false;
    return NameLeadsTo(path, descriptor);
}

bool RemoveUnclaimed(const std::string& path)
{
    if (DirectoryFence::Keeps(path) || IoFault::Strikes())
        return false;
    const int descriptor = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return false;

    // While this program holds the mark, the name cannot change hands: its writer would need the mark first.
    struct stat status {};
    const bool unclaimed = fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode) &&
                           flock(descriptor, LOCK_EX | LOCK_NB) == 0 && NameLeadsTo(path, descriptor);
    // The name is removed before `close`, which drops the mark.
    const bool removed = unclaimed && unlink(path.c_str()) == 0;
    close(descriptor);
    return removed;
}

} // namespace qel::host
