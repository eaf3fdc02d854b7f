#include "foundation/files/disk_file.hpp"

#include "foundation/core/globals.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/files/search_path.hpp"

#include <algorithm>

namespace qel {
namespace {

host::OpenMode HostMode(QelFileMode mode)
{
    if (mode & FILE_APPEND)
        return host::OpenMode::Append;
    if (mode & FILE_CREATE)
        return host::OpenMode::Create;
    return (mode & FILE_READ_WRITE) ? host::OpenMode::ReadWrite : host::OpenMode::Read;
}

} // namespace

QelDiskFile::QelDiskFile(const QelIChar* name, QelFileMode mode) : QelFile(mode), name(name)
{
    if (name)
        SetStringID(FileNamePart(name).c_str());
    if (mode & FILE_NO_OPEN)
        return;
    if (!name) {
        error = ERROR_NOT_FOUND;
        return;
    }

    handle = OsOpenFile(name, HostMode(mode));
    if (!handle && !(mode & (FILE_CREATE | FILE_APPEND)) && DirectoryPart(name).empty())
        OpenAlongSearchPath(HostMode(mode));
    if (!handle)
        error = ERROR_FILE_OPEN;
}

QelDiskFile::QelDiskFile(std::unique_ptr<host::File> handle, QelFileMode mode)
    : QelFile(mode), handle(std::move(handle))
{
    if (!IsOpen())
        error = ERROR_FILE_OPEN;
}

void QelDiskFile::OpenAlongSearchPath(host::OpenMode openMode)
{
    if (!QelGlobals::searchPath)
        return;

    for (const QelPathElement* directory : *QelGlobals::searchPath) {
        QelIString candidate = OsNameMadeOf(directory->Path(), AppendPath(directory->Path(), name));
        handle = OsOpenFile(candidate.c_str(), openMode);
        if (handle) {
            name = std::move(candidate);
            return;
        }
    }
}

int QelDiskFile::Length()
{
    return handle ? static_cast<int>(std::min<std::int64_t>(handle->Length(), maxLength)) : -1;
}

int QelDiskFile::Tell()
{
    return handle ? static_cast<int>(handle->Position()) : -1;
}

int QelDiskFile::Seek(int offset, SeekFrom origin)
{
    const std::int64_t position = SeekTarget(offset, origin);
    if (!handle || position < 0 || position > maxLength) {
        error = ERROR_FILE_SEEK;
        return ERROR_FAILED;
    }
    handle->SetPosition(position);
    return ERROR_NONE;
}

int QelDiskFile::ReadBytes(void* buffer, int count)
{
    if (!handle || count <= 0)
        return 0;

    Flush();
    const std::int64_t read = handle->Read(buffer, std::min<std::int64_t>(count, maxLength - handle->Position()));
    if (read >= 0)
        return static_cast<int>(read);
    error = ERROR_FILE_READ;
    return 0;
}

int QelDiskFile::WriteBytes(const void* buffer, int count)
{
    if (count <= 0)
        return 0;

    const bool written = handle && handle->Position() + count <= maxLength && handle->Write(buffer, count);
    CheckWrite(written);
    return written ? count : 0;
}

int QelDiskFile::Flush()
{
    return CheckWrite(!handle || handle->Flush());
}

int QelDiskFile::Sync()
{
    return CheckWrite(!handle || handle->Sync());
}

int QelDiskFile::Empty()
{
    return CheckWrite(handle && handle->Empty());
}

int QelDiskFile::Close()
{
    const std::unique_ptr<host::File> closing = std::move(handle);
    return CheckWrite(!closing || closing->Close());
}

int QelDiskFile::CheckWrite(bool succeeded)
{
    // Why the file did not open says more than that it cannot be written.
    if (!succeeded && (handle || error == ERROR_NONE))
        error = ERROR_FILE_WRITE;
    return error;
}

} // namespace qel
