// The table of fonts, and measuring and drawing text.

#include "platform/display/screen_display.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "platform/display/font_files.hpp"

#include <algorithm>
#include <cstring>

namespace qel {

namespace {

// Also the size of DrawTextLine's buffer, so whoever calls that method must cut the text to this
// length first.
constexpr std::size_t longestDrawnText = 255;
constexpr std::size_t longestFontName = 15;

struct StandardFont {
    const char* fileName;
    int cellWidth;
    int cellHeight;
};

/// By font number.
constexpr StandardFont standardFonts[] = {
    {"ISO_SMAL.FNT", 8, 12}, {"ISO_SMAL.FNT", 8, 12}, {"ISO_DIAL.FNT", 8, 13},
    {"ISO_SYST.FNT", 9, 15}, {"EXTSYS16.FNT", 8, 14},
};

/// A row of the font table from a file's bytes; it has no data when they hold no font.
QelScreenFont DecodeFont(std::span<const std::uint8_t> bytes)
{
    std::optional<host::Font> font = host::Font::Decode(bytes);
    if (!font)
        return {};
    // The font is shared between its table row and glyphs, so clearing the row does not destroy
    // letters still in use.
    const auto data = std::make_shared<const host::Font>(std::move(*font));
    return {data, {}, static_cast<int>(bytes.size()), data->CellWidth(), data->Height()};
}

/// The first `length` characters of a text, or as many as it has.
std::string_view Characters(const QelIChar* text, int length)
{
    if (!text)
        return {};
    // A negative length means up to the terminator. Otherwise the count stops at whichever comes
    // first: "abc" gives 3 characters for length 10 and 2 for length 2.
    return {text, length < 0 ? std::strlen(text) : strnlen(text, length)};
}

// Text is drawn as one line, so tabs and line breaks become blanks. LineWidth uses the same
// mapping, which keeps measured and drawn widths equal.
char Shown(char character)
{
    return character == '\t' || character == '\r' || character == '\n' ? ' ' : character;
}

// Justified serves both directions but compares with the horizontal values, so the vertical ones
// must be equal to them.
static_assert(HZ_RIGHT == int{VT_BOTTOM} && HZ_CENTER == int{VT_CENTER});

/// Where a text of that extent begins between two edges, in either direction.
int Justified(int justify, int first, int last, int extent)
{
    if (justify == HZ_RIGHT)
        return last - extent;
    if (justify != HZ_CENTER)
        return first;
    // Between 10 and 109 an extent of 40 starts at 59 - 20 = 39.
    const int centred = (first + last) / 2 - extent / 2;
    // Rounding can put a text that fits one pixel too early: between 10 and 11 an extent of 2
    // gives 9, which is raised to 10. A text too wide for the space may start before the first
    // edge and so overhangs both ends.
    return extent <= last - first + 1 ? std::max(centred, first) : centred;
}

} // namespace

bool QelScreenDisplay::LoadStandardFonts()
{
    // Taken from built-in bytes before a file is read, so that missing font files still leave
    // letters to measure and draw with.
    glyphs = fallbackFont = DecodeFont(host::BuiltInFontFile(standardFonts[FONT_DIALOG].fileName)).data;
    for (int index = 0; index < std::ssize(standardFonts); ++index) {
        const StandardFont& standard = standardFonts[index];
        // The application font has the dialog font's letters on a taller line.
        QelScreenFont& row = fonts[index];
        // The copy needs the dialog font's row filled already, so that font must have the lower
        // number.
        row = index == FONT_APPLICATION ? fonts[FONT_DIALOG] : DecodeFont(ReadFontFile(standard.fileName));
        // The table's name and cell size replace those from the file or the copy, and are set even
        // in a row that got no font data.
        row.fileName = standard.fileName;
        row.cellWidth = standard.cellWidth;
        row.cellHeight = standard.cellHeight;
    }
    return std::ranges::any_of(fonts, [](const QelScreenFont& row) { return row.data != nullptr; });
}

int QelScreenDisplay::FontLoad(int index, const QelIChar* fileName)
{
    // Takes the first row without data. If there is none, the search ends at the table's size,
    // which the range check below rejects.
    if (index == anyFreeFont)
        index =
            static_cast<int>(std::ranges::find_if(fonts, [](const auto& row) { return !row.data; }) - fonts.begin());
    if (index < 0 || index >= fontCount || !fileName)
        return fontNotLoaded;

    const std::optional<std::string> path = QelCodeSetData::Current().ConvertToOS(fileName);
    QelScreenFont row = path ? DecodeFont(ReadFontFile(*path)) : QelScreenFont();
    // The table has not been touched yet, so a failed load keeps the font that was in this row.
    if (!row.data)
        return fontNotLoaded;
    row.fileName = Characters(fileName, longestFontName);
    fonts[index] = std::move(row);
    // If the current font's row was replaced, glyphs still holds the old letters. SetFont would
    // skip an unchanged number, so SelectFont is called directly.
    SelectFont(Font());
    return index;
}

int QelScreenDisplay::FontFree(int index)
{
    if (index < 0 || index >= fontCount)
        return DISPLAY_BAD_INDEX;
    if (!fonts[index].data)
        return DISPLAY_NOTHING_DONE;
    // Moves off the font before its row is cleared; otherwise the current number would name an
    // empty row while glyphs kept the freed letters.
    if (index == Font())
        SetFont(builtInFont);
    fonts[index] = {};
    return DISPLAY_OK;
}

int QelScreenDisplay::FontGet(int index, QelIString& name, int& size, int& x, int& y) const
{
    if (index < 0 || index >= fontCount || !fonts[index].data)
        return DISPLAY_BAD_INDEX;
    name = fonts[index].fileName;
    size = fonts[index].fileSize;
    x = y = 0;
    return DISPLAY_OK;
}

int QelScreenDisplay::SetFont(int font)
{
    // An unknown number is ignored, and the caller learns from the returned number which font is
    // in force.
    if (font != Font() && font >= builtInFont && font < fontCount)
        SelectFont(font);
    return Font();
}

// The built-in font has no row in the table, so it must be tested before the number is used as an
// index. For a row without data the number changes but the former letters stay.
void QelScreenDisplay::SelectFont(int font)
{
    QelDisplay::SetFont(font);
    if (font == builtInFont)
        glyphs = fallbackFont;
    else if (fonts[font].data)
        glyphs = fonts[font].data;
}

int QelScreenDisplay::LineWidth(std::string_view text) const
{
    int pixels = 0;
    for (const char character : text)
        pixels += glyphs->GlyphOf(Shown(character)).advance;
    return pixels;
}

int QelScreenDisplay::LineHeight() const
{
    // The row's cell height comes before the font's own, which lets two fonts with the same
    // letters have lines of different height. Zero falls back to the letters' height.
    const int rowHeight = Font() == builtInFont ? 0 : fonts[Font()].cellHeight;
    return rowHeight > 0 ? rowHeight : glyphs->Height();
}

// Measures the whole text, without the drawing limit, and leaves the scale out. Edges run from 1,
// so right and bottom are the width and height; for an empty text they are 0, before the left and
// top.
QelRegion QelScreenDisplay::TextSize(const QelIChar* text, int length) const
{
    const std::string_view line = Characters(text, length);
    if (line.empty())
        return {1, 1, 0, 0, QEL_PIXEL};
    return {1, 1, ConvertXValue(LineWidth(line), QEL_PIXEL, coordinateType),
            ConvertYValue(LineHeight(), QEL_PIXEL, coordinateType), coordinateType};
}

int QelScreenDisplay::Text(int left, int top, int right, int bottom, const QelIChar* text, int length, int hzJustify,
                           int vtJustify, int hotKey, bool fill)
{
    const std::string_view line = Characters(text, length).substr(0, longestDrawnText);
    const host::Rect box = ToPixels(left, top, right, bottom);
    // Measured at the origin first, because the scaled size is needed to find the corner it is
    // then moved to.
    const host::Rect size = ScaledLine({}, line);
    const host::Point corner{Justified(hzJustify, box.left, box.right, size.Width()),
                             Justified(vtJustify, box.top, box.bottom, size.Height())};
    return DrawTextLine(box, size.Moved(corner.x, corner.y), line, hotKey, fill);
}

int QelScreenDisplay::TextAt(int left, int top, const QelIChar* text, int length, int hotKey, bool fill)
{
    const std::string_view line = Characters(text, length).substr(0, longestDrawnText);
    const host::Rect place = ScaledLine(ToPixels(left, top), line);
    return DrawTextLine(place, place, line, hotKey, fill);
}

host::Rect QelScreenDisplay::ScaledLine(host::Point corner, std::string_view text) const
{
    return host::Rect::At(corner, ApplyScale(LineWidth(text)), ApplyScale(LineHeight()));
}

int QelScreenDisplay::DrawTextLine(const host::Rect& box, const host::Rect& place, std::string_view text, int hotKey,
                                   bool fill)
{
    if (text.empty() || VisiblePart(box).Empty())
        return DISPLAY_NOTHING_DONE;

    char buffer[longestDrawnText];
    // The view ends where the transformation stopped writing; the buffer has no terminator.
    const std::string_view shown(buffer, std::ranges::transform(text, buffer, Shown).out);
    const host::Rect target = OnScreen(place);
    const host::Pen pen = MakePen(1);
    // Paints within the clip, not the box, so a text longer than its box is drawn past the edge.
    return Paint(ToRect(clip), [&](host::Canvas& canvas) {
        // The fill covers the line of text itself, not the rest of the box.
        if (fill)
            canvas.Fill(target, {attributes.background});
        host::DrawText(canvas, target.TopLeft(), shown, *glyphs, pen.color);
        // The hot key is a position counted from 0; a negative one, or one past the end,
        // underlines nothing.
        if (hotKey >= 0 && hotKey < std::ssize(shown)) {
            const int start = target.left + LineWidth(shown.substr(0, hotKey));
            // Edges are inclusive, hence the -1: with letters 8 wide, hot key 1 is underlined from
            // left + 8 to left + 15.
            const int end = start + LineWidth(shown.substr(hotKey, 1)) - 1;
            host::DrawLine(canvas, {start, target.bottom}, {end, target.bottom}, pen);
        }
    });
}

} // namespace qel
