// Turns X11 bitmap fonts into ".FNT" files, and into a source file that holds the same bytes.
//
//     font_converter <source file> <font directory> <NAME.FNT> <bitmap font> [<NAME.FNT> <bitmap font>]...

#include "host/raster/font.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>

namespace {

using qel::host::Font;

/// FreeType measures in 64ths of a pixel.
constexpr int unitsPerPixel = 64;

// One converted font. The name serves both as its file name in the font directory and as the key
// in the generated lookup.
struct FontFile {
    std::string name;
    std::vector<std::uint8_t> bytes;
};

// Packs one row of a bitmap with eight pixels a byte into a word, leftmost pixel in the highest
// bit.
std::uint32_t BitmapRow(const FT_Bitmap& bitmap, int y)
{
    const unsigned char* const bytes = bitmap.buffer + y * bitmap.pitch;
    std::uint32_t row = 0;
    // A row 10 pixels wide reads two bytes, shifted by 24 and 16. Beyond 32 pixels the shift would
    // wrap, so ConvertFont rejects such glyphs first.
    for (unsigned x = 0; x < bitmap.width; x += CHAR_BIT)
        row |= std::uint32_t{bytes[x / CHAR_BIT]} << (Font::maxGlyphWidth - CHAR_BIT - x);
    return row;
}

// Places the loaded glyph's bitmap in a cell of `height` rows, with the baseline `ascent` rows
// below the top.
Font::Glyph ConvertGlyph(const FT_GlyphSlotRec& slot, int ascent, int height)
{
    Font::Glyph glyph{static_cast<std::uint8_t>(slot.advance.x / unitsPerPixel),
                      static_cast<std::int8_t>(slot.bitmap_left), std::vector<std::uint32_t>(height)};
    std::vector<std::uint32_t> rows(slot.bitmap.rows);
    for (int y = 0; y < std::ssize(rows); ++y)
        rows[y] = BitmapRow(slot.bitmap, y);

    // An accented capital may rise above the line. It gives up the gap under its accent before the accent itself.
    int top = ascent - slot.bitmap_top;
    // With an ascent of 11 and a bitmap top of 13, `top` starts at -2 and two rows go: each time
    // the first blank one, or the topmost if none is blank.
    for (; top < 0 && !rows.empty(); ++top) {
        const auto gap = std::ranges::find(rows, 0U);
        rows.erase(gap != rows.end() ? gap : rows.begin());
    }
    // Rows below the cell are cut off. `top` can still be negative only when no rows are left, so
    // the index never is.
    for (int y = 0; y < std::ssize(rows) && top + y < height; ++y)
        glyph.rows[top + y] = rows[y];
    return glyph;
}

std::optional<Font> ConvertFont(FT_Library library, const char* path)
{
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0)
        return std::nullopt;
    // Closes the face on every way out, including the failures below.
    const std::unique_ptr<FT_FaceRec, decltype(&FT_Done_Face)> owner(face, FT_Done_Face);
    // Selects the first embedded bitmap size; a font that has only outlines fails here.
    if (FT_Select_Size(face, 0) != 0)
        return std::nullopt;

    const auto ascent = static_cast<int>(face->size->metrics.ascender / unitsPerPixel);
    // The descender is negative below the baseline, so subtracting it adds rows: 704 and -128
    // units give 11 + 2 = 13.
    const auto height = static_cast<int>(ascent - face->size->metrics.descender / unitsPerPixel);
    Font::Glyphs glyphs;
    for (int code = 0; code < Font::glyphCount; ++code) {
        if (FT_Load_Char(face, code, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO) != 0)
            return std::nullopt;
        const FT_Bitmap& bitmap = face->glyph->bitmap;
        // BitmapRow depends on both conditions: one bit a pixel, and a row that fits in its word.
        if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO || bitmap.width > Font::maxGlyphWidth)
            return std::nullopt;
        glyphs[code] = ConvertGlyph(*face->glyph, ascent, height);
    }
    return Font(height, std::move(glyphs));
}

// Generates the definition of `BuiltInFontFile` as one comparison per font. The arrays are static,
// so the returned spans stay valid after the call.
std::string SourceText(const std::vector<FontFile>& files)
{
    constexpr std::size_t bytesPerLine = 24;
    std::ostringstream text;
    text << "// Written by font_converter.\n\n#include \"host/raster/font.hpp\"\n\n"
         << "std::span<const std::uint8_t> qel::host::BuiltInFontFile(std::string_view fileName)\n{\n";
    for (const FontFile& file : files) {
        text << "    if (fileName == \"" << file.name << "\") {\n        static constexpr std::uint8_t bytes[] = {";
        // Converted to int because a stream would write a `std::uint8_t` as a character.
        for (std::size_t index = 0; index < file.bytes.size(); ++index)
            text << (index % bytesPerLine == 0 ? "\n            " : " ") << int{file.bytes[index]} << ',';
        text << "\n        };\n        return bytes;\n    }\n";
    }
    text << "    return {};\n}\n";
    return text.str();
}

bool WriteFile(const std::filesystem::path& path, const std::string& content)
{
    std::ofstream file(path, std::ios::binary);
    file << content;
    file.close();
    return !file.fail();
}

int Fail(std::string_view problem, std::string_view subject = {})
{
    std::cerr << "font_converter: " << problem << subject << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int count, char* words[])
{
    constexpr int firstFontWord = 3;
    // The program's own name counts too, so one font makes 5 words, and each further font adds 2.
    if (count <= firstFontWord || (count - firstFontWord) % 2 != 0)
        return Fail("expected <source file> <font directory> <NAME.FNT> <bitmap font>...");
    const char* const sourcePath = words[1];
    const std::filesystem::path directory = words[2];

    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library) != 0)
        return Fail("FreeType did not start");
    // Outlives every face, since ConvertFont closes its own before it returns.
    const std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> owner(library, FT_Done_FreeType);

    std::vector<FontFile> files;
    for (int word = firstFontWord; word < count; word += 2) {
        const std::optional<Font> font = ConvertFont(library, words[word + 1]);
        if (!font)
            return Fail("cannot convert ", words[word + 1]);
        // The reference holds until the next `emplace_back`, so it must not be kept beyond this
        // pass.
        const FontFile& file = files.emplace_back(FontFile{words[word], font->Encode()});
        if (!WriteFile(directory / file.name, {file.bytes.begin(), file.bytes.end()}))
            return Fail("cannot write ", file.name);
    }
    // Written last, so a font that fails leaves the source file untouched, though the font files
    // before it are already written.
    return WriteFile(sourcePath, SourceText(files)) ? EXIT_SUCCESS : Fail("cannot write ", sourcePath);
}
