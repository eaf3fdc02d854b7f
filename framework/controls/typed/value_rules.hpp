#pragma once

#include "foundation/core/list.hpp"
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/real_data.hpp"
#include "foundation/values/time_data.hpp"

#include <concepts>

// How the typed fields compare and step the values of each data class, and read the bounds of their ranges.

namespace qel::value_rules {

template <class Data>
concept Number = !std::derived_from<Data, QelUTimeData>;

template <Number Data>
bool Differ(const Data& a, const Data& b)
{
    return a.Value() != b.Value();
}

bool Differ(const QelUTimeData& a, const QelUTimeData& b);

/// The order of the ranges, which goes by what the field shows: a date's day, a time's time of day.
template <Number Data>
bool Precedes(const Data& a, const Data& b)
{
    return a.Value() < b.Value();
}

bool Precedes(const QelDateData& a, const QelDateData& b);
bool Precedes(const QelTimeData& a, const QelTimeData& b);
bool Precedes(const QelUTimeData& a, const QelUTimeData& b);

// Each answers false, and leaves the value, when the result cannot be held.
bool Advance(QelIntegerData& value, const QelIntegerData& delta, Direction direction);
bool Advance(QelRealData& value, const QelRealData& delta, Direction direction);
bool Advance(QelBignumData& value, const QelBignumData& delta, Direction direction);
bool Advance(QelUTimeData& value, const QelUTimeData& delta, Direction direction);

/// The values that the data class can hold at all, as a range message names them ("-2147483648..2147483647");
/// empty for a class whose limits are too long to be worth naming.
template <class Data>
QelIString Limits(const QelIChar* /*format*/)
{
    return {};
}

template <>
QelIString Limits<QelIntegerData>(const QelIChar* format);

/// Makes the value that bound, and answers whether the text could be read.
template <Number Data>
bool ReadBound(Data& value, const QelIChar* text, const QelIChar* formats)
{
    return value.SetText(text, formats) == ERROR_NONE;
}

// These always read the canonical formats. A date keeps its time of day; a time's parts that are not given are 0.
bool ReadBound(QelDateData& value, const QelIChar* text, const QelIChar* formats);
bool ReadBound(QelUTimeData& value, const QelIChar* text, const QelIChar* formats);

} // namespace qel::value_rules
