#pragma once

#include "foundation/files/file_system.hpp"

#include <vector>

namespace qel {

/// The disk as a file system. It ignores entry tags, and a failure answers -1 without setting `Error`.
class QelDiskFileSystem : public QelFileSystem {
public:
    int ChDir(const QelIChar* path, QelEntryTag tag = {}) override;
    QelIString GetCWD() override;
    int MkDir(const QelIChar* path, QelEntryTag tag = {}) override;
    /// Never follows a link.
    int RmDir(const QelIChar* path, bool recursive = false) override;
    int Remove(const QelIChar* path) override;
    int Rename(const QelIChar* oldPath, const QelIChar* newPath, QelEntryTag tag = {}) override;

    /// Finds directories and regular files in the order of their names. "*.*" matches every name, and names that
    /// begin with a dot are hidden.
    int FindFirst(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag = {}) override;
    int FindNext(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag = {}) override;
    int FindClose(QelFindInfo& info) override;

    /// Always a `QelDiskFile`; its error tells whether it opened.
    std::unique_ptr<QelFile> Open(const QelIChar* name, QelFileMode mode, QelEntryTag tag = {}) override;
    /// Fails when anything that was written did not reach the file.
    int Close(std::unique_ptr<QelFile> file) override;

    /// Answers the number of drives, and their names if asked. There is one, "/".
    static int DriveList(std::vector<QelIString>* list = nullptr);
    static int ChangeDrive(const QelIChar* name);
};

} // namespace qel
