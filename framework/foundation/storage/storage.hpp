#pragma once

#include "foundation/files/file_system.hpp"

#include <string>

namespace qel {

class QelDirectoryElement;
class QelDiskFile;
class QelStorageFile;
class TemporaryFile;
struct EntryQuery;

/// A tree of named objects in one ".vdf" file. Paths are joined with "~", begin with it to start at the root, and may
/// hold `*` and `?`. Changes gather in memory and in a scratch file until `Save`, which replaces the data file whole
/// or not at all.
class QelStorage : public QelFileSystem {
public:
    static constexpr int maxBackups = 9;

    /// An empty, writable storage that has no name until `SaveAs`. Its scratch file is in the current directory.
    QelStorage();
    /// The name gets ".vdf" when it has no extension. `FILE_READ_WRITE` allows changes; so do `FILE_CREATE`, which
    /// starts empty, and `FILE_APPEND`, which starts empty when there is no file. A storage that could not be opened
    /// has its `Error` set, and is empty and read-only.
    QelStorage(const QelIChar* name, QelFileMode mode);
    QelStorage(const QelStorage&) = delete;
    /// Unsaved changes are lost.
    ~QelStorage() override;

    /// As it was given; the storage keeps to the file that it meant then, wherever the current directory moves.
    const QelIChar* Name() const { return name; }
    QelFileMode Mode() const { return mode; }
    bool Writable() const { return scratch != nullptr; }
    /// The major version times 256, plus the minor version.
    std::uint16_t Version() const { return version; }

    /// Keeps that many earlier versions as ".bk1" (the latest), ".bk2" and so on. A failure changes neither the file
    /// nor the storage, and answers `ERROR_READ_ONLY`, `ERROR_FILE_OPEN`, or -1 with the reason in `Error`.
    int Save(int backups = 0);
    int SaveAs(const QelIChar* newName, int backups = 0);
    /// The text with which every file that it saves begins (see `WriteDataFile`); empty for the usual one.
    void SetSignature(std::string text) { signature = std::move(text); }

    int ChDir(const QelIChar* path, QelEntryTag tag = {}) override;
    QelIString GetCWD() override;
    int MkDir(const QelIChar* path, QelEntryTag tag = {}) override;
    /// Removes an entry of any kind, unless it holds the current directory.
    int RmDir(const QelIChar* path, bool recursive = false) override;
    int Remove(const QelIChar* path) override;
    int Rename(const QelIChar* oldPath, const QelIChar* newPath, QelEntryTag tag = {}) override;

    /// The entry that was found may be removed before the search goes on.
    int FindFirst(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag = {}) override;
    int FindNext(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag = {}) override;
    int FindClose(QelFindInfo& info) override;
    /// The entry at the path, or null: a look at the tree that moves neither a search nor the current directory.
    const QelDirectoryElement* Lookup(const QelIChar* path) const;

    /// Null for a directory, or for an object that is missing and not to be made.
    std::unique_ptr<QelFile> Open(const QelIChar* path, QelFileMode mode, QelEntryTag tag = {}) override;
    /// When the bytes cannot be kept, `Save` refuses until the object has been written again or removed.
    int Close(std::unique_ptr<QelFile> file) override;

private:
    struct Location;

    // The tree
    EntryQuery Query(QelIStringView pattern, QelEntryTag tag = {}) const;
    QelDirectoryElement* Walk(QelIStringView path) const;
    Location Locate(const QelIChar* path, QelEntryTag tag = {}) const;
    bool Delete(QelDirectoryElement& entry);
    std::unique_ptr<QelStorageFile> OpenNew(const Location& location, QelFileMode openMode, QelEntryTag tag);

    // The disk
    void SetName(const QelIString& newName);
    int Load();
    int CreateScratch(const std::string& companion);
    int Store(const QelStorageFile& file, QelDirectoryElement& entry);
    int CloseReplacement(QelStorageFile& object);
    int SaveTo(const std::string& destination, int backups);
    int Fail(int code);

    QelFileMode mode;
    std::uint16_t version;
    OwnedText name;
    std::string diskPath; ///< absolute, in the operating system's own bytes
    std::string signature;

    std::unique_ptr<QelDiskFile> dataFile;
    std::unique_ptr<TemporaryFile> scratch;
    std::unique_ptr<QelDirectoryElement> root;
    QelDirectoryElement* currentDirectory;
};

} // namespace qel
