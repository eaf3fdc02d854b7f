/*
 * Checks how a display is set up: the mode chosen from the command line and METAPARM, unit
 * conversion, the colour table, attributes and fonts. The command line and the environment take
 * effect while a display is built, so a test sets its variable first and then calls Restart. Tests
 * without a Restart use the display that the fixture made.
 */
#include "platform/display/display_fixture.hpp"

#include <climits>
#include <filesystem>
#include <fstream>

namespace qel {
namespace {

using DisplaySetup = test::DisplayFixture;

TEST_F(DisplaySetup, TheLastWordOrMetaparmChoosesTheMode)
{
    // The command line beats METAPARM: /I:23 gives 640 by 480 although -ve:32 is set. Only the
    // last word counts, so /i:23 before a.vdf is not heeded, and neither case nor blanks matter in
    // "- VE:72 ". The 640 by 480 mode has no free colour; in the others 32 is the first.
    const struct {
        std::vector<const char*> words;
        const char* metaparm;
        int width, height, firstColor;
    } cases[] = {
        {{}, "", 1024, 768, 32},
        {{"/data/a.vdf", "/I:23"}, "-ve:32", 640, 480, colorNotAllocated},
        {{"/data/a.vdf"}, "-ve:32", 800, 600, 32},
        {{"/data/my-file.vdf"}, "/x - VE:72 ", 800, 600, 32},
        {{"my-file.vdf"}, "-ve:32", 1024, 768, 32},
        {{"/i:23", "a.vdf"}, "", 1024, 768, 32},
        {{"/data/i:23"}, "", 1024, 768, 32},
        {{"", "-"}, "/", 1024, 768, 32},
    };
    for (const auto& [words, metaparm, width, height, firstColor] : cases) {
        SCOPED_TRACE(words.empty() ? "no words" : words[0]);
        const host::ScopedEnvironment variable("METAPARM", metaparm);
        Restart(words);
        ASSERT_TRUE(display->installed);
        EXPECT_EQ(Frame().Bounds(), host::Rect::At({}, width, height));
        EXPECT_EQ(display->Bounds(), QelRegion::Sized(0, 0, width, height));
        EXPECT_LE(display->ColorCount(), 256);
        EXPECT_EQ(display->ColorAllocate(anyFreeColor, 192, 220, 192), firstColor);
    }
    EXPECT_EQ(console.Title(), "sample");
}

TEST_F(DisplaySetup, TheFirstOfTheBestModesIsChosen)
{
    int width = 0, height = 0, colors = 0;
    // The three numbers act as upper limits: 799 is just short of 800 and 255 of 256, so the
    // answer falls to 640 by 480 in 16 colours.
    EXPECT_STREQ(QelScreenDisplay::ModeInfo(QelScreenDisplay::ChooseMode(799, 768, 255), width, height, colors), "VGA");
    EXPECT_EQ(std::tuple(width, height, colors), std::tuple(640, 480, 16));
    EXPECT_EQ(QelScreenDisplay::ChooseMode(1024, 768, 2), 0);
    EXPECT_STREQ(QelScreenDisplay::ModeInfo(95, width, height, colors), "");
    EXPECT_EQ(width, 0);
}

TEST_F(DisplaySetup, DoesNotStartInTwoColorsOrWithoutAScreen)
{
    Restart({"-h:1"});
    EXPECT_FALSE(display->installed);
    console.UnplugDisplay();
    Restart({});
    EXPECT_FALSE(display->installed);
}

TEST_F(DisplaySetup, ConvertsBetweenUnits)
{
    EXPECT_EQ(std::pair(display->cellWidth, display->cellHeight), std::pair(8, 26));
    display->cellWidth = 11;
    // Whole cells round down, -17 / 11 to -2, while the other results round to the nearest with
    // halves away from zero: 15 minicells are 15 * 11 / 10 = 16.5, so 17. A result too large for
    // an int stops at its limit, and an unknown source unit counts as pixels, 22 / 11 = 2.
    const struct {
        int value;
        QelCoordinateType from, to;
        int expected;
    } cases[] = {
        {3, QEL_CELL, QEL_PIXEL, 33},
        {16, QEL_PIXEL, QEL_CELL, 1},
        {-17, QEL_PIXEL, QEL_CELL, -2},
        {15, QEL_MINICELL, QEL_PIXEL, 17},
        {-15, QEL_MINICELL, QEL_PIXEL, -17},
        {17, QEL_POINTS, QEL_MINICELL, 15},
        {-10, QEL_TWIPS, QEL_PIXEL, -1},
        {25, QEL_TWIPS, QEL_TWIPS, 25},
        {254, QEL_TENTH_MM, QEL_MILLI_INCH, 1000},
        {50'000'000, QEL_PIXEL, QEL_TWIPS, 1'000'000'000},
        {INT_MIN, QEL_CELL, QEL_TWIPS, INT_MIN},
        {5, QEL_PIXEL, QelCoordinateType{9}, 0},
        {22, QelCoordinateType{9}, QEL_CELL, 2},
    };
    for (const auto& [value, from, to, expected] : cases)
        EXPECT_EQ(display->ConvertXValue(value, from, to), expected) << value;
    EXPECT_EQ(display->ConvertYValue(5, QEL_MINICELL, QEL_PIXEL), 13);
    // Three to two is 150 percent; a divisor of zero leaves the scale as it was.
    EXPECT_EQ(display->Scale(3, 2), 150);
    EXPECT_EQ(display->Scale(1, 0), 150);
}

TEST_F(DisplaySetup, ColorsAreAllocatedUntilTheTableIsFull)
{
    Restart({});
    int red = 0, green = 0, blue = 0;
    EXPECT_EQ(display->ColorGet(LIGHT_GRAY, red, green, blue), DISPLAY_OK);
    EXPECT_EQ(red, 0xCD);
    EXPECT_EQ(display->ColorGet(32, red, green, blue), DISPLAY_BAD_INDEX);
    for (const int index : {-1, 31, 127})
        EXPECT_EQ(display->ColorAllocate(index, 1, 2, 3), colorNotAllocated);

    // Entries 32 to 126 are free, 95 in all. Each gets its own index as its red value, which is
    // how NearestColor can find entry 40.
    for (int index = 32; index <= 126; ++index)
        ASSERT_EQ(display->ColorAllocate(anyFreeColor, index, 220, 192), index);
    EXPECT_EQ(display->ColorAllocate(anyFreeColor, 1, 2, 3), colorNotAllocated);
    EXPECT_EQ(display->NearestColor(40, 221, 190), 40);

    EXPECT_EQ(display->ColorFree(127), DISPLAY_BAD_INDEX);
    EXPECT_EQ(display->ColorFree(BLUE), DISPLAY_OK);
    // A freed entry is handed out again, even one of the named colours.
    EXPECT_EQ(display->ColorAllocate(anyFreeColor, 1, 2, 3), BLUE);
    EXPECT_EQ(Frame().Colors()[BLUE], (host::Rgb{1, 2, 3}));
}

TEST_F(DisplaySetup, SettersIgnoreReservedAndUnknownValues)
{
    display->SetAttributes({1, 14, 126, 3, 4, 5, FONT_FIXED});
    display->SetAttributes(unsetPalette);
    display->SetAttributes({254, 254, 253, 253, 253, 253, 254});
    // These values lie just past what is taken: 14 and 126 were accepted above, 15 and 127 are
    // not.
    display->SetAttributes({10, 15, 127, 127, 127, 127, 10});
    EXPECT_EQ(display->Attributes(), (QelPaletteStruct{1, 14, 126, 3, 4, 5, FONT_FIXED}));
    EXPECT_EQ(display->SetMode(10), MODE_REPLACE);
}

TEST_F(DisplaySetup, FontsAreMeasuredSharedAndFreed)
{
    // TextSize answers a region that starts at (1, 1), so its far corner is the width and height,
    // and empty text gives {1, 1, 0, 0}.
    const int smallWidth = display->TextSize("Wide").Width();
    display->SetFont(FONT_APPLICATION);
    EXPECT_EQ(display->FontFree(FONT_DIALOG), DISPLAY_OK);
    EXPECT_EQ(display->TextSize("Wide"), (QelRegion{1, 1, smallWidth, 13}));

    display->SetFont(FONT_FIXED);
    EXPECT_EQ(display->TextSize("a\tb", 100), (QelRegion{1, 1, 21, 14}));
    EXPECT_EQ(display->TextSize("abc", 0), (QelRegion{1, 1, 0, 0}));
    EXPECT_EQ(display->TextSize(nullptr), (QelRegion{1, 1, 0, 0}));

    EXPECT_EQ(display->FontFree(FONT_FIXED), DISPLAY_OK);
    // Freeing the font in use must select the built-in one, or later text would be measured with a
    // font that is gone.
    EXPECT_EQ(display->Font(), builtInFont);
    EXPECT_EQ(display->TextSize("Wide"), (QelRegion{1, 1, smallWidth, 12}));
    EXPECT_EQ(display->FontFree(FONT_FIXED), DISPLAY_NOTHING_DONE);
    EXPECT_EQ(display->FontFree(10), DISPLAY_BAD_INDEX);
}

TEST_F(DisplaySetup, FontFilesAreFoundAlongMetapath)
{
    const std::filesystem::path folder = testing::TempDir() + "fonts" + std::to_string(getpid());
    std::filesystem::create_directories(folder / "FOLDER.FNT");
    const std::span<const std::uint8_t> fixed = host::BuiltInFontFile("EXTSYS16.FNT");
    const std::string bytes(fixed.begin(), fixed.end());
    // Holds the fixed font's bytes under another name, so "ii" measures 2 * 7 = 14 only if this
    // file was found. The temporary stream closes at the end of the statement, which puts the
    // bytes in the file before Restart reads it.
    std::ofstream(folder / "ISO_SMAL.FNT") << bytes;
    std::ofstream(folder / "CUT.FNT") << bytes.substr(0, 100);
    const host::ScopedEnvironment variable("METAPATH", ("/nowhere:" + folder.string()).c_str());

    Restart({"-i:25"});
    EXPECT_EQ(display->TextSize("ii"), (QelRegion{1, 1, 14, 12}));
    for (const char* name : {"CUT.FNT", "FOLDER.FNT", "MISSING.FNT", ""})
        EXPECT_EQ(display->FontLoad(anyFreeFont, name), fontNotLoaded) << name;
    EXPECT_EQ(display->FontLoad(anyFreeFont, "ISO_SMAL.FNT"), 5);
    EXPECT_EQ(display->FontLoad(anyFreeFont, "ISO_DIAL.FNT"), 6);

    QelIString name;
    int size = 0, x = 0, y = 0;
    EXPECT_EQ(display->FontGet(5, name, size, x, y), DISPLAY_OK);
    EXPECT_EQ(name, "ISO_SMAL.FNT");
    EXPECT_EQ(size, std::ssize(bytes));
    EXPECT_EQ(display->FontGet(7, name, size, x, y), DISPLAY_BAD_INDEX);
    std::filesystem::remove_all(folder);
}

} // namespace
} // namespace qel
