/*
 * Checks the BMP reader and writer against files built byte by byte in memory. BmpFile starts as a
 * small valid file, and a test overrides just the fields it cares about. Read puts the bytes on
 * disk and loads them into the fixture's image, which lasts through a test, so a refused file can
 * be shown to leave the earlier picture alone.
 */
#include "designer/shell/image/bmp.hpp"

#include "designer/shell/image/image_rows.hpp"
#include "foundation/core/errors.hpp"
#include "support/temporary_directory.hpp"

#include <gtest/gtest.h>

namespace qel::test {
namespace {

using namespace designer;

// Lowest byte first. The 64-bit parameter lets a padded row of eight bytes be written as one
// number.
std::string Little(std::int64_t value, int bytes = 4)
{
    std::string text;
    for (int i = 0; i < bytes; ++i)
        text += static_cast<char>(value >> 8 * i);
    return text;
}

/// By default a picture of 10 x 2 in dark red and white.
struct BmpFile {
    std::string Bytes() const
    {
        // 54 is the 14-byte file header plus the 40-byte info header; the default palette of two
        // entries puts the rows at 62.
        const auto offset = static_cast<int>(54 + extraHeader.size() + palette.size() + gap.size());
        return "BM" + Little(offset + rows.size()) + Little(0) + Little(offset) + Little(40 + extraHeader.size()) +
               Little(width) + Little(height) + Little(1, 2) + Little(depth, 2) + Little(compression) +
               Little(rows.size()) + Little(0) + Little(0) + Little(colorsUsed) + Little(16) + extraHeader + palette +
               gap + rows;
    }

    int width = 10;
    int height = 2;
    int depth = 1;
    int compression = 0;
    int colorsUsed = 0;
    std::string extraHeader{};
    std::string palette = Little(0x700000) + Little(0xF0F0F0);
    std::string gap{};
    // The bottom row comes first, with the leftmost pixel in a byte's highest bit: 0x7F80 is
    // stored as 80 7F, so its ten pixels are 1000000001, read as F44444444F.
    std::string rows = Little(0x7F80) + Little(0x800F);
};

class Bmp : public testing::Test {
protected:
    int Read(const std::string& bytes)
    {
        directory.Write("picture.bmp", bytes);
        return ReadBmp(path.c_str(), image);
    }

    TemporaryDirectory directory;
    const std::string path = directory.Path("picture.bmp");
    QelImageRecord image;
};

TEST_F(Bmp, IsWrittenBottomUpWithPaddedRowsAndReadsBack)
{
    ASSERT_EQ(WriteBmp(path.c_str(), ImageOf({"012345678", "9ABCDEF.1"})), 0);

    // Nine 4-bit pixels take five bytes, padded to eight, so the file has 54 + 64 + 16 = 134. The
    // empty pixel is stored as F and therefore reads back as white.
    BmpFile expected{.width = 9, .depth = 4, .palette = "", .rows = Little(0x10FFDEBC9A, 8) + Little(0x8067452301, 8)};
    for (const int rgb : {0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0, 0x808080,
                          0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF})
        expected.palette += Little(rgb);
    const std::string written = directory.Read("picture.bmp");
    EXPECT_EQ(written.size(), 134U);
    EXPECT_EQ(written, expected.Bytes());

    ASSERT_EQ(ReadBmp(path.c_str(), image), 0);
    EXPECT_EQ(RowsOf(image), (Rows{"012345678", "9ABCDEFF1"}));
    EXPECT_NE(WriteBmp("/dev/full", image), 0);
}

TEST_F(Bmp, FindsThePaletteAndTheRowsWhereTheHeadersSay)
{
    // The last case has to set colorsUsed, because 0 at a depth of 4 means a palette of sixteen
    // entries.
    const BmpFile files[] = {
        {},
        {.extraHeader = std::string(68, 'x')},
        {.gap = "xx"},
        {.depth = 4, .colorsUsed = 2, .gap = "x", .rows = Little(0x0100000010, 8) + Little(0x1011110000, 8)},
    };
    for (const BmpFile& file : files) {
        ASSERT_EQ(Read(file.Bytes()), 0);
        EXPECT_EQ(RowsOf(image), (Rows{"4444FFFFF4", "F44444444F"}));
    }
    // 64 is equally far from 0 and 128, and the tie goes to black.
    EXPECT_EQ(NearestColor(64, 0, 0), BLACK);
    EXPECT_EQ(NearestColor(65, 0, 0), BLUE);
}

TEST_F(Bmp, RefusesWhatItCannotReadWhole)
{
    const std::string good = BmpFile().Bytes();
    // Some sizes have a misleading product: 65536 x 65536 wraps to 0 in 32 bits, and -1 x -1 is 1.
    const std::pair<std::string, int> cases[] = {
        {"PK" + good.substr(2), BMP_BAD_FILE_HEADER},
        {"BM" + Little(40) + good.substr(6), BMP_BAD_FILE_HEADER},
        {good.substr(0, 13), BMP_BAD_FILE_HEADER},
        {good.substr(0, 53), BMP_BAD_INFO_HEADER},
        {good.substr(0, 14) + Little(-1) + good.substr(18), BMP_BAD_INFO_HEADER},
        {BmpFile{.depth = 24}.Bytes(), BMP_BAD_INFO_HEADER},
        {BmpFile{.compression = 2}.Bytes(), BMP_BAD_INFO_HEADER},
        {BmpFile{.width = 200, .height = 200}.Bytes(), BMP_BAD_SIZE},
        {BmpFile{.width = 65536, .height = 65536}.Bytes(), BMP_BAD_SIZE},
        {BmpFile{.width = -1, .height = -1}.Bytes(), BMP_BAD_SIZE},
        {BmpFile{.width = 0}.Bytes(), BMP_BAD_SIZE},
        {good.substr(0, 58), ERROR_FILE_READ},
        {good.substr(0, good.size() - 1), ERROR_FILE_READ},
        {good.substr(0, 10) + Little(-1) + good.substr(14), ERROR_FILE_READ},
    };
    image = ImageOf({"12"});
    for (const auto& each : cases) {
        EXPECT_EQ(Read(each.first), each.second) << "case " << &each - cases;
        EXPECT_EQ(RowsOf(image), Rows{"12"});
    }
    EXPECT_EQ(ReadBmp((path + "x").c_str(), image), BMP_BAD_FILE_HEADER);
    // 181 x 181 is 32761 pixels, still accepted where 40000 were not. A row of 181 bits takes 23
    // bytes, padded to 24.
    EXPECT_EQ(Read(BmpFile{.width = 181, .height = 181, .rows = std::string(24 * 181, 'x')}.Bytes()), 0);
}

} // namespace
} // namespace qel::test
