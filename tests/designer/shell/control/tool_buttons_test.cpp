#include "designer/protocol/cool_button.hpp"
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
    window->Add(new CoolButton(Tool()));
    windowManager->Add(window);
    Settle();
    const QelWindowObject& copy = *window->First();
    EXPECT_EQ(Corner(copy), LIGHT_GRAY);
    windowManager->Subtract(window);
    DeleteElement(window);
}

TEST_F(ToolButtons, ExplainOnlyWhatLiesInTheWindowThatHasTheFocus)
{
    QelWindow* window = NewWindow("Main");
    window->SetFocus(true);
    Settle();
    const int beforeTip = 2 * QelHelpTips::InitialDelay();
    MoveTo(Tool());
    Wait(beforeTip);
    EXPECT_FALSE(designerHelpTips->TipVisible());

    Main().SetFocus(true);
    MoveTo(Away());
    MoveTo(Tool());
    Wait(beforeTip);
    EXPECT_TRUE(designerHelpTips->TipVisible());
}

} // namespace
} // namespace qel::designer
