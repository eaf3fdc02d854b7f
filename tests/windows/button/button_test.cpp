/*
 * Works buttons with simulated mouse, keys and waiting time, and compares selection counts,
 * messages, sizes and stored bytes with fixed expectations. The fixture's buttons go into one
 * MessageWindow before it is shown. Their user function raises `selections` and then calls
 * `onSelect`, while the messages that buttons queue end up in the window's `messages`. The layout
 * test needs none of this and calls its method on a bare button.
 */
#include "windows/button/button.hpp"

#include "support/screen_test.hpp"
#include "windows/core/auto_repeat.hpp"

#include <gmock/gmock.h>

namespace qel {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;

constexpr QelEventType greeting = USER_EVENTS + 1;

QelBitmapData* Square(int side, QelColor color)
{
    const std::vector<QelColor> pixels(std::size_t{1} * side * side, color);
    return new QelBitmapData(QelBitmapRecord(side, side, pixels.data()));
}

// Keeps each greeting that reaches it, in order of arrival, and answers it without asking the base
// class. Other events take their usual course, so the window still behaves as a window.
class MessageWindow : public QelWindow {
public:
    using QelWindow::QelWindow;

    QelEventType Event(const QelEvent& event) override
    {
        if (event.type != greeting)
            return QelWindow::Event(event);
        messages.push_back(event);
        return event.type;
    }

    std::vector<QelEvent> messages;
};

class ButtonTest : public test::ScreenTest {
protected:
    /// Each goes below the one before, and counts the times that it is selected.
    QelButton* AddButton(const char* text, QelButtonType type = QEL_NATIVE_BUTTON, QelBitmapData* image = nullptr)
    {
        auto* button = new QelButton(2, 1 + 2 * window->Count(), 16, 1, text, image, type);
        // The user function below captures nothing, so that it can be a plain function; it finds
        // the fixture through this pointer.
        button->userObject = this;
        button->SetUserFunction([](QelWindowObject* object, QelEvent&, QelEventType code) {
            auto& fixture = *static_cast<ButtonTest*>(object->userObject);
            // The function is called with other codes too, and counting those would spoil the
            // totals that the tests expect.
            if (code == L_SELECT) {
                ++fixture.selections;
                fixture.onSelect();
            }
            return 0;
        });
        window->Add(button);
        return button;
    }

    QelButton* AddToggle(const char* text, QelButtonType type)
    {
        QelButton* button = AddButton(text, type);
        button->SetAllowToggling(true);
        button->SetHzJustify(HZ_LEFT);
        return button;
    }

    void HoldOn(Spot spot)
    {
        MoveTo(spot);
        PressButton();
    }

    static bool Repeating() { return eventManager->GetDeviceByName(AutoRepeat::buttonTimer) != nullptr; }

    MessageWindow* window = new MessageWindow(1, 1, 50, 17);
    int selections = 0;
    // Does nothing unless a test replaces it, so the user function can call it without a check. It
    // runs after the count has gone up.
    std::function<void()> onSelect = [] {};
};

TEST_F(ButtonTest, CountsAClickOnlyWhenPressAndReleaseAreBothOnIt)
{
    QelButton* button = AddButton("OK");
    Show(window);
    const Point outside = At(button, 200, 0);

    // Neither half of a click is enough: first the press is on the button and the release off it,
    // then the other way round.
    HoldOn(button);
    EXPECT_TRUE(button->Depressed());
    MoveTo(outside);
    EXPECT_FALSE(button->Depressed());
    ReleaseButton();
    Drag(outside, button);
    EXPECT_EQ(selections, 0);

    // Leaving and coming back with the mouse button still down counts as one selection.
    HoldOn(button);
    MoveTo(outside);
    MoveTo(button);
    ReleaseButton();
    EXPECT_EQ(selections, 1);

    // Both clicks of a double click count, which takes the total from 1 to 3.
    DoubleClick(button);
    EXPECT_EQ(selections, 3);
    EXPECT_FALSE(button->Depressed());
    EXPECT_FALSE(windowManager->captureObject);
    ExpectCleanScreen();
}

TEST_F(ButtonTest, AnswersKeysUnlessDisabled)
{
    QelButton* button = AddButton("Exit");
    EXPECT_EQ(button->SetHotKey('x', 1), 'X');
    Show(window);
    // Once the window is shown the hot key stays as it was: the call still answers 'X', and Alt+E
    // below selects nothing. Enter, Space and Alt+X make the three selections.
    EXPECT_EQ(button->SetHotKey('e', 0), 'X');

    Press(KEY_ENTER);
    Press(KEY_SPACE);
    Press('x', M_ALT);
    Press('e', M_ALT);
    EXPECT_EQ(selections, 3);

    button->SetDisabled(true);
    // Being disabled also stops a selection that is sent straight to the button, not just one from
    // the keyboard or the mouse.
    button->Send(L_SELECT);
    Press('x', M_ALT);
    Click(button);
    EXPECT_EQ(selections, 3);
}

TEST_F(ButtonTest, QueuesItsMessage)
{
    QelButton* plain = AddButton("Plain");
    QelButton* twice = AddButton("Twice");
    QelButton* early = AddButton("Early");
    twice->SetSendOnDoubleClick(true);
    early->SetSendOnDownClick(true);
    for (QelButton* button : {plain, twice, early}) {
        button->SetSendMessageWhenSelected(true);
        button->SetSendMessageValue(greeting);
        button->SetSendMessageText(button->Text());
    }
    Show(window);

    Click(plain);
    // A single click on this one queues nothing, so the only message so far is the one from
    // `plain`.
    Click(twice);
    ASSERT_EQ(window->messages.size(), 1U);
    EXPECT_EQ(window->messages[0].object, plain);
    DoubleClick(twice);
    // The press alone brings the third message. The list of texts is taken after the release, and
    // so shows that the release adds no fourth.
    HoldOn(early);
    EXPECT_EQ(window->messages.size(), 3U);
    ReleaseButton();

    std::vector<std::string> texts;
    for (const QelEvent& message : window->messages)
        texts.emplace_back(message.text);
    EXPECT_THAT(texts, ElementsAre("Plain", "Twice", "Early"));
}

TEST_F(ButtonTest, RadioButtonsExcludeEachOther)
{
    QelButton* first = AddToggle("First", QEL_RADIO_BUTTON);
    QelButton* second = AddToggle("Second", QEL_RADIO_BUTTON);
    Show(window);

    Click(first);
    Click(second);
    // Clicking the selected radio button again must not switch it off, although toggling is
    // allowed.
    Click(second);
    EXPECT_FALSE(first->Selected());
    EXPECT_TRUE(second->Selected());
    ExpectCleanScreen();
}

TEST_F(ButtonTest, CheckBoxTogglesOnSpaceAndKeepsTheSharedMark)
{
    window->SetSelectionType(QEL_MULTIPLE_SELECTION);
    QelButton* box = AddToggle("Bold", QEL_CHECK_BOX);
    QelButton* pictured = AddButton(nullptr, QEL_NATIVE_BUTTON, Square(16, RED));
    Show(window);
    box->SetFocus(true);

    // Enter leaves a check box as it is; only Space toggles it here.
    Press(KEY_ENTER);
    EXPECT_FALSE(box->Selected());
    Press(KEY_SPACE);
    EXPECT_TRUE(box->Selected());
    Press(KEY_SPACE);
    EXPECT_FALSE(box->Selected());

    // Neither clearing the image nor copying the 16 pixel square from another button may replace
    // the mark: the width stays 13.
    box->ClearBitmap();
    box->Send(QelEvent::About(S_COPY_DATA, pictured));
    EXPECT_EQ(box->BitmapData()->Width(), 13);
}

TEST_F(ButtonTest, RepeatsWhileHeldOnIt)
{
    QelButton* button = AddButton("More");
    button->SetAutoRepeatSelection(true);
    Show(window);

    HoldOn(button);
    // The first selection comes after a wait of 200, not at the press. A further 80 brings two
    // more, which makes 3 in all.
    Wait(199);
    EXPECT_EQ(selections, 0);
    Wait(1);
    EXPECT_EQ(selections, 1);
    Wait(80);
    EXPECT_EQ(selections, 3);

    // Off the button, a wait long enough for several repeats adds nothing, though the mouse button
    // is still down.
    MoveTo(At(button, 200, 0));
    Wait(200);
    EXPECT_EQ(selections, 3);

    button->Send(L_BEGIN_SELECT); // a press whose release was lost leaves no second timer
    ReleaseButton();
    EXPECT_FALSE(Repeating());
}

// The selection closes the window while the button is still handling it, so neither the button nor
// its timer may carry on afterwards. Nothing in the test may use `button` or `window` after the
// wait.
TEST_F(ButtonTest, StopsRepeatingWhenItsOwnActionDeletesTheWindow)
{
    QelButton* button = AddButton("Close");
    button->SetAutoRepeatSelection(true);
    Show(new QelWindow(60, 1, 5, 5));
    Show(window);
    onSelect = [&] { windowManager->Send(QelEvent::About(S_CLOSE, window)); };

    HoldOn(button);
    // At the pace of the test before, a timer that lived on would have gone well past one
    // selection by 400.
    Wait(400);
    EXPECT_EQ(selections, 1);
    EXPECT_FALSE(Repeating());
    ReleaseButton();
    ExpectCleanScreen();
}

TEST_F(ButtonTest, SizesItselfUpwardsAndFollowsItsImage)
{
    QelButton* text = AddButton("Text");
    text->SetCoordinateType(QEL_PIXEL);
    text->SetRegion({10, 100, 80, 110});
    QelButton* pictured = AddButton(nullptr, QEL_NATIVE_BUTTON, Square(40, RED));
    Show(window);
    EXPECT_EQ(text->OwnArea().Height(), 23);
    EXPECT_EQ(text->ScreenRegion().bottom, window->ScreenRegion().top + 110);
    EXPECT_EQ(text->Region(), (QelRegion{10, 100, 80, 110}));

    const std::unique_ptr<QelBitmapData> smaller(Square(16, GREEN));
    // Only the image data changes, and the button is not told. Once events have settled it has
    // shrunk to 26, ten more than the side of the new image.
    pictured->BitmapData()->SetBitmap(smaller->Bitmap());
    Settle();
    EXPECT_EQ(pictured->OwnArea().Height(), 26);
    ExpectCleanScreen();
}

TEST_F(ButtonTest, TakesTextAndImageFromADroppedButton)
{
    QelButton* source = AddButton("Source", QEL_NATIVE_BUTTON, Square(4, RED));
    QelButton* target = AddButton("Target");
    source->SetMoveDraggable(true);
    target->SetAcceptDrop(true);
    Show(window);

    Drag(source, target);
    EXPECT_STREQ(target->Text(), "Source");
    EXPECT_STREQ(source->Text(), "Source");
    // After the drop both buttons point at the same image data. S_SET_DATA below gives the target
    // data of its own.
    EXPECT_EQ(target->BitmapData(), source->BitmapData());
    EXPECT_EQ(selections, 0);

    target->Send(S_SET_DATA);
    EXPECT_NE(target->BitmapData(), source->BitmapData());
    EXPECT_FALSE(source->Depressed());
    ExpectCleanScreen();
}

TEST_F(ButtonTest, PaintsEveryLookCleanly)
{
    window->SetSelectionType(QEL_MULTIPLE_SELECTION);
    QelButton* ok = AddButton("Default");
    ok->SetHotKey('D', 0);
    AddButton("Disabled")->SetDisabled(true);
    AddToggle("Toggled", QEL_3D_BUTTON)->SetSelected(true);
    AddToggle("Check box", QEL_CHECK_BOX)->SetSelected(true);
    AddToggle("Radio button", QEL_RADIO_BUTTON)->SetSelected(true);
    AddToggle("Flat", QEL_FLAT_BUTTON);
    AddButton("Deep and far too long to fit in")->SetDepth(4);
    AddButton("Image", QEL_NATIVE_BUTTON, Square(12, RED))->SetHzJustify(HZ_RIGHT);
    window->SetDefaultButton(ok);
    Show(window);

    // One stop more than the window has objects, so that the tour of the focus does not end at the
    // last of them.
    for (int stop = 0; stop < window->Count() + 1; ++stop) {
        Press(KEY_TAB);
        ExpectCleanScreen();
    }
    SaveScreenshot("buttons");

    // This window lies over part of the buttons. Changing and drawing a covered button must not
    // paint on top of it.
    Show(new QelWindow(10, 1, 20, 6));
    ok->SetText("Covered");
    ok->SetDepressed(true);
    ok->Draw(QelEvent(L_SELECT, 0, ok->OwnArea()), L_SELECT);
    ExpectCleanScreen();
}

TEST(ButtonLayout, PlacesImageAndText)
{
    const struct {
        int hzJustify, vtJustify;
        QelPosition image, text;
    } cases[] = {
        {HZ_CENTER, VT_CENTER, {42, 10}, {30, 30}},
        {HZ_CENTER, VT_BOTTOM, {42, 34}, {30, 20}},
        {HZ_LEFT, VT_TOP, {0, 0}, {20, 3}},
        {HZ_RIGHT, VT_BOTTOM, {84, 34}, {40, 37}},
    };
    for (const auto& expected : cases) {
        QelButton button(0, 0, 1, 1);
        button.SetHzJustify(expected.hzJustify);
        button.SetVtJustify(expected.vtJustify);
        QelRegion area{0, 0, 99, 49};
        QelRegion image{1, 1, 16, 16};
        QelRegion text{1, 1, 40, 10};
        button.LayoutBitmapAndText(area, image, text, 4);
        EXPECT_EQ(image, QelRegion::Sized(expected.image.column, expected.image.line, 16, 16));
        EXPECT_EQ(text, QelRegion::Sized(expected.text.column, expected.text.line, 40, 10));
    }
}

TEST_F(ButtonTest, IsStoredWithTheRegionThatWasAskedFor)
{
    window->SetStringID("Main");
    QelButton* button = AddButton("Go", QEL_3D_BUTTON, Square(30, BLUE));
    button->SetUserFunction(nullptr);
    button->userObject = nullptr;
    button->SetStringID("go");
    button->StringData()->SetStringID("T");
    button->BitmapData()->SetStringID("I");
    button->SetHotKey('o', 1);
    button->SetHzJustify(HZ_RIGHT);
    button->SetSendMessageWhenSelected(true);
    button->SetSendMessageValue(greeting);
    button->SetSendMessageText("hi");
    Show(window);

    test::ScratchStorage scratch;
    const std::unique_ptr<QelWindow> read = scratch.RoundTrip<QelWindow>(*window);
    // The `s` suffix keeps the zero bytes. As a plain C string the expectation would end at the
    // first of them and compare just two bytes.
    EXPECT_THAT(scratch.Bytes("~QelWindow~Main~go~objectData"), testing::EndsWith("\x11\x27\0\0"
                                                                                  "\2\0\0\0"
                                                                                  "\x24\x30"
                                                                                  "\x21\0"
                                                                                  "O\0"
                                                                                  "\1\0\0\0"
                                                                                  "\1\0T"
                                                                                  "\1\0I"
                                                                                  "\2\0hi"s));

    const std::unique_ptr<QelButton> copy(read->GetAs<QelButton>("go")->Duplicate());
    // The place comes back in cells as it was asked for, not as the height that the 30 pixel image
    // makes necessary.
    EXPECT_EQ(copy->Region(), QelRegion::Sized(2, 1, 16, 1, QEL_CELL));
    EXPECT_STREQ(copy->Text(), "Go");
    EXPECT_EQ(copy->BitmapData()->Width(), 30);
    EXPECT_EQ(copy->HotKeyIndex(), 1);
    // The copy was never added to a window, yet its message reaches the one on the screen. It is
    // queued, so it arrives only once events have settled.
    copy->Send(L_SELECT);
    Settle();
    ASSERT_EQ(window->messages.size(), 1U);
    EXPECT_STREQ(window->messages[0].text, "hi");
}

} // namespace
} // namespace qel
