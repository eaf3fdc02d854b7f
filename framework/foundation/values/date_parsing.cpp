/*
 * Reads a text against a format and turns the fields it gathers into a moment. `ParseMoment` makes
 * one `Parser`, whose `Walk` matches literal characters and passes conversions to `Convert`, which
 * looks through the numbers, the nested formats and then the names. Matches move `text` on and
 * store what counts in `fields`; `Result` checks the date and computes the moment only once the
 * whole format has matched. Nested formats run in a parser of their own, linked through
 * `FormatNesting` so that a format that contains itself is refused instead of recursing without
 * end.
 */
#include "foundation/format/format.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/text/text.hpp"
#include "foundation/values/date_formats.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr int noon = 12;
// Also keeps `ReadDigits` within 64 bits: it stops at the first number above this, which is at
// most ten times as large plus 9.
constexpr std::int64_t anyNumber = INT32_MAX;
constexpr int anyLength = INT32_MAX;
// More digits than these make a whole year, as typed.
constexpr int centuryDigits = 2;

/// What a parse has gathered so far.
struct Fields {
    // With base year 1950, 50 to 99 become 1950 to 1999 and 0 to 49 become 2000 to 2049.
    void SetTwoDigitYear(std::int64_t digits)
    {
        const int baseDigits = baseYear % 100;
        date.year = std::int64_t{baseYear} - baseDigits + digits + (digits < baseDigits ? 100 : 0);
    }

    /// A year of an era counts from the era's start. Without the era's name it is a year of the century, as it is
    /// printed then, unless more digits were typed.
    void SettleYearOfEra(const Calendar& calendar)
    {
        if (!yearOfEra)
            return;
        // For an era that counts up from 1989 with offset 1, year 6 is 1989 + (6 - 1) = 1994.
        if (era)
            date.year = EraYears(*era, calendar).Year(*yearOfEra);
        else if (yearOfEraDigits <= centuryDigits)
            SetTwoDigitYear(*yearOfEra);
        else
            date.year = *yearOfEra;
        // Cleared so that settling again at the end of `Parse` leaves a year from `ReadEraAndYear`
        // alone.
        yearOfEra.reset();
    }

    CalendarDate date;
    TimeOfDay time;
    int baseYear = 0;
    int hourAdjustment = 0; ///< from "a.m." or "p.m."
    const QelEraEntry* era = nullptr;
    std::optional<std::int64_t> yearOfEra = std::nullopt;
    // Leading zeros count: without an era, "07" is a year of the century, while "007" is the year
    // 7.
    int yearOfEraDigits = 0;
};

/// A negative minimum lets a minus sign come before the digits.
struct NumberConversion {
    const QelIChar* letters;
    std::int64_t minimum;
    std::int64_t maximum;
    void (*store)(Fields&, std::int64_t); ///< null for a number that is only checked
    // Needed besides the maximum, which leading zeros escape: "%y" refuses "007" for its three
    // digits, though 7 is below 99.
    int maxDigits = anyLength;            ///< more digits fail
};

/// A number as typed.
struct TypedNumber {
    std::int64_t value;
    int digits;
};

// clang-format off
constexpr NumberConversion numbers[] = {
    {QEL_ITEXT("de"), 1, 31,        [](Fields& fields, std::int64_t number) { fields.date.day = number; }},
    {QEL_ITEXT("m"),  1, 12,        [](Fields& fields, std::int64_t number) { fields.date.month = number; }},
    {QEL_ITEXT("Y"), -anyNumber, anyNumber, [](Fields& fields, std::int64_t number) { fields.date.year = number; }},
    {QEL_ITEXT("y"),  0, 99,        [](Fields& fields, std::int64_t number) { fields.SetTwoDigitYear(number); },
     centuryDigits},
    {QEL_ITEXT("C"),  0, anyNumber, [](Fields& fields, std::int64_t number) { fields.date.year = number * 100; }},
    {QEL_ITEXT("Hh"), 0, 23,        [](Fields& fields, std::int64_t number) { fields.time.hour = number; }},
    {QEL_ITEXT("I"),  1, 12,        [](Fields& fields, std::int64_t number) { fields.time.hour = number; }},
    {QEL_ITEXT("M"),  0, 59,        [](Fields& fields, std::int64_t number) { fields.time.minute = number; }},
    {QEL_ITEXT("Ss"), 0, 61,        [](Fields& fields, std::int64_t number) { fields.time.second = number; }},
    {QEL_ITEXT("J"),  0, anyNumber, [](Fields& fields, std::int64_t number) { fields.time.millisecond = number * 100; }},
    {QEL_ITEXT("k"),  0, anyNumber, [](Fields& fields, std::int64_t number) { fields.time.millisecond = number * 10; }},
    {QEL_ITEXT("K"),  0, anyNumber, [](Fields& fields, std::int64_t number) { fields.time.millisecond = number; }},
    {QEL_ITEXT("j"),  1, 366,       nullptr},
    {QEL_ITEXT("UV"), 0, 55,        nullptr},
    {QEL_ITEXT("w"),  0, 6,         nullptr},
    {QEL_ITEXT("W"),  1, 7,         nullptr},
};
// clang-format on

enum class Gives { Date, Time, Both };

/// A letter that stands for other formats: a fixed one, or the locale's. Those that give a date or a time are lists.
struct NestedConversion {
    const QelIChar* letters;
    Gives gives;
    const QelIChar* fixedFormat;
    QelIString QelLocaleStruct::*localeFormat;
};

constexpr NestedConversion nestedFormats[] = {
    {QEL_ITEXT("Dx"), Gives::Date, nullptr, &QelLocaleStruct::dateInputFormat},
    {QEL_ITEXT("TXr"), Gives::Time, nullptr, &QelLocaleStruct::timeInputFormat},
    {QEL_ITEXT("R"), Gives::Time, QEL_ITEXT("%H:%M"), nullptr},
    {QEL_ITEXT("c"), Gives::Both, nullptr, &QelLocaleStruct::utimeInputFormat},
};

/// The longest first, as the shorter forms are mostly the beginnings of the longer ones.
constexpr NameForm formsToTry[] = {NameForm::Full, NameForm::Abbreviated, NameForm::ThreeLetters};

/// What stays the same for a parse and those nested in it.
struct Conventions {
    const QelLocaleStruct& locale;
    const DateNames& names;
    int baseYear;
};

/// One attempt to read a text with one format.
class Parser {
public:
    // An empty `start` gives a date of all zeros, so a format that mentions only a time then
    // yields that time on day 0.
    Parser(const Conventions& conventions, Moment start, const QelIChar* text, const FormatNesting* nesting)
        : conventions(conventions), calendar(CalendarOf(conventions.locale)), nesting(nesting),
          text(text), fields{calendar.DateOf(start), start.Time(), conventions.baseYear}
    {
        fields.time.millisecond = 0;
    }

    std::optional<ParsedMoment> Parse(const QelIChar* format)
    {
        if (IsEmpty(text))
            return std::nullopt;

        if (!Walk(format))
            return std::nullopt;
        // Waits for the whole format, since the era's name may come after its year.
        fields.SettleYearOfEra(calendar);
        return Result();
    }

private:
    using NameOf = QelIStringView (DateNames::*)(int, NameForm) const;

    static const QelIChar* AfterSpace(const QelIChar* position)
    {
        while (IsSpace(*position))
            ++position;
        return position;
    }

    bool Walk(const QelIChar* format)
    {
        // White space is skipped on both sides, so "%Y-%m" also reads "2024 - 01". `Convert`
        // leaves the format on the conversion's last letter, and the + 1 steps past it.
        for (format = AfterSpace(format); *format; format = AfterSpace(format + 1)) {
            text = AfterSpace(text);
            if (!(*format == '%' ? Convert(format) : Skip(*format)))
                return false;
        }
        return true;
    }

    std::optional<ParsedMoment> Result() const
    {
        const CalendarDate& date = fields.date;
        // Days up to 31 pass `ReadNumber`, and the calendar would run 31 April on into May. A day
        // kept from `start` counts too: 31 January with only the month typed as 2 is refused.
        // Month 0 can mark a plain day number, which has no such limit.
        if (date.month != 0 && date.day > DaysInMonth(date.year, date.month))
            return std::nullopt;

        TimeOfDay time = fields.time;
        time.hour += fields.hourAdjustment;
        // Carries an overflowing time into the day: the table lets seconds reach 61, and 23:59:60
        // becomes midnight of the next day.
        const std::optional<Moment> moment = Moment::Normalized(calendar.DayNumberOrCount(date), time.Milliseconds());
        if (!moment)
            return std::nullopt;
        // Text left over is no failure here; the caller sees it in `end`.
        return ParsedMoment{*moment, text};
    }

    /// Moves the format onto the last letter of the conversion.
    bool Convert(const QelIChar*& format)
    {
        // A format that stops after "%" or "%E" fails, which also keeps `Walk` from stepping past
        // its terminator.
        const QelIChar letter = *++format;
        if (letter == 'E')
            return *++format != 0 && ConvertEra(*format);
        if (const NumberConversion* row = FindConversion(numbers, letter))
            return ReadNumber(*row);
        if (const NestedConversion* row = FindConversion(nestedFormats, letter))
            return ReadNested(*row);

        switch (letter) {
        case 'A':
        case 'a':
        case 'G': return ReadName(&DateNames::Weekday, 0, daysPerWeek - 1).has_value();
        case 'B':
        case 'b':
        case 'g': return ReadMonth();
        case 'p': return ReadHalfOfDay();
        case '%': return Skip(letter);
        default: return letter != 0;
        }
    }

    bool ConvertEra(QelIChar letter)
    {
        switch (letter) {
        case 'C': return ReadEraName();
        case 'y': return ReadYearOfEra();
        case 'Y': return ReadEraAndYear();
        default: return true;
        }
    }

    bool ReadEraName()
    {
        const std::vector<QelEraEntry>& eras = conventions.locale.eras;
        const auto named = std::ranges::find_if(eras, [&](const QelEraEntry& era) { return SkipName(era.name); });
        fields.era = named == eras.end() ? nullptr : &*named;
        return fields.era != nullptr;
    }

    bool ReadYearOfEra()
    {
        const std::optional<TypedNumber> number = ReadDigits(anyNumber);
        if (number) {
            fields.yearOfEra = number->value;
            fields.yearOfEraDigits = number->digits;
        }
        return number.has_value();
    }

    /// A year written as the first era that fits the text writes its years, else a whole year.
    bool ReadEraAndYear()
    {
        for (const QelEraEntry& era : conventions.locale.eras) {
            if (FormatNesting::Contains(nesting, era.format.c_str()))
                continue;
            const FormatNesting inner{era.format.c_str(), nesting};
            // Works on a copy, so a format that fails halfway leaves text and fields as they were.
            Parser trial = *this;
            trial.nesting = &inner;
            // An era named earlier must not decide here; a format that names none means its own
            // era.
            trial.fields.era = nullptr;
            if (!trial.Walk(era.format.c_str()))
                continue;
            if (!trial.fields.era)
                trial.fields.era = &era;
            trial.fields.SettleYearOfEra(calendar);
            // Only these two are taken over, as the trial's `nesting` points at a local of this
            // round.
            fields = trial.fields;
            text = trial.text;
            return true;
        }
        return ReadNumber(*FindConversion(numbers, 'Y'));
    }

    bool Skip(QelIChar character)
    {
        const bool matches = *text == character;
        text += matches ? 1 : 0;
        return matches;
    }

    bool SkipName(QelIStringView name)
    {
        // An empty name, as a missing one is, would match any text at a length of 0.
        const bool matches = !name.empty() && StringCompareNoCaseN(text, name.data(), name.size()) == 0;
        text += matches ? name.size() : 0;
        return matches;
    }

    /// Digits as far as they go, or until they make more than the maximum.
    std::optional<TypedNumber> ReadDigits(std::int64_t maximum)
    {
        const QelIChar* const first = text;
        std::int64_t number = 0;
        // Takes as many digits as stand there, so numbers need something between them: "1230"
        // fails "%H%M", since 123 is already above 23.
        for (; *text >= '0' && *text <= '9' && number <= maximum; ++text)
            number = number * 10 + (*text - '0');
        if (text == first || number > maximum)
            return std::nullopt;
        return TypedNumber{number, static_cast<int>(text - first)};
    }

    bool ReadNumber(const NumberConversion& conversion)
    {
        const bool negative = conversion.minimum < 0 && Skip('-');
        const std::optional<TypedNumber> number = ReadDigits(conversion.maximum);
        if (!number || number->digits > conversion.maxDigits)
            return false;
        const std::int64_t value = negative ? -number->value : number->value;
        if (value < conversion.minimum)
            return false;

        if (conversion.store)
            conversion.store(fields, value);
        return true;
    }

    /// The one weekday or month whose name stands in the text.
    std::optional<int> ReadName(NameOf nameOf, int first, int last)
    {
        std::optional<int> found;
        for (int index = first; index <= last; ++index) {
            // `none_of` stops at the first form that fits, so only one is skipped: "Sept." goes as
            // a whole instead of as "Sep" with "t." left over.
            const auto skipForm = [&](NameForm form) { return SkipName((conventions.names.*nameOf)(index, form)); };
            if (std::ranges::none_of(formsToTry, skipForm))
                continue;
            if (found)
                return std::nullopt;
            found = index;
        }
        return found;
    }

    bool ReadMonth()
    {
        const std::optional<int> month = ReadName(&DateNames::Month, 1, monthsPerYear);
        if (month)
            fields.date.month = *month;
        return month.has_value();
    }

    bool ReadHalfOfDay()
    {
        // Makes 12 a.m. hour 0 and leaves 12 p.m. at 12, while 3 p.m. becomes 15. A typed 12 is
        // noticed only if it has been read by now, so the format has to place the hour before
        // "%p".
        if (SkipName(conventions.names.Morning()))
            fields.hourAdjustment = fields.time.hour == noon ? -noon : 0;
        else if (SkipName(conventions.names.Afternoon()))
            fields.hourAdjustment = fields.time.hour == noon ? 0 : noon;
        else
            return false;
        return true;
    }

    bool ReadNested(const NestedConversion& conversion)
    {
        const QelIChar* formats =
            conversion.fixedFormat ? conversion.fixedFormat : (conventions.locale.*conversion.localeFormat).c_str();
        // Compares addresses, not characters, which works because a format is either a fixed
        // literal or a string of the one locale that the whole parse shares.
        if (FormatNesting::Contains(nesting, formats))
            return false;

        const FormatNesting inner{formats, nesting};
        const std::optional<ParsedMoment> parsed =
            conversion.gives == Gives::Both ? ParseInner(formats, inner) : ParseInnerList(inner);
        if (!parsed)
            return false;

        if (conversion.gives != Gives::Time)
            fields.date = calendar.DateOf(parsed->moment);
        if (conversion.gives != Gives::Date)
            fields.time = parsed->moment.Time();
        text = parsed->end;
        return true;
    }

    std::optional<ParsedMoment> ParseInner(const QelIChar* format, const FormatNesting& inner) const
    {
        // Starts from day 0 at midnight rather than from the fields read so far, so what the inner
        // format leaves out does not come from `start`.
        return Parser(conventions, Moment(), text, &inner).Parse(format);
    }

    std::optional<ParsedMoment> ParseInnerList(const FormatNesting& inner) const
    {
        std::optional<ParsedMoment> parsed;
        // Each try begins again at the same `text`, which moves on only in `ReadNested` after a
        // success. The guard against recursion knows the list by its address, as that is what
        // `inner` records.
        AnyFormat(inner.format, [&](const QelIChar* format) {
            parsed = ParseInner(format, inner);
            return parsed.has_value();
        });
        return parsed;
    }

    // Members are initialised in this order: the calendar needs `conventions`, and `fields` needs
    // the calendar.
    const Conventions& conventions;
    Calendar calendar;
    const FormatNesting* nesting;
    const QelIChar* text;
    Fields fields;
};

} // namespace

std::optional<ParsedMoment> ParseMoment(Moment start, const QelIChar* text, const QelIChar* format,
                                        const QelLocaleStruct& locale, const DateNames& names, int baseYear)
{
    // Has to outlive the parser, which holds only a reference to it.
    const Conventions conventions{locale, names, baseYear};
    return Parser(conventions, start, text, nullptr).Parse(format);
}

} // namespace qel
