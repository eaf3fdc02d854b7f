/*
 * Keeps an open object's bytes in a vector, filled from the entry's extent when an existing object
 * is opened and left empty otherwise. Seeks, reads and writes then touch only that vector and a
 * position held between 0 and its length. A failure stays in `error`, which keeps
 * `QelStorage::Close` from storing the bytes.
 */
#include "foundation/storage/storage_file.hpp"

#include <algorithm>

namespace qel {

QelStorageFile::QelStorageFile(QelFileMode mode, QelDirectoryElement* entry) : QelFile(mode), entry(entry)
{
    if (!entry || entry->extent.length == 0)
        return;

    const auto [source, offset, length] = entry->extent;
    bytes.resize(length);
    // A short read counts as a failure too. `this->` is needed because the parameter hides the
    // member.
    if (source->Seek(offset) != 0 || source->ReadBytes(bytes.data(), length) != length) {
        bytes.clear();
        this->entry = nullptr;
        error = ERROR_FILE_READ;
    }
}

QelStorageFile::QelStorageFile(QelFileMode mode, QelDirectoryElement& replaced, const EntryQuery& query)
    : QelFile(mode), entry(&replaced), replacement(std::make_unique<QelDirectoryElement>(query.name, 0, query.tag)),
      directory(replaced.Parent()), wildcards(query.wildcards)
{}

QelDirectoryElement* QelStorageFile::NameHolder() const
{
    if (!directory || !replacement)
        return nullptr;
    const QelEntryTag tag{replacement->StringID(), replacement->NumberID()};
    return directory->FindChild({replacement->Name(), wildcards, tag});
}

int QelStorageFile::Seek(int offset, SeekFrom origin)
{
    position = static_cast<int>(std::clamp<std::int64_t>(SeekTarget(offset, origin), 0, Length()));
    return ERROR_NONE;
}

int QelStorageFile::ReadBytes(void* buffer, int count)
{
    count = std::clamp(count, 0, Length() - position);
    std::copy_n(bytes.begin() + position, count, static_cast<std::uint8_t*>(buffer));
    position += count;
    return count;
}

int QelStorageFile::WriteBytes(const void* buffer, int count)
{
    if (count <= 0)
        return 0;
    // Written as a subtraction because `position + count` could overflow. A write that does not
    // fit changes no byte.
    if (count > maxLength - position) {
        error = ERROR_FILE_WRITE;
        return 0;
    }

    // Grows only past the end: with 10 bytes, 5 written at 8 make 13, but 5 written at 2 leave 10.
    bytes.resize(std::max(Length(), position + count));
    std::copy_n(static_cast<const std::uint8_t*>(buffer), count, bytes.begin() + position);
    position += count;
    modified = true;
    return count;
}

} // namespace qel
