/*
 * Chooses a video mode from a fixed table, either by the size and colours a caller can accept or
 * by a short tag given as an option. A mode travels as its row number, and noVideoMode stands for
 * no choice or no match. Command-line words are looked at before the fallback text, and both end
 * in the same tag search. Nothing here switches the display or keeps state between calls.
 */
#include "platform/display/video_modes.hpp"

#include <algorithm>
#include <span>
#include <string>
#include <tuple>

namespace qel {

namespace {

// BestVideoMode passes over modes with fewer colours, but a tag can still choose one: "h:1" with
// its 2 colours is found by name.
constexpr int fewestColors = 16;
constexpr std::string_view optionMarks = "-/";

constexpr const char* adapter8514 = "8514";
constexpr const char* s3 = "S3";
constexpr const char* hercules = "Hercules";
constexpr const char* cga = "CGA";
constexpr const char* ega = "EGA";
constexpr const char* vga = "VGA";
constexpr const char* superVga = "Super VGA";
constexpr const char* vesa = "VESA";
constexpr const char* unnamed = "";

/// A mode's number is its place here. Of two equally good modes the earlier one is chosen.
constexpr VideoMode modes[] = {
    {},
    {"ve:53", 1024, 768, 256, adapter8514},
    {"s3:10", 640, 480, 256, s3},
    {"s3:11", 800, 600, 256, s3},
    {"s3:12", 1024, 768, 256, s3},
    {"ai:50", 640, 480, 256, adapter8514},
    {"ai:51", 800, 600, 256, adapter8514},
    {"ai:52", 1024, 768, 256, adapter8514},
    {"ai:53", 1280, 1024, 256, adapter8514},
    {"h:1", 720, 348, 2, hercules},
    {"i:1", 640, 200, 2, cga},
    {"i:10", 320, 200, 16, ega},
    {"i:11", 640, 200, 16, ega},
    {"i:12", 640, 350, 16, ega},
    {"i:13", 640, 350, 2, ega},
    {"f:41", 640, 350, 2, ega},
    {"i:20", 320, 200, 16, vga},
    {"i:21", 640, 200, 16, vga},
    {"i:22", 640, 350, 16, vga},
    {"i:23", 640, 480, 16, vga},
    {"i:24", 640, 480, 2, vga},
    {"i:25", 320, 200, 256, vga},
    {"ve:20", 800, 600, 16, vesa},
    {"ve:21", 1024, 768, 16, vesa},
    {"ve:31", 640, 480, 256, vesa},
    {"ve:32", 800, 600, 256, vesa},
    {"ve:33", 1024, 768, 256, vesa},
    {"ve:34", 1280, 1024, 256, vesa},
    {"ve:40", 640, 480, 32767, vesa},
    {"ve:41", 640, 480, 65535, vesa},
    {"ve:42", 800, 600, 32767, vesa},
    {"ve:43", 800, 600, 65535, vesa},
    {"ve:44", 1024, 768, 32767, vesa},
    {"ve:45", 1024, 768, 65535, vesa},
    {"ve:46", 1280, 1024, 32767, vesa},
    {"ve:47", 1280, 1024, 65535, vesa},
    {"ve:71", 640, 480, 16777216, vesa},
    {"ve:72", 800, 600, 16777216, vesa},
    {"ai:20", 800, 600, 16, superVga},
    {"ai:21", 1024, 768, 16, superVga},
    {"ai:30", 640, 480, 256, superVga},
    {"ai:31", 800, 600, 256, superVga},
    {"ai:32", 1024, 768, 256, superVga},
    {"ai:40", 640, 480, 32767, superVga},
    {"at:2", 640, 200, 16, unnamed},
    {"at:3", 640, 400, 16, unnamed},
    {"cp:1", 640, 400, 2, unnamed},
    {"cp:10", 800, 600, 16, superVga},
    {"cp:11", 640, 480, 256, superVga},
    {"cp:12", 1024, 768, 256, superVga},
    {"ts:20", 800, 600, 16, superVga},
    {"ts:21", 1024, 768, 16, superVga},
    {"ts:30", 640, 350, 256, superVga},
    {"ts:31", 640, 480, 256, superVga},
    {"ts:32", 800, 600, 256, superVga},
    {"ts:34", 1024, 768, 256, superVga},
    {"ts:40", 640, 480, 32767, superVga},
    {"ts:41", 800, 600, 32767, superVga},
    {"ev:1", 800, 600, 16, superVga},
    {"g:1", 640, 480, 16, superVga},
    {"g:2", 800, 600, 16, superVga},
    {"g:3", 800, 600, 16, superVga},
    {"g:4", 1024, 768, 16, superVga},
    {"g:5", 640, 350, 256, superVga},
    {"g:6", 640, 480, 256, superVga},
    {"g:7", 1024, 768, 16, superVga},
    {"g:8", 640, 480, 256, superVga},
    {"ok:1", 800, 600, 16, superVga},
    {"ok:2", 1024, 768, 16, superVga},
    {"ok:3", 640, 480, 256, superVga},
    {"st:20", 800, 600, 16, superVga},
    {"st:21", 1024, 768, 16, superVga},
    {"st:30", 640, 350, 256, superVga},
    {"st:31", 640, 480, 256, superVga},
    {"p:1", 640, 480, 16, superVga},
    {"p:2", 800, 600, 16, superVga},
    {"p:3", 1024, 768, 16, superVga},
    {"p:4", 640, 480, 256, superVga},
    {"tc:1", 800, 600, 16, superVga},
    {"tc:2", 1024, 768, 16, superVga},
    {"tc:3", 640, 350, 256, superVga},
    {"tc:4", 640, 480, 256, superVga},
    {"to:1", 640, 400, 2, unnamed},
    {"tr:1", 800, 600, 16, superVga},
    {"tr:2", 1024, 768, 16, superVga},
    {"tr:3", 640, 480, 256, superVga},
    {"tr:4", 800, 600, 256, superVga},
    {"tr:5", 1024, 768, 256, superVga},
    {"v7:6", 800, 600, 16, superVga},
    {"v7:7", 640, 480, 256, superVga},
    {"v7:8", 1024, 768, 16, superVga},
    {"v7:9", 1024, 768, 2, superVga},
    {"v7:10", 640, 480, 256, superVga},
    {"v7:11", 800, 600, 256, superVga},
    {"v7:12", 1024, 768, 256, superVga},
};
// One past the last mode number, taken from the table so that added rows are covered without a
// change here.
constexpr int modeLimit = std::ssize(modes);

int ModeOfTag(std::string_view typed)
{
    std::string tag;
    for (const char character : typed) {
        // Blanks are dropped and the letters A to Z made small, so "VE: 53" finds "ve:53". Tags in
        // the table must therefore be in small letters and without blanks, or they could not be
        // found.
        if (character != ' ')
            tag += character >= 'A' && character <= 'Z' ? static_cast<char>(character - 'A' + 'a') : character;
    }
    // The first row with the tag wins, so a repeated tag would hide the later row.
    const VideoMode* const found = std::ranges::find(modes, tag, &VideoMode::tag);
    return found == std::end(modes) ? noVideoMode : static_cast<int>(found - modes);
}

bool LooksLikeOption(std::string_view word)
{
    // The dash may stand anywhere, and a slash anywhere rules the word out: "-x" and "a-b" count,
    // "/x" and "dir/a-b" do not.
    return word.find('-') != std::string_view::npos && word.find('/') == std::string_view::npos;
}

} // namespace

bool VideoMode::Available() const
{
    return colors >= fewestColors;
}

const VideoMode& VideoModeInfo(int mode)
{
    // Numbers outside the table, negative ones included, give the row of noVideoMode, so callers
    // need not check first. The reference is to the static table and stays valid.
    return modes[mode > 0 && mode < modeLimit ? mode : noVideoMode];
}

int BestVideoMode(int maxWidth, int maxHeight, int maxColors)
{
    // Compared in this order: height decides first, then width, and colours just between equal
    // sizes.
    const auto rank = [](const VideoMode& mode) { return std::tuple(mode.height, mode.width, mode.colors); };
    // The row of noVideoMode is the first one to beat, so it must rank below the real modes. It is
    // also the answer when nothing fits.
    int best = noVideoMode;
    for (int number = 1; number < modeLimit; ++number) {
        const VideoMode& mode = modes[number];
        const bool fits = mode.width <= maxWidth && mode.height <= maxHeight && mode.colors <= maxColors;
        // The strict comparison keeps the earlier of two equals. For limits 800, 600 and 256, row
        // 2 (640 by 480) is taken first, then row 3 (800 by 600), and "ai:51" with the same values
        // does not replace it.
        if (fits && mode.Available() && rank(mode) > rank(modes[best]))
            best = number;
    }
    return best;
}

int VideoModeOfOption(std::string_view word)
{
    // The mark must be the very first character, and what follows is the tag: "-s3:11" gives mode
    // 3. An empty word has no mark, so substr is not reached with it.
    return word.find_first_of(optionMarks) == 0 ? ModeOfTag(word.substr(1)) : noVideoMode;
}

int VideoModeOfArguments(int count, const char* const* words, std::string_view fallback)
{
    // The first word is skipped, and without another one the span would be empty and have no last
    // element.
    if (count > 1) {
        const std::span arguments(words + 1, words + count);
        const int mode = VideoModeOfOption(arguments.back());
        // Just the last argument can name a mode. If it does not, but some argument looks like an
        // option, the answer is noVideoMode and the fallback is not read: "-x" followed by "file"
        // ends here, while "/x" followed by "file" goes on.
        if (mode != noVideoMode || std::ranges::any_of(arguments, LooksLikeOption))
            return mode;
    }
    // The text from its last mark to its end is taken as one option, so "-a /i:23" gives "/i:23",
    // which is mode 19. Trailing blanks do no harm, but a further word would become part of the
    // tag and spoil the match.
    const std::size_t lastOption = fallback.find_last_of(optionMarks);
    return lastOption == std::string_view::npos ? noVideoMode : VideoModeOfOption(fallback.substr(lastOption));
}

} // namespace qel
