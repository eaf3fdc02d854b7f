#include "foundation/wide/wide_string.hpp"

#include <algorithm>
#include <cstdint>
#include <string_view>

namespace qel {
namespace {

using Text = std::u16string_view;

/// The text, or its first `count` units, beyond which it need not be readable.
Text Prefix(const char16_t* text, std::size_t count)
{
    std::size_t length = 0;
    while (length < count && text[length])
        ++length;
    return {text, length};
}

Text WithTerminator(const char16_t* text)
{
    return {text, WideStrLen(text) + 1};
}

const char16_t* PositionOrNull(const char16_t* text, std::size_t index)
{
    return index == Text::npos ? nullptr : text + index;
}

} // namespace

std::size_t WideStrLen(const char16_t* text)
{
    return Text(text).size();
}

char16_t* WideStrCopy(char16_t* destination, const char16_t* source)
{
    std::ranges::copy(WithTerminator(source), destination);
    return destination;
}

char16_t* WideStrCopyN(char16_t* destination, const char16_t* source, std::size_t count)
{
    char16_t* end = std::ranges::copy(Prefix(source, count), destination).out;
    std::fill(end, destination + count, u'\0');
    return destination;
}

char16_t* WideStrCat(char16_t* destination, const char16_t* source)
{
    return WideStrCatN(destination, source, Text::npos);
}

char16_t* WideStrCatN(char16_t* destination, const char16_t* source, std::size_t count)
{
    char16_t* end = std::ranges::copy(Prefix(source, count), destination + WideStrLen(destination)).out;
    *end = 0;
    return destination;
}

int WideStrCompare(const char16_t* a, const char16_t* b)
{
    return WideStrCompareN(a, b, Text::npos);
}

int WideStrCompareN(const char16_t* a, const char16_t* b, std::size_t count)
{
    for (; count > 0; --count, ++a, ++b) {
        if (*a != *b || !*a)
            return static_cast<std::int16_t>(*a) - static_cast<std::int16_t>(*b);
    }
    return 0;
}

const char16_t* WideStrChr(const char16_t* text, char16_t unit)
{
    return PositionOrNull(text, WithTerminator(text).find(unit));
}

const char16_t* WideStrRChr(const char16_t* text, char16_t unit)
{
    return PositionOrNull(text, WithTerminator(text).rfind(unit));
}

const char16_t* WideStrPBrk(const char16_t* text, const char16_t* set)
{
    const char16_t* found = text + WideStrCSpan(text, set);
    return *found ? found : nullptr;
}

const char16_t* WideStrStr(const char16_t* text, const char16_t* pattern)
{
    return PositionOrNull(text, Text(text).find(pattern));
}

std::size_t WideStrCSpan(const char16_t* text, const char16_t* set)
{
    std::size_t length = 0;
    while (!WideStrChr(set, text[length]))
        ++length;
    return length;
}

std::size_t WideStrSetLastIndex(const char16_t* text, const char16_t* set)
{
    const Text whole(text);
    std::size_t earliest = whole.size();
    for (const char16_t unit : Text(set))
        earliest = std::min(earliest, whole.rfind(unit));
    return earliest;
}

char16_t* WideStrTok(char16_t* text, const char16_t* delimiters)
{
    static char16_t* position = nullptr;
    if (text)
        position = text;
    if (!position || !*position)
        return nullptr;

    while (*position && WideStrChr(delimiters, *position))
        ++position;
    char16_t* token = position;
    position += WideStrCSpan(token, delimiters);
    if (*position)
        *position++ = 0;
    return token;
}

} // namespace qel
