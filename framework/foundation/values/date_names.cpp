/*
 * Holds the English names of weekdays, months and halves of the day as numbered messages.
 * `DateNames` works out a number from the form and the index, then asks the language's strings for
 * that row. The tables, `NameForm` and the two formulas therefore depend on the same order of
 * rows.
 */
#include "foundation/values/date_names.hpp"

#include "foundation/values/calendar.hpp"

namespace qel {
namespace {

// clang-format off
constexpr QelMessageEntry dayTable[] = {
    defaultMessage,

    {QEL_ITEXT("Sunday"), 1}, {QEL_ITEXT("Monday"), 2}, {QEL_ITEXT("Tuesday"), 3}, {QEL_ITEXT("Wednesday"), 4},
    {QEL_ITEXT("Thursday"), 5}, {QEL_ITEXT("Friday"), 6}, {QEL_ITEXT("Saturday"), 7},

    {QEL_ITEXT("Sun"), 8}, {QEL_ITEXT("Mon"), 9}, {QEL_ITEXT("Tue"), 10}, {QEL_ITEXT("Wed"), 11},
    {QEL_ITEXT("Thu"), 12}, {QEL_ITEXT("Fri"), 13}, {QEL_ITEXT("Sat"), 14},

    {QEL_ITEXT("Sun."), 15}, {QEL_ITEXT("Mon."), 16}, {QEL_ITEXT("Tues."), 17}, {QEL_ITEXT("Wed."), 18},
    {QEL_ITEXT("Thurs."), 19}, {QEL_ITEXT("Fri."), 20}, {QEL_ITEXT("Sat."), 21},

    endOfMessages,
};

// Twelve rows for each form, in the order of `NameForm`. "May" stands three times because a row is
// found by its number, not by its text.
constexpr QelMessageEntry monthTable[] = {
    defaultMessage,

    {QEL_ITEXT("January"), 1}, {QEL_ITEXT("February"), 2}, {QEL_ITEXT("March"), 3}, {QEL_ITEXT("April"), 4},
    {QEL_ITEXT("May"), 5}, {QEL_ITEXT("June"), 6}, {QEL_ITEXT("July"), 7}, {QEL_ITEXT("August"), 8},
    {QEL_ITEXT("September"), 9}, {QEL_ITEXT("October"), 10}, {QEL_ITEXT("November"), 11}, {QEL_ITEXT("December"), 12},

    {QEL_ITEXT("Jan"), 13}, {QEL_ITEXT("Feb"), 14}, {QEL_ITEXT("Mar"), 15}, {QEL_ITEXT("Apr"), 16},
    {QEL_ITEXT("May"), 17}, {QEL_ITEXT("Jun"), 18}, {QEL_ITEXT("Jul"), 19}, {QEL_ITEXT("Aug"), 20},
    {QEL_ITEXT("Sep"), 21}, {QEL_ITEXT("Oct"), 22}, {QEL_ITEXT("Nov"), 23}, {QEL_ITEXT("Dec"), 24},

    {QEL_ITEXT("Jan."), 25}, {QEL_ITEXT("Feb."), 26}, {QEL_ITEXT("Mar."), 27}, {QEL_ITEXT("Apr."), 28},
    {QEL_ITEXT("May"), 29}, {QEL_ITEXT("June"), 30}, {QEL_ITEXT("July"), 31}, {QEL_ITEXT("Aug."), 32},
    {QEL_ITEXT("Sept."), 33}, {QEL_ITEXT("Oct."), 34}, {QEL_ITEXT("Nov."), 35}, {QEL_ITEXT("Dec."), 36},

    endOfMessages,
};
// clang-format on

enum : QelNumberID { MESSAGE_MORNING = 1, MESSAGE_AFTERNOON, MESSAGE_SPARE };

constexpr QelMessageEntry timeTable[] = {
    defaultMessage,
    {QEL_ITEXT("a.m."), MESSAGE_MORNING},
    {QEL_ITEXT("p.m."), MESSAGE_AFTERNOON},
    {QEL_ITEXT("xxxx"), MESSAGE_SPARE},
    endOfMessages,
};

// The row is not checked here: weekday 7 in full form would give row 8, which is "Sun", so callers
// have to keep to the documented ranges.
QelIStringView NameAt(const LanguageHandle& strings, int row)
{
    return View(strings->GetMessage(static_cast<QelNumberID>(row), false));
}

} // namespace

constinit const QelMessageSet dayMessages{QEL_ITEXT("QelDayStrings"), dayTable};
constinit const QelMessageSet monthMessages{QEL_ITEXT("QelMonthStrings"), monthTable};
constinit const QelMessageSet timeMessages{QEL_ITEXT("QelTimeStrings"), timeTable};

QelIStringView DateNames::Weekday(int weekday, NameForm form) const
{
    // Weekdays count from 0 but rows from 1: abbreviated Tuesday is 2 * 7 + 2 + 1 = 17, "Tues.".
    return NameAt(dayStrings, static_cast<int>(form) * daysPerWeek + weekday + 1);
}

QelIStringView DateNames::Month(int month, NameForm form) const
{
    // Months already count from 1, so nothing is added: abbreviated September is 2 * 12 + 9 = 33,
    // "Sept.".
    return NameAt(monthStrings, static_cast<int>(form) * monthsPerYear + month);
}

QelIStringView DateNames::Morning() const
{
    return NameAt(timeStrings, MESSAGE_MORNING);
}

QelIStringView DateNames::Afternoon() const
{
    return NameAt(timeStrings, MESSAGE_AFTERNOON);
}

} // namespace qel
