#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace qel {

/// A whole number of up to 80 decimal digits, which is room for the product of any two `Decimal`s.
class Natural {
public:
    static constexpr int capacity = 80;

    Natural() = default;
    /// From the characters 0 to 9.
    explicit Natural(std::string_view text);

    /// The lowest `count` digits, with leading zeros.
    std::string Text(int count) const;
    /// The units are place 0.
    int Digit(int place) const { return digits[capacity - 1 - place]; }
    /// How many digits it has; none for zero.
    int Length() const;

    /// Multiplied by a power of ten. A negative power drops digits.
    Natural Shifted(int power) const;

    Natural& operator+=(const Natural& other);
    /// The other must not be the greater.
    Natural& operator-=(const Natural& other);
    Natural operator*(const Natural& other) const;
    /// Answers the quotient and keeps the remainder. The divisor must not be zero.
    Natural DivideOut(const Natural& divisor);

    auto operator<=>(const Natural&) const = default;

private:
    std::uint8_t& At(int place) { return digits[capacity - 1 - place]; }
    void AddMultiple(const Natural& other, int factor);

    std::array<std::uint8_t, capacity> digits{}; // the most significant first, so that they compare as numbers
};

} // namespace qel
