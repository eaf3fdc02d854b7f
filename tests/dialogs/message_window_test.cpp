/*
 * Runs message windows in their modal loop and checks their answers, layout, scrolling and stored
 * form. Steps are queued with InModalLoop before Control is called, and run in turn while Control
 * waits; the last of them has to answer or close the window so that Control returns. Size and
 * child controls are looked at during or after such a run. The children stand in a fixed order
 * that many checks rely on: the icon if there is one, the text, then the buttons.
 */
#include "dialogs/message_window.hpp"

#include "controls/text/text.hpp"
#include "support/scratch_storage.hpp"
#include "support/screen_test.hpp"
#include "windows/frame/title.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <bit>

namespace qel::test {
namespace {

using namespace std::string_literals;

constexpr QelMessageButtons yesNoCancel = QEL_BUTTON_YES | QEL_BUTTON_NO | QEL_BUTTON_CANCEL;

class MessageWindowTest : public ScreenTest {
protected:
    // Queues the step and then runs the window. The step must end with something that closes it,
    // such as Enter on a button, since Control returns only then.
    QelEventType Answer(QelMessageWindow& box, std::function<void()> step)
    {
        InModalLoop(std::move(step));
        return box.Control();
    }

    // Shows the window once before measuring, so that the height is that of a window laid out on
    // the screen.
    int HeightOf(const QelIChar* message)
    {
        QelMessageWindow box("", QEL_NO_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%s", message);
        Answer(box, [&] { Press(KEY_ENTER); });
        return box.ClientArea().Height();
    }
};

TEST_F(MessageWindowTest, AnswersTheChosenButtonEachTimeThatItIsRun)
{
    // The argument holds a "%d" of its own, which must come out as it is: the text is formatted
    // once and not again.
    QelMessageWindow box("Close", QEL_QUESTION_ICON, yesNoCancel, QEL_BUTTON_NO, "%s has changed.\nSave it?", "100%d");
    EXPECT_STREQ(box.Message(), "100%d has changed.\nSave it?");
    // This step closes nothing, so it shares one run of the window with the Enter queued on the
    // next line.
    InModalLoop([&] { SaveScreenshot("message_window"); });
    EXPECT_EQ(Answer(box, [&] { Press(KEY_ENTER); }), S_DLG_NO);
    const QelRegion place = box.Region();
    // Each run starts on the default button again: from No, one Tab leads to Cancel, and the
    // newline presses it.
    EXPECT_EQ(Answer(box, [&] { Type("\t\n"); }), S_DLG_CANCEL);
    EXPECT_EQ(Answer(box, [&] { Press('y', M_ALT); }), S_DLG_YES);
    EXPECT_EQ(Answer(box, [&] { Click(box.Last()); }), S_DLG_CANCEL);
    // Closed without any button, the window answers S_NO_OBJECT.
    EXPECT_EQ(Answer(box, [&] { Press(KEY_F4, M_ALT); }), S_NO_OBJECT);
    // The icon, the text and three buttons. Repeated runs must not add a second set or move the
    // window.
    EXPECT_EQ(box.Count(), 5);
    EXPECT_EQ(box.Region(), place);

    box.SetIcon(QEL_NO_ICON);
    // This removes the default button No as well, so Enter falls to Yes, the one button left. With
    // the icon gone too, two children remain.
    box.ClearButtons(QEL_BUTTON_NO | QEL_BUTTON_CANCEL);
    EXPECT_EQ(Answer(box, [&] { Press(KEY_ENTER); }), S_DLG_YES);
    EXPECT_EQ(box.Count(), 2);
}

TEST_F(MessageWindowTest, HelpLeavesItOpenAndTheHighButtonsAnswerTheirOwnCodes)
{
    // A high button answers S_DLG_OK plus the number of its bit: 0x0100 is bit 8 and 0x8000 is bit
    // 15.
    QelMessageWindow box("", QEL_NO_ICON, QEL_BUTTON_HELP | 0x0100 | 0x8000, 0x0100, "Which?");
    // If Help closed the window, Control would return before the click queued next, and with
    // another answer.
    InModalLoop([&] { Press('h', M_ALT); });
    EXPECT_EQ(Answer(box, [&] { Click(box.Last()); }), S_DLG_OK + 15);
    EXPECT_EQ(Answer(box, [&] { Press(KEY_ENTER); }), S_DLG_OK + 8);
}

TEST_F(MessageWindowTest, KeepsItsContentsWhileShownAndStaysWhereItIsDragged)
{
    QelMessageWindow box("Note", QEL_ASTERISK_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "Before");
    QelRegion place;
    InModalLoop([&] {
        // While the window is shown, a new message is ignored, and AddButtons returns the old set
        // without No.
        box.SetMessage("After");
        EXPECT_STREQ(box.Message(), "Before");
        EXPECT_EQ(box.AddButtons(QEL_BUTTON_NO), QEL_BUTTON_OK);
        place = box.Region();
        const Point grip = At(&box, 60, 10);
        Drag(grip, {grip.x - 50, grip.y - 30});
    });
    // Still the same showing of the window: the first step left it open, and this one runs after
    // the drag.
    Answer(box, [&] {
        EXPECT_EQ(box.Region(), place.Moved(-50, -30));
        ExpectCleanScreen();
        Press(KEY_ENTER);
    });
}

TEST_F(MessageWindowTest, GrowsByALineForEachBreak)
{
    // The height of one line, taken as a difference so that frame, margins and button row cancel
    // out.
    const int line = HeightOf("a\nb") - HeightOf("a");
    EXPECT_GT(line, 0);
    // A carriage return and line feed in this order make one break. The other way round they make
    // two, so "a\n\rb" has an empty line in the middle.
    EXPECT_EQ(HeightOf("a\r\nb"), HeightOf("a") + line);
    EXPECT_EQ(HeightOf("a\n\rb"), HeightOf("a") + 2 * line);
}

TEST_F(MessageWindowTest, ShowsTheLastOfManyLinesWhole)
{
    // Counts the black pixels in the region of the text, which is the first child as there is no
    // icon.
    const auto inkOf = [&](const std::string& message) {
        QelMessageWindow box("", QEL_NO_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%s", message);
        int ink = 0;
        Answer(box, [&] {
            ink = CountPixels(box.First()->ScreenRegion(), BLACK);
            Press(KEY_ENTER);
        });
        return ink;
    };
    EXPECT_GT(inkOf("Tq"), 0);
    // Empty lines add no ink, so the counts agree only if the last line is drawn in full,
    // including the part of the "q" below the baseline.
    EXPECT_EQ(inkOf(std::string(15, '\n') + "Tq"), inkOf("Tq"));
}

TEST_F(MessageWindowTest, AHugeMessageReadsBackAndLeavesTheButtonsOnTheScreen)
{
    const std::string message = std::string(5000, 'x') + std::string(200, '\n');
    QelMessageWindow box("Long", QEL_HAND_ICON, QEL_BUTTON_OK, 0, "%s", message);
    const auto copy = RoundTrip(box);
    EXPECT_EQ(copy->Message(), message);
    EXPECT_EQ(Answer(*copy, [&] { Click(copy->Last()); }), S_DLG_OK);

    // The size includes the terminating null, so 4 leaves room for three characters.
    box.SetMessageSized(4, "%s", message);
    EXPECT_STREQ(box.Message(), "xxx");
}

// Too long and too wide for the screen, it shows whole lines and lets the rest be reached by keys and by mouse.
TEST_F(MessageWindowTest, AMessageLargerThanTheScreenScrolls)
{
    std::string message;
    for (int line = 0; line < 81; ++line)
        message += "line " + std::to_string(line) + (line == 40 ? std::string(300, 'w') + " end" : "") + "\n";
    message += "Tq";
    QelMessageWindow box("Long", QEL_NO_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%s", message);
    QelScrollBar* down = nullptr;
    QelScrollBar* across = nullptr;
    InModalLoop([&] {
        EXPECT_TRUE(box.Region().Inside(display->Bounds()));
        auto* text = ClassCast<QelText>(box.First());
        ASSERT_NE(text, nullptr);
        down = QelScrollBar::Of(*text, Axis::Vertical);
        across = QelScrollBar::Of(*text, Axis::Horizontal);
        ASSERT_TRUE(down && across);
        // TextSize measures in the font that is set on the display, so the palette of the text has
        // to be set first.
        display->SetAttributes(text->LogicalPalette(PALETTE_TEXT, text->PaletteState()));
        const int lineHeight = display->TextSize("Tq").Height() + QelText::lineSpacing;
        EXPECT_EQ(text->ClientArea().Height(), down->Scroll().showing * lineHeight) << "whole lines only";
        // The scroll position counts lines from 0. If 30 lines showed, the last position would be
        // 52, and the two add up to the 82 lines.
        EXPECT_EQ(down->Scroll().maximum + down->Scroll().showing, 82);
        EXPECT_GT(across->Scroll().maximum, 0);
        SaveScreenshot("long_message");
        // Clicks close to the far end of each bar, which should scroll by one. The next step
        // checks it.
        Click(At(down, down->Region().Width() / 2, down->Region().Height() - 4));
        Click(At(across, across->Region().Width() - 4, across->Region().Height() / 2));
    });
    InModalLoop([&] {
        EXPECT_EQ(down->Scroll().current, 1);
        EXPECT_EQ(across->Scroll().current, 1);
        // From the only button, Tab moves round to the text, where Ctrl+End goes to the last line.
        // The Tab in the step below leads back to the button.
        Press(KEY_TAB);
        Press(KEY_END, M_CTRL);
    });
    InModalLoop([&] {
        EXPECT_EQ(down->Scroll().current, down->Scroll().maximum);
        SaveScreenshot("long_message_at_its_end");
        ExpectCleanScreen();
        Press(KEY_TAB);
        Press(KEY_ENTER);
    });
    EXPECT_EQ(box.Control(), S_DLG_OK);
}

/// A message of that many lines, each of a few words.
std::string Lines(int count)
{
    std::string message;
    for (int line = 0; line < count; ++line)
        message += "line " + std::to_string(line) + "\n";
    return message;
}

// Whether or not it has buttons, the keys reach a text that scrolls, and Enter there answers the default button. A
// plain dialog copied from the window starts on the default button.
TEST_F(MessageWindowTest, ALongMessageScrollsByKeysAndEnterAnswersTheDefaultButton)
{
    for (const QelMessageButtons buttons : {0, QEL_BUTTON_OK | QEL_BUTTON_CANCEL}) {
        SCOPED_TRACE(buttons);
        QelMessageWindow box("Long", QEL_NO_ICON, buttons, QEL_BUTTON_OK, "%s", Lines(81));
        const QelScrollBar* down = nullptr;
        InModalLoop([&] {
            auto* text = ClassCast<QelText>(box.First());
            ASSERT_NE(text, nullptr);
            down = QelScrollBar::Of(*text, Axis::Vertical);
            // With buttons the window starts on the default one, and Shift+Tab goes back to the
            // text before it. Without any, the text is current from the start.
            if (buttons)
                Press(KEY_TAB, M_SHIFT);
            Press(KEY_END, M_CTRL);
        });
        InModalLoop([&] {
            EXPECT_TRUE(box.Current() && box.Current()->IsAClassID(ID_TEXT));
            ASSERT_NE(down, nullptr);
            EXPECT_EQ(down->Scroll().current, down->Scroll().maximum);
            // The focus is still on the text here, so the Enter is passed on to the default
            // button. With no button to answer, only closing the window ends the run.
            if (buttons)
                Press(KEY_ENTER);
            else
                Press(KEY_F4, M_ALT);
        });
        EXPECT_EQ(box.Control(), buttons ? S_DLG_OK : S_NO_OBJECT);
    }

    QelMessageWindow box("Long", QEL_NO_ICON, yesNoCancel, QEL_BUTTON_NO, "%s", Lines(81));
    InModalLoop([&] {
        const std::unique_ptr<QelWindowObject> copy(box.Duplicate());
        auto* dialog = ClassCast<QelDialogWindow>(copy.get());
        ASSERT_NE(dialog, nullptr);
        // Queued for the copy, whose own loop runs inside this step of the outer window. The Enter
        // after it answers the outer window, once the copy is done.
        InModalLoop([&] {
            ASSERT_NE(dialog->Current(), nullptr);
            EXPECT_STREQ(dialog->Current()->Text(), "No");
            Press(KEY_ENTER);
        });
        EXPECT_EQ(dialog->Control(), S_DLG_NO);
        Press(KEY_ENTER);
    });
    EXPECT_EQ(box.Control(), S_DLG_NO);
}

/// A window whose buttons are too many for one row on the screen puts them in rows of their own, all on the screen.
class ManyButtons : public MessageWindowTest, public testing::WithParamInterface<std::pair<const char*, int>> {
protected:
    // GoogleTest constructs the fixture before it calls SetUp, so the mode is chosen by then.
    ManyButtons() { videoMode = GetParam().first; }
};

TEST_P(ManyButtons, WrapThemWithinTheScreen)
{
    const auto flags = static_cast<QelMessageButtons>(GetParam().second);
    QelMessageWindow box("Many", QEL_QUESTION_ICON, flags, QEL_BUTTON_OK, "Which one?\nChoose.");
    int buttons = 0;
    QelWindowObject* cancel = nullptr;
    InModalLoop([&] {
        SaveScreenshot(Sprintf("many_buttons_%d", display->width));
        EXPECT_TRUE(box.Region().Inside(display->Bounds())) << box.Region().right;
        const QelRegion client = box.ConvertToScreenRegion(box.First(), box.ClientArea());
        const QelRegion text = box.Get(1)->ScreenRegion();
        // Buttons start at index 2, after the icon and the text. Each is compared only with those
        // after it, which covers every pair once.
        for (QelWindowObject* button = box.Get(2); button; button = button->Next(), ++buttons) {
            const QelRegion place = button->ScreenRegion();
            if (View(button->Text()) == "Cancel")
                cancel = button;
            EXPECT_TRUE(place.Inside(client)) << button->Text();
            EXPECT_GT(place.top, text.bottom) << button->Text();
            for (QelWindowObject* other = button->Next(); other; other = other->Next())
                EXPECT_FALSE(place.Overlap(other->ScreenRegion())) << button->Text() << ", " << other->Text();
        }
        ExpectCleanScreen();
        Click(cancel);
    });
    EXPECT_EQ(box.Control(), S_DLG_CANCEL);
    // One button for each bit that is set: 8 for 0xFF and 16 for 0xFFFF.
    EXPECT_EQ(buttons, std::popcount(flags));
}

INSTANTIATE_TEST_SUITE_P(Screens, ManyButtons,
                         testing::Values(std::pair{"-ve:31", 0xFF}, std::pair{"-ve:31", 0xFFFF},
                                         std::pair{"-ve:33", 0xFFFF}, std::pair{"-ve:34", 0xFFFF}));

TEST_F(MessageWindowTest, ACopyStoresItsTitleWhetherOrNotItWasShown)
{
    QelMessageWindow box("Close", QEL_QUESTION_ICON, yesNoCancel, QEL_BUTTON_NO, "Save?");
    box.SetStringID("Box");
    // In the first round the copy comes from a window that was never shown; by the second, the
    // loop below has shown it.
    for (int round = 0; round < 2; ++round) {
        QelMessageWindow copy(box);
        ScratchStorage scratch;
        const auto read = scratch.RoundTrip(copy);
        // The suffix makes a std::string of the full length. As a plain C string the pattern would
        // end at its first zero byte.
        EXPECT_NE(scratch.Bytes("~QelMessageWindow~Box~objectData").find("\4\0\x46\0\4\0"s), std::string::npos);
        for (QelMessageWindow* each : {read.get(), &copy, &box}) {
            EXPECT_EQ(Answer(*each, [&] { Press(KEY_ENTER); }), S_DLG_NO);
            EXPECT_STREQ(each->Text(), "Close");
            EXPECT_STREQ(each->Message(), "Save?");
            EXPECT_EQ(each->Count(), 5);
        }
    }
}

TEST_F(MessageWindowTest, IsStoredAlikeHoweverOftenItAndItsCopiesAreShown)
{
    QelMessageWindow box("Close", QEL_QUESTION_ICON, yesNoCancel, QEL_BUTTON_NO, "Save?");
    box.SetStringID("Box");
    ScratchStorage scratch;
    // Writes under the same name each time, so the bytes read back are those of the latest
    // writing.
    const auto stored = [&](QelMessageWindow& window) {
        window.Write(scratch.persistence);
        return scratch.Bytes("~QelMessageWindow~Box~objectData");
    };
    Answer(box, [&] { Press(KEY_ENTER); });
    // The reference is taken after one showing. A further showing, or reading back and showing the
    // copy, must not change a byte.
    const std::string first = stored(box);

    Answer(box, [&] { Press(KEY_ENTER); });
    EXPECT_EQ(stored(box), first);
    const std::unique_ptr<QelMessageWindow> read = scratch.RoundTrip(box);
    Answer(*read, [&] { Press(KEY_ENTER); });
    EXPECT_EQ(stored(*read), first);
}

TEST_F(MessageWindowTest, IsWideEnoughForItsTitle)
{
    const auto width = [&](const QelIChar* title) {
        QelMessageWindow box(title, QEL_NO_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "Hi");
        int titleWidth = 0;
        Answer(box, [&] {
            // The title may use another font than the message, so its own palette is set before
            // its text is measured.
            display->SetAttributes(box.Title()->LogicalPalette(PALETTE_TEXT, box.Title()->PaletteState()));
            titleWidth = display->TextSize(title).Width();
            Press(KEY_ENTER);
        });
        EXPECT_GT(box.Title()->Region().Width(), titleWidth) << title;
        return box.Region().Width();
    };
    // Both windows have the same short message, so only the title can make the difference in
    // width.
    EXPECT_GT(width("A title that is much longer than the message below it"), width("Hi"));
}

} // namespace
} // namespace qel::test
