#include "foundation/wide/wide_number.hpp"

#include "foundation/wide/unicode.hpp"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>

namespace qel {
namespace {

constexpr QelCharRange asciiDigits{u'0', u'9'};
constexpr QelCharRange asciiSpaces[] = {{u'\t', u'\r'}, {u' '}};
constexpr QelCharRange latinLetters[] = {{u'A', u'Z'}, {u'a', u'z'}, {u'À', u'Ö'}, {u'Ø', u'ö'}, {u'ø', u'ÿ'}};
constexpr int maxExponent = 19'999;

/// Above the limit of either integer type, and small enough to be multiplied by any radix.
constexpr std::int64_t overflowed = std::int64_t{1} << 32;

/// Passes a sign, and answers whether it was a minus.
bool TakeSign(const char16_t*& text)
{
    const bool negative = *text == '-';
    if (negative || *text == '+')
        ++text;
    return negative;
}

/// Passes "0x" where the radix allows it, and answers the radix to read in.
int TakeRadixPrefix(const char16_t*& text, int radix)
{
    if ((radix == 0 || radix == 16) && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        text += 2;
        return 16;
    }
    if (radix == 0)
        return *text == '0' ? 8 : 10;
    return radix;
}

struct Digit {
    int value = 0;
    int scale = 1; ///< what the number so far is multiplied by, apart from the radix
};

std::optional<Digit> DigitOf(char16_t unit)
{
    // A numeral such as "hundred" scales what came before it: "three", "hundred" is 3 × 10, then the digit 0.
    if (const int value = WideDigitValue(unit); value >= 0)
        return value > 9 ? Digit{.scale = value / 10} : Digit{.value = value};
    if (FindCharRange(unit, latinLetters))
        return Digit{.value = 10 + unit - (WideIsUpper(unit) ? 'A' : 'a')};
    return std::nullopt;
}

/// The number with its sign, and with a magnitude of at most `overflowed`.
std::int64_t ReadInteger(const char16_t* text, const char16_t** end, int radix)
{
    const char16_t* position = text;
    while (WideIsSpace(*position))
        ++position;
    const bool negative = TakeSign(position);
    radix = TakeRadixPrefix(position, radix);

    const char16_t* firstDigit = position;
    std::int64_t magnitude = 0;
    for (auto digit = DigitOf(*position); digit && digit->value < radix; digit = DigitOf(*++position)) {
        magnitude = std::min(magnitude * digit->scale, overflowed);
        magnitude = std::min(magnitude * radix + digit->value, overflowed);
    }

    if (end)
        *end = position == firstDigit ? text : position;
    return negative ? -magnitude : magnitude;
}

std::string TakeDigits(const char16_t*& text)
{
    std::string digits;
    while (asciiDigits.Holds(*text))
        digits += static_cast<char>(*text++);
    return digits;
}

/// Passes an exponent and answers it; 0 when there is none. An "e" without digits is left where it is.
int TakeExponent(const char16_t*& text)
{
    if (*text != 'e' && *text != 'E')
        return 0;
    const char16_t* position = text + 1;
    const bool negative = TakeSign(position);
    const std::string digits = TakeDigits(position);
    if (!digits.empty())
        text = position;

    int exponent = 0;
    for (const char digit : digits)
        exponent = std::min(exponent * 10 + (digit - '0'), maxExponent);
    return negative ? -exponent : exponent;
}

} // namespace

std::int32_t WideStrToLong(const char16_t* text, const char16_t** end, int radix)
{
    using Limits = std::numeric_limits<std::int32_t>;
    const std::int64_t value = ReadInteger(text, end, radix);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

std::uint32_t WideStrToULong(const char16_t* text, const char16_t** end, int radix)
{
    const std::int64_t value = ReadInteger(text, end, radix);
    return std::abs(value) == overflowed ? std::numeric_limits<std::uint32_t>::max()
                                         : static_cast<std::uint32_t>(value);
}

double WideStrToDouble(const char16_t* text, const char16_t** end)
{
    const char16_t* position = text;
    while (FindCharRange(*position, asciiSpaces))
        ++position;
    const bool negative = TakeSign(position);
    const std::string whole = TakeDigits(position);
    const std::string fraction = *position == '.' ? TakeDigits(++position) : std::string();
    const int exponent = TakeExponent(position);

    const bool found = !whole.empty() || !fraction.empty();
    if (end)
        *end = found ? position : text;
    if (!found)
        return 0;

    // Written without a decimal point, the number means the same to the C library in every locale.
    const std::string number = whole + fraction + 'e' + std::to_string(exponent - std::ssize(fraction));
    const double magnitude = std::strtod(number.c_str(), nullptr);
    return negative ? -magnitude : magnitude;
}

int WideAtoi(const char16_t* text)
{
    return WideStrToLong(text, nullptr, 10);
}

std::int32_t WideAtol(const char16_t* text)
{
    return WideStrToLong(text, nullptr, 10);
}

double WideAtof(const char16_t* text)
{
    return WideStrToDouble(text, nullptr);
}

} // namespace qel
