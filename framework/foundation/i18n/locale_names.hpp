#pragma once

#include "foundation/text/ichar.hpp"

#include <optional>
#include <string>
#include <string_view>

// Texts between internal text and the encoding of the user's locale, for the code set that follows the locale.
//
// A name that the system gives may hold what internal text cannot: a character beyond it, or a byte that is no
// character of the encoding. It is shown with a stand-in for each, and the bytes of every such name are remembered,
// so that the text of a path that the system gave, such as an argument, goes back to the system as the same bytes.
// Any other text with a stand-in, such as a path that an earlier run kept or one made of such a directory and a
// name, reaches the entry of each directory that looks like it, or else the name that the system gave there. A
// stand-in that two names of a directory could be, among its entries and the names that the system gave there, or
// that the system does not give, has no bytes at all, so that no other file is opened in their place.

namespace qel {

QelIString TextFromLocale(std::string_view bytes);
/// Nothing when the encoding has no bytes for one of the characters, or a stand-in is not known.
std::optional<std::string> TextToLocale(QelIStringView text);

// The same for a text that names nothing, which leaves the names alone: a stand-in in it has no bytes.
QelIString PlainTextFromLocale(std::string_view bytes);
std::optional<std::string> PlainTextToLocale(QelIStringView text);

} // namespace qel
