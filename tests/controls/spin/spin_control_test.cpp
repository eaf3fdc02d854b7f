/*
 * Checks a control that steps the value of the field inside it with keys or with a pair of arrows,
 * by an amount held in separate data. The fixture shows one such control with a text field after
 * it, and a user function counts the selections it reports. The tests step through ranges, formats
 * and dates, hold an arrow down, delete the window in mid-step, swap the field, and store and copy
 * the control.
 */
#include "controls/spin/spin_control.hpp"

#include "controls/typed/date_fields.hpp"
#include "controls/typed/number_fields.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "support/screen_test.hpp"
#include "windows/core/auto_repeat.hpp"

#include <vector>

namespace qel::test {
namespace {

class SpinControlTest : public ScreenTest {
protected:
    // The count is static because the user function has no fixture to write to, so each test has
    // to start it from 0.
    SpinControlTest() { selections = 0; }

    static QelEventType CountSelections(QelWindowObject*, QelEvent&, QelEventType code)
    {
        selections += code == L_SELECT;
        return 0;
    }

    static QelSpinControl* NewSpin(int value, const char* ranges)
    {
        auto* field = new QelInteger(0, 0, 0, value);
        field->SetRange(ranges);
        auto* control = new QelSpinControl(1, 1, 14, new QelIntegerData(1));
        control->Add(field);
        return control;
    }

    void ShowSpin(QelSpinControl* control)
    {
        spin = control;
        spin->SetUserFunction(CountSelections);
        auto* window = new QelWindow(0, 0, 30, 4);
        window->Add(spin);
        neighbor = window->Add(new QelString(1, 2, 14));
        Show(window);
    }

    // Both arrows belong to one support object: a point near its top is on the upper, one near its
    // bottom on the lower.
    Point UpperArrow() const { return At(spin->supportList.First(), 2, 2); }
    Point LowerArrow() const { return At(spin->supportList.First(), 2, spin->NormalRegion().Height() - 2); }
    static bool Repeating() { return eventManager->GetDeviceByName(AutoRepeat::buttonTimer) != nullptr; }

    static inline int selections = 0;
    QelSpinControl* spin = nullptr;
    QelWindowObject* neighbor = nullptr;
};

TEST_F(SpinControlTest, KeysStepTheFieldAndTheUserFunctionHears)
{
    ShowSpin(NewSpin(9, "1..10"));
    Press(KEY_UP);
    EXPECT_STREQ(spin->Text(), "10");
    Press(KEY_UP);
    EXPECT_STREQ(spin->Text(), "1");
    spin->SetWrapped(false);
    Press(KEY_DOWN);
    EXPECT_STREQ(spin->Text(), "1");

    Type("\b7\n\t");
    EXPECT_STREQ(spin->Text(), "7");
    // Two Ups, the Down and the Enter make 4: a step stopped at the end of the range counts as
    // well, Tab does not.
    EXPECT_EQ(selections, 4);
    EXPECT_TRUE(neighbor->Focus());
    ExpectCleanScreen();
}

// The number typed is the one stepped, with the unit that the format writes after it set apart or not, and the
// bounds of the range are read so too.
// A unit typed set apart from the number, and the sign's text where the format writes it after the number too: the
// spin steps what was typed.
TEST_F(SpinControlTest, StepsTheNumberTypedInItsFormat)
{
    QelLocaleData locale;
    const LocaleScope scope(locale);
    struct Step {
        const char* typed;
        int key;
        const char* shown;
    };
    const struct {
        int signPosition;
        const char* format;
        const char* ranges;
        std::vector<Step> steps;
    } cases[] = {
        {SIGN_AT_FRONT,
         "%d%%",
         "0 %..100 %",
         {{"\b\b50 %", KEY_UP, "51%"}, {"\b\b\b100 %", KEY_UP, "0%"}, {"", KEY_DOWN, "100%"}}},
        {SIGN_AT_END, "%d-", "-20..20", {{"\b\b7--", KEY_UP, "6--"}, {"", KEY_DOWN, "7--"}, {"", KEY_DOWN, "8--"}}},
    };
    for (const auto& [signPosition, format, ranges, steps] : cases) {
        locale.negativeSignPrecedes = signPosition;
        QelSpinControl* control = NewSpin(9, ranges);
        auto* field = ClassCast<QelInteger>(control->Field());
        field->SetInputFormat(format);
        field->SetOutputFormat(format);
        ShowSpin(control);
        // Each typed text first deletes what is shown: two characters of 9%, three of 51%. In the
        // second format 7-- is -7, so Up gives 6--, which is -6.
        for (const auto& [typed, key, shown] : steps) {
            Type(typed);
            Press(key);
            EXPECT_STREQ(spin->Text(), shown) << format;
        }
        SaveScreenshot(std::string("spin_in_its_format_") + (signPosition == SIGN_AT_END ? "sign_at_end" : "unit"));
        // Takes the window off the screen before it is deleted. From then on spin is dangling
        // until the next round shows a new one.
        QelWindow* done = FrontWindow();
        windowManager->Subtract(done);
        DeleteElement(done);
    }
    ExpectCleanScreen();
}

TEST_F(SpinControlTest, StepsThroughALeapDay)
{
    auto* control = new QelSpinControl(1, 1, 14, new QelDateData(1, 1, 2));
    control->Add(new QelDate(0, 0, 0, 2024, 2, 28));
    control->SetViewOnly(true);
    ShowSpin(control);
    // View only stops typing but not the arrows. The double click below takes two steps, from
    // March 1 over February 29 to 28.
    Type("x");
    Click(UpperArrow());
    EXPECT_STREQ(spin->Text(), "02/29/2024");
    Click(UpperArrow());
    EXPECT_STREQ(spin->Text(), "03/01/2024");
    DoubleClick(LowerArrow());
    EXPECT_STREQ(spin->Text(), "02/28/2024");
    EXPECT_FALSE(Repeating());
}

TEST_F(SpinControlTest, AHeldArrowRepeatsWhileThePointerIsOnIt)
{
    ShowSpin(NewSpin(0, ""));
    Click(neighbor);
    MoveTo(UpperArrow());
    PressButton();
    EXPECT_STREQ(spin->Text(), "1");
    EXPECT_TRUE(spin->Field()->Focus());
    ExpectCleanScreen();

    // The press has stepped to 1. Repeats follow after the delay and after one and two more rates,
    // which makes 4; the extra 10 is a margin.
    Wait(QelWindowObject::RepeatDelay() + 2 * QelWindowObject::RepeatRate() + 10);
    EXPECT_STREQ(spin->Text(), "4");
    MoveTo(neighbor);
    Wait(1000);
    ReleaseButton();
    EXPECT_STREQ(spin->Text(), "4");
    EXPECT_FALSE(Repeating());
    EXPECT_FALSE(windowManager->captureObject);
    ExpectCleanScreen();
}

TEST_F(SpinControlTest, ItsWindowMayBeDeletedByAStep)
{
    ShowSpin(NewSpin(0, ""));
    // Deletes the window, and the spin with it, while its own step is running. Afterwards spin and
    // neighbor are dangling, so the checks ask the managers only.
    spin->SetUserFunction([](QelWindowObject* object, QelEvent&, QelEventType code) {
        if (code == L_SELECT)
            DeleteElement(object->Parent());
        return 0;
    });
    MoveTo(UpperArrow());
    PressButton();
    Wait(1000);
    EXPECT_FALSE(Repeating());
    EXPECT_FALSE(FrontWindow());
}

TEST_F(SpinControlTest, HoldsOneFieldOrNone)
{
    ShowSpin(new QelSpinControl(1, 1, 14));
    Click(spin);
    Click(UpperArrow());
    EXPECT_EQ(selections, 1);
    EXPECT_EQ(spin->Text(), nullptr);
    QelInteger late(0, 0, 0);
    // A spin already shown takes no field, so late, a local object, gets no owner that would
    // delete it.
    EXPECT_EQ(spin->Add(&late), nullptr);

    const std::unique_ptr<QelSpinControl> control(NewSpin(1, ""));
    const WeakPointer<QelWindowObject> first = control->Field();
    // Adding the present field or null changes nothing and returns the field; a new field replaces
    // and deletes the old one, which clears the weak pointer.
    EXPECT_EQ(control->Add(first), first);
    EXPECT_EQ(control->Add(nullptr), first);
    control->Add(new QelReal(0, 0, 0));
    EXPECT_FALSE(first);

    control->SetQuickTip("Copies");
    EXPECT_STREQ(control->Field()->QuickTip(), "Copies");
    EXPECT_TRUE(control->Bordered());
    EXPECT_TRUE(control->SetCopyDraggable(true));
    EXPECT_TRUE(control->Field()->CopyDraggable());
    EXPECT_FALSE(control->SetMoveable(true));
}

TEST_F(SpinControlTest, WorksAfterBeingStoredAndCopied)
{
    QelWindow window(0, 0, 30, 4);
    window.SetStringID("Form");
    QelSpinControl* original = NewSpin(9, "1..10");
    original->SetWrapped(false);
    original->SetStringID("Spin");
    // The field and the step data share an ID, so storing must not let one overwrite the other: 9
    // stepped by 1 gives 10 after reading.
    original->Field()->SetStringID("Same");
    original->DeltaData()->SetStringID("Same");
    window.Add(original);

    const auto read = RoundTrip(window);
    auto* stored = read->GetAs<QelSpinControl>("Spin");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->supportList.Count(), 1);
    ShowSpin(stored->Duplicate());
    Click(UpperArrow());
    Press(KEY_UP);
    Type("\n");
    EXPECT_STREQ(spin->Text(), "10");
    // The click, the Up that stays at 10 and the Enter make 3.
    EXPECT_EQ(selections, 3);
    EXPECT_TRUE(spin->Bordered());
}

} // namespace
} // namespace qel::test
