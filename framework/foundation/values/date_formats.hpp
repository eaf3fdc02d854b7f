#pragma once

#include "foundation/i18n/locale_struct.hpp"
#include "foundation/values/calendar.hpp"
#include "foundation/values/date_names.hpp"

#include <optional>

// The formats of dates and times. A format is literal text with these conversions in it:
//
//     %A %a %G   weekday: full, abbreviated, three letters      %B %b %g   month, likewise
//     %d %e      day: two digits, unpadded                      %m %v      month, likewise (%v is only printed)
//     %Y %y %C   year: whole, within the century, century       %EC %Ey %EY   era, year of the era, both
//     %H %h      hour of 24: two digits, unpadded               %I %i %p   hour of 12 (%i is only printed), a.m./p.m.
//     %M %S %s   minute, second, unpadded second                %J %k %K   tenths, hundredths, thousandths
//     %j %w %u   day of the year, weekday from 0 and from 1     %U %W %V   week of the year
//     %c %x %X   the locale's date and time, date, time         %r         the locale's 12-hour time
//     %D %T %R   date, time, hour and minute                    %%         a percent sign
//     %Lm        months since the year 0 (printed)              %Ld %LH %LM %LS   days to seconds since day 0 (printed)

namespace qel {

inline Calendar CalendarOf(const QelLocaleStruct& locale)
{
    return {locale.gregorianSwitchDay, locale.gregorianGap};
}

/// Counts the years of an era from the one that holds its first day.
class EraYears {
public:
    EraYears(const QelEraEntry& era, const Calendar& calendar)
        : era(era), firstYear(calendar.DateOfDay(static_cast<std::int32_t>(era.startDay)).year),
          direction(era.direction == ERA_COUNTS_DOWN ? -1 : 1)
    {}

    std::int64_t OfYear(std::int64_t year) const { return era.offset + direction * (year - firstYear); }
    std::int64_t Year(std::int64_t eraYear) const { return firstYear + direction * (eraYear - era.offset); }

private:
    const QelEraEntry& era;
    std::int64_t firstYear;
    int direction;
};

/// The text of a moment. It is empty for the empty moment, when it would have more than `maxLength` characters, and
/// when a format of the locale contains itself.
QelIString PrintMoment(Moment moment, const QelIChar* format, const QelLocaleStruct& locale, const DateNames& names,
                       int maxLength);

struct ParsedMoment {
    Moment moment;
    const QelIChar* end; ///< what follows in the text
};

/// Reads the start of a text. What the format does not mention is taken from `start`, except for the milliseconds.
/// A two-digit year is one of the hundred that begin with `baseYear`.
std::optional<ParsedMoment> ParseMoment(Moment start, const QelIChar* text, const QelIChar* format,
                                        const QelLocaleStruct& locale, const DateNames& names, int baseYear);

/// The formats that are being expanded, from the innermost one out.
struct FormatNesting {
    const QelIChar* format;
    const FormatNesting* outer;

    static bool Contains(const FormatNesting* nesting, const QelIChar* format)
    {
        return nesting && (nesting->format == format || Contains(nesting->outer, format));
    }
};

/// The row of a table of conversions that has the letter among its `letters`, or null.
template <class Row, std::size_t count>
const Row* FindConversion(const Row (&table)[count], QelIChar letter)
{
    for (const Row& row : table) {
        if (View(row.letters).find(letter) != QelIStringView::npos)
            return &row;
    }
    return nullptr;
}

} // namespace qel
