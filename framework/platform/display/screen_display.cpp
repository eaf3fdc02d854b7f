/*
 * Brings up a display on the process's console, then guards its attributes and colour table. The
 * constructor settles on a video mode, loads the fonts and opens the console before it fills in
 * any size, colour or metric; `installed` turns true at the very end, and the destructor closes
 * the console only then. Setters drop values outside their range. The colour methods write to the
 * console's frame and record in `colorsInUse` which indices are taken.
 */
#include "platform/display/screen_display.hpp"

#include "host/system/environment.hpp"
#include "platform/display/video_modes.hpp"

#include <algorithm>
#include <string>

namespace qel {

namespace {

constexpr VideoMode largestDefaultMode{.tag = {}, .width = 1024, .height = 768, .colors = 256};

constexpr int lineStyleCount = 10;
constexpr int modeCount = 10;
constexpr int fillPatternCount = 15;
constexpr int reservedColorCount = 32;

constexpr int textSpacing = 2;
constexpr int miniCellsPerCell = 10;
constexpr int screenPixelsPerInch = 72;

/// Softer shades that replace three of the standard colours on a screen of at least this size.
constexpr int softColorsWidth = 640;
constexpr int softColorsHeight = 480;
constexpr std::pair<int, host::Rgb> softColors[] = {
    {BROWN, {0x7D, 0x7D, 0x00}},
    {LIGHT_GRAY, {0xCD, 0xCD, 0xCD}},
    {DARK_GRAY, {0x92, 0x92, 0x92}},
};

constexpr QelPaletteStruct startAttributes{LINE_SOLID, PATTERN_SOLID, WHITE,      BLACK,
                                           MONO_WHITE, MONO_BLACK,    FONT_DIALOG};

std::string ProgramName(int argumentCount, const char* const* arguments)
{
    const std::string path = argumentCount > 0 && arguments[0] ? arguments[0] : "";
    // Without a slash, rfind answers npos, and adding 1 wraps it to 0, so the whole name is kept;
    // "/bin/demo" gives "demo".
    return path.substr(path.rfind('/') + 1);
}

bool InRange(int value, int count)
{
    return value >= 0 && value < count;
}

int SetInRange(std::uint8_t& attribute, int value, int count)
{
    // The answer is the value in effect afterwards, not the one replaced as in the base class, so
    // a caller cannot restore an attribute from it.
    if (InRange(value, count))
        attribute = static_cast<std::uint8_t>(value);
    return attribute;
}

host::Rgb ToRgb(int red, int green, int blue)
{
    return {static_cast<std::uint8_t>(red), static_cast<std::uint8_t>(green), static_cast<std::uint8_t>(blue)};
}

} // namespace

QelScreenDisplay::QelScreenDisplay(int argumentCount, const char* const* arguments) : console(host::ProcessConsole())
{
    int number = ParseOptions(argumentCount, arguments);
    if (number == noVideoMode)
        number = ChooseMode(largestDefaultMode.width, largestDefaultMode.height, largestDefaultMode.colors);
    const VideoMode& videoMode = VideoModeInfo(number);
    // The console comes last in this chain, so an unavailable mode or a missing font leaves it
    // unopened. Returning here keeps `installed` false.
    if (!videoMode.Available() || !LoadStandardFonts() ||
        !console.Open(ProgramName(argumentCount, arguments).c_str(), videoMode.width, videoMode.height))
        return;

    width = videoMode.width;
    height = videoMode.height;
    colorCount = std::min(videoMode.colors, host::paletteSize);
    // Bounds() is computed from the width and height, which must therefore be set already.
    clip = screenRegion = Bounds();
    attributes = startAttributes;
    // Font() reads the attributes, so they have to be in place before the font is selected.
    SelectFont(Font());
    SetUpColors();
    SetUpMetrics();
    // At the start the background owns the whole screen; RegionDefine hands parts of it to others.
    regionList.Add(new QelRegionElement(SCREEN_ID_BACKGROUND, Bounds()));
    installed = true;
}

QelScreenDisplay::~QelScreenDisplay()
{
    if (installed)
        console.Close();
}

void QelScreenDisplay::SetUpColors()
{
    // Both sizes must be reached: 640 × 480 gets the softer shades, 640 × 350 keeps the standard
    // ones.
    if (width >= softColorsWidth && height >= softColorsHeight) {
        for (const auto& [index, shade] : softColors)
            console.Frame().SetColor(index, shade);
    }
    // Indices 0 to 31 count as taken from the start, so the first one that ColorAllocate can find
    // free is 32, unless a lower one has been freed.
    for (int index = 0; index < reservedColorCount; ++index)
        colorsInUse.set(index);
}

void QelScreenDisplay::SetUpMetrics()
{
    preSpace = postSpace = textSpacing;
    // The numerators stay at 1 from the base class, which makes a mini-cell a tenth of a cell.
    miniDenominatorX = miniDenominatorY = miniCellsPerCell;
    pixelsPerInchX = pixelsPerInchY = screenPixelsPerInch;

    // A cell is a third wider than the average letter. It is as high as a field: a line of text, its leading, and the
    // borders and spaces around it.
    constexpr std::string_view letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    // Dividing the width of 52 letters by 39 gives 4/3 of their average. If they take 312 pixels,
    // the average is 6 and the cell (312 + 19) / 39 = 8 wide.
    constexpr int cellsForLetters = 39;
    constexpr int leadingNumerator = 15;
    constexpr int leadingDenominator = 13;
    constexpr int borders = 8;
    cellWidth = (LineWidth(letters) + cellsForLetters / 2) / cellsForLetters;
    cellHeight = (LineHeight() * leadingNumerator + leadingDenominator / 2) / leadingDenominator;
    cellHeight += borders + preSpace + postSpace;
}

int QelScreenDisplay::ChooseMode(int maxWidth, int maxHeight, int maxColors)
{
    return BestVideoMode(maxWidth, maxHeight, maxColors);
}

int QelScreenDisplay::ParseOptions(int argumentCount, const char* const* arguments)
{
    return VideoModeOfArguments(argumentCount, arguments, host::GetEnvironment("METAPARM").value_or(""));
}

const QelIChar* QelScreenDisplay::ModeInfo(int videoMode, int& modeWidth, int& modeHeight, int& modeColors)
{
    const VideoMode& info = VideoModeInfo(videoMode);
    modeWidth = info.width;
    modeHeight = info.height;
    modeColors = info.colors;
    return info.adapter;
}

QelPaletteStruct QelScreenDisplay::SetAttributes(const QelPaletteStruct& palette)
{
    // Going through the setters checks each component by itself, so one that is out of range keeps
    // its current value while the others change.
    SetLineStyle(palette.lineStyle);
    SetFillPattern(palette.fillPattern);
    SetForeground(palette.foreground);
    SetBackground(palette.background);
    SetMonoForeground(palette.monoForeground);
    SetMonoBackground(palette.monoBackground);
    SetFont(palette.font);
    return palette;
}

int QelScreenDisplay::SetBackground(int color)
{
    return SetInRange(attributes.background, color, colorTableSize);
}

int QelScreenDisplay::SetFillPattern(int pattern)
{
    return SetInRange(attributes.fillPattern, pattern, fillPatternCount);
}

int QelScreenDisplay::SetForeground(int color)
{
    return SetInRange(attributes.foreground, color, colorTableSize);
}

int QelScreenDisplay::SetLineStyle(int style)
{
    return SetInRange(attributes.lineStyle, style, lineStyleCount);
}

int QelScreenDisplay::SetMode(int newMode)
{
    if (InRange(newMode, modeCount))
        mode = newMode;
    return mode;
}

int QelScreenDisplay::SetMonoBackground(int color)
{
    return SetInRange(attributes.monoBackground, color, colorTableSize);
}

int QelScreenDisplay::SetMonoForeground(int color)
{
    return SetInRange(attributes.monoForeground, color, colorTableSize);
}

int QelScreenDisplay::ColorAllocate(int index, int red, int green, int blue)
{
    if (index == anyFreeColor) {
        index = 0;
        // Takes the lowest free index. When none is free the loop stops at `colorTableSize`, which
        // the range check below turns down.
        while (index < colorTableSize && colorsInUse[index])
            ++index;
    }
    // The range check must come first, because indexing the bitset does not check its bounds. In a
    // mode of 16 colours the limit is 16, so a free index of 32 is still refused.
    if (!InRange(index, std::min(colorTableSize, colorCount)) || colorsInUse[index])
        return colorNotAllocated;
    console.Frame().SetColor(index, ToRgb(red, green, blue));
    colorsInUse.set(index);
    return index;
}

int QelScreenDisplay::ColorFree(int index)
{
    if (!InRange(index, colorTableSize))
        return DISPLAY_BAD_INDEX;
    // The entry is reset to a default Rgb and can be allocated again. Reserved indices can be
    // freed too, and freeing one that is not in use also answers DISPLAY_OK.
    console.Frame().SetColor(index, {});
    colorsInUse.reset(index);
    return DISPLAY_OK;
}

int QelScreenDisplay::ColorGet(int index, int& red, int& green, int& blue) const
{
    // An index that is free is answered like one out of range, and the three references are left
    // untouched.
    if (!InRange(index, colorTableSize) || !colorsInUse[index])
        return DISPLAY_BAD_INDEX;
    const host::Rgb color = console.Frame().Colors()[index];
    red = color.red;
    green = color.green;
    blue = color.blue;
    return DISPLAY_OK;
}

int QelScreenDisplay::NearestColor(int red, int green, int blue) const
{
    // The search is given `colorCount` but not `colorsInUse`, so whether an index has been
    // allocated plays no part in it.
    return host::NearestColor(console.Frame().Colors(), colorCount, ToRgb(red, green, blue));
}

} // namespace qel
