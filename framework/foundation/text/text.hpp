#pragma once

#include "foundation/text/ichar.hpp"

#include <cstdint>

// Text utilities. Throughout, a null text counts as the empty one.

namespace qel {

/// A copy of the text; none for null.
OwnedText DuplicateString(const QelIChar* text);

// The comparisons answer the difference of the first unequal characters, or 0.
int StringCompare(const QelIChar* a, const QelIChar* b);
int StringCompareN(const QelIChar* a, const QelIChar* b, std::size_t count);
int StringCompareNoCase(const QelIChar* a, const QelIChar* b);
int StringCompareNoCaseN(const QelIChar* a, const QelIChar* b, std::size_t count);

/// 0 when the whole text matches the pattern, in which `*` stands for any run and `?` for any one character.
int WildcardCompare(const QelIChar* text, const QelIChar* pattern);

// These change the text in place.
QelIString& StringToLower(QelIString& text);
QelIString& StringToUpper(QelIString& text);
void ReplaceChar(QelIString& text, QelIChar from, QelIChar to);
void StripChar(QelIString& text, QelIChar character);

// Conversions between line-end conventions. A CR LF pair is never doubled.
QelIString CrLfToCr(const QelIChar* text);
QelIString CrLfToLf(const QelIChar* text);
QelIString CrToCrLf(const QelIChar* text);
QelIString LfToCrLf(const QelIChar* text);

/// The value in a radix from 2 to 16. Only decimal has a sign; the others show the 32-bit two's complement.
QelIString IntegerToText(std::int64_t value, int radix = 10, int minDigits = 0);

} // namespace qel
