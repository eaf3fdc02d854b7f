// Writes the PCX file that the gallery's page of pictures shows.

#include "foundation/images/picture.hpp"

#include <fstream>
#include <string>

namespace {

// Each string is a row of pixels. The width must be even, because main() packs two pixels into a
// byte.
constexpr qel::Picture boat{
    "CCCCCCCCCCCCCCCCCCCC", "CCYYCCCCCKRRCCCCCCCC", "CYYYYCCCCKRCCCCWWWCC", "CYYYYCCCCKWCCCWWWWWC",
    "CCYYCCCCWKWWCCCCCCCC", "CCCCCCCCWKWWCCCCCCCC", "CCCCCCCWWKWWWCCCCCCC", "CCCCCCCWWKWWWWCCCCCC",
    "CCCCCCWWWKWWWWCCCCCC", "CCCCCWWWWKWWWWWCCCCC", "CCCCCCCCCKCCCCCCCCCC", "CCCrrrrrrrrrrrrrrCCC",
    "BBBBrrrrrrrrrrrrBBBB", "bBBbbrrrrrrrrrrbbBBb", "bbbbbbBBbbbbBBbbbbbb", "bbBBbbbbbbBBbbbbBBbb",
};

// PCX stores the low byte first, so 300 becomes 0x2C 0x01. Being built from a list of characters,
// the string keeps zero bytes.
std::string Word(int value)
{
    return {static_cast<char>(value), static_cast<char>(value >> 8)};
}

/// A standard colour has a bit each for blue, green, red and brightness.
std::string Palette()
{
    std::string values;
    for (int color = 0; color < qel::standardColorCount; ++color) {
        // Bright red gives 0xAA + 0x55 = 0xFF for red, and 0x55 each for green and blue.
        for (const int primary : {qel::RED, qel::GREEN, qel::BLUE})
            values += static_cast<char>((color & primary ? 0xAA : 0) + (color & qel::DARK_GRAY ? 0x55 : 0));
    }
    return values;
}

/// For one plane of four bits.
std::string Header(qel::PictureView picture)
{
    constexpr char signature = 10;
    constexpr char version = 5;
    constexpr char runLengthCoded = 1;
    constexpr char bitsPerPixel = 4;
    constexpr char planes = 1;
    constexpr int dotsPerInch = 96;
    constexpr std::size_t headerSize = 128;

    std::string header{signature, version, runLengthCoded, bitsPerPixel};
    // The corners of the picture are inclusive, hence the -1: 20 by 16 pixels end at 19 and 15.
    header += Word(0) + Word(0) + Word(picture.width - 1) + Word(picture.height - 1);
    // The zero is a reserved byte between the palette and the number of planes. The last word is
    // the length of a row in bytes, 10 for 20 pixels.
    header += Word(dotsPerInch) + Word(dotsPerInch) + Palette() + '\0' + planes + Word(picture.width / 2);
    // Fills up with zeros, since the pixels must start at byte 128.
    header.resize(headerSize);
    return header;
}

} // namespace

int main(int argc, char* argv[])
{
    // In PCX a byte with its two top bits set is a run length, not a pixel value. Putting a run of
    // one before each byte keeps pixel bytes from 0xC0 upwards from being taken for lengths.
    constexpr char runOfOne = '\xC1';
    const qel::PictureView picture = boat;

    std::ofstream file(argc == 2 ? argv[1] : "", std::ios::binary);
    file << Header(picture);
    // The left pixel goes into the high four bits.
    for (int index = 0; index < picture.width * picture.height; index += 2)
        file << runOfOne << static_cast<char>(picture.pixels[index] << 4 | picture.pixels[index + 1]);
    // An error in opening or writing stays in the stream's state, so this one test decides the
    // exit code.
    return file.flush() ? 0 : 1;
}
