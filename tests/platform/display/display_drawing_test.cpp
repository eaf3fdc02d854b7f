/*
 * Draws on a headless screen and compares the pixels, as rows of characters or as whole surfaces.
 * Two kinds of state shape a result: the attributes that UseColors sets, and the drawing pass,
 * which gives the window, its origin and the clip, while the region list decides which window owns
 * a pixel. Drawings land in the frame and reach the console's screen with Flush. Tests that need
 * several pictures clear the frame between them, since it keeps what was drawn.
 */
#include "platform/display/display_fixture.hpp"

#include <climits>
#include <functional>

namespace qel {
namespace {

constexpr int backWindow = 5;
constexpr int frontWindow = 6;
// As three by two pixels, the first row is 1 and two see-through ones, the second is 0, 3, 4. The
// 0 is a real colour that overwrites, unlike TRANSPARENT.
constexpr QelColor imagePixels[] = {1, TRANSPARENT, TRANSPARENT, 0, 3, 4};
constexpr int triangle[] = {0, 0, 6, 0, 3, 3};

class DisplayDrawing : public test::DisplayFixture {
protected:
    DisplayDrawing() { UseColors(); }

    void UseColors() { display->SetAttributes(SolidPalette(BLUE, GREEN)); }

    QelBitmapRecord bitmap{3, 2, imagePixels, true};
    QelIconStruct icon{3, 2, imagePixels, true};
};

TEST_F(DisplayDrawing, TheForegroundIsThePenAndTheBackgroundFills)
{
    // Corners are inclusive, so a rectangle from 0 to 3 is four pixels wide. A bitmap laid over
    // green gives 1222 and .342: see-through pixels keep the 2, the 0 does not. In the last row x
    // = 1 is scaled to 2 and shifted to 3, so the line covers columns 1 to 3; being last, Origin
    // and Scale touch no other case.
    const std::pair<std::function<void()>, test::PixelRows> cases[] = {
        {[&] { display->Line(1, 0, 3, 0, noOutline); }, {".111.", "....."}},
        {[&] { display->Line(1, 1, 2, 1, 2); }, {"111.", "111.", "...."}},
        {[&] { display->SetLineStyle(LINE_DOTTED), display->Line(0, 0, 4, 0); }, {"1.1.1"}},
        {[&] { display->Pixel(1, 0, RED); }, {".4.", "..."}},
        {[&] { display->Rectangle(0, 0, 3, 2, 1, true); }, {"1111.", "1221.", "1111.", "....."}},
        {[&] { display->SetFillPattern(PATTERN_CHECKER), display->Rectangle(1, 0, 3, 1, noOutline, true); },
         {".121.", ".212."}},
        {[&] { display->SetForeground(GREEN), display->Rectangle(1, 0, 2, 0, 3, true); }, {".22.", "...."}},
        {[&] { display->Ellipse(0, 0, 4, 4, 90, 450, 1, true); }, {".111.", "12221", "12221", "12221", ".111."}},
        {[&] { display->Ellipse(0, 0, 4, 4, 0, 90, 1, true); }, {"..11.", "..221", "..221", "....."}},
        {[&] { display->Polygon(3, triangle, noOutline); }, {"1111111", ".....1.", "....1..", "...1..."}},
        {[&] { display->Polygon(3, triangle, 1, true); }, {"1111111", ".12221.", "..121..", "...1..."}},
        {[&] { display->Rectangle(0, 0, 3, 1, noOutline, true), display->Bitmap(0, 0, bitmap); }, {"1222", ".342"}},
        {[&] { display->Icon(-1, -1, icon); }, {"34.", "..."}},
        {[&] {
             display->StretchImage({0, 0, 3, 1}, {2, 1, imagePixels + 4});
         },
         {"3344.", "3344.", "....."}},
        {[&] { display->Origin(1, 1), display->Scale(2, 1), display->Line(0, 0, 1, 0); }, {".....", ".111."}},
    };
    for (const auto& [draw, expected] : cases) {
        Clear();
        // A case may change the foreground, line style or fill pattern; setting the palette again
        // keeps that out of the next picture.
        UseColors();
        draw();
        ExpectPixels({0, 0}, expected);
    }
}

TEST_F(DisplayDrawing, AWindowDrawsOnlyOnWhatItOwnsInsideItsClip)
{
    // The distance from -far to far does not fit an int, so clipping has to cope with widths
    // beyond that range.
    constexpr int far = INT_MAX;
    const int farPoints[] = {-far, -far, far, 40, 30, far};
    const std::function<int()> drawings[] = {
        [&] { return display->Line(0, 5, 70, 50, 3); },
        [&] { return display->Line(-far, -far, far, far); },
        [&] { return display->Rectangle(15, 8, 50, 40, 1, true); },
        [&] { return display->Rectangle(-far, -far, far, far, far, true); },
        [&] { return display->Ellipse(5, 5, 70, 50, 200, 500, 2, true); },
        [&] { return display->Ellipse(-far, -far, far, far, 0, 0, 1, true); },
        [&] { return display->Polygon(3, farPoints, 1, true); },
        [&] { return display->TextAt(2, 14, "Wavering text", wholeText, 0, true); },
        [&] { return display->Bitmap(29, 19, bitmap); },
        [&] {
            return display->StretchImage({0, 0, far, far}, {1, 1, imagePixels});
        },
        [&] { return display->Pixel(20, 20, RED); },
    };
    const QelRegion window{-10, 20, 69, 79};
    const host::Rect clip{0, 25, 60, 70};
    const host::Rect cover{20, 40, 35, 55};

    for (const auto& draw : drawings) {
        SCOPED_TRACE(&draw - drawings);
        Clear();
        UseColors();
        draw();
        const host::Surface unclipped = Frame();

        Clear();
        UseColors();
        display->RegionDefine(backWindow, window);
        // Must come after the back window, since a later definition takes over the area it covers.
        display->RegionDefine(frontWindow, cover.left, cover.top, cover.right, cover.bottom);
        const DisplayPass pass(*display, backWindow, window, {clip.left, clip.top, clip.right, clip.bottom});
        EXPECT_EQ(draw(), DISPLAY_OK);

        host::Surface expected(Frame().Width(), Frame().Height());
        // Screen pixel (0, 25) must equal pixel (10, 5) of the unclipped picture, because the
        // window starts at (-10, 20). Pixels under the cover or outside the clip stay 0.
        for (int y = clip.top; y <= clip.bottom; ++y) {
            for (int x = clip.left; x <= clip.right; ++x)
                expected.Row(y)[x] =
                    cover.Contains(host::Point{x, y}) ? 0 : unclipped.At(x - window.left, y - window.top);
        }
        EXPECT_TRUE(Frame().Pixels() == expected.Pixels());
    }
}

TEST_F(DisplayDrawing, WhatCannotBeSeenIsReported)
{
    const QelRegion window{100, 100, 149, 149};
    display->RegionDefine(backWindow, display->Bounds());
    const DisplayPass pass(*display, backWindow, window, window);
    EXPECT_EQ(display->Line(50, 0, INT_MAX, 10), DISPLAY_NOTHING_DONE);
    EXPECT_EQ(display->Text(60, 0, 90, 20, "beside", wholeText, HZ_RIGHT), DISPLAY_NOTHING_DONE);
    EXPECT_EQ(display->TextAt(0, 0, ""), DISPLAY_NOTHING_DONE);
    EXPECT_EQ(display->Polygon(0, nullptr), DISPLAY_NOTHING_DONE);
    EXPECT_EQ(display->Ellipse(5, 5, 5, 20), DISPLAY_EMPTY_SHAPE);
    EXPECT_EQ(display->Bitmap(INT_MIN, 0, bitmap), DISPLAY_IMAGE_INVISIBLE);
    QelBitmapRecord empty;
    EXPECT_EQ(display->Bitmap(0, 0, empty), DISPLAY_EMPTY_SHAPE);

    // A clip that misses the window is answered as all -1 and then blocks even a rectangle larger
    // than the window.
    EXPECT_EQ(display->SetClip({60, 60, 70, 70}), (QelRegion{-1, -1, -1, -1}));
    EXPECT_EQ(display->Rectangle(-5, -5, 80, 80, 1, true), DISPLAY_NOTHING_DONE);
    EXPECT_TRUE(Extent(GREEN).Empty() && Extent(BLUE).Empty());
}

TEST_F(DisplayDrawing, OnlyTheOutermostPassCountsAndItResetsTheState)
{
    const QelRegion window{-10, 20, 69, 79};
    display->BeginDraw(nullptr, backWindow, window, {0, 30, 40, 50});
    EXPECT_EQ(display->screenRegion, (QelRegion{10, 0, 79, 59}));
    EXPECT_EQ(display->Clip(), (QelRegion{10, 10, 50, 30}));
    display->CoordinateType(QEL_CELL);
    display->SetMode(MODE_XOR);
    display->Origin(2, 1);

    display->BeginDraw(nullptr, frontWindow, display->Bounds(), display->Bounds());
    display->EndDraw();
    display->RegionDefine(backWindow, window);
    // With cells of 8 by 26 the origin (2, 1) puts this at ((2 + 1) * 8, 1 * 26) = (24, 26) in the
    // window, which is (14, 46) on the screen. Had the inner pass counted, its window at the
    // screen's corner would have left it at (24, 26).
    display->Pixel(1, 0, RED);
    EXPECT_EQ(Extent(RED), (host::Rect{14, 46, 14, 46}));
    EXPECT_EQ(display->SetClip(display->Bounds()), (QelRegion{16, 26, 79, 59}));
    display->Flush();
    EXPECT_NE(console.Screen().Pixels(), Frame().Pixels()) << "half a drawing was shown";

    display->EndDraw();
    display->EndDraw();
    EXPECT_EQ(display->drawLevel, 0);
    EXPECT_EQ(display->Clip(), display->Bounds());
    // Gives plain CYAN at (14, 46) only if the units, the origin and MODE_XOR are gone, as the red
    // pixel is still there.
    display->Pixel(14, 46, CYAN);
    display->Flush();
    EXPECT_EQ(console.Screen().At(14, 46), CYAN);
}

TEST_F(DisplayDrawing, TheLatestDefinitionOwnsAnArea)
{
    display->RegionDefine(frontWindow, 10, 10, 20, 20);
    // The new area cuts the full screen into four pieces around it, which makes five entries with
    // its own.
    EXPECT_EQ(display->regionList.Count(), 5);
    display->RegionDefine(backWindow, INT_MIN, -1, INT_MAX, 199);
    display->RegionDefine(frontWindow, 320, 0, 400, 10);
    display->RegionDefine(frontWindow, 20, 10, 10, 20);
    ASSERT_EQ(display->regionList.Count(), 1);
    EXPECT_EQ(display->regionList.First()->screenID, backWindow);
    EXPECT_EQ(display->regionList.First()->region, display->Bounds());
}

TEST_F(DisplayDrawing, TextIsJustifiedInItsBox)
{
    display->SetFont(FONT_FIXED);
    // Six characters of 7 by 14 make 42 by 14, control characters included. Right-aligned text
    // starts at 149 - 42 = 107; centred text larger than its box hangs over both sides, from
    // column 38 for a box that starts at 50.
    const struct {
        QelRegion box;
        int hz, vt;
        host::Point corner;
    } cases[] = {
        {{50, 20, 149, 59}, HZ_LEFT, VT_TOP, {50, 20}},      {{50, 20, 149, 59}, HZ_RIGHT, VT_BOTTOM, {107, 45}},
        {{50, 20, 149, 59}, HZ_CENTER, VT_CENTER, {78, 32}}, {{50, 20, 91, 33}, HZ_CENTER, VT_CENTER, {50, 20}},
        {{50, 20, 69, 23}, HZ_CENTER, VT_CENTER, {38, 14}},
    };
    for (const auto& [box, hz, vt, corner] : cases) {
        Clear();
        // The length of 100 exceeds the text, which ends at its terminator. Blanks leave just the
        // filled background to measure.
        display->Text(box, " \t\r\n  ", 100, hz, vt, noHotKey, true);
        EXPECT_EQ(Extent(GREEN), host::Rect::At(corner, 42, 14));
        EXPECT_TRUE(Extent(BLUE).Empty());
    }
}

TEST_F(DisplayDrawing, AHotKeyIsUnderlinedOnTheLastRow)
{
    display->SetFont(FONT_FIXED);
    // Position 3 is one past the last of three characters and draws no line; position 1 underlines
    // columns 17 to 23, one character of 7 pixels after column 10.
    display->TextAt(10, 10, "   ", wholeText, 3);
    display->TextAt(10, 10, "   ", wholeText, 1);
    EXPECT_EQ(Extent(BLUE), (host::Rect{17, 23, 23, 23}));
}

TEST_F(DisplayDrawing, ALongTextIsCut)
{
    display->SetFont(FONT_FIXED);
    // 250 characters lie left of the screen and 5 are seen, so the text is cut after 255 of its
    // 300.
    display->TextAt(-250 * 7, 0, std::string(300, ' ').c_str(), wholeText, noHotKey, true);
    EXPECT_EQ(Extent(GREEN).Width(), 5 * 7);
}

TEST_F(DisplayDrawing, ADragFrameLeavesNoTrace)
{
    display->SetFillPattern(PATTERN_CHECKER);
    display->Rectangle(0, 0, 200, 150, noOutline, true);
    const host::Surface before = Frame();
    const QelRegion first{0, 0, 3, 2};
    const QelRegion second{2, -50, 9000, 100};

    EXPECT_EQ(display->DragFrame(nullptr, &first), DISPLAY_OK);
    // The frame inverts the low four bits: 2 becomes D and 1 becomes E, so drawing it a second
    // time restores the pixel.
    ExpectPixels({0, 0}, {"DEDE2", "E21D1", "DEDE2", "12121"});
    EXPECT_EQ(display->DragFrame(&first, &first), DISPLAY_NOTHING_DONE);
    display->DragFrame(&first, &second);
    display->DragFrame(&second, nullptr);
    EXPECT_TRUE(Frame().Pixels() == before.Pixels());
    EXPECT_EQ(std::pair(display->Foreground(), display->Mode()), (std::pair<int, int>(BLUE, MODE_REPLACE)));
}

TEST_F(DisplayDrawing, ADragFrameStaysWholeOverWhatIsPaintedUnderIt)
{
    const QelRegion frame{0, 0, 3, 2};
    display->DragFrame(nullptr, &frame);
    // Painting under the frame must renew it: the green 2 shows as D where the frame runs. Had the
    // paint simply covered the frame, removing it would turn those 2s into Ds.
    display->Rectangle(0, 0, 2, 1, noOutline, true);
    ExpectPixels({0, 0}, {"DDDF.", "D22F.", "FFFF.", "....."});
    display->DragFrame(&frame, nullptr);
    ExpectPixels({0, 0}, {"222..", "222..", ".....", "....."});
}

TEST_F(DisplayDrawing, RegionMoveStaysInsideThePass)
{
    display->Bitmap(10, 10, bitmap);
    display->RegionMove({10, 10, 12, 11}, 10, 11);
    ExpectPixels({10, 10}, {"1...", "1...", ".34."});

    const QelRegion window{10, 10, 12, 12};
    const DisplayPass pass(*display, backWindow, window, window);
    // Shifted one column right, the 4 would land on column 13, outside the window, and is dropped.
    display->RegionMove({0, 0, 2, 2}, 1, 0);
    ExpectPixels({10, 10}, {"11..", "11..", "..3."});
}

TEST_F(DisplayDrawing, ImagesConvertToTheDeviceAndBack)
{
    QelBitmapRecord copy;
    EXPECT_EQ(display->ConvertBitmap(copy), DISPLAY_NOTHING_TO_CONVERT);
    EXPECT_EQ(display->ConvertBitmapBack(copy), DISPLAY_NOTHING_TO_CONVERT);
    EXPECT_EQ(display->ConvertBitmap(bitmap), DISPLAY_OK);
    EXPECT_EQ(display->ConvertBitmap(bitmap), DISPLAY_OK);
    EXPECT_EQ(display->ConvertBitmapBack(bitmap), DISPLAY_IMAGE_NOT_OWNED);
    bitmap.deviceShared = true;
    EXPECT_EQ(display->ConvertBitmap(bitmap), DISPLAY_IMAGE_NOT_OWNED);

    copy.deviceImage = bitmap.deviceImage;
    ASSERT_EQ(display->ConvertBitmapBack(copy), DISPLAY_OK);
    EXPECT_EQ(std::pair(copy.Width(), copy.Height()), std::pair(3, 2));
    EXPECT_TRUE(std::equal(std::begin(imagePixels), std::end(imagePixels), copy.Array()));

    display->DestroyBitmapArray(copy);
    display->DestroyBitmapArray(bitmap);
    // The copy loses its array, while bitmap was built over the constant imagePixels and keeps its
    // size.
    EXPECT_EQ(std::pair(copy.Width(), bitmap.Width()), std::pair(0, 3));
}

TEST_F(DisplayDrawing, DeviceImagesLieOverTheFrameAndNotInIt)
{
    const QelRegion screen = display->Bounds();
    EXPECT_FALSE(display->DeviceMove(DEVICE_IMAGE_CARET, 5, 5, screen));
    EXPECT_TRUE(display->DeviceSetImage(DEVICE_IMAGE_CARET, 5, 5, 3, 2, imagePixels, screen));
    EXPECT_FALSE(display->DeviceMove(DEVICE_IMAGE_CARET, 5, 5, screen));
    EXPECT_TRUE(display->DeviceMove(DEVICE_IMAGE_CARET, 6, 5, {0, 0, 7, 9}));
    display->Flush();
    // The image now starts at column 6 and its region ends at 7, so the 4 at column 8 is cut off.
    EXPECT_EQ(test::RowsOf(console.Screen(), {5, 5, 8, 6}), (test::PixelRows{".1..", "..3."}));
    EXPECT_TRUE(Extent(BLUE).Empty());

    EXPECT_TRUE(display->DeviceSetImage(DEVICE_IMAGE_POINTER, 0, 0, 3, 2, imagePixels, screen, {2, 1}));
    EXPECT_TRUE(display->DeviceMove(DEVICE_IMAGE_POINTER, 20, 30, screen));
    // The console is given the hot spot, 20 + 2 and 30 + 1, and not the image's corner.
    EXPECT_EQ(console.PointerPosition(), (host::Point{22, 31}));
    display->DeviceMove(DEVICE_IMAGE_POINTER, display->width, display->height, screen);
    EXPECT_FALSE(console.PointerVisible());

    const DisplayPass pass(*display, SCREEN_ID_DIRECT);
    EXPECT_FALSE(display->DeviceMove(DEVICE_IMAGE_CARET, 9, 9, screen));
    EXPECT_FALSE(display->DeviceSetImage(DEVICE_IMAGE_CARET, 5, 5, 3, 2, imagePixels, screen));
}

} // namespace
} // namespace qel
