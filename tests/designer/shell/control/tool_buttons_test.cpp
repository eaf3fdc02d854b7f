/*
 * Checks, by pixel colour and by help tip, how the tool buttons of the main window answer to the
 * pointer, the focus and whether their command is on offer. The tests first put focus and pointer
 * in a known place, then read a corner pixel, count colours inside a button or wait for a tip. The
 * pointer stays where the last move left it, so the order of the moves matters.
 */
#include "designer/protocol/cool_button.hpp"
#include "designer/protocol/names/shell.hpp"
#include "designer/shell/control/help_tips.hpp"
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

class ToolButtons : public test::DesignerTest {
protected:
    CoolButton& Tool() const { return ChildOf<CoolButton>(Main(), "QelButton"); }

    /// The top left corner of the button, where a raised edge is light.
    int Corner(const QelWindowObject& button) const { return PixelAt(At(&button, 0, 0)); }

    Spot Away() const { return At(&Main(), 4, Main().ScreenRegion().Height() - 4); }
};

TEST_F(ToolButtons, ShowTheirEdgeOnlyUnderThePointer)
{
    Main().SetFocus(true);
    MoveTo(Away());
    const int flat = Corner(Tool());
    EXPECT_EQ(flat, LIGHT_GRAY) << "the edge is the colour of the face";

    MoveTo(Tool());
    const int raised = Corner(Tool());
    EXPECT_NE(raised, flat);

    PressButton();
    Settle();
    EXPECT_NE(Corner(Tool()), raised) << "pressed in";
    // The pointer leaves before the release, so the button must end in the flat colour read at the
    // start, not in the raised one.
    MoveTo(Away());
    ReleaseButton();
    Settle();
    EXPECT_EQ(Corner(Tool()), flat);
}

TEST_F(ToolButtons, CopyOfAButtonUnderThePointerLiesFlat)
{
    Main().SetFocus(true);
    MoveTo(Tool());
    auto* window = new QelWindow(0, 20, 20, 5);
    // Copied while the original is raised, so a raised edge carried over by the copy would show in
    // its corner.
    window->Add(new CoolButton(Tool()));
    windowManager->Add(window);
    Settle();
    const QelWindowObject& copy = *window->First();
    EXPECT_EQ(Corner(copy), LIGHT_GRAY);
    windowManager->Subtract(window);
    DeleteElement(window);
}

// The pictures of these draw in blue and black; a tool that is not on offer shows only their engraved shape.
TEST_F(ToolButtons, OnlyThoseOnOfferShowTheColoursOfTheirPictures)
{
    const auto colourful = [&](const char* name) {
        const QelRegion place = ChildOf<QelButton>(Main(), name).ScreenRegion();
        return CountPixels(place, BLUE) + CountPixels(place, BLACK);
    };
    const auto engraved = [&](const char* name) {
        return CountPixels(ChildOf<QelButton>(Main(), name).ScreenRegion(), DARK_GRAY);
    };
    Main().SetFocus(true);
    MoveTo(Away());
    for (const names::Name name : {names::cutButton, names::copyButton, names::pasteButton, names::undoButton}) {
        ASSERT_FALSE(Enabled(name)) << name;
        EXPECT_EQ(colourful(name), 0) << name;
        EXPECT_GT(engraved(name), 0) << name;
    }
    SaveScreenshot("tools_not_on_offer");

    Place("QelButton", NewWindow("Main"));
    // Focus and pointer go back to where the first loop had them, so that only the placed button
    // makes the difference.
    Main().SetFocus(true);
    MoveTo(Away());
    for (const names::Name name : {names::cutButton, names::copyButton}) {
        ASSERT_TRUE(Enabled(name)) << name;
        EXPECT_GT(colourful(name), 0) << name;
    }
    ExpectCleanScreen();
}

TEST_F(ToolButtons, ExplainOnlyWhatLiesInTheWindowThatHasTheFocus)
{
    QelWindow* window = NewWindow("Main");
    window->SetFocus(true);
    Settle();
    // Twice the delay, so that a tip that is going to appear has done so before the check.
    const int beforeTip = 2 * QelHelpTips::InitialDelay();
    MoveTo(Tool());
    Wait(beforeTip);
    EXPECT_FALSE(designerHelpTips->TipVisible());

    Main().SetFocus(true);
    // The pointer already rests on the tool, so it has to leave and come back to enter it anew.
    MoveTo(Away());
    MoveTo(Tool());
    Wait(beforeTip);
    EXPECT_TRUE(designerHelpTips->TipVisible());
}

} // namespace
} // namespace qel::designer
