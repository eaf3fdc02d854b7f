/*
 * Checks a text label: how its hot key hands the focus on, how its area on the screen shrinks to
 * its text, how it follows data that changes, and how it is stored and read back. The fixture's
 * helper puts the given controls into a framed window and shows it; their order decides which
 * control a label's hot key reaches.
 */
#include "controls/prompt/prompt.hpp"

#include "support/screen_test.hpp"
#include "windows/button/button.hpp"

namespace qel::test {
namespace {

using namespace std::string_literals;

class PromptTest : public ScreenTest {
protected:
    QelWindow* ShowWith(std::initializer_list<QelWindowObject*> children)
    {
        auto* window = new QelWindow(2, 2, 40, 8);
        window->AddStandardFrame("Prompts");
        for (QelWindowObject* child : children)
            window->Add(child);
        return Show(window);
    }
};

TEST_F(PromptTest, ItsHotKeyGivesTheNextObjectTheFocusAndAClickDoesNothing)
{
    auto* prompt = new QelPrompt(1, 2, 10, "Name:");
    EXPECT_EQ(prompt->SetHotKey('n', 0), 'N');
    auto* first = new QelButton(12, 1, 10, 1, "First");
    auto* labelled = new QelButton(12, 2, 10, 1, "Second");
    ShowWith({first, prompt, labelled});

    // Neither the click nor Alt+X, which is no hot key here, moves the focus. Alt+N goes to the
    // object after the prompt, not to the one before it.
    Click(prompt);
    Press('x', M_ALT);
    EXPECT_TRUE(first->Focus());
    Press('n', M_ALT);
    EXPECT_TRUE(labelled->Focus());
}

TEST_F(PromptTest, FitsItsTextFromTheSideThatItIsJustifiedTo)
{
    for (const int justify : {HZ_LEFT, HZ_RIGHT, HZ_CENTER}) {
        auto* prompt = new QelPrompt(1, 1, 30, "Name:");
        prompt->SetHzJustify(justify);
        QelWindow* window = ShowWith({prompt});
        display->SetFont(FONT_DIALOG);
        const int reach = display->TextSize("Name:").Width() + 4;

        // The prompt's own region stays 30 cells wide and only its area on the screen is cut. A
        // text 40 pixels wide would give 44, kept on the left or right side; centred, the full
        // width stays.
        QelRegion expected = prompt->Region();
        EXPECT_EQ(expected.Width(), 30 * display->cellWidth);
        if (justify == HZ_LEFT)
            expected.right = expected.left + reach;
        if (justify == HZ_RIGHT)
            expected.left = expected.right - reach;
        EXPECT_EQ(prompt->ScreenRegion(), window->ConvertToScreenRegion(prompt, expected));

        prompt->SetFont(FONT_SMALL);
        Settle();
        ExpectCleanScreen();
    }
}

TEST_F(PromptTest, FollowsItsDataOverTheParentsBackground)
{
    auto* text = new QelStringData("WWWWWWWW");
    auto* prompt = new QelPrompt(1, 1, 20, text);
    prompt->SetTransparentBackground(true);
    prompt->SetBackgroundColor(RED);
    ShowWith({prompt})->SetBackgroundColor(GREEN);
    Settle();
    EXPECT_GT(CountPixels(prompt->ScreenRegion(), BLACK), 0);

    text->SetText("");
    // Read after the change, as the area depends on the text. Each pixel must be the parent's
    // green: a red one would be the prompt's own background, a black one the old text.
    const QelRegion area = prompt->ScreenRegion();
    EXPECT_EQ(CountPixels(area, GREEN), area.Width() * area.Height());
}

TEST_F(PromptTest, StoresItsFieldsAndTheRegionThatWasAskedFor)
{
    auto* prompt = new QelPrompt(1, 2, 30, "Name:");
    prompt->SetStringID("Label");
    prompt->SetHotKey('a', 1);
    prompt->SetHzJustify(HZ_RIGHT);
    prompt->SetVtJustify(VT_CENTER);
    prompt->SetTransparentBackground(true);
    QelWindow* window = ShowWith({prompt});
    window->SetStringID("Main");

    ScratchStorage scratch;
    const auto copy = scratch.RoundTrip(*window);
    // The s suffix keeps the zero bytes; a plain C string would end at the first.
    const std::string options = "\3\0A\0\x21\0\1\0\0\0"s;
    EXPECT_TRUE(scratch.Bytes("~QelWindow~Main~Label~objectData").ends_with(options));
    EXPECT_STREQ(copy->First()->Text(), "Name:");
    EXPECT_EQ(copy->First()->Region(), QelRegion::Sized(1, 2, 30, 1, QEL_CELL));

    QelWindow(*copy).Write(scratch.persistence);
    EXPECT_TRUE(scratch.Bytes("~QelWindow~Main~Label~objectData").ends_with(options));
}

TEST_F(PromptTest, StaysOneLineHighInAnotherUnit)
{
    QelPrompt prompt(10, 20, 100);
    // The width becomes 100 pixels, but the height stays one line of text and not 1 pixel.
    prompt.SetCoordinateType(QEL_PIXEL);
    EXPECT_EQ(prompt.Region(), QelRegion::Sized(10, 20, 100, display->cellHeight));
}

} // namespace
} // namespace qel::test
