// Which window and which object the designer gives the keyboard to.
#include "support/designer_test.hpp"

namespace qel::designer {
namespace {

class Focus : public test::DesignerTest {};

TEST_F(Focus, GoesToTheObjectJustPlaced)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* first = Place("QelButton", window, 2, 1);
    EXPECT_TRUE(first->Focus());

    QelWindowObject* second = Place("QelButton", window, 2, 4);
    Settle();
    EXPECT_TRUE(second->Focus());
    EXPECT_FALSE(first->Focus()) << "only one object shows the keyboard's frame";
    EXPECT_EQ(window->Current(), second);
}

TEST_F(Focus, TestModeBringsTheTriedWindowToTheFront)
{
    NewWindow("Main");
    // Both callbacks are registered before D_TEST_MODE is sent, because that command runs a modal
    // loop: the checks must happen while test mode is still on, not after Command returns.
    InModalLoop([this] {
        const QelWindowObject* front = windowManager->First();
        ASSERT_TRUE(front);
        EXPECT_STREQ(front->StringID(), "Main");
        EXPECT_TRUE(front->Focus());
        EXPECT_TRUE(windowManager->GetObject("EndTestModeWindow")) << "the way out is still on the screen";
    });
    // Ending test mode from inside the loop is what lets the D_TEST_MODE command below return; it
    // comes second so that the checks run first.
    InModalLoop([this] { Command(D_END_TEST_MODE); });
    Command(D_TEST_MODE);
    Settle();
}

} // namespace
} // namespace qel::designer
