#pragma once

#include <cstdint>

// Numbers from texts of 16-bit units. Where `end` is given, it receives the position after the number, or the start
// of the text when there is no number.

namespace qel {

/// Reads the digits of any script, and letters in a radix above 10. Radix 0 goes by the prefix: "0x" for 16, "0" for
/// 8. A number out of range gives the nearest limit.
std::int32_t WideStrToLong(const char16_t* text, const char16_t** end, int radix);
/// Likewise; a minus sign gives the two's complement.
std::uint32_t WideStrToULong(const char16_t* text, const char16_t** end, int radix);
/// The double nearest to a decimal number in ASCII digits, such as "-1.5e3"; infinity when it is too large.
double WideStrToDouble(const char16_t* text, const char16_t** end);

int WideAtoi(const char16_t* text);
std::int32_t WideAtol(const char16_t* text);
double WideAtof(const char16_t* text);

} // namespace qel
