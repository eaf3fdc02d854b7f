/*
 * Tests the PCX decoder on files built in memory, then images, wallpapers and progress bars on the
 * screen and their return from storage. PcxHeader makes a valid header to which each test appends
 * coded pixels or in which it plants one fault. The Pictures fixture writes such a file into a
 * scratch directory before each test, ShowInWindow places an object at a known size in pixels, and
 * Pixels reads the result back as text that can be compared with a drawing.
 */
#include "containers/pictures/chart.hpp"
#include "containers/pictures/image.hpp"
#include "containers/pictures/pcx.hpp"
#include "containers/pictures/progress_bar.hpp"
#include "support/screen_test.hpp"

#include <gmock/gmock.h>

#include <climits>

namespace qel::test {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;

/// Colours 1, 2 and 3 of its palette are nearly blue, red and white.
std::string PcxHeader(int width, int height, int planes, int bytesPerPlane)
{
    std::string header(128, '\0');
    // One plane holds 4 bits for each pixel and four planes hold 1 bit each, so both layouts give
    // 16 colours.
    header.replace(0, 4, {10, 5, 1, static_cast<char>(4 / planes)});
    // The header names the last column and row, counted from 0, so a width of 3 is written as 2.
    // Only the low byte is set, which limits these helpers to small pictures.
    header[8] = static_cast<char>(width - 1);
    header[10] = static_cast<char>(height - 1);
    header.replace(19, 9, "\x05\x05\xA0\xA0\x05\x05\xFA\xFA\xFA");
    header[65] = static_cast<char>(planes);
    header[66] = static_cast<char>(bytesPerPlane);
    return header;
}

std::optional<PcxPicture> Decode(const std::string& file)
{
    return DecodePcx(std::vector<std::uint8_t>(file.begin(), file.end()));
}

// In the first picture a row takes two bytes, four half-bytes for three pixels, and the fourth is
// padding. So 12 33 gives 1, 2, 3 and 33 F0 gives 3, 3, 15. In the second the planes follow one
// another within the row and supply the bits 1, 2, 4 and 8: the third pixel is set in planes 0, 1
// and 3, which makes 1 + 2 + 8 = 11.
TEST(Pcx, ReadsBothLayoutsWithPaddingAndRuns)
{
    // The run of 0x33 goes on into the second row, and the last one beyond the picture.
    EXPECT_THAT(Decode(PcxHeader(3, 2, 1, 2) + "\x12\xC2\x33\xFF\xF0")->pixels, ElementsAre(1, 2, 3, 3, 3, 15));
    EXPECT_THAT(Decode(PcxHeader(3, 1, 4, 2) + "\xA0\x00\x60\x00\x00\x00\x20\x00"s)->pixels, ElementsAre(1, 2, 11));
}

TEST(Pcx, AFileThatIsCutShortGivesItsWholeRows)
{
    // The run of length 0 yields nothing, 12 fills the first row, and the last run lacks its
    // value. The height stays 3 while only one row of pixels is returned.
    const std::optional<PcxPicture> picture = Decode(PcxHeader(2, 3, 1, 1) + "\xC0\x77\x12\xC1");
    EXPECT_EQ(picture->height, 3);
    EXPECT_THAT(picture->pixels, ElementsAre(1, 2));
}

TEST(Pcx, RefusesABadHeader)
{
    // Each entry replaces bytes at one offset of a header that is otherwise valid, with pixels
    // that suit it, so a refusal can only come from that fault. The s suffix keeps zero bytes, at
    // which a plain literal would end.
    const std::pair<int, std::string> faults[] = {
        {0, "\x0B"},             // another format
        {2, "\x00"s},            // not run-length coded
        {3, "\x08"},             // 256 colours
        {4, "\x09"},             // left beyond right
        {10, "\xFF\xFF"},        // too high
        {8, "\x20"},             // rows longer than their bytes
        {65, "\x00"s},           // no planes
        {8, "\xFF\x1F\xFF\x1F"}, // too many pixels
    };
    for (const auto& [offset, bytes] : faults)
        EXPECT_FALSE(Decode(PcxHeader(2, 2, 1, 1).replace(offset, bytes.size(), bytes) + "\x12\x30")) << offset;
    EXPECT_FALSE(Decode(PcxHeader(2, 2, 1, 1).substr(0, 127)));
}

class Pictures : public ScreenTest {
protected:
    /// Blue, red over white, black.
    Pictures() { scratch.directory.Write("Logo.PCX", PcxHeader(2, 2, 1, 1) + "\x12\x30"); }

    template <class Object>
    Object* ShowInWindow(Object* object, int width, int height)
    {
        // Set before the region, whose numbers are meant as pixels.
        object->SetCoordinateType(QEL_PIXEL);
        object->SetRegion(QelRegion::Sized(10, 10, width, height));
        auto* window = new QelWindow(2, 2, 40, 10);
        window->Add(object);
        Show(window);
        return object;
    }

    /// The object's corner as hexadecimal colours, with a space after each row.
    std::string Pixels(const QelWindowObject* object, int width, int height)
    {
        std::string rows;
        for (int y = 0; y < height; ++y, rows += ' ') {
            for (int x = 0; x < width; ++x)
                rows += "0123456789ABCDEF"[PixelAt(At(object, x, y)) % 16];
        }
        return rows;
    }

    ScratchStorage scratch;
};

TEST_F(Pictures, AnImageShowsPlainScaledOrTiled)
{
    // Picture colours 1, 2, 3 and 0 appear as screen colours 1, 4, F and 0. The 7s are the
    // background that the picture, 2 by 2, leaves free.
    EXPECT_EQ(Pixels(ShowInWindow(new QelImage(0, 0, 1, 1, "Logo"), 3, 3), 3, 3), "147 F07 777 ");

    auto* scaled = new QelImage(0, 0, 1, 1, "Logo");
    scaled->SetScaled(true);
    // Each pixel is doubled both ways. The fifth column lies outside the object and shows the
    // window.
    EXPECT_EQ(Pixels(ShowInWindow(scaled, 4, 4), 5, 4), "11447 11447 FF007 FF007 ");

    auto* tiled = new QelImage(0, 0, 1, 1, "Logo");
    tiled->SetTiled(true);
    EXPECT_EQ(Pixels(ShowInWindow(tiled, 5, 3), 6, 4), "141417 F0F0F7 141417 777777 ");
    // The part starts at an odd pixel, so the tiles must still be counted from the object's
    // corner, not from the part's, or the pattern would shift.
    tiled->RedisplayRegion(QelRegion{1, 1, 3, 2});
    ExpectCleanScreen();
}

TEST_F(Pictures, ABorderedImageFitsItsPicture)
{
    auto* image = new QelImage(0, 0, 1, 1, "Logo");
    image->SetBordered(true);
    image->SetAutoSize(true);
    image->SetTiled(true);
    ShowInWindow(image, 50, 50);
    // The picture's 2 pixels and a border of 2 on either side make 6, whatever size was asked for.
    EXPECT_EQ(image->Region(), QelRegion::Sized(10, 10, 6, 6));
    EXPECT_EQ(Pixels(image, 6, 4), "88888F 87770F 87140F 87F00F ");
}

TEST_F(Pictures, AWallpaperLiesUnderTheChildren)
{
    auto* wallpaper = new QelImage(0, 0, 1, 1, "Logo");
    wallpaper->SetTiled(true);
    wallpaper->SetWallpaper(true);
    auto* window = new QelWindow(2, 2, 40, 10);
    window->SetBordered(true);
    window->Add(wallpaper);
    window->Add(new QelProgressBar(1, 1, 20, 1));
    Show(window);

    const QelRegion client = window->NormalRegion();
    // The tiles start at the corner of the client area, so the pixel beside it is the red one of
    // the first tile.
    EXPECT_EQ(PixelAt(At(window, client.left + 1, client.top)), RED);
    EXPECT_TRUE(wallpaper->SetWallpaper(false));
    wallpaper->Send(S_REDISPLAY);
    ExpectCleanScreen();
}

TEST_F(Pictures, AnImageFindsItsFileOrSaysSo)
{
    // Longer than a header, so it is the content that gets refused, not the length.
    scratch.directory.Write("bad.pcx", std::string(200, 'x'));
    EXPECT_EQ(QelImage(0, 0, 1, 1, "bad").Error(), ERROR_CONSTRUCTION);
    EXPECT_EQ(QelImage(0, 0, 1, 1, "").Error(), ERROR_NONE);

    // The extension given does not matter here: the name leads to the PCX file that exists.
    QelImage image(0, 0, 1, 1, "Logo.bmp");
    EXPECT_STREQ(image.PathName(), "Logo.PCX");
    EXPECT_EQ(image.SetPathName("missing"), ERROR_NOT_FOUND);
    EXPECT_EQ(image.ImageWidth(), 0);
    EXPECT_EQ(image.SetPathName("Logo.PCX"), ERROR_NONE);
    // The argument is the object's own stored name, so the setter must not lose it before it has
    // used it.
    EXPECT_EQ(image.SetPathName(image.PathName()), ERROR_NONE);
    EXPECT_EQ(image.ImageWidth(), 2);
}

TEST_F(Pictures, AProgressBarFillsItsShareAndFollowsItsData)
{
    for (const bool vertical : {false, true}) {
        auto* data = new QelScrollData(0, 200, 50, 1, 1);
        auto* bar = new QelProgressBar(0, 0, 1, 1, data);
        bar->SetVertical(vertical);
        bar->SetBarStyle(QEL_PROGRESS_FLAT);
        bar->SetTextStyle(QEL_PROGRESS_NO_TEXT);
        bar->SetTextColor(GREEN);
        ShowInWindow(bar, 100, 100);
        // The bar has 100 by 100 pixels and no text, so green pixels divided by 100 give the
        // filled share in percent.
        const auto filled = [&] { return CountPixels(bar->ScreenRegion(), GREEN) / 100; };

        EXPECT_EQ(filled(), 25);
        // The bottom left pixel is filled in both directions: a level bar grows from the left, an
        // upright one from the bottom.
        EXPECT_EQ(PixelAt(At(bar, 0, 99)), GREEN);
        // The difference between these limits does not fit in an int; the share must still come
        // out as one half.
        data->SetScroll(INT_MIN, INT_MAX, 0, 1, 1);
        Settle();
        EXPECT_EQ(filled(), 50);
        // An empty range would mean a division by zero; it counts as complete.
        data->SetScroll(7, 7, 7, 1, 1);
        Settle();
        EXPECT_EQ(filled(), 100);
        bar->SetScrollData(nullptr);
        Settle();
        EXPECT_EQ(filled(), 0);
    }
}

TEST_F(Pictures, AllComeBackFromAStorage)
{
    // Reading finds the function for each stored class in this table, which ends with the ID_END
    // entry.
    constexpr QelObjectConstructorEntry classes[] = {
        {ID_CHART, QelChart::className, QelChart::Read},
        {ID_IMAGE, QelImage::className, QelImage::Read},
        {ID_PROGRESS_BAR, QelProgressBar::className, QelProgressBar::Read},
        {ID_END, nullptr, nullptr},
    };
    QelObjectPersistence persistence(&scratch.storage, nullptr, classes);

    auto* chart = new QelChart(0, 0, 9, 3, QEL_CHART_AREA, 2001);
    chart->SetAxisColor(RED, GREEN);
    chart->SetXTickMarks(false);
    chart->SetYAxisLabel("Rain");
    auto* image = new QelImage(0, 0, 9, 3, "Logo", 5);
    image->SetTiled(true);
    auto* bar = new QelProgressBar(0, 0, 9, 1, new QelScrollData(1, 9, 4, 1, 1));
    bar->SetBarStyle(QEL_PROGRESS_RAISED);
    bar->SetTextStyle(QEL_PROGRESS_PERCENT);
    auto* withoutData = new QelProgressBar(0, 0, 9, 1);
    withoutData->SetScrollData(nullptr);

    QelWindow window(0, 0, 20, 8);
    window.SetStringID("Main");
    for (QelWindowObject* child : std::initializer_list<QelWindowObject*>{chart, image, bar, withoutData})
        window.Add(child);
    window.Write(persistence);
    QelWindow copy("Main", persistence);
    ASSERT_EQ(copy.Error(), ERROR_NONE);

    const auto* readChart = copy.GetAs<QelChart>(chart->StringID());
    int secondColor = 0;
    EXPECT_EQ(readChart->AxisColor(&secondColor), RED);
    EXPECT_EQ(secondColor, GREEN);
    EXPECT_EQ(readChart->ChartType(), QEL_CHART_AREA);
    EXPECT_TRUE(!readChart->XTickMarks() && readChart->YTickMarks() && !readChart->Title());
    EXPECT_STREQ(readChart->YAxisLabel(), "Rain");

    const auto* readImage = copy.GetAs<QelImage>(image->StringID());
    EXPECT_TRUE(readImage->Tiled() && readImage->PathID() == 5 && readImage->ImageHeight() == 2);

    const auto* readBar = copy.GetAs<QelProgressBar>(bar->StringID());
    EXPECT_TRUE(readBar->BarStyle() == QEL_PROGRESS_RAISED && readBar->TextStyle() == QEL_PROGRESS_PERCENT);
    EXPECT_EQ(readBar->ScrollData()->Current(), 4);
    // A bar stored without data does not come back without: it has data again, standing at 100.
    EXPECT_EQ(copy.GetAs<QelProgressBar>(withoutData->StringID())->ScrollData()->Current(), 100);
}

} // namespace
} // namespace qel::test
