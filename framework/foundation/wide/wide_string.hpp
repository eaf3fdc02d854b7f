#pragma once

#include <cstddef>

// The C string functions, for texts of 16-bit units. As there, no text may be null and a destination must have room.

namespace qel {

std::size_t WideStrLen(const char16_t* text);

// These answer the destination.
char16_t* WideStrCopy(char16_t* destination, const char16_t* source);
/// Writes exactly `count` units: a shorter source is padded with zeros, and a longer one gets no terminator.
char16_t* WideStrCopyN(char16_t* destination, const char16_t* source, std::size_t count);
char16_t* WideStrCat(char16_t* destination, const char16_t* source);
char16_t* WideStrCatN(char16_t* destination, const char16_t* source, std::size_t count);

// The difference of the first unequal units, or 0. The units count as signed, so U+FF21 comes before "A".
int WideStrCompare(const char16_t* a, const char16_t* b);
int WideStrCompareN(const char16_t* a, const char16_t* b, std::size_t count);

// The searches answer null when they find nothing. The terminator is a unit that can be searched for.
const char16_t* WideStrChr(const char16_t* text, char16_t unit);
const char16_t* WideStrRChr(const char16_t* text, char16_t unit);
const char16_t* WideStrPBrk(const char16_t* text, const char16_t* set);
const char16_t* WideStrStr(const char16_t* text, const char16_t* pattern);

/// How many units come before the first one of the set.
std::size_t WideStrCSpan(const char16_t* text, const char16_t* set);
/// Takes the last occurrence of each unit of the set, and answers the earliest; the text's length when there is none.
std::size_t WideStrSetLastIndex(const char16_t* text, const char16_t* set);

/// Cuts the next token out of the text, or with null out of the text given last; null when that is used up.
/// Several delimiters at the end give one empty token.
char16_t* WideStrTok(char16_t* text, const char16_t* delimiters);

} // namespace qel
