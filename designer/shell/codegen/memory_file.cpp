/*
 * Keeps a file's bytes in a string with one position for reading and writing, which stays between
 * the start and the end.
 */
#include "designer/shell/codegen/memory_file.hpp"

#include <algorithm>

namespace qel::designer {

int QelMemoryFile::Seek(int offset, SeekFrom origin)
{
    position = static_cast<int>(std::clamp<std::int64_t>(SeekTarget(offset, origin), 0, Length()));
    return 0;
}

int QelMemoryFile::ReadBytes(void* buffer, int count)
{
    const int copied = static_cast<int>(bytes.copy(static_cast<char*>(buffer), std::max(count, 0), position));
    position += copied;
    return copied;
}

int QelMemoryFile::WriteBytes(const void* buffer, int count)
{
    if (count > maxLength - position)
        error = ERROR_FILE_WRITE;
    if (count <= 0 || error == ERROR_FILE_WRITE)
        return 0;

    // The string cuts the replaced range at its end, so one call overwrites what is there and
    // appends the remainder.
    bytes.replace(position, count, static_cast<const char*>(buffer), count);
    position += count;
    return count;
}

void QelMemoryFile::Clear()
{
    bytes.clear();
    position = 0;
}

} // namespace qel::designer
