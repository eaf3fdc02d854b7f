#pragma once

#include "foundation/files/disk_file.hpp"

namespace qel::designer {

/// A disk file whose lines end with a line feed alone: it leaves out every carriage return that it is given.
class QelAsciiFile : public QelDiskFile {
public:
    using QelDiskFile::QelDiskFile;

    /// Answers the number of bytes that have reached the file.
    int WriteBytes(const void* buffer, int count) override
    {
        std::string text(static_cast<const char*>(buffer), count);
        std::erase(text, '\r');
        return QelDiskFile::WriteBytes(text.data(), static_cast<int>(text.size()));
    }
};

} // namespace qel::designer
