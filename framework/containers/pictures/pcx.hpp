#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace qel {

/// A picture of sixteen colours, as a PCX file holds it.
struct PcxPicture {
    struct Color {
        std::uint8_t red;
        std::uint8_t green;
        std::uint8_t blue;
    };

    static constexpr int longestSide = 8192;
    static constexpr int mostPixels = 4096 * 4096;

    int width = 0;
    int height = 0;
    std::array<Color, 16> palette{};
    /// Indexes into the palette, row by row from the top. A file that is cut short gives only its whole rows.
    std::vector<std::uint8_t> pixels;
};

/// Reads a run-length coded file with four planes of one bit, or one plane of four bits. Any other file, and a
/// picture that is too large, gives nothing.
std::optional<PcxPicture> DecodePcx(std::span<const std::uint8_t> file);

} // namespace qel
