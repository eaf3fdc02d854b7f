/*
 * Moves, sizes, stacks, minimizes, scrolls and nests windows, calling ExpectCleanScreen between
 * the steps so that leftovers of painting show up close to where they arise. The fixture builds a
 * busy window whose children stick out over its edges, and many expected places are worked out in
 * pixels from its border and bands. Shown windows are left to the window manager; a test that
 * subtracts one for good deletes it itself.
 */
#include "windows/core/probes.hpp"

namespace qel::test {
namespace {

class WindowScreen : public ScreenTest {
protected:
    /// A window that can be maximized and minimized, with a child that sticks out and a window inside it.
    static SpyWindow* NewBusyWindow(int left, int top)
    {
        SpyWindow* window = NewWindow(left, top);
        window->Add(new Band(QEL_NUMID_MAXIMIZE));
        window->Add(new Band(QEL_NUMID_MINIMIZE));
        // Tests rely on the order of these children: First() is this box and Last() the inner
        // window, since the bands, as frame parts, come in neither place.
        window->Add(new Box(5, 5));
        // Its right edge would lie at 180 + 60 = 240 in a client area of 200 by 120, so part of it
        // has to be cut off; the magenta box sticks out of the inner window likewise.
        window->Add(new Box(180, 100, 60, 60, GREEN));
        AddTo(window, NewWindow(60, 30, 100, 60))->Add(new Box(70, 40, 50, 50, MAGENTA));
        return window;
    }

    static void Resize(QelWindowObject* object, const QelRegion& place) { object->Send(QelEvent(S_SIZE, 0, place)); }
};

TEST_F(WindowScreen, TheFrameGrowsAroundTheClientAreaThatWasAskedFor)
{
    // The border adds 2 on each side and the bands 20 at the top: 200 + 4 = 204 wide, 120 + 4 + 20
    // = 144 high. The first box, at (5, 5), thus appears at 30 + 2 + 5 = 37 and 40 + 22 + 5 = 67.
    const SpyWindow* window = Show(NewBusyWindow(30, 40));
    EXPECT_EQ(window->NormalRegion(), QelRegion::Sized(2, 22, 200, 120));
    EXPECT_EQ(window->Region(), QelRegion::Sized(30, 40, 204, 144));
    EXPECT_EQ(window->First()->ScreenRegion(), QelRegion::Sized(37, 67, 40, 20));

    SpyWindow* sized = NewWindow(0, 0);
    // SetRegion gives the outer size instead, so the border is taken off it: 100 - 4 = 96 and 50 -
    // 4 = 46.
    sized->SetRegion(QelRegion::Sized(300, 10, 100, 50));
    EXPECT_EQ(Show(sized)->NormalRegion(), QelRegion::Sized(2, 2, 96, 46));
}

TEST_F(WindowScreen, MovingSizingAndStackingLeaveNoDebris)
{
    SpyWindow* back = Show(NewBusyWindow(30, 40));
    SpyWindow* front = Show(NewBusyWindow(130, 100));
    ExpectCleanScreen();
    SaveScreenshot("two-windows");

    for (SpyWindow* window : {front, back}) {
        for (const QelRegion& place : {QelRegion{60, 60, 400, 300}, {60, 60, 200, 150}, {-40, -10, 220, 170}}) {
            // The shift of 50 keeps the two windows from covering each other exactly; the last
            // place starts outside the screen at the top left.
            Resize(window, place.Moved(window == back ? 50 : 0, 0));
            ExpectCleanScreen();
        }
    }

    back->First()->SetFocus(true);
    EXPECT_EQ(FrontWindow(), back);
    ExpectCleanScreen();
    windowManager->Add(front);
    ExpectCleanScreen();
    for (const bool visible : {false, true}) {
        back->SetVisible(visible);
        ExpectCleanScreen();
    }
}

TEST_F(WindowScreen, ChangesInAHalfCoveredWindowLeaveNoDebris)
{
    SpyWindow* window = Show(NewBusyWindow(30, 40));
    Show(NewWindow(150, 120));

    // Each change acts on what the ones before it left, so their order counts: Last() is the inner
    // window only until the box at (-10, 90) is added, and Destroy has to come last.
    const std::function<void()> changes[] = {
        [&] {
            Resize(window->Last(), {20, 20, 230, 90});
        },
        [&] {
            Resize(window->Last(), {50, 30, 120, 70});
        },
        [&] { window->Add(new Band(QEL_NUMID_TITLE)); },
        [&] { window->FramePart(QEL_NUMID_MAXIMIZE)->SetVisible(false); },
        [&] { DeleteElement(window->FramePart(QEL_NUMID_MINIMIZE)); },
        [&] { window->Add(new Box(-10, 90)); },
        [&] { DeleteElement(window->First()); },
        [&] { window->Destroy(); },
    };
    for (const auto& change : changes) {
        // The references point into the array, so the difference is the index of the change, which
        // a failure message then shows.
        SCOPED_TRACE(&change - changes);
        change();
        ExpectCleanScreen();
    }
}

TEST_F(WindowScreen, AKeyboardMoveFollowsThePointerAndSurvivesARepair)
{
    const SpyWindow* window = Show(NewBusyWindow(30, 40));
    MoveTo({100, 100});
    Press(KEY_F7, M_ALT);
    MoveTo({150, 130});
    // With the pointer at (150, 130) the outline starts at (80, 70), so this repair cuts through
    // it.
    windowManager->RedisplayRegion(QelRegion{0, 0, 140, 140}, Repair::Now);
    // The click ends the move. From (100, 100) to (160, 140) is 60 and 40, so the window goes from
    // (30, 40) to (90, 80).
    Click({160, 140});

    EXPECT_EQ(window->Region(), QelRegion::Sized(90, 80, 204, 144));
    ExpectCleanScreen();
}

// A key that is pressed meanwhile may have a window under the outline paint itself at once, outside any repair.
TEST_F(WindowScreen, AMoveOutlineLeavesNothingOnAWindowThatPaintsItselfUnderIt)
{
    SpyWindow* back = Show(NewBusyWindow(30, 40));
    const SpyWindow* window = Show(NewWindow(150, 120));
    MoveTo({100, 100});
    Press(KEY_F7, M_ALT);
    MoveTo({80, 90});
    // The outline now starts at (130, 110) and lies over the back window, which reaches to 233 and
    // 183, when that one paints itself.
    back->RedisplayRegion({}, Repair::Now);
    Click({200, 180});

    EXPECT_EQ(window->Region().left, 250);
    ExpectCleanScreen();
}

TEST_F(WindowScreen, AFramedWindowLeavesNoDebrisWhateverTheUserDoes)
{
    Show((new QelWindow(30, 8, 40, 10))->AddStandardFrame("Behind"));
    QelWindow* window = Show((new QelWindow(2, 2, 40, 10))->AddStandardFrame("In front"));
    window->Add(new Box(10, 10));
    const QelRegion start = window->Region();

    const Spot title = window->FramePart(QEL_NUMID_TITLE);
    Drag(title, {title.x + 100, title.y + 60});
    // The title drag changed only the place, so the size from before it still finds the corner.
    const Spot corner = At(window, start.Width() - 2, start.Height() - 2);
    Drag(corner, {corner.x - 50, corner.y + 30});
    const QelRegion placed =
        QelRegion::Sized(start.left + 100, start.top + 60, start.Width() - 50, start.Height() + 30);
    ExpectCleanScreen();
    SaveScreenshot("framed-windows");

    for (const QelNumberID button : {QEL_NUMID_MAXIMIZE, QEL_NUMID_MINIMIZE}) {
        for (const bool restores : {false, true}) {
            Click(window->FramePart(button));
            EXPECT_EQ(window->Region() == placed, restores) << button;
            ExpectCleanScreen();
        }
    }
}

TEST_F(WindowScreen, RestoringReturnsToTheNormalPlaceFromEitherState)
{
    Show(NewBusyWindow(10, 600));
    SpyWindow* window = Show(NewBusyWindow(30, 40));
    const QelRegion normal = window->Region();

    Post(QelEvent(S_MAXIMIZE));
    EXPECT_EQ(window->Region(), display->Bounds());
    ExpectCleanScreen();
    // Minimizing straight from the maximized state must not make that the place to return to.
    Post(QelEvent(S_MINIMIZE));
    EXPECT_TRUE(window->Minimized() && !window->Maximized());
    EXPECT_EQ(window->Send(L_NEXT), S_UNKNOWN);
    ExpectCleanScreen();
    Post(QelEvent(S_RESTORE));
    EXPECT_EQ(window->Region(), normal);
    ExpectCleanScreen();

    EXPECT_FALSE(Show(NewWindow(0, 0))->SetMaximized(true)) << "it has no maximize button";
}

TEST_F(WindowScreen, MinimizedWindowsNeverShareAPlace)
{
    for (int count = 0; count < 6; ++count)
        Show(NewBusyWindow(20 * count, 20 * count));
    Post(QelEvent(A_MINIMIZE_WINDOWS));

    for (const QelWindowObject* window : *windowManager) {
        EXPECT_TRUE(window->Region().Inside(display->Bounds()));
        for (const QelWindowObject* other = window->Next(); other; other = other->Next())
            EXPECT_FALSE(window->Region().Overlap(other->Region()));
    }
    ExpectCleanScreen();
}

TEST_F(WindowScreen, AMinimizedWindowComesBackWhenItIsAddedAgain)
{
    SpyWindow* window = Show(NewBusyWindow(30, 40));
    const QelRegion normal = window->Region();
    window->SetMinimized(true);
    windowManager->Subtract(window);

    EXPECT_TRUE(Show(window)->Shown());
    EXPECT_TRUE(window->Minimized());
    ExpectCleanScreen();
    window->Send(S_RESTORE);
    EXPECT_EQ(window->Region(), normal);
}

TEST_F(WindowScreen, AScrollOffsetAppliesOnceToPaintingAndToThePointer)
{
    struct Scrolled : QelWindow {
        using QelWindow::QelWindow;
        QelPosition ScrollOffset() const override { return {100, 50}; }
    };
    auto* window = new Scrolled(2, 2, 30, 8);
    // The offset moves it to (-10, -10), so the window's corner cuts it.
    window->Add(new Box(90, 40));
    Box* box = AddTo(window, new Box(160, 90));
    Show(window);

    // 160 - 100 = 60. Were the offset applied twice, the box would lie at -40, outside the window.
    EXPECT_EQ(box->ScreenRegion().left, window->Region().left + 60);
    Click(box);
    EXPECT_TRUE(box->Focus());
    Resize(box, {150, 100, 200, 130});
    ExpectCleanScreen();
}

/// A box that counts how often any of its kind is drawn.
struct CountedBox : Box {
    using Box::Box;
    QelEventType Draw(const QelEvent& event, QelEventType code) override
    {
        ++draws;
        return Box::Draw(event, code);
    }
    // Shared by all boxes of this kind, so a test has to set it to 0 before it counts.
    static inline int draws = 0;
};

TEST_F(WindowScreen, ChildrenTakenAwayOneByOneAreRepaintedOverOnce)
{
    constexpr int children = 200;
    SpyWindow* window = NewWindow(30, 40);
    // The boxes lie over one another, shifted by 0 to 2. Drawing all that remain after each
    // removal would take 199 + 198 + ... + 0 = 19900 draws, far above the 200 allowed.
    for (int number = 0; number < children; ++number)
        window->Add(new CountedBox(10 + number % 3, 10));
    Show(window);
    Show(NewWindow(150, 20));

    CountedBox::draws = 0;
    while (QelWindowObject* child = window->First()) {
        window->Subtract(child);
        DeleteElement(child);
    }
    Settle();
    // Each may be drawn once as it takes the focus; each that went need not have the others drawn again.
    EXPECT_LE(CountedBox::draws, children);
    ExpectCleanScreen();
}

// The windows inside take no focus, which would be handed down to the deepest and back up again.
TEST_F(WindowScreen, WindowsNestedAsDeepAsAllowedAreShownAndClosed)
{
    constexpr int levels = QelWindow::maxNestedWindows;
    SpyWindow* outer = NewWindow(30, 40);
    QelWindow* inner = outer;
    for (int level = 1; level < levels; ++level) {
        inner = AddTo(inner, new QelWindow(0, 0, 20, 10));
        inner->SetNoncurrent(true);
    }
    auto* deepest = AddTo(inner, new Box(1, 1));
    Show(outer);
    EXPECT_TRUE(deepest->Shown());
    // Laid out all the way down: just inside the outer border, as the windows between have none.
    EXPECT_EQ(deepest->ScreenRegion().left, outer->ScreenRegion().left + 3);
    ExpectCleanScreen();
    windowManager->Subtract(outer);
    EXPECT_FALSE(deepest->Shown());
    // A window that was subtracted belongs to the caller again; deleting it takes the nested ones
    // along.
    delete outer;
}

/// A window in pixels at the top left of the one around it, so that each nested one lies over the last.
QelWindow* NewPixelWindow()
{
    auto* window = new QelWindow(0, 0, 60, 30);
    window->SetCoordinateType(QEL_PIXEL);
    return window;
}

TEST_F(WindowScreen, NestingDeeperThanAllowedIsRefusedAndEachWindowStaysItsOwnersOwn)
{
    SpyWindow* outer = NewWindow(30, 40);
    QelWindow* inner = outer;
    while (QelWindow::NestingLevel(*inner) < QelWindow::maxNestedWindows)
        inner = AddTo(inner, NewPixelWindow());
    ASSERT_EQ(QelWindow::NestingLevel(*inner), QelWindow::maxNestedWindows);
    auto* first = AddTo(inner, new Box(1, 1, 20, 10));
    auto* second = AddTo(inner, new Box(30, 1, 20, 10));
    Show(outer);

    EXPECT_TRUE(first->Focus());
    Press('\t');
    Settle();
    EXPECT_TRUE(second->Focus());
    Click(At(first, 2, 2));
    Settle();
    EXPECT_TRUE(first->Focus());
    ExpectCleanScreen();

    // Takes two levels, so it does not fit into the window above the deepest one, where a single
    // window still does.
    QelWindow* pair = NewPixelWindow();
    pair->Add(NewPixelWindow());
    struct Case {
        QelWindow* into;
        QelWindowObject* object;
        bool taken;
    };
    // A box is no window and adds no level, so even the deepest window takes it.
    const Case cases[] = {
        {inner, NewPixelWindow(), false},
        {ClassCast<QelWindow>(inner->Parent()), pair, false},
        {ClassCast<QelWindow>(inner->Parent()), NewPixelWindow(), true},
        {inner, new Box(1, 15, 5, 5), true},
    };
    for (const Case& one : cases) {
        const int count = one.into->Count();
        QelWindowObject* answer = one.into->Add(one.object);
        EXPECT_EQ(answer != nullptr, one.taken);
        EXPECT_EQ(one.into->Count(), count + (one.taken ? 1 : 0));
        if (one.taken)
            continue;
        // A refused object stays with the caller: it has an error, no parent and no place on the
        // screen, and must be deleted here. Those taken go with the outer window.
        EXPECT_EQ(one.object->Error(), ERROR_ABOVE_RANGE);
        EXPECT_EQ(one.object->Parent(), nullptr);
        EXPECT_FALSE(one.object->Shown());
        DeleteElement(one.object);
    }
    EXPECT_TRUE(first->Focus());
    windowManager->Subtract(outer);
    delete outer;
}

} // namespace
} // namespace qel::test
