#pragma once

#include <string>

namespace qel {

/// The decimal digits of a finite double's magnitude. They start out exact, so that a tie is known to be one.
class RealDigits {
public:
    explicit RealDigits(double value);

    // Both round half up.
    void RoundToDecimals(int count) { RoundToSignificant(exponent + 1 + count); }
    void RoundToSignificant(int count);

    /// The power of ten of the first digit; 0 for zero.
    int Exponent() const { return exponent; }
    /// Divides by that power, so that one digit stands before the point.
    void Normalize() { exponent = 0; }

    /// At least "0".
    std::string Whole() const;
    std::string Decimals(int count) const { return Places(-1, count); }

private:
    std::string Places(int highestPower, int count) const;

    std::string digits;
    int exponent = 0;
};

} // namespace qel
