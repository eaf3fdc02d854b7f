/*
 * Opens real error windows and checks their buttons, layout, scrolling, system menu and answers. A
 * report runs its own modal loop and returns with the answer, so the steps that look at the window
 * and press its keys are queued beforehand. Queued steps run in turn, each seeing what the input
 * of the one before has done, and the last must close the window or the report would not return.
 */
#include "dialogs/error_system.hpp"

#include "controls/text/text.hpp"
#include "support/screen_test.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/popup/pop_up_item.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <tuple>

namespace qel::test {
namespace {

class ErrorSystemTest : public ScreenTest {
protected:
    // The step is queued first, because ReportError doesn't return until the window is closed. The
    // message is passed as an argument to "%s", so a percent sign in it isn't taken for a format.
    QelEventType Report(QelMessageButtons buttons, const std::string& message, std::function<void()> step)
    {
        InModalLoop(std::move(step));
        return QelErrorSystem().ReportError(nullptr, nullptr, buttons, "%s", message);
    }

    /// The buttons' texts and columns, such as "Ok 15 ".
    static std::string ButtonRow()
    {
        std::string row;
        // The buttons are the window's children from index 2 on; index 1 is the message text. With
        // cells 8 pixels wide, a left edge at 120 gives column 15.
        for (QelWindowObject* button = FrontWindow()->Get(2); button; button = button->Next())
            row += Sprintf("%s %d ", button->Text(), button->Region().left / display->cellWidth);
        return row;
    }
};

TEST_F(ErrorSystemTest, ShowsTheButtonsThatAreAskedForAndAnswersTheChosenOne)
{
    // Yes is asked for in the first case but gets no button. With Cancel present, Enter alone
    // answers Cancel, and a Tab is needed to reach Ok.
    const struct {
        QelMessageButtons buttons;
        const char* row;
        const char* keys;
        QelEventType answer;
    } cases[] = {
        {QEL_BUTTON_OK | QEL_BUTTON_YES, "Ok 15 ", "\n", QEL_ANSWER_OK},
        {QEL_BUTTON_OK | QEL_BUTTON_CANCEL, "Cancel 9 Ok 22 ", "\n", QEL_ANSWER_CANCEL},
        {QEL_BUTTON_OK | QEL_BUTTON_CANCEL | QEL_BUTTON_HELP, "Cancel 2 Ok 15 Help 28 ", "\t\n", QEL_ANSWER_OK},
    };
    for (const auto& each : cases) {
        const auto step = [&] {
            EXPECT_STREQ(FrontWindow()->Text(), "Error");
            EXPECT_EQ(ButtonRow(), each.row);
            SaveScreenshot("error_report");
            ExpectCleanScreen();
            Type(each.keys);
        };
        EXPECT_EQ(Report(each.buttons, "The disk is full.", step), each.answer);
        EXPECT_EQ(FrontWindow(), nullptr);
    }
}

TEST_F(ErrorSystemTest, WithoutAButtonItIsClosedLikeAnyWindow)
{
    // With no button to press, Alt+F4 ends the report with an answer other than OK, and the window
    // behind comes to the front again.
    QelWindow* behind = Show(new QelWindow(1, 1, 10, 3));
    EXPECT_NE(Report(0, "No way on.", [&] { Press(KEY_F4, M_ALT); }), QEL_ANSWER_OK);
    EXPECT_EQ(FrontWindow(), behind);
    // A null format gives 0 at once and opens no window, so no step is queued to close one.
    EXPECT_EQ(QelErrorSystem().ShowError(nullptr, nullptr, QEL_BUTTON_OK, nullptr), 0);
}

TEST_F(ErrorSystemTest, AHugeMessageLeavesTheButtonsOnTheScreen)
{
    const std::string message(5000, 'x');
    const auto step = [&] {
        // The text is kept whole although the window is held to the size of the screen, and its
        // last child, the button, can still be clicked.
        EXPECT_EQ(FrontWindow()->Get(1)->Text(), message);
        EXPECT_TRUE(FrontWindow()->Region().Inside(display->Bounds()));
        Click(FrontWindow()->Last());
    };
    EXPECT_EQ(Report(QEL_BUTTON_OK, message, step), QEL_ANSWER_OK);
}

// A report taller than the screen shows whole lines and lets the rest be reached by keys and by mouse; one that fits
// has no scroll bar.
TEST_F(ErrorSystemTest, AReportLargerThanTheScreenScrolls)
{
    std::string huge;
    for (int line = 0; line < 81; ++line)
        huge += "line " + std::to_string(line) + (line == 40 ? " " + std::string(300, 'w') + " end" : "") + "\n";
    huge += "Tq";
    QelText* text = nullptr;
    QelScrollBar* down = nullptr;
    // Each report has a new window, so the text and its bar are looked up again. The bar is null
    // when the text fits.
    const auto findText = [&] {
        text = ClassCast<QelText>(FrontWindow()->Get(1));
        ASSERT_NE(text, nullptr);
        down = QelScrollBar::Of(*text, Axis::Vertical);
    };

    const auto ordinary = [&] {
        findText();
        EXPECT_EQ(down, nullptr);
        EXPECT_TRUE(text->Noncurrent());
        Type("\n");
    };
    EXPECT_EQ(Report(QEL_BUTTON_OK, "The disk is full.", ordinary), QEL_ANSWER_OK);

    InModalLoop([&] {
        findText();
        SaveScreenshot("huge_error_report");
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(QelScrollBar::Of(*text, Axis::Horizontal), nullptr) << "its lines wrap";
        EXPECT_TRUE(FrontWindow()->Region().Inside(display->Bounds()));
        // The size of a text depends on the font, so the text's own palette is set before a line
        // is measured.
        display->SetAttributes(text->LogicalPalette(PALETTE_TEXT, text->PaletteState()));
        const int lineHeight = display->TextSize("Tq").Height() + QelText::lineSpacing;
        EXPECT_EQ(text->ClientArea().Height(), down->Scroll().showing * lineHeight) << "whole lines only";
        // The highest first line plus the lines showing is the number of lines in the text. It is
        // more than 82 because the long line wraps into several.
        EXPECT_GT(down->Scroll().maximum + down->Scroll().showing, 82);
        // Four pixels above its lower end the click hits the bar's arrow, which scrolls by one
        // line, as the next step checks.
        Click(At(down, down->Region().Width() / 2, down->Region().Height() - 4));
    });
    InModalLoop([&] {
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->Scroll().current, 1);
        // Shift+Tab goes from the button back to the text, so that Ctrl+End scrolls it. The Tab in
        // the next step returns to the button for the closing Enter.
        Press(KEY_TAB, M_SHIFT);
        Press(KEY_END, M_CTRL);
    });
    InModalLoop([&] {
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->Scroll().current, down->Scroll().maximum);
        SaveScreenshot("huge_error_report_at_its_end");
        ExpectCleanScreen();
        Press(KEY_TAB);
    });
    EXPECT_EQ(Report(QEL_BUTTON_OK, huge, [&] { Type("\n"); }), QEL_ANSWER_OK);
}

// Without a button to start on, the keys still reach the text.
TEST_F(ErrorSystemTest, AReportThatScrollsAndHasNoButtonIsScrolledByKeys)
{
    std::string huge;
    for (int line = 0; line < 81; ++line)
        huge += "line " + std::to_string(line) + "\n";
    const QelScrollBar* down = nullptr;
    InModalLoop([&] {
        auto* text = ClassCast<QelText>(FrontWindow()->Get(1));
        ASSERT_NE(text, nullptr);
        // The text takes the place of the missing button as the current object, so Ctrl+End works
        // without a Tab before it.
        EXPECT_EQ(FrontWindow()->Current(), text);
        down = QelScrollBar::Of(*text, Axis::Vertical);
        Press(KEY_END, M_CTRL);
    });
    const auto atTheEnd = [&] {
        ASSERT_NE(down, nullptr);
        EXPECT_EQ(down->Scroll().current, down->Scroll().maximum);
        Press(KEY_F4, M_ALT);
    };
    EXPECT_NE(Report(0, huge, atTheEnd), QEL_ANSWER_OK);
}

TEST_F(ErrorSystemTest, ItsOwnSystemMenuItemsKeepTheTextsAndHotKeysOfItsLanguageRows)
{
    const auto step = [&] {
        QelPopUpMenu& menu = FrontWindow()->SystemButton()->Menu();
        // Close is the last item of the menu and Move the one before it. The 0 in each comparison
        // is the place of the hot key's letter in the text.
        auto* close = ClassCast<QelPopUpItem>(menu.Last());
        auto* move = ClassCast<QelPopUpItem>(menu.Last()->Previous());
        ASSERT_TRUE(close && move);
        EXPECT_EQ(std::make_tuple(View(move->Text()), move->HotKeyChar(), move->HotKeyIndex()),
                  std::make_tuple(QelIStringView("Move"), 'M', 0));
        EXPECT_EQ(std::make_tuple(View(close->Text()), close->HotKeyChar(), close->HotKeyIndex()),
                  std::make_tuple(QelIStringView("Close\tAlt+F4"), 'C', 0));
        // The click opens the menu, which the next step captures and closes with Escape; the Enter
        // given to Report then answers the window itself.
        Click(FrontWindow()->SystemButton());
    };
    InModalLoop(step);
    InModalLoop([&] {
        SaveScreenshot("error_report_system_menu");
        Press(KEY_ESCAPE);
    });
    EXPECT_EQ(Report(QEL_BUTTON_OK, "Look at the menu.", [&] { Type("\n"); }), QEL_ANSWER_OK);
}

TEST_F(ErrorSystemTest, TheFirstIsTheGlobalOneWhileItLives)
{
    {
        // The second object must not take over the global pointer. They are destroyed in reverse
        // order, so the pointer is reset when the first one goes.
        const QelErrorSystem first;
        const QelErrorSystem second;
        EXPECT_EQ(errorSystem, &first);
    }
    EXPECT_EQ(errorSystem, nullptr);
}

} // namespace
} // namespace qel::test
