/*
 * Covers the fields that read a number, date or time from their text: ranges, messages, locales,
 * formats, steps, shared data and storage. ShowField opens a window with the field and a
 * neighbour, Retype replaces the text, and a tab or line break at its end makes the field check
 * it. A refused entry goes to the recording error system, which the fixture installs in place of
 * the global one, and its answer decides whether an invalid value may stand. Cases then compare
 * the messages, the buttons offered, the value and the text. Where several windows are open, keys
 * go to the front one, so the last field shown is tried first.
 */
#include "controls/typed/date_fields.hpp"
#include "controls/typed/number_fields.hpp"
#include "support/format_support.hpp"
#include "support/screen_test.hpp"

#include <gmock/gmock.h>

#include <climits>
#include <functional>

namespace qel::test {
namespace {

using testing::ElementsAre;

constexpr QelMessageButtons okAndCancel = QEL_BUTTON_OK | QEL_BUTTON_CANCEL;

/// Notes each message, and takes the focus for a moment as a message window would.
struct RecordingErrorSystem : QelErrorStub {
    // Adding and removing a window makes the field lose and regain the focus in the middle of its
    // own check, which must not start a second check or message. The box is a local object, so it
    // has to be gone from the window manager before the return.
    QelEventType ShowError(QelWindowObject*, const QelIChar*, QelMessageButtons offered, const QelIChar* text) override
    {
        messages.emplace_back(text);
        buttons = offered;
        QelWindow box(30, 10, 10, 2);
        QelGlobals::windowManager->Add(&box);
        QelGlobals::windowManager->Subtract(&box);
        return answer;
    }

    std::vector<std::string> messages;
    QelMessageButtons buttons = 0;
    QelEventType answer = QEL_ANSWER_OK;
};

class TypedFieldTest : public ScreenTest {
protected:
    /// Shows the field, with the focus, in a window that has a second one to go to.
    template <class Field>
    Field* ShowField(Field* field, const char* ranges = nullptr)
    {
        // Without ranges the field keeps what it has, and the range is set before the window
        // shows.
        if (ranges)
            field->SetRange(ranges);
        auto* window = new QelWindow(0, 0, 40, 4);
        window->Add(field);
        neighbor = window->Add(new QelString(1, 2, 10));
        Show(window);
        return field;
    }

    /// The field, reading and writing its value in that format.
    template <class Field>
    static Field* WithFormat(Field* field, const char* format)
    {
        field->SetOutputFormat(format);
        field->SetInputFormat(format);
        return field;
    }

    /// A number field of the class in that format, shown with the focus and holding 99; answers its value.
    template <class Field>
    std::function<double()> ShowNumber(const std::string& format)
    {
        Field* field = ShowField(WithFormat(new Field(1, 1, 20, 99), format.c_str()));
        if constexpr (std::is_same_v<Field, QelBignum>)
            return [field] { return field->DoubleValue(); };
        else
            return [field] { return static_cast<double>(field->Value()); };
    }

    /// Types over what the field with the focus shows.
    void Retype(std::string_view text)
    {
        // Marking from Home to End clears the text whatever its length. A "\t" at the end of the
        // new text tries to leave the field, while "\n" has it checked in place.
        Press(KEY_HOME);
        Press(KEY_END, M_SHIFT);
        Press(KEY_DELETE);
        Type(text);
    }

    RecordingErrorSystem errors;
    // Declared after errors and so destroyed before it: the recorder outlives its time as the
    // error system.
    ScopedValue<QelErrorStub*> installed{errorSystem, &errors};
    QelWindowObject* neighbor = nullptr;
};

TEST_F(TypedFieldTest, RefusesEachBadEntryOnceAndKeepsTheFocus)
{
    QelInteger* field = ShowField(new QelInteger(1, 1, 10, 5), "1..10\n20..99");
    // 15 lies in the gap between the two ranges. The refusal brings the old text back, and the
    // focus stays for the next entry.
    Retype("15\t");
    Retype("abc\n");
    EXPECT_STREQ(field->Text(), "5");

    // A getter that has met a bad text must not switch the checks off.
    Retype("x");
    EXPECT_EQ(field->Value(), 5);
    Retype("100\t");
    // Three messages for four bad entries: the x was met by a getter, which stays silent.
    EXPECT_THAT(errors.messages,
                ElementsAre("The number 15 is not in the range 1..10, 20..99.", "The number abc is invalid.",
                            "The number 100 is not in the range 1..10, 20..99."));
    EXPECT_TRUE(field->Focus());

    // Digits are read as decimal despite the leading zero. As an octal number this would be 16 and
    // fall into the gap.
    Retype("020\t");
    EXPECT_STREQ(field->Text(), "20");
    EXPECT_TRUE(neighbor->Focus());
    ExpectCleanScreen();
}

TEST_F(TypedFieldTest, EachClassWordsItsOwnMessages)
{
    const struct {
        QelString* field;
        const char* ranges;
        const char* typed;
        // A message quotes the entry as typed but the bounds in the field's own format, so
        // "1/1/2024" comes out as "01/01/2024". With one open side it says on which side the value
        // lies. The doubled full stop after "p.m." closes the sentence.
        const char* message;
        QelMessageButtons buttons;
    } cases[] = {
        {new QelInteger(1, 1, 30, 7), "5..", "3", "The number 3 is less than 5.", QEL_BUTTON_CANCEL},
        {new QelReal(1, 1, 30, 1.0), "..9.5", "12", "The number 12 is greater than 9.5.", QEL_BUTTON_CANCEL},
        {new QelBignum(1, 1, 30, 1), "1..2", "x", "The number x is invalid.", QEL_BUTTON_OK},
        {new QelDate(1, 1, 30, 2024, 6, 1), "1/1/2024..", "12/31/2023", "The date 12/31/2023 is before 01/01/2024.",
         QEL_BUTTON_OK},
        {new QelTime(1, 1, 30, 9, 0, 0, 0), "08:00..17:00", "17:00:01",
         "The time 17:00:01 is not in the range 08:00:00 a.m...05:00:00 p.m..", okAndCancel},
        {new QelUTime(1, 1, 30, 2024, 1, 1, 9, 0, 0, 0), "..1/1/2024 10:00", "1/1/2024 11:00",
         "The time 1/1/2024 11:00 is after 01/01/2024 10:00:00 a.m..", okAndCancel},
    };
    for (const auto& [field, ranges, typed, message, buttons] : cases) {
        errors.messages.clear();
        // Copied into a string, as the field's own text changes with the entry before the
        // comparison.
        const std::string before = ShowField(field, ranges)->Text();
        Retype(typed);
        Type("\n");
        EXPECT_THAT(errors.messages, ElementsAre(message));
        EXPECT_EQ(errors.buttons, buttons) << message;
        EXPECT_EQ(field->Text(), before);
    }
}

TEST_F(TypedFieldTest, AnInvalidValueStandsOnlyWhenAllowedAndConfirmed)
{
    QelInteger* field = ShowField(new QelInteger(1, 1, 10, 5), "1..10");
    field->SetAllowInvalid(true);
    // Cancel takes the entry back although invalid values are allowed. The same entry stands once
    // the answer is OK, and the tab then goes through to the neighbour.
    errors.answer = QEL_ANSWER_CANCEL;
    Retype("11\t");
    EXPECT_EQ(errors.buttons, okAndCancel);
    EXPECT_EQ(field->Value(), 5);

    errors.answer = QEL_ANSWER_OK;
    Retype("11\t");
    EXPECT_EQ(field->Value(), 11);
    EXPECT_TRUE(field->Invalid());
    EXPECT_TRUE(neighbor->Focus());
    EXPECT_FALSE(field->Focus());
    ExpectCleanScreen();
}

TEST_F(TypedFieldTest, ANumberTheFieldCannotHoldIsRefusedWithItsRanges)
{
    const struct {
        const char* ranges;
        const char* typed;
        const char* message;
    } cases[] = {
        {nullptr, "99999999999", "The number 99999999999 is not in the range -2147483648..2147483647."},
        {"1..10", "4294967301", "The number 4294967301 is not in the range 1..10."},
        {"5..", "-4294967291", "The number -4294967291 is not in the range -2147483648..2147483647."},
    };
    for (const auto& [ranges, typed, message] : cases) {
        errors.messages.clear();
        QelInteger* field = ShowField(new QelInteger(1, 1, 20, 5), ranges);
        // Allowing invalid values must not help here: an int can't hold the number, so there is
        // nothing to confirm and Cancel alone is offered.
        field->SetAllowInvalid(true);
        Retype(typed);
        Type("\n");
        EXPECT_THAT(errors.messages, ElementsAre(message));
        EXPECT_EQ(errors.buttons, QEL_BUTTON_CANCEL) << typed;
        EXPECT_STREQ(field->Text(), "5");
        EXPECT_EQ(field->Validate(false), ERROR_NONE);
        // Setting the text by program goes the same way and leaves the value at 5.
        field->SetText(typed);
        EXPECT_EQ(field->Value(), 5) << typed;
    }

    // A bignum's limits are too long to name.
    errors.messages.clear();
    // One digit more than a Decimal holds before its point.
    const std::string tooLong(Decimal::wholeDigits + 1, '1');
    QelBignum* bignum = ShowField(new QelBignum(1, 1, 40, 5));
    Retype(tooLong);
    Type("\n");
    EXPECT_THAT(errors.messages, ElementsAre("The number " + tooLong + " is invalid."));
    EXPECT_EQ(errors.buttons, QEL_BUTTON_OK);
    EXPECT_STREQ(bignum->Text(), "5.00000000");
}

TEST_F(TypedFieldTest, ReadsANegativeNumberAsTheLocaleWritesIt)
{
    CommaLocale locale;
    locale.negativeSignPrecedes = SIGN_ENCLOSES;
    QelInteger* integer = ShowField(new QelInteger(1, 1, 10, -5));
    EXPECT_STREQ(integer->Text(), "(5)");
    Retype("(6)\n");
    EXPECT_EQ(integer->Value(), -6);

    // A format that encloses the number itself reads back what it shows.
    QelInteger* enclosed = ShowField(WithFormat(new QelInteger(1, 1, 10, -1234), "(%d)"));
    // The outer pair belongs to the format and the inner one is the negative sign, so "((6))"
    // reads as -6.
    EXPECT_STREQ(enclosed->Text(), "((1234))");
    Retype("((6))\n");
    EXPECT_EQ(enclosed->Value(), -6);
    EXPECT_STREQ(enclosed->Text(), "((6))");

    // Changed after the integer fields are done. The next field is built under the new sign
    // position and reads "2,5-" as -2.5, with the comma as decimal point.
    locale.negativeSignPrecedes = SIGN_AT_END;
    QelReal* real = ShowField(new QelReal(1, 1, 10, 1.0));
    Retype("2,5-\n");
    EXPECT_EQ(real->Value(), -2.5);
    EXPECT_STREQ(real->Text(), "2,5-");
    EXPECT_TRUE(errors.messages.empty());
}

// What the user types is read whole: a number with more behind it is refused, a sign set apart after it counts.
TEST_F(TypedFieldTest, ReadsWhatIsTypedWholeOrRefusesIt)
{
    const std::function<double()> fields[] = {
        [field = ShowField(new QelInteger(1, 1, 10, 9))] { return field->Value(); },
        [field = ShowField(new QelReal(1, 1, 10, 9.0))] { return field->Value(); },
        [field = ShowField(new QelBignum(1, 1, 10, 9))] { return field->DoubleValue(); },
    };
    // The last one shown is in front; each, once tried, goes away.
    for (auto value = std::rbegin(fields); value != std::rend(fields); ++value) {
        // In "5 - 1" the sign has more text behind it, so it is neither a sign of the 5 nor a
        // calculation.
        for (const char* refused : {"5 7", "5 x", "12abc", "5 - 1"}) {
            errors.messages.clear();
            Retype(refused);
            Type("\n");
            EXPECT_THAT(errors.messages, ElementsAre("The number " + std::string(refused) + " is invalid."));
            EXPECT_EQ((*value)(), 9);
        }
        Retype("5 -\n");
        EXPECT_EQ((*value)(), -5);
        QelWindow* tried = FrontWindow();
        // The window leaves the manager first and is deleted after that, which brings the next
        // field to the front. Its function in the array must not be called from here on.
        windowManager->Subtract(tried);
        DeleteElement(tried);
    }
    ExpectCleanScreen();
}

// A field whose format writes a unit after the number reads the number, and the bounds of its range, typed with the
// unit or without it.
TEST_F(TypedFieldTest, ReadsTheNumberWithOrWithoutTheTextThatItsFormatWritesAfterIt)
{
    // The bounds have no unit, while all three formats write one; "%%" stands for a plain percent
    // sign.
    const char* range = "-10..10";
    const std::function<double()> fields[] = {
        [field = ShowField(WithFormat(new QelInteger(1, 1, 10, 9), "%d kg"), range)] { return field->Value(); },
        [field = ShowField(WithFormat(new QelReal(1, 1, 10, 9.0), "%.1f%%"), range)] { return field->Value(); },
        [field = ShowField(WithFormat(new QelBignum(1, 1, 20, 9), "%B kg"), range)] { return field->DoubleValue(); },
    };
    for (auto value = std::rbegin(fields); value != std::rend(fields); ++value) {
        Retype("7\n");
        EXPECT_EQ((*value)(), 7);
        Retype("-6 \n");
        EXPECT_EQ((*value)(), -6);
        Retype("5 lb\n");
        // Exactly one message shows as well that 7 and "-6 " went through without any. A wrong
        // unit is refused, and the value stays -6.
        EXPECT_THAT(errors.messages, ElementsAre("The number 5 lb is invalid."));
        EXPECT_EQ((*value)(), -6);
        errors.messages.clear();
        QelWindow* tried = FrontWindow();
        windowManager->Subtract(tried);
        DeleteElement(tried);
    }
    EXPECT_TRUE(errors.messages.empty());
    ExpectCleanScreen();
}

// A unit that the format writes straight after the number may be typed set apart from it, in an entry and in the
// bounds of the range.
TEST_F(TypedFieldTest, ReadsTheNumberAndItsBoundsWithTheUnitSetApart)
{
    const struct {
        const char* straight;
        const char* typed;
        double value;
        const char* beyond;
        const char* message;
    } entries[] = {
        {"60%", "50 %", 50, "150 %", "The number 150 % is not in the range 0%..100%."},
        {"8.5%", "7.5 %", 7.5, "-0.5 %", "The number -0.5 % is not in the range 0.0%..100.0%."},
        {"8kg", "7 kg", 7, "11 kg", "The number 11 kg is not in the range 1kg..10kg."},
    };
    const std::function<double()> fields[] = {
        [field = ShowField(WithFormat(new QelInteger(1, 1, 10, 9), "%d%%"), "0 %..100 %")] { return field->Value(); },
        [field = ShowField(WithFormat(new QelReal(1, 1, 10, 9.0), "%.1f%%"), "0 %..100 %")] { return field->Value(); },
        [field = ShowField(WithFormat(new QelBignum(1, 1, 20, 9), "%.0Bkg"), "1 kg..10 kg")] {
            return field->DoubleValue();
        },
    };
    // Entries and fields share their index, and counting down from 2 follows the windows from
    // front to back.
    for (int tried = 2; tried >= 0; --tried) {
        const auto& [straight, typed, value, beyond, message] = entries[tried];
        Retype(std::string(straight) + "\n");
        // The field was added before its neighbour, so it is the first object of the window.
        EXPECT_STREQ(FrontWindow()->First()->Text(), straight);
        Retype(std::string(typed) + "\n");
        EXPECT_TRUE(errors.messages.empty()) << typed;
        EXPECT_EQ(fields[tried](), value);
        SaveScreenshot("unit_set_apart_" + std::to_string(tried));
        Retype(std::string(beyond) + "\n");
        // The entry is quoted with its blank, while the bounds appear as the format writes them:
        // "0 %..100 %" becomes "0%..100%".
        EXPECT_THAT(errors.messages, ElementsAre(message));
        EXPECT_EQ(fields[tried](), value);
        errors.messages.clear();
        QelWindow* done = FrontWindow();
        windowManager->Subtract(done);
        DeleteElement(done);
    }
    ExpectCleanScreen();
}

// Whatever the format writes next to the number, and wherever the locale puts a negative sign, a field takes back
// what it shows: the format's own text is left to the format, the sign is the number's.
TEST_F(TypedFieldTest, TakesBackWhatItShowsWhereTheFormatsTextMeetsTheSign)
{
    CommaLocale locale;
    const struct {
        int position;
        const QelIChar* sign;
        const char* format; // '#' is each class's conversion
        double value;
        // With the sign at the end, -7 in "#-" gives "7--", a sign and the format's own dash,
        // while "7-" is plain 7. In "(7)kg" the parentheses are the format's and don't make the
        // number negative.
        const char* shown; // by the integer field
    } cases[] = {
        {SIGN_AT_END, QEL_ITEXT("-"), "#-", -7, "7--"},           {SIGN_AT_END, QEL_ITEXT("-"), "#-", 7, "7-"},
        {SIGN_AFTER_NUMBER, QEL_ITEXT("ne"), "#ne", -7, "7nene"}, {SIGN_AT_FRONT, QEL_ITEXT("-"), "(#)kg", 7, "(7)kg"},
        {SIGN_AT_END, QEL_ITEXT(" neg"), "# kg", -7, "7 neg kg"}, {SIGN_AT_FRONT, QEL_ITEXT("-"), "# -", 7, "7 -"},
    };
    const struct {
        const char* conversion;
        // A pointer to the ShowNumber of one class, so that a single loop can run through all
        // three. The function beside it makes the text from a data object, independently of the
        // field under test.
        std::function<double()> (TypedFieldTest::*show)(const std::string& format);
        std::string (*shows)(double value, const std::string& format);
    } classes[] = {
        {"%d", &TypedFieldTest::ShowNumber<QelInteger>,
         [](double value, const std::string& format) {
             return QelIntegerData(static_cast<int>(value)).FormattedText(format.c_str());
         }},
        {"%.1f", &TypedFieldTest::ShowNumber<QelReal>,
         [](double value, const std::string& format) { return QelRealData(value).FormattedText(format.c_str()); }},
        {"%.0B", &TypedFieldTest::ShowNumber<QelBignum>,
         [](double value, const std::string& format) { return QelBignumData(value).FormattedText(format.c_str()); }},
    };
    for (const auto& [position, sign, format, value, shown] : cases) {
        // Set before the field is built, so that showing, typing and reading go by the same sign.
        locale.negativeSignPrecedes = position;
        locale.negativeSign = sign;
        for (const auto& [conversion, show, shows] : classes) {
            std::string written = format;
            // Each format has one '#'. For the real number "#-" becomes "%.1f-".
            written.replace(written.find('#'), 1, conversion);
            const std::function<double()> read = (this->*show)(written);
            const std::string typed = shows(value, written);
            Retype(typed + "\n");
            EXPECT_TRUE(errors.messages.empty()) << written << " " << typed;
            EXPECT_EQ(read(), value) << written << " " << typed;
            EXPECT_STREQ(FrontWindow()->First()->Text(), typed.c_str());
            // The written-out text holds for the integer class; the real number adds a decimal, so
            // it is compared just with what its data object gives.
            if (conversion[1] == 'd') {
                EXPECT_EQ(typed, shown);
            }
            errors.messages.clear();
            QelWindow* done = FrontWindow();
            windowManager->Subtract(done);
            DeleteElement(done);
        }
    }

    // White space in the format may be left out in what is typed.
    locale.negativeSign = QEL_ITEXT("-");
    for (const auto& [conversion, show, shows] : classes) {
        const std::function<double()> read = (this->*show)(std::string(conversion) + " kg");
        Retype("7kg\n");
        EXPECT_TRUE(errors.messages.empty()) << conversion;
        EXPECT_EQ(read(), 7) << conversion;
        errors.messages.clear();
        QelWindow* done = FrontWindow();
        windowManager->Subtract(done);
        DeleteElement(done);
    }
    ExpectCleanScreen();
}

TEST_F(TypedFieldTest, LeavingTheWindowKeepsTheTextButNotTheValue)
{
    QelInteger* field = ShowField(new QelInteger(1, 1, 10, 5), "1..10");
    Retype("15");
    // Going to another window neither checks nor reports, and the text waits as typed. The check
    // comes when the user returns and tries to leave by Tab.
    QelWindow* other = Show(new QelWindow(45, 0, 10, 4));
    EXPECT_EQ(FrontWindow(), other);
    EXPECT_TRUE(errors.messages.empty());
    EXPECT_STREQ(field->Text(), "15");
    // Asks the data and not the field, whose getter would first look at the unfinished text.
    EXPECT_EQ(field->IntegerData()->Value(), 5);

    Click(field);
    Type("\t");
    EXPECT_EQ(errors.messages.size(), 1U);
    EXPECT_STREQ(field->Text(), "5");
}

TEST_F(TypedFieldTest, UntouchedTextLeavesTheExactValue)
{
    QelReal* real = ShowField(new QelReal(1, 1, 20, 1234567.89));
    // Leaving without an edit must not read the text back into the value. What the format doesn't
    // show would be lost, such as the 250 milliseconds below.
    Type("\t");
    EXPECT_EQ(real->Value(), 1234567.89);

    QelTime* time = ShowField(new QelTime(1, 1, 20, 9, 30, 15, 250));
    Type("\t");
    EXPECT_EQ(time->TimeData()->Millisecond(), 250);

    QelInteger hexadecimal(0, 0, 10, 255);
    hexadecimal.SetOutputFormat("%x");
    EXPECT_EQ(hexadecimal.Value(), 255);
    EXPECT_STREQ(hexadecimal.Text(), "ff");
}

TEST_F(TypedFieldTest, AnUnansweredFieldStaysBlankUntilItGetsAValue)
{
    QelDate* date = ShowField(new QelDate(1, 1, 20));
    Retype("\n");
    EXPECT_TRUE(date->Unanswered());
    Type("nonsense\n");
    // After the refusal the field goes back to blank and not to some default date.
    EXPECT_THAT(errors.messages, ElementsAre("The date nonsense is invalid."));
    EXPECT_STREQ(date->Text(), "");

    QelIntegerData one(1);
    // A value, a text or a step each ends the unanswered state. The step of one shows "1", so the
    // blank field counts from zero.
    const std::function<void(QelInteger&)> ways[] = {
        [](QelInteger& field) { field.SetValue(1); },
        [](QelInteger& field) { field.SetText("1"); },
        [&](QelInteger& field) { field.Increment(&one); },
    };
    for (const auto& giveValue : ways) {
        QelInteger field(0, 0, 10);
        field.SetUnanswered(true);
        giveValue(field);
        EXPECT_FALSE(field.Unanswered());
        EXPECT_STREQ(field.Text(), "1");
    }
}

TEST_F(TypedFieldTest, RangesGoByWhatTheFieldShowsInAnyLocale)
{
    CommaLocale locale;
    locale.dateInputFormat = locale.dateOutputFormat = "%d/%m/%Y";
    QelDate date(0, 0, 20, 2024, 3, 4);
    // One minute before midnight on the day that the range names. The field shows dates, so the
    // time of day must not push the value out.
    date.DateData()->SetDateTime(2024, 3, 4, 23, 59, 0, 0);
    // Ranges are read month first in whatever locale: this one is March 4. The same characters set
    // as text below follow the locale, mean April 3 and so fall outside.
    date.SetRange("03/04/2024");
    EXPECT_EQ(date.Validate(), ERROR_NONE);
    date.SetText("03/04/2024");
    EXPECT_EQ(date.Validate(false), ERROR_OUT_OF_RANGE);
    EXPECT_TRUE(date.Invalid());

    QelTime time(0, 0, 20, 17, 0, 0, 0);
    time.SetRange("17:00");
    EXPECT_EQ(time.Validate(), ERROR_NONE);

    QelReal real(0, 0, 20, 1.5);
    real.SetOutputFormat("%.2f");
    // The bounds keep their decimal point although the locale writes a comma.
    real.SetRange("1.5..2.5");
    EXPECT_EQ(real.Validate(), ERROR_NONE);
    EXPECT_TRUE(errors.messages.empty());
}

TEST_F(TypedFieldTest, StepsStayWithinTheRangesAndTheType)
{
    const struct {
        int start;
        const char* ranges;
        int delta;
        bool wrap;
        int up;
        int down;
    } cases[] = {
        {10, "1..10", 1, true, 1, 9},
        {1, "1..10\n20..30", 1, true, 2, 10},
        {10, "1..10", 1, false, 10, 9},
        {9, "..9", 1, true, 9, 8},
        {INT_MAX, "", 1, true, INT_MAX, INT_MAX - 1},
        {INT_MAX, "0..", 1, true, 0, INT_MAX - 1},
        {0, "", INT_MIN, false, INT_MIN, 0},
    };
    for (const auto& [start, ranges, delta, wrap, up, down] : cases) {
        QelIntegerData step(delta);
        QelInteger rising(0, 0, 12, start);
        rising.SetRange(ranges);
        // Copied before the first step, so both start from the same value and range. The copy has
        // a value of its own, or the second step would start from the result of the first.
        QelInteger falling(rising);
        rising.Increment(&step, wrap);
        falling.Decrement(&step, wrap);
        EXPECT_EQ(rising.Value(), up) << start << " in " << ranges;
        EXPECT_EQ(falling.Value(), down) << start << " in " << ranges;
    }

    const Decimal largest(false, std::string(Decimal::wholeDigits, '9'), "");
    QelBignum bignum(0, 0, 40, new QelBignumData(largest));
    QelBignumData big(1);
    QelIntegerData small(1);
    EXPECT_EQ(bignum.Increment(&small), ERROR_WRONG_CLASS);
    EXPECT_EQ(bignum.Increment(nullptr), ERROR_WRONG_CLASS);
    // The sum would need one digit too many. The step reports no error and leaves the value alone,
    // whereas a step of another class, or none at all, is refused.
    EXPECT_EQ(bignum.Increment(&big), ERROR_NONE);
    EXPECT_EQ(bignum.BignumData()->Value(), largest);

    QelDate date(0, 0, 20, 2024, 1, 31);
    QelDateData day(1, 1, 2);
    date.SetRange("1/1/2024..1/31/2024");
    date.Increment(&day, true);
    EXPECT_STREQ(date.Text(), "01/01/2024");
    EXPECT_FALSE(date.Invalid());

    QelTime time(0, 0, 20, 1, 0, 0, 0);
    QelTimeData hour(1, 0, 0, 0);
    time.SetOutputFormat("%H:%M");
    // A time goes round at midnight without being asked to wrap: 01:00, 00:00, 23:00.
    for (const char* expected : {"00:00", "23:00"}) {
        time.Decrement(&hour);
        EXPECT_STREQ(time.Text(), expected);
    }
}

TEST_F(TypedFieldTest, SharesOrCopiesItsValue)
{
    QelReal* field = ShowField(new QelReal(1, 1, 10, 1.5));
    QelReal other(0, 0, 10);
    other.Send(QelEvent::About(S_SET_DATA, field));
    Retype("2.5\n");
    EXPECT_STREQ(other.Text(), "2.5");

    // Without a field in the event, other leaves the shared data and goes on with its own copy, so
    // the 3.5 set next doesn't reach it.
    other.Send(S_SET_DATA);
    field->SetValue(3.5);
    EXPECT_STREQ(other.Text(), "2.5");
    // Copying brings the value over but keeps two data objects.
    other.Send(QelEvent::About(S_COPY_DATA, field));
    EXPECT_NE(other.RealData(), field->RealData());

    const CommaLocale locale;
    // The field learns of the new locale by this event and rewrites its text from the value.
    other.Send(N_RESET_I18N);
    EXPECT_STREQ(other.Text(), "3,5");
    EXPECT_FALSE(other.SetPassword(true));
}

template <class Field>
void ExpectRoundTrip(Field field, const char* format, const char* text)
{
    field.SetOutputFormat(format);
    field.SetStringID("Field");
    QelWindow window(0, 0, 40, 4);
    window.SetStringID("Form");
    // The window gets a duplicate, so the stored field has been copied once before it is written,
    // and both ways of copying are checked together.
    window.Add(field.Duplicate());

    const auto read = RoundTrip(window);
    auto* copy = read->GetAs<Field>("Field");
    ASSERT_TRUE(copy) << Field::className;
    EXPECT_STREQ(copy->Text(), text);
}

TEST_F(TypedFieldTest, ComesBackFromAStorage)
{
    ExpectRoundTrip(QelInteger(0, 0, 9, -42), "%d items", "-42 items");
    ExpectRoundTrip(QelReal(0, 0, 9, 2.5), "%.2f", "2.50");
    ExpectRoundTrip(QelBignum(0, 0, 9, 12.25), "%.2B", "12.25");
    ExpectRoundTrip(QelDate(0, 0, 9, 2024, 2, 29), "%Y-%m-%d", "2024-02-29");
    ExpectRoundTrip(QelTime(0, 0, 9, 13, 5, 0, 0), "%H:%M", "13:05");
    ExpectRoundTrip(QelUTime(0, 0, 9, 2024, 2, 29, 13, 5, 0, 0), "%Y %H", "2024 13");

    QelInteger namesakes(0, 0, 9, 7);
    // The number and its text are stored under one name, and the 7 must still come back from the
    // right one.
    namesakes.IntegerData()->SetStringID("Same");
    namesakes.StringData()->SetStringID("Same");
    EXPECT_EQ(RoundTrip(namesakes)->Value(), 7);
}

} // namespace
} // namespace qel::test
