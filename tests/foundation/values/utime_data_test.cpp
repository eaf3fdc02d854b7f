/*
 * Checks QelUTimeData and its date and time variants: printing, parsing, arithmetic, error reports
 * and the stored form. The fixture fixes the clock and installs a locale of its own, so a value
 * made without arguments and fields that a text leaves out have known contents. Most checks pass
 * through Shown, which turns a value into plain characters. Arithmetic that leaves the range of
 * days must keep the old value and report an error.
 */
#include "foundation/format/format.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/time_data.hpp"
#include "host/system/clock.hpp"
#include "support/format_support.hpp"
#include "support/scratch_storage.hpp"

#include <gtest/gtest.h>

namespace qel {
namespace {

// Copies the formatted text unit by unit into chars, so it suits only results in ASCII.
std::string Shown(const QelUTimeData& value, const char* format = "%Y-%m-%d %T.%K")
{
    const QelIString text = value.Format(Internal(format).c_str());
    return {text.begin(), text.end()};
}

// Members are built in this order: the scope refers to the locale, which must exist before it and
// outlive it. A test may change the locale's formats without touching another test, since each
// gets a new fixture.
class UTimeData : public testing::Test {
protected:
    host::FixedClock clock{{2024, 3, 1, 8, 9, 10, 110}};
    QelLocaleData locale;
    LocaleScope scope{locale};
};

TEST_F(UTimeData, StartsAsNowAndIsEmptyWhenAllIsZero)
{
    EXPECT_EQ(Shown(QelUTimeData()), "2024-03-01 08:09:10.110");
    EXPECT_EQ(QelDateData().FormattedText(), Internal("03/01/2024"));
    EXPECT_EQ(QelTimeData().FormattedText(), Internal("08:09:10 a.m."));

    const QelTimeData empty(0, 0, 0, 0);
    EXPECT_TRUE(empty.Empty());
    EXPECT_EQ(Shown(empty), "");
    EXPECT_EQ(empty.Year() + empty.Month() + empty.DaysInMonth() + empty.DayOfYear(), 0);

    // With year and month zero the third argument is a Julian day. 2451545 is 2000-01-01, and hour
    // 25 carries into the next day.
    EXPECT_EQ(Shown(QelUTimeData(0, 0, 2451545, 25, 0, 0, 0)), "2000-01-02 01:00:00.000");
    EXPECT_EQ(Shown(QelUTimeData(30 * 86400), "%Ld %LS"), "30 2592000");
    // A single number counts seconds, and 86400 of them make one whole day with no milliseconds
    // left over.
    EXPECT_EQ(QelUTimeData(86400).Milliseconds(), 0);
    // There is no year zero on reading back: year 0 is reported as -1.
    EXPECT_EQ(QelDateData(0, 12, 31).Year(), -1);
}

TEST_F(UTimeData, PrintsEveryLetter)
{
    const QelUTimeData value(2024, 9, 3, 0, 5, 7, 89);
    // The %L forms count whole units over the entire value: day 2460557 times 24 gives 59053368
    // hours, and 2024 * 12 + 9 gives 24297 months. Fractions are cut and not rounded, so 89 ms
    // print as 0, 08 and 089. Unknown letters and a lone % at the end print nothing.
    const std::pair<const char*, const char*> cases[] = {
        {"%A %G %a|%B %g %b", "Tuesday Tue Tues.|September Sep Sept."},
        {"%C %y %Y %m %v %d %e %j", "20 24 2024 09 9 03 3 247"},
        {"%H %h %I %i %M %S %s %J %k %K %p", "00 0 12 12 05 07 7 0 08 089 a.m."},
        {"%w %u %U %W %V", "2 2 35 36 36"},
        {"%c|%x|%X|%r", "09/03/2024 12:05:07 a.m.|09/03/2024|00:05:07|12:05:07 a.m."},
        {"%D|%R|%T", "09/03/2024|00:05|00:05:07"},
        {"%Ld %LH %lM %LS %Lm", "2460557 59053368 3543202085 212592125107 24297"},
        {"%EC %Ey %EY", "20 24 2024"},
        {"1%%%Z%q%Eq%Lq2%", "1%2"},
        {"3%E", "3"},
    };
    for (const auto& [format, expected] : cases)
        EXPECT_EQ(Shown(value, format), expected);

    // This Saturday comes before the first Sunday and the first Monday of its year, so %U and %W
    // both give 00.
    EXPECT_EQ(Shown(QelDateData(2000, 1, 1), "%U %W %V"), "00 00 53");
    EXPECT_EQ(Shown(QelDateData(-43, 3, 15), "%EY"), "44 BC");
    EXPECT_EQ(Shown(QelDateData(0, 3, 15), "%EY"), "1 BC");
    // %Y fills up to three digits, %EY does not.
    EXPECT_EQ(Shown(QelDateData(50, 3, 15), "%Y %y %EY %Ey"), "050 50 050 50");
    // A result longer than the given length comes back empty instead of cut: "2024" needs four
    // characters.
    EXPECT_EQ(value.Format(QEL_ITEXT("%Y"), 3), Internal(""));
    EXPECT_EQ(value.Format(QEL_ITEXT("%Y"), 4), Internal("2024"));
}

TEST_F(UTimeData, ParsesOrLeavesTheValue)
{
    // Marks a text that must be refused and must leave the value untouched.
    constexpr const char* refused = nullptr;
    const struct {
        const char *format, *text, *expected;
    } cases[] = {
        {"%m/%d/%Y", " 02 / 29/2000 and more", "2000-02-29 08:09:10.000"},
        {"%m/%d/%Y", "02/29/1900", refused},
        {"%m/%d/%Y", "04/31/2001", refused},
        {"%y", "49", "2049-03-01 08:09:10.000"},
        {"%y", "50", "1950-03-01 08:09:10.000"},
        {"%y", "050", refused},
        {"%Y", "050", "050-03-01 08:09:10.000"},
        {"%Y", "-43", "-043-03-01 08:09:10.000"},
        {"%EY", "44 bc", "-043-03-01 08:09:10.000"},
        {"%EY", "1 BC", "-001-03-01 08:09:10.000"},
        {"%EY", "2024", "2024-03-01 08:09:10.000"},
        {"%Ey%EC", "44BC", "-043-03-01 08:09:10.000"},
        {"%Ey", "49", "2049-03-01 08:09:10.000"},
        {"%EC", "CE", refused},
        {"%Y", "99999999", refused},
        {"%Y", "99999999999999999999999", refused},
        {"%I:%M %p", "12:05 a.m.", "2024-03-01 00:05:10.000"},
        {"%I:%M %p", "12:05 p.m.", "2024-03-01 12:05:10.000"},
        {"%I:%M %p", "1:05 P.M.", "2024-03-01 13:05:10.000"},
        {"%S.%k", "5.25", "2024-03-01 08:09:05.250"},
        {"%a, %e %b", "thurs., 4 SEPT.", "2024-09-04 08:09:10.000"},
        {"%b", "JanFeb", refused},
        {"%j%%%Z", "366%", "2024-03-01 08:09:10.000"},
        {"%j", "367", refused},
        {"%d%", "3", refused},
        {"%R %D", "23:59 Dec 24, 1999", "1999-12-24 23:59:00.000"},
        {"%c", "25.12.99 1:02:03 p.m.", "1999-12-25 13:02:03.000"},
        {"%r", "7:30 p.m.", "2024-03-01 19:30:00.000"},
        {"%D%T", "12/24/1999 never", refused},
        {"%Y!\n%d?", "7?", "2024-03-07 08:09:10.000"},
    };
    for (const auto& [format, text, expected] : cases) {
        // A new value for each case, so that no field survives from the case before.
        QelUTimeData value;
        EXPECT_EQ(value.SetText(Internal(text).c_str(), Internal(format).c_str()),
                  expected ? ERROR_NONE : ERROR_INVALID)
            << text;
        // The .110 of the clock shows that a refused text has not even cleared the milliseconds.
        EXPECT_EQ(Shown(value), expected ? expected : "2024-03-01 08:09:10.110") << text;
    }
}

TEST_F(UTimeData, DatesAndTimesReadTheirOwnFormats)
{
    EXPECT_EQ(Shown(QelDateData(QEL_ITEXT("4 July 1776")), "%D"), "07/04/1776");
    EXPECT_EQ(Shown(QelTimeData(QEL_ITEXT("17:45:30")), "%T"), "17:45:30");

    // Midnight read from a text is a time and prints as one, although the value made of four zeros
    // is empty. Parsing null makes it empty again.
    QelTimeData time(0, 0, 0, 0);
    time.SetText(QEL_ITEXT("12:00 a.m."));
    EXPECT_EQ(time.FormattedText(), Internal("12:00:00 a.m."));
    EXPECT_EQ(time.Parse(nullptr, nullptr), nullptr);
    EXPECT_TRUE(time.Empty());
}

TEST_F(UTimeData, ALocaleFormatThatContainsItselfFails)
{
    // %c prints through utimeOutputFormat and %x through dateOutputFormat, so the two lead back to
    // each other. Printing must end with an empty text and reading with an error instead of going
    // round forever.
    locale.dateOutputFormat = QEL_ITEXT("<%c>");
    locale.utimeOutputFormat = QEL_ITEXT("%x");
    locale.dateInputFormat = QEL_ITEXT("%c\n%D");
    QelDateData date;
    EXPECT_EQ(date.FormattedText(), Internal(""));
    EXPECT_EQ(date.SetText(QEL_ITEXT("1/2/2003")), ERROR_INVALID);
}

TEST_F(UTimeData, AddsCalendarOffsetsAndPlainTimes)
{
    QelUTimeData value(1999, 12, 15, 23, 0, 0, 0);
    // Add takes a date as an offset counted from 1/1/1: year 1, month 4, day 1 mean no years,
    // three months and no days.
    value.Add(QelDateData(1, 4, 1));
    EXPECT_EQ(Shown(value), "2000-03-15 23:00:00.000");
    value.Add(QelTimeData(1, 30, 0, 0));
    EXPECT_EQ(Shown(value), "2000-03-16 00:30:00.000");
    // The offset is 1 year, 11 months, 16 days and 1 hour. That leads from 2000-03-16 through
    // 1998-04-16 to 1998-03-31 00:30, and the hour then goes back over midnight.
    value.Subtract(QelUTimeData(2, 12, 17, 1, 0, 0, 0));
    EXPECT_EQ(Shown(value), "1998-03-30 23:30:00.000");
    value.Subtract(QelTimeData(0, 0, 0, 0));
    EXPECT_EQ(Shown(value++), "1998-03-30 23:30:00.000");
    // The increment before added one second, so 1799 more reach midnight.
    EXPECT_EQ(Shown(value + 1799), "1998-03-31 00:00:00.000");
    // On the same day Compare gives the difference in milliseconds, on different days the
    // difference in days. Only its sign can be compared between calls.
    EXPECT_EQ(value.Compare(value - 2), 2000);
    EXPECT_EQ(value.Compare(value + 86400 * 3), -3);
}

TEST_F(UTimeData, RefusesTheDaysThatItCannotHold)
{
    const QelUTimeData last(0, 0, INT32_MAX, 23, 59, 59, 999);
    const QelUTimeData first(0, 0, INT32_MIN, 0, 0, 0, 0);
    // Each change steps just over an end of the range or far beyond it. The operator -= takes the
    // Julian day of 1/1/1 as a plain number and fails, while Subtract would take the same date as
    // no offset at all.
    const std::pair<const QelUTimeData*, void (*)(QelUTimeData&)> changes[] = {
        {&last, [](QelUTimeData& value) { ++value; }},
        {&last, [](QelUTimeData& value) { value++; }},
        {&last, [](QelUTimeData& value) { value += QelTimeData(0, 0, 0, 1); }},
        {&last, [](QelUTimeData& value) { value.Add(QelTimeData(1, 0, 0, 0)); }},
        {&last, [](QelUTimeData& value) { value.Add(QelDateData(1, 1, 2)); }},
        {&last, [](QelUTimeData& value) { value.Add(QelDateData(2, 1, 1)); }},
        {&first, [](QelUTimeData& value) { --value; }},
        {&first, [](QelUTimeData& value) { value -= QelDateData(1, 1, 1); }},
        {&first, [](QelUTimeData& value) { value.Subtract(QelDateData(1, 1, 2)); }},
        {&first,
         [](QelUTimeData& value) { EXPECT_EQ(value.SetDateTime(0, 0, INT32_MIN, -1, 0, 0, 0), ERROR_OUT_OF_RANGE); }},
        {&first,
         [](QelUTimeData& value) { EXPECT_EQ(value.SetDateTime(6000000, 1, 1, 0, 0, 0, 0), ERROR_OUT_OF_RANGE); }},
    };
    for (std::size_t index = 0; index < std::size(changes); ++index) {
        const auto& [start, change] = changes[index];
        // Works on a copy, so both ends stay intact for the cases that follow.
        QelUTimeData value(*start);
        change(value);
        EXPECT_EQ(value.Error(), ERROR_OUT_OF_RANGE) << index;
        EXPECT_EQ(value.Compare(*start), 0) << index;
        EXPECT_EQ(value.Milliseconds(), start->Milliseconds()) << index;
    }
    EXPECT_EQ(last.Error() + first.Error(), ERROR_NONE);
    EXPECT_EQ((last - 1).Compare(last), -1000);

    const QelUTimeData beyond(5900000, 1, 1, 0, 0, 0, 0);
    // A constructor has no old value to keep, so the value starts as now and carries the error.
    EXPECT_EQ(Shown(beyond), "2024-03-01 08:09:10.110");
    EXPECT_EQ(beyond.Error(), ERROR_OUT_OF_RANGE);
    QelUTimeData typed;
    EXPECT_EQ(typed.SetText(QEL_ITEXT("1/1/5900000")), ERROR_INVALID);
}

TEST_F(UTimeData, EachOperationReportsItsOwnResult)
{
    const QelUTimeData last(0, 0, INT32_MAX, 23, 59, 59, 999);
    const QelUTimeData first(0, 0, INT32_MIN, 0, 0, 0, 0);
    // The operators return new values, each with its own error. The sign of the Julian day tells
    // which end the value came from, and it must still equal that end.
    for (const QelUTimeData& beyond :
         {last + 1, last + QelTimeData(0, 0, 0, 1), first - 1, first - QelDateData(1, 1, 1)}) {
        EXPECT_EQ(beyond.Error(), ERROR_OUT_OF_RANGE);
        EXPECT_EQ(beyond.Compare(beyond.JulianDay() > 0 ? last : first), 0);
    }
    EXPECT_EQ((last - 1).Error(), ERROR_NONE);

    QelUTimeData value;
    EXPECT_EQ(value.SetDateTime(6000000, 1, 1, 0, 0, 0, 0), ERROR_OUT_OF_RANGE);
    // A success clears the error that the refused date left behind.
    EXPECT_EQ(value.SetDateTime(2024, 5, 6, 7, 8, 9, 0), ERROR_NONE);
    EXPECT_EQ(value.Error(), ERROR_NONE);
    ++value;
    EXPECT_EQ(value.Error(), ERROR_NONE);
    EXPECT_EQ(Shown(value), "2024-05-06 07:08:10.000");
}

TEST_F(UTimeData, TheEmptyValueTakesAnOffsetAsTheDateItGives)
{
    QelUTimeData value(0, 0, 0, 0, 0, 0, 0);
    // The offset is 1999 years, 2 months and 4 days, and on an empty value these numbers become
    // the date itself.
    value.Add(QelUTimeData(2000, 3, 5, 6, 0, 0, 0));
    EXPECT_EQ(Shown(value), "1999-02-04 06:00:00.000");

    QelUTimeData empty(0, 0, 0, 0, 0, 0, 0);
    // 1/1/1 is the zero offset, so nothing is added.
    empty.Add(QelDateData(1, 1, 1));
    EXPECT_TRUE(empty.Empty());
    empty.Add(QelTimeData(0, 0, 0, 1));
    EXPECT_EQ(std::pair(empty.JulianDay(), empty.Milliseconds()), std::pair(0, 1));
}

TEST_F(UTimeData, IsAConversionOfSprintfAndSscanf)
{
    QelUTimeData value;
    int number = 0;
    EXPECT_EQ(Sscanf(QEL_ITEXT("at 1/2/2003 16:05:06, 7"), QEL_ITEXT("at %U, %d"), &value, &number), 2);
    // The second %U gets a number instead of a value and prints nothing.
    EXPECT_EQ(Sprintf(QEL_ITEXT("[%U] %d%U"), &value, number, number), Internal("[01/02/2003 04:05:06 p.m.] 7"));
    EXPECT_EQ(Sscanf(QEL_ITEXT("soon"), QEL_ITEXT("%U"), &value), 0);
}

TEST_F(UTimeData, IsStoredAsTwelveBytes)
{
    test::ScratchStorage scratch;
    QelUTimeData value(2000, 1, 1, 0, 0, 0, 258);
    value.SetBaseYear(1900);
    value.SetZone(-2);
    const auto copy = scratch.RoundTrip(value);
    EXPECT_EQ(Shown(*copy), Shown(value));
    EXPECT_EQ(copy->BaseYear(), 1900);
    EXPECT_EQ(copy->Zone(), -2);
    // Two numbers of four bytes and two of two bytes, low byte first: the Julian day, the
    // milliseconds (258 is 2, 1, 0, 0), the base year and the zone. The explicit length keeps the
    // zeros inside the literal.
    EXPECT_EQ(scratch.Bytes(value.StringID()), std::string("\x59\x68\x25\0\2\1\0\0\x6C\7\xFE\xFF", 12));

    QelDateData date(1582, 10, 15);
    QelTimeData empty(0, 0, 0, 0);
    EXPECT_EQ(Shown(*scratch.RoundTrip(date), "%D"), "10/15/1582");
    EXPECT_TRUE(scratch.RoundTrip(empty)->Empty());
}

} // namespace
} // namespace qel
