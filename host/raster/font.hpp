#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace qel::host {

/// A bitmap font for the 256 characters of ISO-8859-1.
///
/// A ".FNT" file holds:
///
///     5 bytes   "OFNT" and the format's version, 1
///     1 byte    the height in rows, at least 1
///     256 glyphs, each of them:
///         1 byte    advance
///         1 byte    bearing, signed
///         1 byte    the bytes in a row, 0 to 4
///         the rows from the top, the highest bit of the first byte on the left
class Font {
public:
    static constexpr int glyphCount = 256;
    static constexpr int maxGlyphWidth = 32;

    struct Glyph {
        std::uint8_t advance = 0;        ///< From this character's place to the next one's.
        std::int8_t bearing = 0;         ///< From this character's place to the first column of its rows.
        std::vector<std::uint32_t> rows; ///< One for each row of the font, the highest bit on the left.
    };
    using Glyphs = std::array<Glyph, glyphCount>;

    Font(int height, Glyphs glyphs);

    /// The font in the bytes of a file; none when they are damaged or of another format.
    static std::optional<Font> Decode(std::span<const std::uint8_t> bytes);
    std::vector<std::uint8_t> Encode() const;

    int Height() const { return height; }

    /// The widest advance.
    int CellWidth() const;

    const Glyph& GlyphOf(char character) const { return glyphs[static_cast<unsigned char>(character)]; }
    int TextWidth(std::string_view text) const;

private:
    int height;
    Glyphs glyphs;
};

/// The bytes of one of the standard font files, which are part of the program; empty for any other name.
std::span<const std::uint8_t> BuiltInFontFile(std::string_view fileName);

} // namespace qel::host
