#pragma once

#include "foundation/format/conversions.hpp"

namespace qel {

/// Takes the pieces of an integer or a real from a scan's input, as far as the field's width allows.
class NumberReader {
public:
    /// A width of 0 means `maxWidth`, which no field exceeds.
    NumberReader(const ScanCursor& start, int width, int maxWidth);

    /// Takes the next character if it is one of these.
    bool TakeOneOf(QelIStringView characters);
    /// Takes the character, or the locale's text for it.
    bool TakeSymbol(QelIChar plain, QelIStringView local);
    /// Takes a sign if there is one, and answers whether it was a minus.
    bool TakeSign();
    /// Takes a digit of a radix up to 16 and answers its value.
    std::optional<int> TakeDigit(int radix);

    /// A number must be followed by the end of the text, white space or the format's next character.
    bool AtFieldEnd() const;
    const ScanCursor& Cursor() const { return cursor; }

private:
    ScanCursor cursor;
    int room;
};

} // namespace qel
