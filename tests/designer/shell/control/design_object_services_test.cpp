// What the designer's main window does for the design objects: derived names, test mode, and hiding itself.

#include "controls/typed/number_fields.hpp"
#include "designer/objects/controls/text_fields.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/protocol/host.hpp"
#include "support/designer_test.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

using Services = test::DesignerTest;

TEST_F(Services, ADerivedNameIsAnApplicationsClassOfOneBase)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window);
    // One character past maxNameLength and made of letters only, so nothing but its length can get
    // it refused.
    const std::string tooLong(maxNameLength + 1, 'C');
    for (const char* refused : {"QelWindow", "QelButton", ".", "a~b", "a*", "objectData", tooLong.c_str(), "Say\"Hi",
                                "Back\\slash", "9Lives", "Two Words", "class"})
        EXPECT_FALSE(SetDerivedName(*button, refused)) << refused;
    // A refused name leaves no trace: the derived name is still empty after all the attempts.
    EXPECT_EQ(DerivedName(*button), "");

    EXPECT_TRUE(SetDerivedName(*button, "OkButton"));
    // The name is now a class derived from QelButton. Giving it to the window as well would need
    // the same class to derive from QelWindow too.
    EXPECT_FALSE(SetDerivedName(*window, "OkButton")) << "it derives from the button";
    // An empty name is accepted and takes the derived name away, so the class name is that of the
    // base again.
    EXPECT_TRUE(SetDerivedName(*button, ""));
    EXPECT_STREQ(button->ClassName(), "QelButton");
}

TEST_F(Services, TestModeSelectsNothingAndMayEndWithItsHelpOpen)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window);
    const std::string name = button->StringID();
    // Both steps are queued before D_TEST_MODE starts the trial. The first clicks the trial's
    // button and presses F1, and the second ends test mode from the loop that runs then.
    InModalLoop([this, name] {
        QelWindowObject* trial = windowManager->GetObject("Main");
        // The trial goes by the same name as the design, so only IsDesignObject tells whether the
        // right one of the two was found.
        ASSERT_TRUE(trial && !IsDesignObject(*trial));
        Click(trial->GetObject(name.c_str()));
        Press(KEY_F1);
    });
    InModalLoop([this] { Command(D_END_TEST_MODE); });
    Command(D_TEST_MODE);
    Settle();

    // The click went to the button of the trial, so the selection is still the design's own
    // button.
    EXPECT_EQ(Main().CurrentObject(), button);
    EXPECT_TRUE(window->Shown());
    ExpectCleanScreen();
}

TEST_F(Services, EveryWindowCanBeTriedAndEndTestAlwaysEndsTheTrial)
{
    struct Case {
        QelEventType kind;
        std::vector<PropertyID> options;
        bool endsByItsButton;
    };
    const Case cases[] = {
        {D_NEW_WINDOW, {property::temporary}, false},
        {D_NEW_DIALOG_WINDOW, {property::modal, property::locked}, false},
        {D_NEW_DIALOG_WINDOW, {property::modal, property::locked}, true},
    };
    for (const Case& each : cases) {
        QelWindow* window = NewWindow("Tried", each.kind);
        for (const PropertyID option : each.options)
            Enter(option, {"True", 1});
        InModalLoop([&] {
            QelWindowObject* trial = windowManager->GetObject("Tried");
            // The tried window has to be the frontmost one, although the window with "End Test" is
            // shown as well.
            ASSERT_TRUE(trial && trial->Shown() && trial == windowManager->First()) << each.kind;
            auto* end = ClassCast<QelWindow>(windowManager->GetObject("EndTestModeWindow"));
            ASSERT_TRUE(end && end->Shown());
            SaveScreenshot("test_mode_" + std::to_string(each.kind));
            // S_DLG_OK is the dialog's own way to end. In the other cases the click on the first
            // child of EndTestModeWindow has to end the trial, even past a modal dialog.
            if (each.endsByItsButton)
                Post(QelEvent(S_DLG_OK));
            else
                Click(end->First());
        });
        Command(D_TEST_MODE);
        Settle();
        EXPECT_TRUE(Main().Shown()) << each.kind;
        EXPECT_TRUE(window->Shown());
        EXPECT_EQ(windowManager->GetObject("EndTestModeWindow"), nullptr);
        // Each case calls its window "Tried", so the next one begins in a fresh designer.
        Restart();
    }
}

// The corner where "End Test" waits may be covered by the window being tried; a click there is that window's.
TEST_F(Services, AClickOnATriedDialogOverEndTestIsTheDialogs)
{
    NewWindow("Tried", D_NEW_DIALOG_WINDOW);
    for (const PropertyID option : {property::modal, property::locked})
        Enter(option, {"True", 1});
    InModalLoop([&] {
        QelWindowObject* trial = windowManager->GetObject("Tried");
        auto* end = ClassCast<QelWindow>(windowManager->GetObject("EndTestModeWindow"));
        ASSERT_TRUE(trial && end);
        // Brings the two lower right corners together. With right edges at 400 for the trial and
        // 639 for the other window, the trial moves 239 to the right, and the same is done for the
        // bottom edges.
        trial->SetRegion(trial->Region().Moved(end->Region().right - trial->Region().right,
                                               end->Region().bottom - trial->Region().bottom));
        Click(end->First());
    });
    // This step shows that the click did not end the trial, and then ends the dialog by its own
    // answer.
    InModalLoop([&] {
        EXPECT_NE(windowManager->GetObject("EndTestModeWindow"), nullptr) << "the trial goes on";
        Post(QelEvent(S_DLG_OK));
    });
    Command(D_TEST_MODE);
    Settle();
    EXPECT_TRUE(Main().Shown());
}

// A tried number field reads a unit set apart from the number, in what is typed and in the range.
TEST_F(Services, ATriedNumberFieldReadsTheNumberWithItsUnitSetApart)
{
    QelWindow* window = NewWindow("Main");
    const std::string name = Place("QelInteger", window)->StringID();
    // The formats have no blank before the percent sign, while the range and the typed text below
    // do have one.
    Enter(property::inputFormat, {"%d%%"});
    Enter(property::outputFormat, {"%d%%"});
    Enter(property::range, {"0 %..100 %"});
    // Declared outside the steps because the later ones use the field that the first one finds. It
    // belongs to the trial and is not used after test mode ends.
    QelInteger* field = nullptr;
    InModalLoop([&] {
        field = ClassCast<QelInteger>(windowManager->GetObject("Main")->GetObject(name.c_str()));
        ASSERT_TRUE(field && !IsDesignObject(*field));
        Click(field);
        // Home, Shift+End and Delete empty the field, so that the typed text replaces the old one.
        // The line break at its end enters the value.
        Press(KEY_HOME);
        Press(KEY_END, M_SHIFT);
        Press(KEY_DELETE);
        Type("50 %\n");
    });
    InModalLoop([&] {
        EXPECT_STREQ(field->Text(), "50%");
        EXPECT_EQ(field->Value(), 50);
        SaveScreenshot("test_mode_unit_set_apart");
        Press(KEY_HOME);
        Press(KEY_END, M_SHIFT);
        Press(KEY_DELETE);
        Type("150 %\n");
    });
    // The message repeats the number as it was typed, with its blank, but writes the range in the
    // output format, without blanks.
    WillSay("", "The number 150 % is not in the range 0%..100%.");
    InModalLoop([&] {
        // The refused 150 is gone, and the field shows its last valid value again.
        EXPECT_STREQ(field->Text(), "50%");
        Command(D_END_TEST_MODE);
    });
    Command(D_TEST_MODE);
    Settle();
    EXPECT_TRUE(window->Shown());
    ExpectCleanScreen();
}

TEST_F(Services, ASecondMinimizeLeavesTheDesignerToBeRestored)
{
    QelWindow* window = NewWindow("Main");
    const int shown = windowManager->Count();
    Command(D_MINIMIZE_DESIGNER);
    // The second command meets windows that are hidden already. A single D_RESTORE_DESIGNER must
    // still bring them all back.
    Command(D_MINIMIZE_DESIGNER);
    Settle();
    EXPECT_FALSE(window->Shown());

    Command(D_RESTORE_DESIGNER);
    Settle();
    EXPECT_EQ(windowManager->Count(), shown);
    EXPECT_TRUE(window->Shown());
}

} // namespace
} // namespace qel::designer
