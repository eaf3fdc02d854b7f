/*
 * Looks through a 40 by 10 window at an area of 100 by 40 and checks that scrolling by message, by
 * position and by Tab leaves a clean screen. The fixture sets twelve buttons diagonally, so that a
 * move in either direction changes which of them are in view. The scroll bars' positions and the
 * window's own offset are two records of one state, and several tests compare them after a change.
 */
#include "windows/scroll/scrolled_window.hpp"

#include "support/screen_test.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::test {
namespace {

class ScrolledWindowTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        window = new QelScrolledWindow(6, 3, 40, 10, 100, 40);
        window->AddStandardFrame("Scrolled");
        for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_VERTICAL_SCROLL, QEL_HORIZONTAL_SCROLL})
            window->Add(new QelScrollBar(type));
        for (int index = 0; index < 12; ++index)
            window->Add(new QelButton(1 + 7 * index, 1 + 3 * index, 14, 1, std::to_string(index).c_str()));
        Show(window);
    }

    void ScrollAboutAndExpectCleanScreen()
    {
        for (const QelEventType code : {S_VSCROLL, S_HSCROLL}) {
            for (const int distance : {13, 400, -390, -7}) {
                window->Send(QelEvent(code, 0, QelScrollStruct{.delta = distance}));
                ExpectCleanScreen();
            }
        }
    }

    void ExpectBarsInStep() const
    {
        EXPECT_EQ(window->VerticalScrollBar()->Scroll().current, window->ScrollOffset().line);
        EXPECT_EQ(window->HorizontalScrollBar()->Scroll().current, window->ScrollOffset().column);
    }

    QelScrolledWindow* window = nullptr;
};

TEST_F(ScrolledWindowTest, ScrollingLeavesACleanScreenWhateverHidesTheWindow)
{
    ScrollAboutAndExpectCleanScreen();
    SaveScreenshot("scrolled_window");

    QelWindow* cover = Show((new QelWindow(20, 6, 40, 5))->AddStandardFrame("Cover"));
    ScrollAboutAndExpectCleanScreen();

    DeleteElement(cover);
    // Shoves the window to the left and down, so that the screen's edges cut it off rather than
    // another window.
    window->Send(QelEvent(S_SIZE, 0, window->Region().Moved(-150, display->height - 200)));
    ScrollAboutAndExpectCleanScreen();
}

// A scroll bar's track is checkered, and the checks lie where the screen's corner puts them.
TEST_F(ScrolledWindowTest, ACheckeredChildLooksAsIfPaintedWhereItHasBeenScrolledTo)
{
    auto* pixels = new QelScrolledWindow(0, 0, 300, 200, 600, 600);
    pixels->SetCoordinateType(QEL_PIXEL);
    pixels->AddStandardFrame("Pixels");
    pixels->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    auto* child = new QelWindow(10, 10, 100, 150);
    child->SetCoordinateType(QEL_PIXEL);
    child->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    pixels->Add(child);
    Show(pixels);
    // The positions become 1, 3 and 6, so the shifts are odd and even; copying the checks by an
    // odd number of pixels would put them out of step with the screen.
    for (const int distance : {1, 2, 3}) {
        pixels->SetVerticalScrollPosition(pixels->VerticalScrollPosition() + distance);
        ExpectCleanScreen();
    }
}

TEST_F(ScrolledWindowTest, ThePointerFindsChildrenWhereTheyHaveBeenScrolledTo)
{
    const Spot formerPlace(window->Get(1));
    window->SetVerticalScrollPosition(12);
    window->SetHorizontalScrollPosition(28);
    ExpectBarsInStep();

    Click(window->Get(5));
    EXPECT_EQ(windowManager->focusObject, window->Get(5));
    const Spot place(window->Get(5));
    EXPECT_EQ(window->HitTest(QelEvent(E_MOUSE, QelRawInput{E_MOUSE, place.x, place.y})), window->Get(5));

    const QelRegion before = window->Region();
    Drag({formerPlace.x, formerPlace.y + 40}, {formerPlace.x + 5, formerPlace.y + 45});
    EXPECT_EQ(windowManager->focusObject, window->Get(5));
    EXPECT_EQ(window->Region(), before) << "a press on an empty spot sizes nothing";
    ExpectCleanScreen();
}

TEST_F(ScrolledWindowTest, TabBringsTheNextChildIntoView)
{
    Press(KEY_TAB, M_SHIFT);
    const QelRegion view = window->ConvertToScreenRegion(window, window->NormalRegion());
    // Shift+Tab wraps to the last button, which is brought no farther than the lower edge.
    EXPECT_EQ(window->Last()->ScreenRegion().bottom, view.bottom + 1);
    Press(KEY_TAB);
    EXPECT_EQ(window->First()->ScreenRegion().top, view.top);
    ExpectBarsInStep();
    ExpectCleanScreen();
}

TEST_F(ScrolledWindowTest, TheRegionIsPulledBackWhenItNoLongerFillsTheWindow)
{
    window->SetVerticalScrollPosition(30);
    // The farthest position is 40 - 10 = 30, so this is cut to 30.
    window->SetVerticalScrollPosition(40);
    EXPECT_EQ(window->VerticalScrollPosition(), 30);

    for (const int height : {35, 20, 5}) {
        window->SetScrollHeight(height);
        EXPECT_EQ(window->ScrollHeight(), height);
        // The heights 35, 20 and 5 allow 25, 10 and 0; the area shorter than the window would
        // otherwise give -5.
        EXPECT_EQ(window->VerticalScrollPosition(), std::max(height - 10, 0));
        ExpectBarsInStep();
        ExpectCleanScreen();
    }

    // Starts at the far end, 100 - 40 = 60. The wider window leaves less to scroll, so the offset
    // has to fall to the new maximum.
    window->SetHorizontalScrollPosition(60);
    window->SetMaximized(true);
    EXPECT_EQ(window->ScrollOffset().column, window->HorizontalScrollBar()->Scroll().maximum);
    ExpectBarsInStep();
    ExpectCleanScreen();
}

TEST_F(ScrolledWindowTest, TheScrollRegionIsStoredInTheWindowsUnit)
{
    window->SetHorizontalScrollPosition(10);
    window->SetVerticalScrollPosition(5);
    window->SetStringID("Main");
    ScratchStorage scratch;
    const auto copy = scratch.RoundTrip(*window);
    // The length 16 is given because the bytes contain zeros, and a string_view made from the
    // literal alone would end at the first.
    EXPECT_TRUE(scratch.Bytes("~QelScrolledWindow~Main~objectData")
                    .ends_with(std::string_view("\xF6\xFF\xFF\xFF\xFB\xFF\xFF\xFF\x59\0\0\0\x22\0\0\0", 16)));
    EXPECT_EQ(copy->ScrollWidth(), 100);
    EXPECT_EQ(copy->VerticalScrollPosition(), 5);
}

} // namespace
} // namespace qel::test
