#pragma once

#include "foundation/images/colors.hpp"

#include <cstddef>

namespace qel {

/// Any `Picture`, whatever its size, for tables and arguments. It refers to the picture's pixels.
struct PictureView {
    int width = 0;
    int height = 0;
    const QelColor* pixels = nullptr;
};

/// A picture written in the source as rows of letters. It is turned into pixels while compiling, where an unknown
/// letter or a row of another length is an error. Images refer to its pixels, so give it static storage.
///
///     constexpr Picture arrow{
///         "..K..",
///         ".KWK.",
///         "KKKKK",
///     };
///
///     K black     D dark gray   L light gray   W white       . transparent
///     b blue      g green       c cyan         r red         m magenta       y brown
///     B G C R M   the light form of each                                     Y yellow
template <int Width, int Height>
class Picture {
public:
    static constexpr int width = Width;
    static constexpr int height = Height;

    template <std::size_t... Sizes>
    consteval explicit Picture(const char (&... rows)[Sizes])
    {
        static_assert(((Sizes == Width + 1) && ...), "the rows of a picture must be equally long");
        QelColor* pixel = pixels;
        for (const char* const allRows[] = {rows...}; const char* row : allRows) {
            while (*row)
                *pixel++ = ColorOf(*row++);
        }
    }

    constexpr operator PictureView() const& { return {Width, Height, pixels}; }
    operator PictureView() const&& = delete;

private:
    static consteval QelColor ColorOf(char letter)
    {
        constexpr char letters[] = "KbgcrmyLDBGCRMYW";
        for (QelColor color = 0; color < standardColorCount; ++color) {
            if (letters[color] == letter)
                return color;
        }
        return letter == '.' ? QelColor{TRANSPARENT} : LetterIsNoColor();
    }

    static QelColor LetterIsNoColor(); // not a constant, so the compiler stops here

    QelColor pixels[std::size_t{Width} * Height]{};
};

template <std::size_t Size, std::size_t... Sizes>
Picture(const char (&first)[Size], const char (&... rest)[Sizes]) -> Picture<Size - 1, sizeof...(Sizes) + 1>;

} // namespace qel
