#pragma once

#include <optional>
#include <string>
#include <string_view>

// Texts as the system has them, in the encoding of the user's locale (the first of LC_ALL, LC_CTYPE and LANG that
// is set, as it is at the time of the call), and as Unicode code points.

namespace qel::host {

/// Stands for each byte that begins no character of the encoding. It is no code point.
inline constexpr char32_t undecodableByte = 0x110000;

std::u32string DecodeLocaleText(std::string_view bytes);
/// Nothing when the encoding has no bytes for one of the characters.
std::optional<std::string> EncodeLocaleText(std::u32string_view text);

} // namespace qel::host
