#pragma once

#include "designer/protocol/storage_path.hpp"
#include "foundation/storage/storage.hpp"

#include <functional>

namespace qel::designer {

using NameTest = std::function<bool(const QelIString& name)>;

/// What a directory says of one of its entries.
struct StoredEntry {
    QelIString name;
    OwnedText className;
    QelClassID classID = 0;
    bool isDirectory = false;
    /// Whether it holds an entry whose name passes the test that the listing was given.
    bool holdsMatch = false;
};

/// A data file as the designer edits it. These operations go by whole paths and take names literally, so that none
/// can land in the wrong directory; only `Enter` moves the current one. They answer true on success.
class QelDesignerStorage : public QelStorage {
public:
    /// An entry that is renamed or made anew goes to the end of its directory, yet the order of a window's children
    /// is their tab order. At the end of its scope this puts what came after the entry behind it again.
    class KeptPlace {
    public:
        KeptPlace(QelDesignerStorage& storage, const StoragePath& path);
        KeptPlace(const KeptPlace&) = delete;
        KeptPlace& operator=(const KeptPlace&) = delete;
        ~KeptPlace();

    private:
        QelDesignerStorage& storage;
        StoragePath directory;
        std::vector<StoredEntry> followers;
    };

    using QelStorage::QelStorage;

    bool Enter(const StoragePath& directory);
    /// Makes whichever directories of the path are missing. The last one, if it is made, carries the tag.
    bool MakePath(const StoragePath& directory, QelEntryTag tag = {});
    /// Removes the directories in it; plain entries stay.
    void ClearDirectory(const StoragePath& directory);

    std::optional<StoredEntry> Entry(const StoragePath& path);
    bool Exists(const StoragePath& path) { return Entry(path).has_value(); }
    /// In their stored order; none when the directory is missing. With a test, each entry tells whether it holds an
    /// entry whose name passes it.
    std::vector<StoredEntry> Entries(const StoragePath& directory, const NameTest& inside = {});
    /// Whether the directory holds an entry whose name passes the test.
    bool HoldsEntry(const StoragePath& directory, const NameTest& test);

    /// With all that it holds. The root becomes the current directory when that lay inside.
    bool RemoveEntry(const StoragePath& path);
    /// Within one directory it keeps its place.
    bool MoveEntry(const StoragePath& from, const StoragePath& to, QelEntryTag tag = {});

    /// Opens a plain entry; to write, its directory is made when it is missing.
    std::unique_ptr<QelFile> OpenEntry(const StoragePath& path, QelFileMode openMode, QelEntryTag tag = {});
    /// Hands the file back, and answers whether all that was done with it has succeeded.
    bool CloseEntry(std::unique_ptr<QelFile> file);

    /// The string with which a plain entry begins; null when there is none.
    OwnedText ReadText(const StoragePath& path);
    /// Makes the string all that the entry holds.
    bool WriteText(const StoragePath& path, const QelIChar* text);

private:
    /// Null when the directory is missing.
    const QelDirectoryElement* DirectoryAt(const StoragePath& directory);
};

} // namespace qel::designer
