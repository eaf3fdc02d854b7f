/*
 * Decodes a PCX file held in memory into palette indexes, one byte for each pixel. DecodePcx
 * checks the header, the size and the row layout before anything else is read, and the helpers
 * below rely on those checks instead of repeating them. ReadRows then has a RunReader expand one
 * row at a time, from which RowLayout picks the pixels.
 */
#include "containers/pictures/pcx.hpp"

namespace qel {
namespace {

using Bytes = std::span<const std::uint8_t>;

/// Where the fields of the header lie.
enum : std::size_t {
    AT_SIGNATURE = 0,
    AT_ENCODING = 2,
    AT_BITS_PER_PLANE = 3,
    AT_LEFT = 4,
    AT_TOP = 6,
    AT_RIGHT = 8,
    AT_BOTTOM = 10,
    AT_PALETTE = 16,
    AT_PLANES = 65,
    AT_BYTES_PER_PLANE = 66,
    HEADER_SIZE = 128,
};

constexpr int signature = 10;
constexpr int runLengthEncoding = 1;
constexpr int bitsPerPixel = 4;
constexpr int bitsPerByte = 8;

int WordAt(Bytes file, std::size_t offset)
{
    // Words are stored low byte first: 0x80, 0x02 gives 640.
    return file[offset] | file[offset + 1] << bitsPerByte;
}

/// How the bits of a row are arranged: plane after plane, the lowest bit's first.
struct RowLayout {
    int planes;
    int bitsPerPlane;
    int bytesPerPlane;

    bool Holds(int width) const
    {
        // Four bits alone are not enough: two planes of two bits also make four, but PixelAt
        // shifts each plane by only one place.
        const bool known = planes * bitsPerPlane == bitsPerPixel && (planes == 1 || bitsPerPlane == 1);
        return known && width * bitsPerPlane <= bytesPerPlane * bitsPerByte;
    }

    std::uint8_t PixelAt(Bytes row, int x) const
    {
        // With four planes of 80 bytes, pixel 10 is bit 5 of bytes 1, 81, 161 and 241, and plane 0
        // gives the lowest bit. With one plane of four bits, pixel 3 is the low half of byte 1.
        const int firstBit = x * bitsPerPlane;
        const int shift = bitsPerByte - bitsPerPlane - firstBit % bitsPerByte;
        const int mask = (1 << bitsPerPlane) - 1;
        int pixel = 0;
        for (int plane = 0; plane < planes; ++plane)
            pixel |= (row[plane * bytesPerPlane + firstBit / bitsPerByte] >> shift & mask) << plane;
        return static_cast<std::uint8_t>(pixel);
    }
};

/// Undoes the run-length coding. A run may go on from one row into the next.
class RunReader {
public:
    explicit RunReader(Bytes coded) : coded(coded) {}

    /// False when the data ends first.
    bool Fill(std::span<std::uint8_t> row)
    {
        for (std::uint8_t& byte : row) {
            // This is a loop because a run may have a count of zero, which gives no byte.
            while (repeats == 0) {
                if (!BeginRun())
                    return false;
            }
            --repeats;
            byte = value;
        }
        return true;
    }

private:
    /// A byte with these bits holds a count in its others, and the byte to repeat follows.
    static constexpr int runMark = 0xC0;

    bool BeginRun()
    {
        // 0xC5, 0x0F stands for five bytes of 0x0F, while 0x2A stands for itself once. A count
        // whose value byte is missing ends the data.
        const bool counted = !coded.empty() && (coded[0] & runMark) == runMark;
        const std::size_t size = counted ? 2 : 1;
        if (coded.size() < size)
            return false;
        repeats = counted ? coded[0] & ~runMark : 1;
        value = coded[size - 1];
        coded = coded.subspan(size);
        return true;
    }

    Bytes coded;
    int repeats = 0;
    std::uint8_t value = 0;
};

bool HasSoundSize(const PcxPicture& picture)
{
    // The sides are checked before the product, which is then at most 8192 * 8192 and fits an int.
    const auto isSound = [](int side) { return side > 0 && side <= PcxPicture::longestSide; };
    return isSound(picture.width) && isSound(picture.height) &&
           picture.width * picture.height <= PcxPicture::mostPixels;
}

void ReadPalette(Bytes values, PcxPicture& picture)
{
    for (PcxPicture::Color& color : picture.palette) {
        // Sixteen entries of three bytes take offsets 16 to 63, well inside the header whose
        // length DecodePcx has checked.
        color = {values[0], values[1], values[2]};
        values = values.subspan(3);
    }
}

void ReadRows(Bytes coded, const RowLayout& layout, PcxPicture& picture)
{
    RunReader reader(coded);
    // A row may be longer than the width needs. The padding has to be decoded too, or the next row
    // would start in the wrong place.
    std::vector<std::uint8_t> row(static_cast<std::size_t>(layout.planes) * layout.bytesPerPlane);
    for (int y = 0; y < picture.height && reader.Fill(row); ++y) {
        for (int x = 0; x < picture.width; ++x)
            picture.pixels.push_back(layout.PixelAt(row, x));
    }
}

} // namespace

std::optional<PcxPicture> DecodePcx(Bytes file)
{
    if (file.size() < HEADER_SIZE || file[AT_SIGNATURE] != signature || file[AT_ENCODING] != runLengthEncoding)
        return {};

    PcxPicture picture;
    // The corners are inclusive, so 0 to 639 is 640 wide. Corners in the wrong order give zero or
    // less, which HasSoundSize refuses.
    picture.width = WordAt(file, AT_RIGHT) - WordAt(file, AT_LEFT) + 1;
    picture.height = WordAt(file, AT_BOTTOM) - WordAt(file, AT_TOP) + 1;
    const RowLayout layout{file[AT_PLANES], file[AT_BITS_PER_PLANE], WordAt(file, AT_BYTES_PER_PLANE)};
    if (!HasSoundSize(picture) || !layout.Holds(picture.width))
        return {};

    ReadPalette(file.subspan(AT_PALETTE), picture);
    ReadRows(file.subspan(HEADER_SIZE), layout, picture);
    return picture;
}

} // namespace qel
