#pragma once

#include "foundation/values/natural.hpp"

#include <optional>

namespace qel {

/// An exact number with up to 32 digits before the point and 8 behind it. Zero has no sign.
class Decimal {
public:
    static constexpr int wholeDigits = 32;
    static constexpr int decimalDigits = 8;

    Decimal() = default;
    explicit Decimal(int value);
    /// From the digits on either side of the point. Decimals beyond the eighth are dropped.
    Decimal(bool negative, std::string_view whole, std::string_view decimals);
    /// Rounded to eight decimals. Nothing for a NaN, or for a magnitude of 1e31 and more.
    static std::optional<Decimal> FromDouble(double value);

    bool Negative() const { return negative; }
    /// Without leading zeros, and at least "0".
    std::string Whole() const;
    /// All eight.
    std::string Decimals() const { return units.Text(decimalDigits); }
    /// The whole part, if it fits.
    int ToInt() const;
    double ToDouble() const;

    Decimal operator-() const { return {!negative, units}; }
    Decimal Abs() const { return {false, units}; }

    // These answer false when the result does not fit. A sum then keeps its low digits; the others change nothing.
    bool Add(const Decimal& other);
    bool Subtract(const Decimal& other) { return Add(-other); }
    /// Rounds half away from zero.
    bool Multiply(const Decimal& other);
    /// Truncates. A divisor below 0.0001 is refused too.
    bool Divide(const Decimal& divisor);
    /// What `Divide` leaves over after its eight decimals: 0.00000001 for 1 and 3, and 0 for 7 and 2.
    bool Remainder(const Decimal& divisor);
    /// Half away from zero; to tens, hundreds and so on for a negative count.
    bool Round(int decimals);
    bool Ceil() { return ToWhole(!negative); }
    bool Floor() { return ToWhole(negative); }
    void Truncate(int decimals);

    bool operator==(const Decimal&) const = default;
    std::strong_ordering operator<=>(const Decimal& other) const;

private:
    Decimal(bool negative, const Natural& units) : negative(negative && units != Natural()), units(units) {}

    bool Become(bool isNegative, const Natural& newUnits);
    bool ToWhole(bool awayFromZero);

    bool negative = false;
    Natural units; // of the last decimal
};

} // namespace qel
