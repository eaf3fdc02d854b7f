/*
 * Reads and writes a file made of a fixed header, the packed data of the entries and, at the end,
 * the directory tree. Writing sums the data first, so the header can name the directory's offset
 * without going back. The data is then copied from the files that the extents name, and the
 * directory records the new offsets. The tree itself is unchanged until RelocateExtents points it
 * at the written file, which has to wait for the copying. DataRuns, WriteRecord and
 * RelocateExtents must all visit entries in the same order.
 */
#include "foundation/storage/data_file_format.hpp"

#include <algorithm>
#include <array>
#include <vector>

namespace qel {
namespace {

constexpr std::string_view signatureText = wideBuild ? "Orvo Data File Version 5.1U" : "Orvo Data File Version 5.1";
constexpr char endOfText = 0x1A;
constexpr int signatureSize = 64;
constexpr std::uint16_t magicNumber = 0x05AF;
// 64 signature bytes, 2 for the version, 2 for the magic number and 4 for the directory offset.
constexpr int headerSize = 72;
constexpr int copyBlockSize = 128 * 1024;

bool LiesWithin(const Extent& extent, QelFile& file)
{
    // Subtracting avoids an overflowing sum: in a file of 100 bytes, a length of 30 allows offsets
    // up to 70. An empty extent passes with any offset.
    return extent.length == 0 ||
           (extent.length > 0 && extent.offset >= 0 && extent.offset <= file.Length() - extent.length);
}

/// Reads the rest of the record whose name has been read. Null when the record is damaged.
std::unique_ptr<QelDirectoryElement> ReadRecord(QelFile& file, const QelIChar* name, int depth)
{
    const OwnedText stringID = file.NextString();
    const QelEntryTag tag{stringID, file.NextInt16()};
    // Braced initialisers are evaluated left to right, so the offset is read before the length, as
    // WriteRecord stores them.
    const Extent extent{.file = &file, .offset = file.NextInt32(), .length = file.NextInt32()};
    const std::uint16_t flags = file.NextUInt16();
    // The depth limit bounds the recursion on a damaged file; the root has depth 0.
    if (IsEmpty(name) || depth > QelDirectoryElement::maxDepth || !LiesWithin(extent, file))
        return nullptr;

    auto entry = std::make_unique<QelDirectoryElement>(name, flags, tag);
    entry->extent = extent;
    // Children follow their parent until a null name. The name is read here because it decides
    // whether another record comes. One damaged child makes the whole tree null.
    while (const OwnedText childName = file.NextString()) {
        std::unique_ptr<QelDirectoryElement> child = ReadRecord(file, childName, depth + 1);
        if (!child)
            return nullptr;
        entry->Add(std::move(child));
    }
    return file.Error() == ERROR_NONE ? std::move(entry) : nullptr;
}

void WriteHeader(QelFile& file, std::int32_t directoryOffset, std::string_view text)
{
    std::array<char, signatureSize> signature{};
    const std::string_view shown = text.empty() ? signatureText : text.substr(0, signatureSize);
    // A text of 10 characters is followed by the end mark and 53 zeros; one of 64 or more fills
    // the field and gets no mark.
    if (const auto end = std::ranges::copy(shown, signature.begin()).out; end != signature.end())
        *end = endOfText;
    file.WriteBlock(signature.data(), 1, signatureSize);
    file.WriteUInt8(dataFileMajorVersion);
    file.WriteUInt8(dataFileMinorVersion);
    file.WriteUInt16(magicNumber);
    file.WriteInt32(directoryOffset);
}

/// The extents of the tree in the order of the file, with neighbours joined so that they are copied in one go.
std::vector<Extent> DataRuns(const QelDirectoryElement& root)
{
    std::vector<Extent> runs;
    for (const QelDirectoryElement* entry = &root; entry; entry = entry->Following()) {
        const Extent& extent = entry->extent;
        if (extent.length == 0)
            continue;
        // Extents 72 to 82 and 82 to 87 of one file become a single run of 15 bytes.
        if (!runs.empty() && runs.back().file == extent.file &&
            runs.back().offset + runs.back().length == extent.offset)
            runs.back().length += extent.length;
        else
            runs.push_back(extent);
    }
    return runs;
}

int CopyRuns(const std::vector<Extent>& runs, QelFile& target)
{
    std::vector<std::uint8_t> block(copyBlockSize);
    for (const Extent& run : runs) {
        if (run.file->Seek(run.offset) != 0)
            return ERROR_FILE_SEEK;
        // A run of 300000 bytes goes in blocks of 131072, 131072 and 37856.
        for (int left = run.length; left > 0; left -= copyBlockSize) {
            const int count = std::min(left, copyBlockSize);
            if (run.file->ReadBytes(block.data(), count) != count)
                return ERROR_FILE_READ;
            if (target.WriteBytes(block.data(), count) != count)
                return ERROR_FILE_WRITE;
        }
    }
    return ERROR_NONE;
}

/// The offset that an extent gets when the data is packed from `nextOffset` on, which moves past it.
std::int32_t Pack(const Extent& extent, std::int32_t& nextOffset)
{
    // With nextOffset at 72, a length of 10 returns 72 and leaves 82. An empty extent keeps its
    // offset and moves nothing.
    return extent.length == 0 ? extent.offset : std::exchange(nextOffset, nextOffset + extent.length);
}

void WriteRecord(QelFile& file, const QelDirectoryElement& entry, std::int32_t& nextOffset)
{
    file.WriteString(entry.Name().c_str());
    file.WriteString(entry.StringID());
    file.WriteInt16(entry.NumberID());
    file.WriteInt32(Pack(entry.extent, nextOffset));
    file.WriteInt32(entry.extent.length);
    file.WriteUInt16(entry.Flags());
    for (const QelDirectoryElement* child = entry.FirstChild(); child; child = child->NextSibling())
        WriteRecord(file, *child, nextOffset);
    // Written for a leaf too, as ReadRecord looks for it after each record's children.
    file.WriteString(nullptr);
}

} // namespace

DataFileContents ReadDataFile(QelFile& file)
{
    file.Seek(signatureSize);
    const std::uint8_t major = file.NextUInt8();
    const std::uint8_t minor = file.NextUInt8();
    const std::uint16_t magic = file.NextUInt16();
    const std::int32_t directoryOffset = file.NextInt32();

    // The version is returned even when the root is null. Only the major number has to match.
    DataFileContents contents{DataFileVersion(major, minor), nullptr};
    if (magic == magicNumber && major == dataFileMajorVersion && directoryOffset >= headerSize) {
        file.Seek(directoryOffset);
        contents.root = ReadRecord(file, file.NextString(), 0);
    }
    return contents;
}

int WriteDataFile(QelFile& file, const QelDirectoryElement& root, std::string_view signature)
{
    const std::vector<Extent> runs = DataRuns(root);
    // Summed in 64 bits and checked before the cast below. Runs of 10 and 20 bytes put the
    // directory at 102.
    std::int64_t directoryOffset = headerSize;
    for (const Extent& run : runs)
        directoryOffset += run.length;
    if (directoryOffset > QelFile::maxLength)
        return ERROR_FILE_WRITE;

    WriteHeader(file, static_cast<std::int32_t>(directoryOffset), signature);
    if (const int error = CopyRuns(runs, file))
        return error;
    std::int32_t nextOffset = headerSize;
    WriteRecord(file, root, nextOffset);
    return file.Error();
}

void RelocateExtents(QelDirectoryElement& root, QelFile& file)
{
    std::int32_t nextOffset = headerSize;
    // Starting at the same offset and packing the same way gives the offsets that WriteRecord
    // stored.
    for (QelDirectoryElement* entry = &root; entry; entry = entry->Following())
        entry->extent = {&file, Pack(entry->extent, nextOffset), entry->extent.length};
}

} // namespace qel
