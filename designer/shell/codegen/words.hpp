#pragma once

#include "foundation/text/ichar.hpp"

#include <vector>

// Reading a text from the front. Each `Take` removes what it answers from the text.

namespace qel::designer {

/// What separates the words of a directive, and the items of a macro's value.
inline constexpr QelIStringView wordDelimiters = " \t,\r\n();";

/// At most that many characters.
constexpr QelIStringView Take(QelIStringView& text, std::size_t count)
{
    const QelIStringView front = text.substr(0, count);
    text.remove_prefix(front.size());
    return front;
}

/// Empty when no word is left.
constexpr QelIStringView TakeWord(QelIStringView& text)
{
    Take(text, text.find_first_not_of(wordDelimiters));
    return Take(text, text.find_first_of(wordDelimiters));
}

inline std::vector<QelIString> SplitWords(QelIStringView text)
{
    std::vector<QelIString> words;
    for (QelIStringView word; !(word = TakeWord(text)).empty();)
        words.emplace_back(word);
    return words;
}

} // namespace qel::designer
