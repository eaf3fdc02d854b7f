#pragma once

#include "foundation/files/file.hpp"
#include "host/system/file.hpp"

namespace qel {

/// A file on disk. Text mode translates nothing. Writes are buffered: only `Flush`, `Sync` or `Close` can tell that
/// they all succeeded, and the destructor closes without telling.
class QelDiskFile : public QelFile {
public:
    /// A bare name that does not open is looked for along the search path, unless the mode may create the file.
    QelDiskFile(const QelIChar* name, QelFileMode mode);
    /// Takes over a file that the host has opened, or has failed to.
    QelDiskFile(std::unique_ptr<host::File> handle, QelFileMode mode);

    /// The name that opened, with its directory when it was found along the search path.
    const QelIChar* Name() const { return name; }
    bool IsOpen() const { return handle != nullptr; }

    // Both answer -1 when the file is not open.
    int Length() override;
    int Tell() override;

    int Seek(int offset, SeekFrom origin = SeekFrom::Start) override;
    int ReadBytes(void* buffer, int count) override;
    int WriteBytes(const void* buffer, int count) override;

    // Each answers `Error`, so an earlier failure shows too.
    int Flush();
    /// Waits until everything written is on the disk.
    int Sync();
    /// Cuts the file to no bytes.
    int Empty();
    int Close();

private:
    void OpenAlongSearchPath(host::OpenMode openMode);
    int CheckWrite(bool succeeded);

    OwnedText name;
    std::unique_ptr<host::File> handle;
};

} // namespace qel
