#pragma once

#include "controls/string/string.hpp"
#include "controls/typed/value_rules.hpp"

#include <algorithm>
#include <optional>
#include <vector>

namespace qel {

/// The values that a typed field accepts: one range a line, of which either bound may be left out.
template <class Data>
class RangeList {
public:
    /// Null allows every value. A bound that fits none of the formats is zero, or the present day.
    RangeList(const QelIChar* lines, const QelIChar* formats)
    {
        while (lines) {
            QelIString low;
            QelIString high;
            lines = QelString::SplitRange(lines, low, high);
            ranges.push_back({Bound(low, formats), Bound(high, formats)});
        }
    }

    bool Empty() const { return ranges.empty(); }

    bool Allows(const Data& value) const
    {
        const auto holds = [&value](const Range& range) {
            return !(range.low && value_rules::Precedes(value, *range.low)) &&
                   !(range.high && value_rules::Precedes(*range.high, value));
        };
        return ranges.empty() || std::ranges::any_of(ranges, holds);
    }

    /// What is wrong with a value that the list does not allow.
    int Fault() const
    {
        if (ranges.size() != 1 || (ranges[0].low && ranges[0].high))
            return ERROR_OUT_OF_RANGE;
        return ranges[0].low ? ERROR_BELOW_RANGE : ERROR_ABOVE_RANGE;
    }

    /// The list as the message for that fault names it: "1..10, 20..", or the only bound that there is.
    QelIString Description(const QelIChar* format) const
    {
        const auto printed = [format](const std::optional<Data>& bound) {
            return bound ? bound->FormattedText(format) : QelIString();
        };
        const QelIChar* dots = Fault() == ERROR_OUT_OF_RANGE ? ".." : "";
        QelIString text;
        for (const Range& range : ranges)
            text += (text.empty() ? "" : ", ") + printed(range.low) + dots + printed(range.high);
        return text;
    }

private:
    struct Range {
        std::optional<Data> low;
        std::optional<Data> high;
    };

    static std::optional<Data> Bound(const QelIString& text, const QelIChar* formats)
    {
        std::optional<Data> bound;
        if (!text.empty())
            value_rules::ReadBound(bound.emplace(), text.c_str(), formats);
        return bound;
    }

    std::vector<Range> ranges;
};

} // namespace qel
