/*
 * Checks scroll bars, sliders and the size grip, first the arithmetic that places the thumb, then
 * the controls as pointer and keys work them. The fixture records results in two lists that must
 * not mix: a scroll bar tells its window how far to move, which the listening window notes, while
 * a slider tells its own hook the new position. A test of the fixture calls ShowBar first, since
 * that creates the window and the bar that the helpers use.
 */
#include "windows/scroll/scroll_bar.hpp"

#include "support/screen_test.hpp"
#include "windows/scroll/scroll_range.hpp"

#include <gmock/gmock.h>

#include <limits>

namespace qel::test {
namespace {

using testing::ElementsAre;

constexpr int lowest = std::numeric_limits<int>::min();
constexpr int highest = std::numeric_limits<int>::max();

TEST(ScrollRange, ThumbShowsThePageAndTheWholeOf32BitsFits)
{
    // The page's share of range plus page sets the length: 10 of 100 on a track of 100 gives 10,
    // and one more makes 11. A tiny share is raised to 6, and an empty range has no thumb.
    EXPECT_EQ(ProportionalThumbLength({0, 0, 90, 10, 1}, 100, 17), 11);
    EXPECT_EQ(ProportionalThumbLength({0, 0, 9000, 1, 1}, 100, 17), 6);
    EXPECT_EQ(ProportionalThumbLength({0, 0, 0, 10, 1}, 100, 17), 0);
    EXPECT_EQ(ProportionalThumbLength({0, 0, highest, highest, 1}, 100, 17), 51);

    // From lowest to highest is 4294967295, too much for a 32-bit int. The position 0 lies in the
    // middle, so with 200 to travel the thumb stands at 100; with nothing to travel the distance
    // is 0 and not a division by zero.
    const QelScrollStruct widest{0, lowest, highest, 1, 1};
    EXPECT_EQ(ThumbOffset(widest, 200), 100);
    EXPECT_EQ(DistanceToOffset(widest, 200, 200), highest);
    EXPECT_EQ(DistanceToOffset(widest, 0, 5), 0);
}

/// Notes the moves that its scroll bar reports.
class ListeningWindow : public QelWindow {
public:
    ListeningWindow() : QelWindow(2, 2, 40, 12) { AddStandardFrame("Bars"); }

    QelEventType ScrollEvent(const QelEvent& event) override
    {
        moves.push_back(event.scroll.delta);
        return event.type;
    }

    std::vector<int> moves;
};

class ScrollBarTest : public ScreenTest {
protected:
    void ShowBar(QelScrollType type, const QelScrollStruct& range)
    {
        window = new ListeningWindow;
        bar = new QelScrollBar(1, 1, 30, 8, new QelScrollData(range), type);
        bar->userObject = &reported;
        bar->SetUserFunction([](QelWindowObject* object, QelEvent& event, QelEventType code) -> QelEventType {
            if (code == L_SELECT)
                static_cast<std::vector<int>*>(object->userObject)->push_back(event.scroll.current);
            return 0;
        });
        window->Add(bar);
        Show(window);
    }

    QelWindowObject* Thumb() const { return bar->Last(); }
    int Position() const { return bar->Scroll().current; }
    Point TrackEnd() const { return At(bar, 8, bar->Region().Height() - 20); }

    ListeningWindow* window = nullptr;
    QelScrollBar* bar = nullptr;
    std::vector<int> reported;
};

TEST_F(ScrollBarTest, HoldingTheTrackPagesAt0And200And240AndStopsAtThePointer)
{
    ShowBar(QEL_VERTICAL_SCROLL, {0, 0, 95, 10, 1});
    MoveTo(TrackEnd());
    PressButton();
    // The waits add up: the press pages at once to 10, the second page comes after 199 + 1 = 200
    // and the third after 39 + 1 = 40 more.
    for (const auto& [wait, position] : {std::pair{0, 10}, {199, 10}, {1, 20}, {39, 20}, {1, 30}}) {
        Wait(wait);
        EXPECT_EQ(Position(), position) << "after " << wait << " more";
    }
    Wait(2000);
    EXPECT_EQ(window->moves.size(), 10U);
    // Nine pages of 10 reach 90, and the tenth is cut to the 5 that remain up to 95.
    EXPECT_EQ(window->moves.back(), 5);

    MoveTo(At(bar, 8, 20));
    ReleaseButton();
    EXPECT_EQ(Position(), 95);
    EXPECT_EQ(windowManager->captureObject, nullptr);
    EXPECT_EQ(eventManager->GetDeviceByName("QelScrollRepeat"), nullptr);
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, ArrowsStepAndQuickClicksAllCount)
{
    ShowBar(QEL_VERTICAL_SCROLL, {0, 0, 100, 10, 3});
    // The bar is at its start, so this click on the first arrow reports nothing; the list begins
    // with the 3 of the second arrow.
    Click(bar->First());
    Click(bar->Get(1));
    DoubleClick(TrackEnd());
    Click(bar->First());
    EXPECT_THAT(window->moves, ElementsAre(3, 10, 10, -3));
    EXPECT_TRUE(reported.empty());
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, ADraggedThumbCountsOnlyWhenItIsReleasedOnTheBar)
{
    ShowBar(QEL_VERTICAL_SCROLL, {0, 0, 1000, 100, 1});
    // Let go 30 pixels to the left of the bar, the thumb reports no move, so the list below holds
    // just the second drag, the whole range in one step.
    Drag(Thumb(), At(bar, -30, 100));
    EXPECT_EQ(Position(), 0);
    ExpectCleanScreen();

    Drag(Thumb(), At(bar, 8, bar->Region().Height() - 1), M_SHIFT);
    EXPECT_THAT(window->moves, ElementsAre(1000));
    EXPECT_EQ(windowManager->captureObject, nullptr);
    ExpectCleanScreen();
}

// A key that is pressed meanwhile may open a window over the bar, such as help.
TEST_F(ScrollBarTest, TheOutlineOfADraggedThumbLeavesNothingOnAWindowThatOpensOverIt)
{
    ShowBar(QEL_VERTICAL_SCROLL, {0, 0, 1000, 100, 1});
    MoveTo(Thumb());
    PressButton();
    MoveTo(At(bar, 8, 40));
    auto* cover = new QelWindow(0, 0, 60, 20);
    cover->AddStandardFrame("Cover");
    Show(cover);
    // Erasing the outline at 40 or drawing it at 60 would now mark the cover, which lies over the
    // bar.
    MoveTo(At(bar, 8, 60));
    ReleaseButton();
    EXPECT_EQ(windowManager->captureObject, nullptr);
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, AnEmptyRangeHasNoThumbAndDisablesTheArrows)
{
    ShowBar(QEL_HORIZONTAL_SCROLL, {0, 0, 0, 10, 1});
    EXPECT_EQ(window->HorizontalScrollBar(), bar);
    EXPECT_TRUE(Thumb()->Region().Empty());
    EXPECT_TRUE(bar->First()->Disabled());

    bar->ScrollData()->SetMaximum(10);
    EXPECT_FALSE(Thumb()->Region().Empty());
    EXPECT_FALSE(bar->First()->Disabled());
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, AVerticalSliderGrowsUpwardsAndReportsEachChange)
{
    ShowBar(QEL_VERTICAL_SLIDER, {0, 0, 50, 10, 2});
    EXPECT_FALSE(bar->SetSupportObject(true));
    EXPECT_EQ(Thumb()->ScreenRegion().bottom, bar->ScreenRegion().bottom);
    // Down at 0 changes nothing and is not reported. Up adds 2, Page Up adds 10, and End goes to
    // the lower end, which is 0 on this slider. The click near the top then jumps straight to 50
    // instead of paging.
    for (const int key : {KEY_DOWN, KEY_UP, KEY_PAGE_UP, KEY_END})
        Press(key);
    Click(At(bar, 8, 1));
    EXPECT_THAT(reported, ElementsAre(2, 12, 0, 50));
    EXPECT_EQ(Thumb()->ScreenRegion().top, bar->ScreenRegion().top);
    EXPECT_TRUE(window->moves.empty());
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, AWindowWhoseSliderHadTheFocusCanBeActivatedAgain)
{
    ShowBar(QEL_HORIZONTAL_SLIDER, {0, 0, 50, 10, 2});
    auto* other = new QelWindow(45, 2, 20, 6);
    other->AddStandardFrame("Other");
    Show(other);

    Click(At(bar, 8, 1));
    Click(At(other, 30, 30));
    ASSERT_EQ(windowManager->First(), other);
    EXPECT_FALSE(Thumb()->Focus());
    Click(At(window, window->Region().Width() - 30, window->Region().Height() - 20));
    EXPECT_EQ(windowManager->First(), window);
}

// Its buttons are made anew at each showing; numbers of the window's that they took before are not used up again.
TEST_F(ScrollBarTest, ShowingItAgainKeepsTheNumbersOfItsButtons)
{
    ShowBar(QEL_HORIZONTAL_SCROLL, {0, 0, 50, 10, 2});
    const QelNumberID thumb = Thumb()->NumberID();
    const QelNumberID counter = window->NumberID();
    window->Subtract(bar);
    window->Add(bar);
    EXPECT_EQ(Thumb()->NumberID(), thumb);
    EXPECT_EQ(window->NumberID(), counter);
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, EndReachesTheEndOfTheWidestRange)
{
    ShowBar(QEL_HORIZONTAL_SLIDER, {lowest, lowest, highest, 1, 1});
    // The way from lowest to highest does not fit an int, so a step computed as an int difference
    // would overflow.
    Press(KEY_END);
    EXPECT_EQ(Position(), highest);
}

TEST_F(ScrollBarTest, ASliderMayBeDeletedByItsOwnHook)
{
    ShowBar(QEL_HORIZONTAL_SLIDER, {0, 0, 50, 10, 2});
    // Replaces the hook from ShowBar. The bar is gone when the hook returns, so the code that
    // called it must not touch the bar again, and the test asks just the window.
    bar->SetUserFunction([](QelWindowObject* object, QelEvent&, QelEventType code) -> QelEventType {
        if (code == L_SELECT)
            DeleteElement(object);
        return 0;
    });
    Drag(Thumb(), bar);
    EXPECT_EQ(window->First(), nullptr);
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, TheGripSizesItsWindow)
{
    ShowBar(QEL_SIZE_GRIP, {});
    const QelRegion before = window->Region();
    Drag(At(bar, 12, 12), At(bar, 52, 42));
    EXPECT_NEAR(window->Region().right, before.right + 40, 10);
    EXPECT_NEAR(window->Region().bottom, before.bottom + 30, 10);
    ExpectCleanScreen();
}

TEST_F(ScrollBarTest, IsStoredWithItsDataAndWithoutItsButtons)
{
    ShowBar(QEL_VERTICAL_SCROLL, {7, -5, 50, 10, 2});
    const std::string longName(100, 'n');
    bar->ScrollData()->SetStringID(longName.c_str());

    const auto copy = RoundTrip<QelWindow>(*window);
    const QelScrollBar* stored = copy->VerticalScrollBar();
    ASSERT_NE(stored, nullptr);
    EXPECT_EQ(stored->ScrollType(), QEL_VERTICAL_SCROLL);
    EXPECT_EQ(stored->Scroll(), bar->Scroll());
    EXPECT_TRUE(stored->AutoSize());
    // The copy has not been shown, and a bar makes its buttons when it is shown.
    EXPECT_EQ(stored->Count(), 0);
}

} // namespace
} // namespace qel::test
