#pragma once

#include "foundation/format/conversions.hpp"

#include <optional>

namespace qel {

/// Where a sign begins that a user set apart from the number at the end of the text ("5 -"); null when the text
/// does not end so, or when the format goes on with a sign of its own.
const QelIChar* SignApartAtEnd(const ScanCursor& at);

/// Takes the pieces of an integer or a real from a scan's input, as far as the field's width allows. It reads the
/// signs in each of the places where the locale writes them, and the texts that enclose a credit.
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
    /// Takes the text that opens a credit and a sign, where they stand before the digits; for a sum of money also
    /// the currency symbol, and a sign behind it.
    void TakeLeadingSign(bool withCurrency = false);
    /// Takes a sign behind the digits, unless one stood before them, a sum's currency symbol and a sign behind that,
    /// and the text that closes a credit. A sign or a closing text is left where the format goes on with it, unless
    /// the format's text follows the sign or the closing text too. A sign set apart at the end of the text is taken
    /// too.
    void TakeTrailingSign();
    /// A credit and a minus sign cancel out.
    bool Negative() const { return credit != minus; }
    /// Takes a digit of a radix up to 16 and answers its value.
    std::optional<int> TakeDigit(int radix);

    /// A number must be followed by the end of the text, white space or the format's next character.
    bool AtFieldEnd() const;
    const ScanCursor& Cursor() const { return cursor; }

private:
    std::optional<bool> TakeAnySign();
    void TakeSignOnce();
    bool ClosesTwice() const;
    bool SignBeforeFormat() const;
    /// The format's first character behind the number that is not white space.
    QelIChar FormatGoesOn() const;
    bool SkipCurrency(bool leading);

    ScanCursor cursor;
    int room;
    bool credit = false;
    bool minus = false;
    bool signTaken = false;
    bool currency = false; ///< a sum of money, with the locale's currency symbol
};

} // namespace qel
