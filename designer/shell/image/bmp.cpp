/*
 * Reads and writes sixteen-colour pictures as uncompressed BMP files. Reading runs front to back
 * through file header, info header, palette and rows, so each step must leave the file at the
 * place where the next one begins. A Layout carries the sizes, the depth and the offset from step
 * to step. The colours of a file are matched to the standard ones when its palette is read, and
 * the bits of a pixel are then only an index into that map. Writing takes the Layout's default
 * values and needs nothing but a width and a height.
 */
#include "designer/shell/image/bmp.hpp"

#include "foundation/core/errors.hpp"
#include "foundation/files/disk_file.hpp"
#include "host/raster/palette.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

constexpr std::uint16_t signature = 0x4D42; // "BM"
constexpr int fileHeaderSize = 14;
constexpr int infoHeaderSize = 40;
constexpr int paletteEntrySize = 4;
constexpr int writtenDepth = 4;
/// In the place of the file's size, these mark other bitmap formats.
constexpr std::uint32_t foreignSizes[] = {26, 78, 40, 92};

/// What the two headers say.
struct Layout {
    /// Rows are padded to whole 32-bit words.
    int RowBytes() const { return (width * depth + 31) / 32 * 4; }
    /// Where a pixel's bits lie in its byte: the left pixel has the high ones.
    int ShiftOf(int x) const { return 8 - depth - x * depth % 8; }
    // Works together with ShiftOf: at depth 4, pixel 3 is in byte 1 with shift 0, the low half; at
    // depth 1, pixel 10 is in byte 1 with shift 5.
    int ByteOf(int x) const { return x * depth / 8; }
    int ColorMask() const { return (1 << depth) - 1; }

    int width = 0;
    int height = 0;
    int depth = writtenDepth;
    std::uint32_t infoSize = infoHeaderSize;
    std::uint32_t colorsUsed = 0;
    // With sixteen palette entries this is 14 + 40 + 16 * 4 = 118. A reader overwrites it from the
    // file header.
    std::uint32_t pixelOffset = fileHeaderSize + infoHeaderSize + standardColorCount * paletteEntrySize;
};

using ColorMap = std::array<QelColor, standardColorCount>;

bool ReadFileHeader(QelFile& file, Layout& layout)
{
    const std::uint16_t type = file.NextUInt16();
    const std::uint32_t size = file.NextUInt32();
    const std::uint32_t reserved = file.NextUInt32();
    layout.pixelOffset = file.NextUInt32();
    // One look at the error after the last read stands for all four reads.
    return !file.Error() && type == signature && reserved == 0 && std::ranges::count(foreignSizes, size) == 0;
}

bool ReadInfoHeader(QelFile& file, Layout& layout)
{
    layout.infoSize = file.NextUInt32();
    layout.width = file.NextInt32();
    layout.height = file.NextInt32();
    file.NextUInt16(); // planes
    layout.depth = file.NextUInt16();
    const std::uint32_t compression = file.NextUInt32();
    file.NextUInt32(); // the size of the pixel rows
    file.NextInt32();  // the resolution across
    file.NextInt32();  // and down
    layout.colorsUsed = file.NextUInt32();
    file.NextUInt32(); // important colours

    // Longer info headers are accepted and their extra bytes skipped: a size of 108 leaves 68. The
    // 64-bit subtraction turns a size below 40 into a negative number instead of a huge unsigned
    // one.
    const std::int64_t rest = std::int64_t{layout.infoSize} - infoHeaderSize;
    if (file.Error() || rest < 0 || !file.Expect(rest))
        return false;
    file.Seek(static_cast<int>(rest), SeekFrom::Current);
    // ReadPalette and the shifts in Layout depend on this check, since they fit only these two
    // depths.
    return compression == 0 && (layout.depth == 1 || layout.depth == 4);
}

/// A colour that the palette leaves out is black.
ColorMap ReadPalette(QelFile& file, const Layout& layout)
{
    const std::uint32_t most = 1U << layout.depth;
    ColorMap colors{};
    // A count of 0 stands for the full palette, 2 or 16 entries. A larger count is cut to that,
    // which keeps the span inside the map; entries left unread are passed over by the gap in
    // ReadRows.
    for (QelColor& color : std::span(colors).first(layout.colorsUsed ? std::min(layout.colorsUsed, most) : most)) {
        const std::uint8_t blue = file.NextUInt8();
        const std::uint8_t green = file.NextUInt8();
        const std::uint8_t red = file.NextUInt8();
        file.NextUInt8();
        color = NearestColor(blue, green, red);
    }
    return colors;
}

QelImageRecord ReadRows(QelFile& file, const Layout& layout, const ColorMap& colors)
{
    // Some programs leave the offset at 0, and put the rows right behind the palette.
    const std::int64_t gap = std::max<std::int64_t>(std::int64_t{layout.pixelOffset} - file.Tell(), 0);
    // The sum is made in 64 bits and checked before anything is allocated or skipped.
    if (file.Error() || !file.Expect(gap + std::int64_t{layout.RowBytes()} * layout.height))
        return {};
    file.Seek(static_cast<int>(gap), SeekFrom::Current);

    QelImageRecord image(layout.width, layout.height);
    // Padding is read along with the pixels: 9 pixels at depth 4 are 36 bits, which makes (36 +
    // 31) / 32 * 4 = 8 bytes.
    std::vector<std::uint8_t> row(layout.RowBytes());
    // The file holds the bottom row first.
    for (int y = layout.height - 1; y >= 0; --y) {
        file.ReadBlock(row.data(), 1, layout.RowBytes());
        const auto pixels = image.EditPixels().subspan(static_cast<std::size_t>(y) * layout.width);
        for (int x = 0; x < layout.width; ++x)
            pixels[x] = colors[row[layout.ByteOf(x)] >> layout.ShiftOf(x) & layout.ColorMask()];
    }
    return file.Error() ? QelImageRecord() : image;
}

void WriteHeaders(QelFile& file, const Layout& layout)
{
    // For a picture of 3 by 2 pixels a row takes 4 bytes, so the rows take 8 and the whole file
    // 118 + 8 = 126.
    const std::uint32_t rowsSize = layout.RowBytes() * layout.height;
    file.WriteUInt16(signature);
    file.WriteUInt32(layout.pixelOffset + rowsSize);
    file.WriteUInt32(0); // reserved
    file.WriteUInt32(layout.pixelOffset);

    file.WriteUInt32(layout.infoSize);
    file.WriteInt32(layout.width);
    file.WriteInt32(layout.height);
    file.WriteUInt16(1); // planes
    file.WriteUInt16(layout.depth);
    file.WriteUInt32(0); // no compression
    file.WriteUInt32(rowsSize);
    file.WriteInt32(0); // no resolution across
    file.WriteInt32(0); // or down
    // Still the default of 0, which ReadPalette takes as all sixteen entries.
    file.WriteUInt32(layout.colorsUsed);
    file.WriteUInt32(standardColorCount); // important colours
}

void WritePalette(QelFile& file)
{
    for (const host::Rgb color : std::span(host::standardPalette).first(standardColorCount)) {
        const std::uint8_t entry[paletteEntrySize] = {color.blue, color.green, color.red, 0};
        file.WriteBlock(entry, 1, paletteEntrySize);
    }
}

void WriteRows(QelFile& file, const Layout& layout, const QelImageRecord& image)
{
    for (int y = layout.height - 1; y >= 0; --y) {
        // The row has to start as zeros each time, because the pixels are only OR-ed into it and
        // the padding is never set.
        std::vector<std::uint8_t> row(layout.RowBytes());
        const auto pixels = image.Pixels().subspan(static_cast<std::size_t>(y) * layout.width);
        for (int x = 0; x < layout.width; ++x)
            row[layout.ByteOf(x)] |= (pixels[x] & layout.ColorMask()) << layout.ShiftOf(x);
        file.WriteBlock(row.data(), 1, layout.RowBytes());
    }
}

} // namespace

QelColor NearestColor(std::uint8_t blue, std::uint8_t green, std::uint8_t red)
{
    return host::NearestColor(host::standardPalette, standardColorCount, {red, green, blue});
}

int ReadBmp(const QelIChar* path, QelImageRecord& record)
{
    QelDiskFile file(path, FILE_READ | FILE_BINARY);
    Layout layout;
    if (!ReadFileHeader(file, layout))
        return BMP_BAD_FILE_HEADER;
    if (!ReadInfoHeader(file, layout))
        return BMP_BAD_INFO_HEADER;
    // Multiplied in 64 bits, as the sizes come straight from the file: 181 by 181 is 32761 and
    // passes, 182 by 181 is 32942 and does not. Rows stored from the top down have a negative
    // height and are refused here too.
    if (layout.width < 1 || layout.height < 1 || std::int64_t{layout.width} * layout.height > mostBmpPixels)
        return BMP_BAD_SIZE;

    const ColorMap colors = ReadPalette(file, layout);
    QelImageRecord image = ReadRows(file, layout, colors);
    if (file.Error() == ERROR_NONE)
        record = image;
    return file.Error();
}

int WriteBmp(const QelIChar* path, const QelImageRecord& record)
{
    QelDiskFile file(path, FILE_REPLACE | FILE_BINARY);
    if (!file.IsOpen())
        return file.Error();

    const Layout layout{.width = record.Width(), .height = record.Height()};
    WriteHeaders(file, layout);
    WritePalette(file);
    WriteRows(file, layout, record);
    return file.Close();
}

} // namespace qel::designer
