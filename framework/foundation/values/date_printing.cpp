#include "foundation/text/text.hpp"
#include "foundation/values/date_formats.hpp"

namespace qel {
namespace {

/// Everything that the conversions show of a moment.
struct Facts {
    Facts(Moment moment, const Calendar& calendar)
        : moment(moment), date(calendar.DateOf(moment)), time(moment.Time()), year(date.ShownYear()),
          weekday(moment.DayOfWeek()), dayOfYear(DayOfYear(date)),
          newYearWeekday(Weekday(calendar.DayNumber({date.year, 1, 1})))
    {}

    std::int64_t Hour12() const { return time.hour % 12 == 0 ? 12 : time.hour % 12; }

    /// The days ahead of the year's first such weekday are week 0.
    int WeekStartingOn(int firstWeekday) const
    {
        return (dayOfYear + (newYearWeekday - firstWeekday + daysPerWeek - 1) % daysPerWeek) / daysPerWeek;
    }

    /// A year that begins late in a week leaves those days to week 53.
    int MajorityWeek() const
    {
        constexpr int wednesday = 3;
        constexpr int lastWeek = 53;
        const int week = (dayOfYear + (newYearWeekday > wednesday ? newYearWeekday - 1 : daysPerWeek)) / daysPerWeek;
        return week == 0 ? lastWeek : week;
    }

    std::int64_t Elapsed(int millisecondsPerUnit) const
    {
        return std::int64_t{moment.julianDay} * (millisecondsPerDay / millisecondsPerUnit) +
               moment.SinceMidnight() / millisecondsPerUnit;
    }

    Moment moment;
    CalendarDate date;
    TimeOfDay time;
    std::int64_t year;
    int weekday;
    int dayOfYear;
    int newYearWeekday;
};

struct NumberConversion {
    const QelIChar* letters;
    int minDigits;
    std::int64_t (*value)(const Facts&);
};

// A whole year has at least three digits, so that none is read back as a year of the century.
constexpr int yearDigits = 3;
constexpr int sunday = 0;
constexpr int monday = 1;

// clang-format off
constexpr NumberConversion numbers[] = {
    {QEL_ITEXT("C"), 2, [](const Facts& facts) -> std::int64_t { return facts.year / 100; }},
    {QEL_ITEXT("y"), 2, [](const Facts& facts) -> std::int64_t { return facts.year % 100; }},
    {QEL_ITEXT("Y"), yearDigits, [](const Facts& facts) -> std::int64_t { return facts.year; }},
    {QEL_ITEXT("m"), 2, [](const Facts& facts) -> std::int64_t { return facts.date.month; }},
    {QEL_ITEXT("v"), 1, [](const Facts& facts) -> std::int64_t { return facts.date.month; }},
    {QEL_ITEXT("d"), 2, [](const Facts& facts) -> std::int64_t { return facts.date.day; }},
    {QEL_ITEXT("e"), 1, [](const Facts& facts) -> std::int64_t { return facts.date.day; }},
    {QEL_ITEXT("j"), 3, [](const Facts& facts) -> std::int64_t { return facts.dayOfYear; }},
    {QEL_ITEXT("H"), 2, [](const Facts& facts) -> std::int64_t { return facts.time.hour; }},
    {QEL_ITEXT("h"), 1, [](const Facts& facts) -> std::int64_t { return facts.time.hour; }},
    {QEL_ITEXT("I"), 2, [](const Facts& facts) -> std::int64_t { return facts.Hour12(); }},
    {QEL_ITEXT("i"), 1, [](const Facts& facts) -> std::int64_t { return facts.Hour12(); }},
    {QEL_ITEXT("M"), 2, [](const Facts& facts) -> std::int64_t { return facts.time.minute; }},
    {QEL_ITEXT("S"), 2, [](const Facts& facts) -> std::int64_t { return facts.time.second; }},
    {QEL_ITEXT("s"), 1, [](const Facts& facts) -> std::int64_t { return facts.time.second; }},
    {QEL_ITEXT("J"), 1, [](const Facts& facts) -> std::int64_t { return facts.time.millisecond / 100; }},
    {QEL_ITEXT("k"), 2, [](const Facts& facts) -> std::int64_t { return facts.time.millisecond / 10; }},
    {QEL_ITEXT("K"), 3, [](const Facts& facts) -> std::int64_t { return facts.time.millisecond; }},
    {QEL_ITEXT("w"), 1, [](const Facts& facts) -> std::int64_t { return facts.weekday; }},
    {QEL_ITEXT("u"), 1, [](const Facts& facts) -> std::int64_t { return facts.weekday ? facts.weekday : daysPerWeek; }},
    {QEL_ITEXT("U"), 2, [](const Facts& facts) -> std::int64_t { return facts.WeekStartingOn(sunday); }},
    {QEL_ITEXT("W"), 2, [](const Facts& facts) -> std::int64_t { return facts.WeekStartingOn(monday); }},
    {QEL_ITEXT("V"), 2, [](const Facts& facts) -> std::int64_t { return facts.MajorityWeek(); }},
};

/// The letters that follow an L.
constexpr NumberConversion totals[] = {
    {QEL_ITEXT("m"), 1, [](const Facts& facts) { return facts.year * monthsPerYear + facts.date.month; }},
    {QEL_ITEXT("d"), 1, [](const Facts& facts) { return std::int64_t{facts.moment.julianDay}; }},
    {QEL_ITEXT("H"), 1, [](const Facts& facts) { return facts.Elapsed(millisecondsPerHour); }},
    {QEL_ITEXT("M"), 1, [](const Facts& facts) { return facts.Elapsed(millisecondsPerMinute); }},
    {QEL_ITEXT("S"), 1, [](const Facts& facts) { return facts.Elapsed(millisecondsPerSecond); }},
};
// clang-format on

struct NameConversion {
    const QelIChar* letters;
    NameForm form;
};

constexpr NameConversion weekdayNames[] = {
    {QEL_ITEXT("A"), NameForm::Full},
    {QEL_ITEXT("G"), NameForm::ThreeLetters},
    {QEL_ITEXT("a"), NameForm::Abbreviated},
};

constexpr NameConversion monthNames[] = {
    {QEL_ITEXT("B"), NameForm::Full},
    {QEL_ITEXT("g"), NameForm::ThreeLetters},
    {QEL_ITEXT("b"), NameForm::Abbreviated},
};

/// A letter that stands for another format: a fixed one, or one of the locale's.
struct NestedConversion {
    const QelIChar* letters;
    const QelIChar* fixedFormat;
    QelIString QelLocaleStruct::*localeFormat;
};

constexpr NestedConversion nestedFormats[] = {
    {QEL_ITEXT("D"), QEL_ITEXT("%m/%d/%Y"), nullptr},
    {QEL_ITEXT("R"), QEL_ITEXT("%H:%M"), nullptr},
    {QEL_ITEXT("T"), QEL_ITEXT("%H:%M:%S"), nullptr},
    {QEL_ITEXT("c"), nullptr, &QelLocaleStruct::utimeOutputFormat},
    {QEL_ITEXT("x"), nullptr, &QelLocaleStruct::dateOutputFormat},
    {QEL_ITEXT("X"), nullptr, &QelLocaleStruct::timeOutputFormat},
    {QEL_ITEXT("r"), nullptr, &QelLocaleStruct::time12OutputFormat},
};

/// The last era that holds the day. Its bounds count as signed, like the day itself.
const QelEraEntry* FindEra(const QelLocaleStruct& locale, std::int32_t day)
{
    const QelEraEntry* found = nullptr;
    for (const QelEraEntry& era : locale.eras) {
        if (static_cast<std::int32_t>(era.startDay) <= day && day <= static_cast<std::int32_t>(era.endDay))
            found = &era;
    }
    return found;
}

class Printer {
public:
    Printer(Moment moment, const QelLocaleStruct& locale, const DateNames& names, int maxLength)
        : facts(moment, CalendarOf(locale)), locale(locale), names(names), maxLength(maxLength)
    {}

    QelIString Text(const QelIChar* format) { return Print(format, nullptr) ? text : QelIString(); }

private:
    bool Print(const QelIChar* format, const FormatNesting* outer)
    {
        if (FormatNesting::Contains(outer, format))
            return false;

        const FormatNesting nesting{format, outer};
        for (QelIStringView rest = View(format); !rest.empty();) {
            if (const QelIChar character = Take(rest); character != '%')
                text += character;
            else if (const QelIChar* nested = Convert(rest); nested && !Print(nested, &nesting))
                return false;
            if (std::ssize(text) > maxLength)
                return false;
        }
        return true;
    }

    /// 0 at the end of the format, which no conversion has for its letter.
    static QelIChar Take(QelIStringView& format)
    {
        if (format.empty())
            return 0;
        const QelIChar first = format.front();
        format.remove_prefix(1);
        return first;
    }

    /// Prints one conversion, or answers the format that it stands for.
    const QelIChar* Convert(QelIStringView& format)
    {
        const QelIChar letter = Take(format);
        if (letter == 'E')
            return ConvertEra(Take(format));
        if (const NestedConversion* row = FindConversion(nestedFormats, letter))
            return row->fixedFormat ? row->fixedFormat : (locale.*row->localeFormat).c_str();

        if (letter == 'L' || letter == 'l')
            PrintNumber(FindConversion(totals, Take(format)));
        else if (letter == '%')
            text += letter;
        else if (const NumberConversion* row = FindConversion(numbers, letter))
            PrintNumber(row);
        else
            text += Name(letter);
        return nullptr;
    }

    const QelIChar* ConvertEra(QelIChar letter)
    {
        if (letter != 'C' && letter != 'y' && letter != 'Y')
            return nullptr;

        const QelEraEntry* era = FindEra(locale, facts.moment.julianDay);
        if (!era)
            PrintNumber(FindConversion(numbers, letter));
        else if (letter == 'C')
            text += era->name;
        else if (letter == 'y')
            text += IntegerToText(YearOf(*era));
        else
            return era->format.c_str();
        return nullptr;
    }

    std::int64_t YearOf(const QelEraEntry& era) const
    {
        return EraYears(era, CalendarOf(locale)).OfYear(facts.date.year);
    }

    void PrintNumber(const NumberConversion* row)
    {
        if (row)
            text += IntegerToText(row->value(facts), 10, row->minDigits);
    }

    QelIStringView Name(QelIChar letter) const
    {
        if (const NameConversion* row = FindConversion(weekdayNames, letter))
            return names.Weekday(facts.weekday, row->form);
        if (const NameConversion* row = FindConversion(monthNames, letter))
            return names.Month(static_cast<int>(facts.date.month), row->form);
        if (letter == 'p')
            return facts.time.hour < 12 ? names.Morning() : names.Afternoon();
        return {};
    }

    Facts facts;
    const QelLocaleStruct& locale;
    const DateNames& names;
    int maxLength;
    QelIString text;
};

} // namespace

QelIString PrintMoment(Moment moment, const QelIChar* format, const QelLocaleStruct& locale, const DateNames& names,
                       int maxLength)
{
    return moment.Empty() ? QelIString() : Printer(moment, locale, names, maxLength).Text(format);
}

} // namespace qel
