#pragma once

#include "foundation/core/scoped_value.hpp"
#include "foundation/files/file.hpp"

#include <memory>

namespace qel {

/// The class of a storage entry: its name and ID. When looking, what is left out matches anything.
/// The disk ignores it.
struct QelEntryTag {
    const QelIChar* stringID = nullptr;
    QelNumberID numberID = 0;
};

/// Bits of `QelFindInfo::attributes`.
enum : std::uint16_t { ATTRIBUTE_DIRECTORY = 0x01, ATTRIBUTE_READ_ONLY = 0x02 };

/// The entry that a search has reached.
struct QelFindInfo {
    /// Where the search stands; each file system derives its own.
    struct Search {
        virtual ~Search() = default;
    };

    bool IsDirectory() const { return (attributes & ATTRIBUTE_DIRECTORY) != 0; }

    /// Forgets the entry and keeps the search.
    void ClearEntry()
    {
        name.clear();
        stringID = {};
        numberID = 0;
        length = -1;
        attributes = 0;
    }

    QelIString name;
    OwnedText stringID;
    QelNumberID numberID = 0;
    int length = -1;
    std::uint16_t attributes = 0;
    std::unique_ptr<Search> handle;
};

/// A tree of named files and directories: the disk, or the inside of a data file. Operations answer 0 on success.
class QelFileSystem : public QelElement {
public:
    int Error() const { return error; }
    int SetError(int code) { return error = code; }

    virtual int ChDir(const QelIChar* path, QelEntryTag tag = {}) = 0;
    /// Empty when the current directory cannot be found.
    virtual QelIString GetCWD() = 0;
    virtual int MkDir(const QelIChar* path, QelEntryTag tag = {}) = 0;
    virtual int RmDir(const QelIChar* path, bool recursive = false) = 0;
    virtual int Remove(const QelIChar* path) = 0;
    virtual int Rename(const QelIChar* oldPath, const QelIChar* newPath, QelEntryTag tag = {}) = 0;

    virtual int FindFirst(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag = {}) = 0;
    virtual int FindNext(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag = {}) = 0;
    virtual int FindClose(QelFindInfo& info) = 0;

    /// Null, or a file with its error set, when it cannot be opened. What is written counts once `Close` has it back.
    virtual std::unique_ptr<QelFile> Open(const QelIChar* name, QelFileMode mode, QelEntryTag tag = {}) = 0;
    /// Null is accepted.
    virtual int Close(std::unique_ptr<QelFile> file) = 0;

    /// While the answer lives, `*` and `?` in paths are ordinary characters.
    [[nodiscard]] ScopedValue<bool> LiteralNames() { return {literalNames, true}; }

protected:
    int error = ERROR_NONE;
    bool literalNames = false;
};

/// Puts a file system's current directory back at the end of the scope.
class DirectoryScope {
public:
    explicit DirectoryScope(QelFileSystem& fileSystem) : fileSystem(fileSystem), directory(fileSystem.GetCWD()) {}
    DirectoryScope(const DirectoryScope&) = delete;
    DirectoryScope& operator=(const DirectoryScope&) = delete;

    ~DirectoryScope()
    {
        const auto literal = fileSystem.LiteralNames();
        fileSystem.ChDir(directory.c_str());
    }

private:
    QelFileSystem& fileSystem;
    QelIString directory;
};

} // namespace qel
