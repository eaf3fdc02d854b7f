// A typed field's messages in the real error window, which takes the focus while the field is giving it up.

#include "dialogs/error_system.hpp"

#include "controls/spin/spin_control.hpp"
#include "controls/typed/number_fields.hpp"
#include "support/screen_test.hpp"

namespace qel::test {
namespace {

using FieldErrorsTest = ScreenTest;

TEST_F(FieldErrorsTest, TheAnswerDecidesWhereTheFocusGoes)
{
    QelErrorSystem errors;
    const ScopedValue<QelErrorStub*> installed(errorSystem, &errors);
    auto* field = new QelInteger(0, 0, 0, 5);
    field->SetRange("1..10");
    field->SetAllowInvalid(true);
    auto* spin = new QelSpinControl(1, 1, 12);
    spin->Add(field);
    auto* window = new QelWindow(0, 0, 30, 4);
    window->Add(spin);
    QelWindowObject* next = window->Add(new QelString(1, 2, 12));
    Show(window);

    Type("15");
    InModalLoop([&] { Type("\n"); });
    Click(next);
    EXPECT_EQ(windowManager->focusObject, field);
    EXPECT_FALSE(next->Focus());
    ExpectCleanScreen();

    Type("0");
    InModalLoop([&] { Type("\t\n"); });
    Type("\t");
    Type("on");
    EXPECT_EQ(field->Value(), 50);
    EXPECT_FALSE(field->Focus());
    EXPECT_STREQ(next->Text(), "on");
    ExpectCleanScreen();
}

} // namespace
} // namespace qel::test
