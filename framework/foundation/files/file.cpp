#include "foundation/files/file.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <cstring>
#include <vector>

namespace qel {
namespace {

/// Set in a string's length word when each character takes two bytes.
constexpr std::uint16_t wideStringBit = 0x8000;

template <class Integer>
int ReadLittleEndian(QelFile& file, Integer& value)
{
    std::uint8_t bytes[sizeof value];
    const int count = file.ReadBlock(bytes, sizeof bytes, 1);
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bits |= std::uint32_t{bytes[i]} << (CHAR_BIT * i);
    value = static_cast<Integer>(bits);
    return count;
}

template <class Integer>
int WriteLittleEndian(QelFile& file, Integer value)
{
    std::uint8_t bytes[sizeof value];
    for (std::size_t i = 0; i < sizeof bytes; ++i)
        bytes[i] = static_cast<std::uint8_t>(value >> (CHAR_BIT * i));
    return file.WriteBlock(bytes, sizeof bytes, 1);
}

/// Negative when the block cannot exist.
int BlockLength(int size, int count)
{
    const std::int64_t length = std::int64_t{size} * count;
    return size < 0 || count < 0 || length > INT_MAX ? -1 : static_cast<int>(length);
}

} // namespace

bool QelFile::Expect(std::int64_t bytes)
{
    const bool available = bytes >= 0 && bytes <= Length() - Tell();
    if (!available)
        error = ERROR_FILE_READ;
    return available;
}

std::int64_t QelFile::SeekTarget(int offset, SeekFrom origin)
{
    switch (origin) {
    case SeekFrom::Start: return offset;
    case SeekFrom::Current: return std::int64_t{Tell()} + offset;
    case SeekFrom::End: return std::int64_t{Length()} + offset;
    }
    return Tell();
}

int QelFile::ReadInt8(std::int8_t& value)
{
    return ReadLittleEndian(*this, value);
}

int QelFile::ReadUInt8(std::uint8_t& value)
{
    return ReadLittleEndian(*this, value);
}

int QelFile::ReadInt16(std::int16_t& value)
{
    return ReadLittleEndian(*this, value);
}

int QelFile::ReadUInt16(std::uint16_t& value)
{
    return ReadLittleEndian(*this, value);
}

int QelFile::ReadInt32(std::int32_t& value)
{
    return ReadLittleEndian(*this, value);
}

int QelFile::ReadUInt32(std::uint32_t& value)
{
    return ReadLittleEndian(*this, value);
}

int QelFile::ReadReal(double& value)
{
    std::uint32_t high = 0;
    std::uint32_t low = 0;
    int count = ReadUInt32(high);
    count += ReadUInt32(low);
    value = std::bit_cast<double>(std::uint64_t{high} << 32 | low);
    if (count != sizeof value || value == 0)
        value = 0; // there is no negative zero on file
    return count;
}

int QelFile::ReadString(QelIString& text, int capacity)
{
    text.clear();
    std::uint16_t lengthWord = 0;
    const int headerBytes = ReadUInt16(lengthWord);
    const int length = lengthWord & ~wideStringBit;
    if (length == 0)
        return headerBytes;

    if (capacity != noLimit && length >= capacity) {
        Seek(-headerBytes, SeekFrom::Current);
        error = ERROR_FILE_READ;
        return -1;
    }

    const int width = (lengthWord & wideStringBit) ? 2 : 1;
    std::vector<std::uint8_t> bytes(length * width);
    const int count = ReadBlock(bytes.data(), width, length);
    if (count == length * width) {
        for (int i = 0; i < count; i += width)
            text += static_cast<QelIChar>(width == 2 ? bytes[i] | bytes[i + 1] << CHAR_BIT : bytes[i]);
    }
    return headerBytes + count;
}

int QelFile::ReadNewString(OwnedText& text)
{
    QelIString characters;
    const int count = ReadString(characters);
    text = characters.empty() ? OwnedText() : OwnedText(std::move(characters));
    return count;
}

int QelFile::ReadBlock(void* buffer, int size, int count)
{
    const int length = BlockLength(size, count);
    const int read = length > 0 ? ReadBytes(buffer, length) : 0;
    if (read != length) {
        error = ERROR_FILE_READ;
        if (length > 0)
            std::memset(buffer, 0, length);
    }
    return read;
}

int QelFile::WriteInt8(std::int8_t value)
{
    return WriteLittleEndian(*this, value);
}

int QelFile::WriteUInt8(std::uint8_t value)
{
    return WriteLittleEndian(*this, value);
}

int QelFile::WriteInt16(std::int16_t value)
{
    return WriteLittleEndian(*this, value);
}

int QelFile::WriteUInt16(std::uint16_t value)
{
    return WriteLittleEndian(*this, value);
}

int QelFile::WriteInt32(std::int32_t value)
{
    return WriteLittleEndian(*this, value);
}

int QelFile::WriteUInt32(std::uint32_t value)
{
    return WriteLittleEndian(*this, value);
}

int QelFile::WriteReal(double value)
{
    const std::uint64_t bits = value == 0 ? 0 : std::bit_cast<std::uint64_t>(value);
    const int count = WriteUInt32(bits >> 32);
    return count + WriteUInt32(static_cast<std::uint32_t>(bits));
}

int QelFile::WriteString(const QelIChar* text)
{
    const QelIStringView characters = View(text);
    if (characters.size() > maxStringLength) {
        error = ERROR_FILE_WRITE;
        return 0;
    }

    const int length = static_cast<int>(characters.size());
    const bool wide = std::ranges::any_of(characters, [](QelIChar character) { return CodeOf(character) > UCHAR_MAX; });
    int count = WriteUInt16(length | (wide ? wideStringBit : 0));
    if constexpr (!wideBuild)
        return count + WriteBlock(characters.data(), 1, length);

    for (const QelIChar character : characters)
        count += wide ? WriteUInt16(character) : WriteUInt8(character);
    return count;
}

int QelFile::WriteBlock(const void* buffer, int size, int count)
{
    const int length = BlockLength(size, count);
    const int written = length > 0 ? WriteBytes(buffer, length) : 0;
    if (written != length && error == ERROR_NONE)
        error = ERROR_FILE_WRITE;
    return written;
}

} // namespace qel
