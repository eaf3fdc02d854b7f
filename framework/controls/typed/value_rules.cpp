/*
 * Compares, steps and reads bounds for the value classes that the header's templates do not cover.
 * The number overloads of Advance work out the result apart from the value and store it just when
 * it fits, while the time overload leaves both to the value's own Add and Subtract. Date and time
 * bounds pass through ReadCanonical, so how a range is read does not depend on the user's locale.
 */
#include "controls/typed/value_rules.hpp"

#include "foundation/i18n/locale_data.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace qel::value_rules {
namespace {

template <class Value>
Value Signed(const Value& step, Direction direction)
{
    return direction == Direction::Forwards ? step : -step;
}

/// The empty value counts as midnight.
int TimeOfDayOf(const QelUTimeData& value)
{
    return std::max(value.Milliseconds(), 0);
}

bool ReadCanonical(QelUTimeData& value, const QelIChar* text)
{
    // The scope has to be a named local: a temporary would end before the text is read.
    const CanonicalLocaleScope canonical;
    return value.SetText(text) == ERROR_NONE;
}

} // namespace

template <>
QelIString Limits<QelIntegerData>(const QelIChar* format)
{
    using Range = std::numeric_limits<int>;
    return QelIntegerData(Range::min()).FormattedText(format) + QEL_ITEXT("..") +
           QelIntegerData(Range::max()).FormattedText(format);
}

bool Differ(const QelUTimeData& a, const QelUTimeData& b)
{
    return a.Compare(b) != 0;
}

bool Precedes(const QelDateData& a, const QelDateData& b)
{
    // Two values on the same day precede neither each other, whatever their time of day.
    return a.JulianDay() < b.JulianDay();
}

bool Precedes(const QelTimeData& a, const QelTimeData& b)
{
    return TimeOfDayOf(a) < TimeOfDayOf(b);
}

bool Precedes(const QelUTimeData& a, const QelUTimeData& b)
{
    return a.Compare(b) < 0;
}

bool Advance(QelIntegerData& value, const QelIntegerData& delta, Direction direction)
{
    // The sum is made in 64 bits, where neither the addition nor negating the smallest delta can
    // overflow. 2147483647 plus 1 gives 2147483648, which the range check refuses, so the value
    // stays.
    const std::int64_t sum = value.Value() + Signed<std::int64_t>(delta.Value(), direction);
    const bool fits = std::in_range<std::int32_t>(sum);
    if (fits)
        value.SetValue(static_cast<int>(sum));
    return fits;
}

bool Advance(QelRealData& value, const QelRealData& delta, Direction direction)
{
    const double sum = value.Value() + Signed(delta.Value(), direction);
    // Refuses infinity and NaN alike.
    const bool fits = std::isfinite(sum);
    if (fits)
        value.SetValue(sum);
    return fits;
}

bool Advance(QelBignumData& value, const QelBignumData& delta, Direction direction)
{
    Decimal sum = value.Value();
    // Add works on a copy, so a failed sum never reaches the value.
    const bool fits = sum.Add(Signed(delta.Value(), direction));
    if (fits)
        value.SetValue(sum);
    return fits;
}

bool Advance(QelUTimeData& value, const QelUTimeData& delta, Direction direction)
{
    return (direction == Direction::Forwards ? value.Add(delta) : value.Subtract(delta)) == ERROR_NONE;
}

bool ReadBound(QelDateData& value, const QelIChar* text, const QelIChar*)
{
    return ReadCanonical(value, text);
}

bool ReadBound(QelUTimeData& value, const QelIChar* text, const QelIChar*)
{
    // Sets the time to zero and hands back the value's own day, so a text that gives just hours
    // and minutes does not keep the old seconds.
    value.SetDateTime(0, 0, value.JulianDay(), 0, 0, 0, 0);
    return ReadCanonical(value, text);
}

} // namespace qel::value_rules
