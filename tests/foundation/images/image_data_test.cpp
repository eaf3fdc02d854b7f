/*
 * Checks the ownership of pixels in bitmaps, icons and mouse shapes, and their stored form. Static
 * pixels are shared until somebody edits them, other pixels are copied when set, and a device
 * image is passed on when it is marked as shared. The storage test compares exact bytes, so a
 * change of the format shows up there.
 */
#include "foundation/images/image_data.hpp"
#include "support/format_support.hpp"
#include "support/scratch_storage.hpp"

#include <gmock/gmock.h>

namespace qel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

// The letter b stands for BLUE, r for RED and the dot for TRANSPARENT.
constexpr Picture diagonal{
    "b.",
    ".r",
};

std::vector<QelColor> PixelsOf(const QelImageData& image)
{
    return {image.Image().Pixels().begin(), image.Image().Pixels().end()};
}

TEST(ImageData, SharesStaticPixelsAndNeverChangesThem)
{
    QelBitmapData bitmap(diagonal);
    QelBitmapData copy(bitmap);
    EXPECT_EQ(copy.Bitmap().Array(), PictureView(diagonal).pixels);

    // EditPixels gives the copy pixels of its own first, so the original still has TRANSPARENT at
    // index 1.
    copy.Bitmap().EditPixels()[1] = WHITE;
    EXPECT_THAT(PixelsOf(copy), ElementsAre(BLUE, WHITE, TRANSPARENT, RED));
    // Clearing a bitmap over static pixels leaves it showing them.
    bitmap.Clear();
    EXPECT_THAT(PixelsOf(bitmap), ElementsAre(BLUE, TRANSPARENT, TRANSPARENT, RED));
}

TEST(ImageData, CopiesOtherPixelsEvenItsOwn)
{
    QelColor pixels[] = {RED, GREEN, BLUE};
    QelIconData icon;
    const UpdateCounter updates(icon);
    icon.SetIcon(3, 1, pixels);
    pixels[1] = BLACK;
    // The source is the icon's own array, so the pixels must be copied before that array is let
    // go.
    icon.SetIcon(1, 2, icon.Icon().Array() + 1);
    icon.SetIconStruct(icon.Icon());
    EXPECT_THAT(PixelsOf(icon), ElementsAre(GREEN, BLUE));

    icon.Clear();
    EXPECT_EQ(icon.Icon().Array(), nullptr);
    EXPECT_EQ(icon.Width(), 0);
    // Three calls that set pixels and one Clear.
    EXPECT_EQ(updates.count, 4);
}

TEST(ImageData, BorrowsOnlyASharedDeviceImage)
{
    QelBitmapData original(diagonal);
    original.Bitmap().deviceImage = std::make_shared<int>();
    EXPECT_FALSE(QelBitmapData(original).Bitmap().deviceImage);

    original.Bitmap().deviceShared = true;
    QelBitmapData borrower;
    borrower.SetBitmap(original.Bitmap());
    EXPECT_EQ(borrower.Bitmap().deviceImage, original.Bitmap().deviceImage);
    // New pixels drop the borrowed device image here without touching the original's.
    borrower.SetBitmap(1, 1, PictureView(diagonal).pixels);
    EXPECT_FALSE(borrower.Bitmap().deviceImage);
    EXPECT_TRUE(original.Bitmap().deviceImage);
}

TEST(ImageData, IsStoredAsSizeHotSpotAndPixels)
{
    test::ScratchStorage scratch;
    QelBitmapData bitmap(diagonal);
    QelIconData emptyIcon;
    QelMouseData mouse(QelMouseStruct(diagonal, 1, 0));
    bitmap.SetStringID(QEL_ITEXT("b"));
    mouse.SetStringID(QEL_ITEXT("m"));

    EXPECT_EQ(PixelsOf(*scratch.RoundTrip(bitmap)), PixelsOf(bitmap));
    EXPECT_EQ(scratch.RoundTrip(emptyIcon)->Icon().Array(), nullptr);
    EXPECT_EQ(scratch.RoundTrip(mouse)->Mouse().hotSpotX, 1);
    EXPECT_EQ(scratch.Bytes(QEL_ITEXT("~QelBitmapData~b~objectData")), "\2\0\0\0\2\0\0\0\1\xFF\xFF\4"s);
    EXPECT_EQ(scratch.Bytes(QEL_ITEXT("~QelMouseData~m~objectData")), "\2\0\0\0\2\0\0\0\1\0\0\0\0\0\0\0\1\xFF\xFF\4"s);

    // A 3 by 2 image with four pixels instead of six, 65536 by 65536, whose product is 0 in 32
    // bits, and a size with all bits set.
    for (const std::string& size : {"\3\0\0\0\2\0\0\0"s, "\0\0\1\0\0\0\1\0"s, std::string(8, '\xFF')}) {
        scratch.SetBytes(QEL_ITEXT("~QelBitmapData~b~objectData"), size + "abcd");
        const QelBitmapData damaged(QEL_ITEXT("b"), scratch.persistence);
        EXPECT_EQ(damaged.Error(), ERROR_FILE_READ);
        EXPECT_EQ(damaged.Width(), 0);
    }
}

} // namespace
} // namespace qel
