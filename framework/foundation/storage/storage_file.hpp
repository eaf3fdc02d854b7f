#pragma once

#include "foundation/core/lifetime.hpp"
#include "foundation/storage/directory_element.hpp"

#include <memory>
#include <vector>

namespace qel {

/// An open object of a storage. Its bytes are held in memory, and changes reach the storage when `QelStorage::Close`
/// has the file back, unless a write has failed.
class QelStorageFile : public QelFile {
public:
    /// Reads the entry's bytes. Without an entry, or when they cannot be read, the file is empty and belongs nowhere.
    explicit QelStorageFile(QelFileMode mode, QelDirectoryElement* entry = nullptr);
    /// Starts empty, as the new object that is to take the place of the entry, which the query found; the entry
    /// stays as it is until then.
    QelStorageFile(QelFileMode mode, QelDirectoryElement& replaced, const EntryQuery& query);

    /// Null once the entry has been removed. For a replacement, the entry that it replaces.
    QelDirectoryElement* Entry() const { return entry; }
    /// A replacement always changes its entry.
    bool Modified() const { return modified || replacement; }
    const std::vector<std::uint8_t>& Bytes() const { return bytes; }

    bool IsReplacement() const { return replacement != nullptr; }
    /// Null once it has been removed.
    QelDirectoryElement* ReplacementDirectory() const { return directory; }
    /// The object that bears the replacement's name in its directory now, if any.
    QelDirectoryElement* NameHolder() const;
    /// The new object of a replacement, or null.
    std::unique_ptr<QelDirectoryElement> TakeReplacement() { return std::move(replacement); }

    int Length() override { return static_cast<int>(bytes.size()); }
    int Tell() override { return position; }
    /// Stops at either end of the file, and always succeeds.
    int Seek(int offset, SeekFrom origin = SeekFrom::Start) override;
    int ReadBytes(void* buffer, int count) override;
    int WriteBytes(const void* buffer, int count) override;

private:
    WeakPointer<QelDirectoryElement> entry;
    std::unique_ptr<QelDirectoryElement> replacement;
    WeakPointer<QelDirectoryElement> directory; ///< where the replacement goes
    bool wildcards = false;                     ///< whether the replacement's name was a pattern
    std::vector<std::uint8_t> bytes;
    int position = 0;
    bool modified = false;
};

} // namespace qel
