#pragma once

#include "foundation/files/disk_file.hpp"

namespace qel::designer {

/// A disk file whose lines end with a line feed alone: it leaves out every carriage return that it is given.
class QelAsciiFile : public QelDiskFile {
public:
    using QelDiskFile::QelDiskFile;

    /// Writes the text to any disk file as this one would; answers the number of bytes that have reached it.
    static int WriteLines(QelDiskFile& file, std::string text)
    {
        std::erase(text, '\r');
        return file.QelDiskFile::WriteBytes(text.data(), static_cast<int>(text.size()));
    }

    int WriteBytes(const void* buffer, int count) override
    {
        return WriteLines(*this, std::string(static_cast<const char*>(buffer), count));
    }
};

} // namespace qel::designer
