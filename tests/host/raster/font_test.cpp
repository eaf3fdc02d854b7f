/*
 * Checks the font format in both directions and the drawing of text. The built-in files must
 * survive decoding and encoding byte for byte, and cut or altered copies must be refused. A small
 * font made by hand then shows where glyphs land.
 */
#include "host/raster/pixel_rows.hpp"
#include "host/raster/shapes.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel::host {
namespace {

TEST(Font, TheBuiltInFilesDecodeAndEncodeToTheSameBytes)
{
    const std::pair<const char*, int> heights[] = {
        {"ISO_SMAL.FNT", 12}, {"ISO_DIAL.FNT", 14}, {"ISO_SYST.FNT", 14}, {"EXTSYS16.FNT", 14}};
    for (const auto& [name, height] : heights) {
        const std::optional<Font> font = Font::Decode(BuiltInFontFile(name));
        ASSERT_TRUE(font) << name;
        EXPECT_EQ(font->Height(), height);
        EXPECT_TRUE(std::ranges::equal(font->Encode(), BuiltInFontFile(name)));
        EXPECT_NE(font->GlyphOf('\xC8').rows, font->GlyphOf('\xC9').rows) << "capitals keep their accents";
    }
}

TEST(Font, ADamagedFileDoesNotDecode)
{
    const std::span<const std::uint8_t> file = BuiltInFontFile("ISO_SMAL.FNT");
    // Even a file that lacks just its last byte must be refused.
    for (const std::size_t size : {std::size_t{0}, std::size_t{5}, std::size_t{7}, file.size() / 2, file.size() - 1})
        EXPECT_FALSE(Font::Decode(file.first(size))) << size;

    // The signature, the version, the height, and the row size of the first glyph.
    for (const std::size_t offset : {0, 4, 5, 8}) {
        // A fresh copy each time, so that one byte at a time is wrong.
        std::vector bytes(file.begin(), file.end());
        bytes[offset] = 200;
        EXPECT_FALSE(Font::Decode(bytes)) << offset;
    }
}

TEST(Font, GlyphsArePlacedByBearingAndAdvanceAndClipped)
{
    Font::Glyphs glyphs;
    // Advance 3, bearing -1, and rows whose highest bit is the leftmost pixel. The three glyphs
    // start at columns -1, 2 and 5, so the first row sets 0, 2, 3 and 5; column 6 lies beyond the
    // clip.
    glyphs['a'] = {3, -1, {0xC0000000, 0x40000000}};
    const Font font(2, glyphs);
    Surface surface(7, 3);
    Canvas canvas(surface, {0, 0, 5, 2});
    DrawText(canvas, {0, 1}, "aaa", font, 2);
    EXPECT_EQ(test::RowsOf(surface, surface.Bounds()), (test::PixelRows{".......", "2.22.2.", "2..2..."}));
    EXPECT_EQ(font.TextWidth("aaa"), 9);
}

} // namespace
} // namespace qel::host
