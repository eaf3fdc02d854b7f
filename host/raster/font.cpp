/*
 * Converts a font between its file bytes and glyphs in memory, and measures text by adding up
 * advances. Decoding walks one span that shrinks from the front: each glyph takes its own bytes,
 * so the next starts where it stopped. In memory a row is a 32-bit word, while the file keeps just
 * the leading bytes that some row of the glyph uses. The constructor gives every glyph the same
 * number of rows, and encoding relies on that because the file states the height once.
 */
#include "host/raster/font.hpp"

#include <algorithm>
#include <bit>
#include <climits>
#include <utility>

namespace qel::host {

namespace {

constexpr std::array<std::uint8_t, 5> signature = {'O', 'F', 'N', 'T', 1};
constexpr std::size_t glyphHeaderSize = 3;
constexpr std::size_t maxRowBytes = Font::maxGlyphWidth / CHAR_BIT;

/// How far byte `index` of a stored row is shifted within the row's word.
constexpr std::size_t ByteShift(std::size_t index)
{
    // The first byte lands in bits 24 to 31 and the fourth in bits 0 to 7.
    return (maxRowBytes - 1 - index) * CHAR_BIT;
}

/// Reads the glyph at the start of `bytes` and leaves the bytes after it.
bool DecodeGlyph(std::span<const std::uint8_t>& bytes, std::size_t height, Font::Glyph& glyph)
{
    if (bytes.size() < glyphHeaderSize)
        return false;
    glyph.advance = bytes[0];
    glyph.bearing = static_cast<std::int8_t>(bytes[1]);
    const std::size_t rowBytes = bytes[2];
    bytes = bytes.subspan(glyphHeaderSize);
    // The limit of 4 also keeps `ByteShift` from wrapping below zero.
    if (rowBytes > maxRowBytes || bytes.size() < rowBytes * height)
        return false;

    glyph.rows.resize(height);
    for (std::uint32_t& row : glyph.rows) {
        for (std::size_t index = 0; index < rowBytes; ++index)
            row |= std::uint32_t{bytes[index]} << ByteShift(index);
        bytes = bytes.subspan(rowBytes);
    }
    return true;
}

void EncodeGlyph(std::vector<std::uint8_t>& bytes, const Font::Glyph& glyph)
{
    std::uint32_t columns = 0;
    for (const std::uint32_t row : glyph.rows)
        columns |= row;
    // A blank glyph has 32 trailing zeros, so it stores no row bytes. One that is 10 columns wide
    // has 22, and 4 - 22 / 8 gives 2 bytes.
    const std::size_t rowBytes = maxRowBytes - std::countr_zero(columns) / CHAR_BIT;

    bytes.push_back(glyph.advance);
    bytes.push_back(static_cast<std::uint8_t>(glyph.bearing));
    bytes.push_back(static_cast<std::uint8_t>(rowBytes));
    for (const std::uint32_t row : glyph.rows) {
        for (std::size_t index = 0; index < rowBytes; ++index)
            bytes.push_back(static_cast<std::uint8_t>(row >> ByteShift(index)));
    }
}

} // namespace

Font::Font(int height, Glyphs glyphs) : height(height), glyphs(std::move(glyphs))
{
    // `this->` matters: the parameter of the same name has been moved from.
    for (Glyph& glyph : this->glyphs)
        glyph.rows.resize(height);
}

std::optional<Font> Font::Decode(std::span<const std::uint8_t> bytes)
{
    // `<=` because the height byte must follow the signature.
    if (bytes.size() <= signature.size() || !std::ranges::equal(bytes.first(signature.size()), signature))
        return std::nullopt;
    const std::uint8_t height = bytes[signature.size()];
    bytes = bytes.subspan(signature.size() + 1);

    Glyphs glyphs;
    for (Glyph& glyph : glyphs) {
        if (!DecodeGlyph(bytes, height, glyph))
            return std::nullopt;
    }
    if (height == 0 || !bytes.empty())
        return std::nullopt;
    return Font(height, std::move(glyphs));
}

std::vector<std::uint8_t> Font::Encode() const
{
    std::vector<std::uint8_t> bytes(signature.begin(), signature.end());
    bytes.push_back(static_cast<std::uint8_t>(height));
    for (const Glyph& glyph : glyphs)
        EncodeGlyph(bytes, glyph);
    return bytes;
}

int Font::CellWidth() const
{
    return std::ranges::max_element(glyphs, {}, &Glyph::advance)->advance;
}

int Font::TextWidth(std::string_view text) const
{
    int width = 0;
    for (const char character : text)
        width += GlyphOf(character).advance;
    return width;
}

} // namespace qel::host
