#pragma once

#include "foundation/core/element.hpp"
#include "foundation/core/errors.hpp"

namespace qel {

/// How a file is opened: a set of the bits below.
using QelFileMode = std::uint16_t;

enum : QelFileMode {
    FILE_READ = 0x01,
    FILE_READ_WRITE = 0x02,
    FILE_CREATE = 0x04, ///< makes the file anew
    FILE_APPEND = 0x08, ///< makes the file when it is missing
    FILE_BINARY = 0x20,
    FILE_TEXT = 0x40,
    FILE_NO_OPEN = 0x80, ///< makes the object and opens nothing
    FILE_REPLACE = FILE_READ_WRITE | FILE_CREATE,
};

enum class SeekFrom { Start, Current, End };

/// A random-access file with typed reads and writes, which give the same bytes on disk and in a storage.
/// Each answers the number of bytes that it moved. A typed read that comes up short gives zero and sets
/// `ERROR_FILE_READ`; an error stays until `SetError` clears it.
class QelFile : public QelElement {
public:
    static constexpr int noLimit = -1;
    static constexpr int maxLength = 0x7FFFFFFF;
    static constexpr int maxStringLength = 0x7FFF;

    explicit QelFile(QelFileMode mode) : mode(mode) {}

    QelFileMode Mode() const { return mode; }
    int Error() const { return error; }
    int SetError(int code) { return error = code; }

    virtual int Length() = 0;
    /// 0 on success.
    virtual int Seek(int offset, SeekFrom origin = SeekFrom::Start) = 0;
    virtual int Tell() = 0;
    /// The end of the file only shortens the count.
    virtual int ReadBytes(void* buffer, int count) = 0;
    virtual int WriteBytes(const void* buffer, int count) = 0;

    /// Whether that many bytes are left to read, for checking a stored count; sets `ERROR_FILE_READ` when not.
    bool Expect(std::int64_t bytes);

    virtual int ReadInt8(std::int8_t& value);
    virtual int ReadUInt8(std::uint8_t& value);
    virtual int ReadInt16(std::int16_t& value);
    virtual int ReadUInt16(std::uint16_t& value);
    virtual int ReadInt32(std::int32_t& value);
    virtual int ReadUInt32(std::uint32_t& value);
    virtual int ReadReal(double& value);
    /// A text that would need more than `capacity` characters, its terminator included, is left unread: -1.
    virtual int ReadString(QelIString& text, int capacity = noLimit);
    /// An empty stored text reads as none.
    virtual int ReadNewString(OwnedText& text);
    virtual int ReadBlock(void* buffer, int size, int count);
    int ReadInt(int& value) { return ReadInt32(value); }

    // The same reads, for use in an expression.
    std::int8_t NextInt8() { return Take(&QelFile::ReadInt8); }
    std::uint8_t NextUInt8() { return Take(&QelFile::ReadUInt8); }
    std::int16_t NextInt16() { return Take(&QelFile::ReadInt16); }
    std::uint16_t NextUInt16() { return Take(&QelFile::ReadUInt16); }
    std::int32_t NextInt32() { return Take(&QelFile::ReadInt32); }
    std::uint32_t NextUInt32() { return Take(&QelFile::ReadUInt32); }
    OwnedText NextString() { return Take(&QelFile::ReadNewString); }

    virtual int WriteInt8(std::int8_t value);
    virtual int WriteUInt8(std::uint8_t value);
    virtual int WriteInt16(std::int16_t value);
    virtual int WriteUInt16(std::uint16_t value);
    virtual int WriteInt32(std::int32_t value);
    virtual int WriteUInt32(std::uint32_t value);
    virtual int WriteReal(double value);
    /// A text above `maxStringLength` is refused with `ERROR_FILE_WRITE`.
    virtual int WriteString(const QelIChar* text);
    virtual int WriteBlock(const void* buffer, int size, int count);
    int WriteInt(int value) { return WriteInt32(value); }

protected:
    /// The position that a `Seek` asks for, which may lie outside the file.
    std::int64_t SeekTarget(int offset, SeekFrom origin);

    int error = ERROR_NONE;
    QelFileMode mode;

private:
    template <class Value>
    Value Take(int (QelFile::*read)(Value&))
    {
        Value value{};
        (this->*read)(value);
        return value;
    }
};

} // namespace qel
