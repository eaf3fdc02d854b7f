// Fields for numbers, dates and times, with formats and ranges, and spin controls that step them.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

constexpr int fieldLeft = 13;
constexpr int fieldWidth = 24;
// One cell after the field: 13 + 24 + 1 = 38. A note of 22 cells then ends at 60, inside the
// page's width of 61.
constexpr int noteLeft = fieldLeft + fieldWidth + 1;

/// Adds the control between a prompt, whose first letter is the hot key, and a note.
void AddRow(QelWindow& page, const char* label, QelWindowObject* control, const char* note)
{
    // The line is read from the control, so it is given only once, when the control is made.
    const int line = control->Region().top;
    auto* prompt = new QelPrompt(2, line, fieldLeft - 2, label);
    prompt->SetHotKey(label[0], 0);
    page.Add(prompt);
    page.Add(control);
    page.Add(new QelPrompt(noteLeft, line, 22, note));
}

// A range is written as text in the form of the field's own type. A line break separates two
// ranges, and an end left out is open. Returns the field, so that the call can wrap its creation.
QelString* Within(const char* ranges, QelString* field)
{
    field->SetRange(ranges);
    return field;
}

// The spin control has the place on the page, which is why the fields passed in are made with a
// zero region. The delta is what one step adds or takes away.
QelSpinControl* Spun(int line, QelString* field, QelData* delta)
{
    auto* spin = new QelSpinControl(fieldLeft, line, fieldWidth, delta);
    spin->Add(field);
    return spin;
}

void AddFields(QelWindow& page)
{
    // The two ranges leave a gap, so 15 is as invalid as 0 or 100.
    AddRow(page, "Integer", Within("1..10\n20..99", new QelInteger(fieldLeft, 1, fieldWidth, 7)),
           "1 to 10, or 20 to 99");

    QelString* real = Within("0..", new QelReal(fieldLeft, 2, fieldWidth, 2.71828));
    // Shows 2.71828 as 2.718, while %g for input gives all of its digits.
    real->SetOutputFormat("%.3f");
    real->SetInputFormat("%g");
    real->SetAllowInvalid(true);
    AddRow(page, "Real", real, "asks when below 0");

    // Given as text because a double holds about 16 significant digits, and this number has 19, so
    // its cents would be lost.
    QelString* amount = new QelBignum(fieldLeft, 3, fieldWidth, new QelBignumData("12345678901234567.89"));
    amount->SetOutputFormat("%.2B");
    AddRow(page, "Bignum", amount, "exact to the cent");

    AddRow(page, "Date", Within("01/01/2000..", new QelDate(fieldLeft, 4, fieldWidth, 2024, 2, 29)), "from 2000 on");
    AddRow(page, "Time", Within("08:00..18:00", new QelTime(fieldLeft, 5, fieldWidth, 9, 30, 0, 0)), "office hours");
    AddRow(page, "Moment", new QelUTime(fieldLeft, 6, fieldWidth, 2024, 2, 29, 9, 30, 0, 0), "both in one");
}

// One step of the date is 2 January of the year 1, a single day after the start of counting, so 28
// February 2024 is followed by 29 February.
void AddSpinControls(QelWindow& page)
{
    // The range sets where the spin control wraps, so both limits apply to stepping as well as to
    // typing.
    QelString* copies = Within("1..10", new QelInteger(0, 0, 0, 1));
    AddRow(page, "Copies", Spun(8, copies, new QelIntegerData(1)), "wraps after 10");

    // A span of days counts from 1 January of the year 1.
    AddRow(page, "Sailing", Spun(9, new QelDate(0, 0, 0, 2024, 2, 28), new QelDateData(1, 1, 2)), "by days");
    // The step is a time read as a span: 0:15 takes 6:30 to 6:45.
    AddRow(page, "Alarm", Spun(10, new QelTime(0, 0, 0, 6, 30, 0, 0), new QelTimeData(0, 15, 0, 0)), "by 15 minutes");
}

} // namespace

QelWindow* TypedFieldsPage()
{
    auto* page = new QelWindow(0, 0, 61, 12);
    page->AddStandardFrame("Numbers and dates");
    AddFields(*page);
    AddSpinControls(*page);
    return page;
}

} // namespace gallery
