/*
 * Shows one shared picture through two bitmaps, replaces it, and checks by counting pixels that
 * both follow and that it is stored with them.
 */
#include "containers/pictures/bitmap.hpp"

#include "support/screen_test.hpp"

namespace qel {
namespace {

using BitmapTest = test::ScreenTest;

TEST_F(BitmapTest, FollowsASharedPictureAndIsStoredWithIt)
{
    const std::vector<QelColor> red(200, RED);
    const std::vector<QelColor> green(200, GREEN);
    auto* picture = new QelBitmapData(QelBitmapRecord(20, 10, red.data()));
    auto* sized = new QelBitmap(1, 1, 1, 1, picture);
    auto* clipped = new QelBitmap(10, 1, 1, 1, picture);
    clipped->SetAutoSize(false);
    auto* window = new QelWindow(1, 1, 30, 6);
    window->Add(sized);
    window->Add(clipped);
    Show(window);
    EXPECT_EQ(sized->OwnArea(), QelRegion::Sized(0, 0, 24, 14));
    // The first bitmap shows all 20 * 10 pixels; the clipped one is a single cell wide and shows
    // 10 rows of that width.
    EXPECT_EQ(CountPixels(window->ScreenRegion(), RED), 200 + 10 * display->cellWidth);

    picture->SetBitmap(5, 4, green.data());
    Settle();
    // The new picture has 5 * 4 = 20 pixels and fits whole in both.
    EXPECT_EQ(CountPixels(window->ScreenRegion(), GREEN), 2 * 20);
    ExpectCleanScreen();

    const auto read = test::RoundTrip(*window);
    const auto* copy = ClassCast<QelBitmap>(read->Last());
    ASSERT_TRUE(copy);
    EXPECT_FALSE(copy->AutoSize());
    EXPECT_EQ(copy->BitmapData()->Width(), 5);
}

} // namespace
} // namespace qel
