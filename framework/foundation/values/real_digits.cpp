/*
 * Turns a double's magnitude into exact decimal digits and a power of ten, rounds them as text,
 * and picks out the places that a printed form needs.
 */
#include "foundation/values/real_digits.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>

namespace qel {

RealDigits::RealDigits(double value)
{
    constexpr int exactDigits = 767; // no double has more
    std::array<char, exactDigits + sizeof("0.e-000")> text{};
    std::to_chars(text.begin(), text.end(), std::fabs(value), std::chars_format::scientific, exactDigits);

    // The array's zero fill ends the text, as `to_chars` writes no terminator. 0.5 arrives as
    // "5.0…e-01" and leaves "50…" with the exponent -1.
    digits = text.data();
    const std::size_t letter = digits.find('e');
    exponent = std::stoi(digits.substr(letter + 1));
    digits.erase(letter).erase(1, 1);
}

void RealDigits::RoundToSignificant(int count)
{
    if (count >= std::ssize(digits))
        return;
    const bool roundsUp = count >= 0 && digits[count] >= '5';
    digits.resize(std::max(count, 0));
    if (!roundsUp)
        return;

    // `Places` reads missing digits as 0, so nines that carry are simply dropped: 9.96 to two
    // digits empties the string and becomes "1" with the exponent 1.
    while (digits.ends_with('9'))
        digits.pop_back();
    if (digits.empty()) {
        digits.push_back('1');
        ++exponent;
    } else {
        ++digits.back();
    }
}

std::string RealDigits::Whole() const
{
    const int highestPower = std::max(exponent, 0);
    return Places(highestPower, highestPower + 1);
}

std::string RealDigits::Places(int highestPower, int count) const
{
    std::string places;
    for (int index = exponent - highestPower; std::ssize(places) < count; ++index)
        places += index >= 0 && index < std::ssize(digits) ? digits[index] : '0';
    return places;
}

} // namespace qel
