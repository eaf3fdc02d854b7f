#pragma once

#include "foundation/text/ichar.hpp"

namespace qel {

/// The rules of a formatted string, position by position. It only looks at the two texts that it is given.
///
/// The format mask says what a position takes:
///
///     a  a letter or white space      A  the same, in upper case      N  a digit
///     c  as a, or a digit             C  the same, in upper case      L  nothing: it is a literal
///     x  printable ASCII              X  the same, in upper case
///
/// The delete mask is the empty field: the literals, and a place-holder at every other position.
///
/// Without a format mask there is no template: the shown text and the value are the same text.
class TextMask {
public:
    TextMask(QelIStringView formatMask, QelIStringView deleteMask) : formatMask(formatMask), deleteMask(deleteMask) {}

    bool IsLiteral(int position) const;
    /// The character as the position keeps it; 0 when it is refused.
    QelIChar CheckCharacter(QelIChar character, int position) const;

    /// The first position, from this one on, that is no literal.
    int SkipLiterals(int position) const;
    // Where the cursor goes in one step; it stays when there is no such place.
    int StopBefore(int position) const;
    int StopAfter(int position) const;
    /// The first position, from this one on, that holds something of the user's; -1 when there is none.
    int FirstFilled(QelIStringView shown, int position) const;

    /// The value of a shown text: a character or a place-holder for each position that is no literal.
    QelIString Compress(QelIStringView shown) const;
    /// The shown text of a value. A character that one position refuses is offered to the next.
    QelIString Expand(QelIStringView value) const;

    /// The shown text with the positions from `start` up to `end` emptied.
    QelIString Erased(QelIStringView shown, int start, int end) const;
    /// The shown text, overwritten from the position with those characters that the mask takes.
    QelIString Pasted(QelIStringView shown, int position, QelIStringView text) const;
    /// The shown text, filled up to the length of the masks with empty positions.
    QelIString Completed(QelIStringView shown) const;

private:
    bool Templated() const { return !formatMask.empty(); }
    int Length() const { return static_cast<int>(deleteMask.size()); }
    QelIChar ValueCharacter(QelIChar character, int position) const;

    QelIStringView formatMask;
    QelIStringView deleteMask;
};

} // namespace qel
