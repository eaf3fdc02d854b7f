#pragma once

#include <string_view>

namespace qel {

/// A screen size and colour count that an option word such as "-ve:32" or "/i:23" can ask for.
struct VideoMode {
    std::string_view tag;
    int width = 0;
    int height = 0;
    int colors = 0;
    const char* adapter = "";

    /// Whether the screen display can start in it.
    bool Available() const;
};

/// Modes are known by numbers from 1; this stands for none.
inline constexpr int noVideoMode = 0;

/// The mode with that number; one without a size for any other number.
const VideoMode& VideoModeInfo(int mode);

/// The highest, then widest, then most colourful available mode within the limits.
int BestVideoMode(int maxWidth, int maxHeight, int maxColors);

/// The mode that a word names when it is "-" or "/" and a tag, in either case.
int VideoModeOfOption(std::string_view word);

/// The mode that the last word of a command line names, or else the one in `fallback`. A word with
/// a "-" in it that is no path shows that the user is giving options, and `fallback` is then not looked at.
int VideoModeOfArguments(int count, const char* const* words, std::string_view fallback);

} // namespace qel
