#pragma once

#include <span>

// Character classes and case mapping of the 16-bit-character build. The functions of "text/characters.hpp" rest on
// these there, and are the ones to call from code that serves both widths.

namespace qel {

/// The characters from `first` to `last`, both included.
struct QelCharRange {
    constexpr QelCharRange(char16_t first, char16_t last) : first(first), last(last) {}
    constexpr QelCharRange(char16_t only) : first(only), last(only) {}

    constexpr bool Holds(char16_t character) const { return first <= character && character <= last; }

    char16_t first;
    char16_t last;
};

/// Whether a range holds the character. `index` receives the place of the first that does, or the table's size.
bool FindCharRange(char16_t character, std::span<const QelCharRange> table, int* index = nullptr);

bool WideIsControl(char16_t character);
bool WideIsSpace(char16_t character);
bool WideIsPunctuation(char16_t character);
bool WideIsCombining(char16_t character);
bool WideIsLower(char16_t character);
bool WideIsUpper(char16_t character);
/// True for the digits of every script, and also for superscripts, fractions and numerals such as "hundred".
bool WideIsDigit(char16_t character);

/// From 0 to 10,000, or -1 for what is no digit. `index` receives the row of the digit table, or the table's size.
int WideDigitValue(char16_t character, int* index = nullptr);

// A character without a partner stays as it is.
char16_t WideToLower(char16_t character);
char16_t WideToUpper(char16_t character);

} // namespace qel
