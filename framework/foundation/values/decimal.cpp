#include "foundation/values/decimal.hpp"

#include "foundation/values/real_digits.hpp"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace qel {
namespace {

constexpr int allDigits = Decimal::wholeDigits + Decimal::decimalDigits;
constexpr int fewestDecimals = -30; // rounding or truncating to fewer gives zero
constexpr int shortestDivisor = 5;  // 0.0001, in digits of the last decimal
constexpr double doubleLimit = 1e31;

Natural PowerOfTen(int power)
{
    return Natural("1").Shifted(power);
}

Natural Truncated(const Natural& units, int droppedDigits)
{
    return units.Shifted(-droppedDigits).Shifted(droppedDigits);
}

Natural RoundedHalfUp(const Natural& units, int droppedDigits)
{
    Natural rounded = Truncated(units, droppedDigits);
    if (units.Digit(droppedDigits - 1) >= 5)
        rounded += PowerOfTen(droppedDigits);
    return rounded;
}

struct Division {
    Natural quotient;
    Natural remainder;
};

std::optional<Division> Divided(const Natural& dividend, const Natural& divisor)
{
    if (divisor.Length() < shortestDivisor)
        return std::nullopt;
    Natural rest = dividend.Shifted(Decimal::decimalDigits);
    const Natural quotient = rest.DivideOut(divisor);
    if (quotient.Length() > allDigits)
        return std::nullopt;
    return Division{quotient, rest.Shifted(-Decimal::decimalDigits)};
}

Natural UnitsOf(std::string_view whole, std::string_view decimals)
{
    std::string digits(whole);
    digits.append(decimals).resize(whole.size() + Decimal::decimalDigits, '0');
    return Natural(digits);
}

} // namespace

Decimal::Decimal(int value) : Decimal(value < 0, std::to_string(std::abs(std::int64_t{value})), {}) {}

Decimal::Decimal(bool negative, std::string_view whole, std::string_view decimals)
    : Decimal(negative, UnitsOf(whole, decimals))
{}

std::optional<Decimal> Decimal::FromDouble(double value)
{
    if (std::isnan(value) || std::fabs(value) >= doubleLimit)
        return std::nullopt;
    RealDigits digits(value);
    digits.RoundToDecimals(decimalDigits);
    return Decimal(value < 0, digits.Whole(), digits.Decimals(decimalDigits));
}

std::string Decimal::Whole() const
{
    const Natural whole = units.Shifted(-decimalDigits);
    return whole.Text(std::max(whole.Length(), 1));
}

int Decimal::ToInt() const
{
    std::uint32_t magnitude = 0;
    for (const char digit : Whole())
        magnitude = magnitude * 10 + (digit - '0');
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}

double Decimal::ToDouble() const
{
    const std::string text = Whole() + '.' + Decimals();
    double magnitude = 0;
    std::from_chars(text.data(), text.data() + text.size(), magnitude);
    return negative ? -magnitude : magnitude;
}

bool Decimal::Add(const Decimal& other)
{
    const bool otherIsLarger = units < other.units;
    const Decimal& larger = otherIsLarger ? other : *this;
    const Decimal& smaller = otherIsLarger ? *this : other;

    Natural sum = larger.units;
    if (negative == other.negative)
        sum += smaller.units;
    else
        sum -= smaller.units;
    *this = Decimal(larger.negative, Natural(sum.Text(allDigits)));
    return sum == units;
}

bool Decimal::Multiply(const Decimal& other)
{
    const Natural product = RoundedHalfUp(units * other.units, decimalDigits);
    return Become(negative != other.negative, product.Shifted(-decimalDigits));
}

bool Decimal::Divide(const Decimal& divisor)
{
    const std::optional<Division> division = Divided(units, divisor.units);
    return division && Become(negative != divisor.negative, division->quotient);
}

bool Decimal::Remainder(const Decimal& divisor)
{
    const std::optional<Division> division = Divided(units, divisor.units);
    return division && Become(negative, division->remainder);
}

bool Decimal::Round(int decimals)
{
    if (decimals >= decimalDigits)
        return true;
    return Become(negative, decimals < fewestDecimals ? Natural() : RoundedHalfUp(units, decimalDigits - decimals));
}

void Decimal::Truncate(int decimals)
{
    if (decimals < decimalDigits)
        Become(negative, decimals < fewestDecimals ? Natural() : Truncated(units, decimalDigits - decimals));
}

std::strong_ordering Decimal::operator<=>(const Decimal& other) const
{
    if (negative != other.negative)
        return other.negative <=> negative;
    return negative ? other.units <=> units : units <=> other.units;
}

bool Decimal::Become(bool isNegative, const Natural& newUnits)
{
    if (newUnits.Length() > allDigits)
        return false;
    *this = Decimal(isNegative, newUnits);
    return true;
}

bool Decimal::ToWhole(bool awayFromZero)
{
    Natural whole = Truncated(units, decimalDigits);
    if (awayFromZero && whole != units)
        whole += PowerOfTen(decimalDigits);
    return Become(negative, whole);
}

} // namespace qel
