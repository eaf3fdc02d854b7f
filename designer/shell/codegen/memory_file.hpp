#pragma once

#include "foundation/files/file.hpp"

namespace qel::designer {

/// A file that lives in memory and grows as it is written.
class QelMemoryFile : public QelFile {
public:
    QelMemoryFile() : QelFile(FILE_READ_WRITE) {}

    int Length() override { return static_cast<int>(bytes.size()); }
    /// Stops at the start and at the end.
    int Seek(int offset, SeekFrom origin = SeekFrom::Start) override;
    int Tell() override { return position; }
    int ReadBytes(void* buffer, int count) override;
    int WriteBytes(const void* buffer, int count) override;

    void Clear();
    /// The bare characters, where `WriteString` would put their number first.
    void WriteText(QelIStringView text) { WriteBytes(text.data(), static_cast<int>(text.size())); }
    /// All that it holds, until it is next changed.
    QelIStringView Text() const { return bytes; }

private:
    std::string bytes;
    int position = 0;
};

} // namespace qel::designer
