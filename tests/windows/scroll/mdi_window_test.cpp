/*
 * Tests a window that holds child windows: their front-to-back order, closing, maximizing,
 * scrolling and storing. The fixture shows a desk with three overlapping children, and the tests
 * read the stacking as a string of one-letter titles, front first. Several checks look at the desk
 * as well as the child, because a message meant for a child must not act on its parent. The child
 * pointers are plain, so one must not be used once its child has been closed.
 */
#include "windows/scroll/mdi_window.hpp"

#include "support/screen_test.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <functional>

namespace qel::test {
namespace {

class MDIWindowTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        desk = new QelMDIWindow(2, 1, 74, 16);
        desk->AddStandardFrame("Desk");
        for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_VERTICAL_SCROLL, QEL_HORIZONTAL_SCROLL})
            desk->Add(new QelScrollBar(type));
        Show(desk);
        back = AddChild("M", 1, 1);
        middle = AddChild("L", 8, 3);
        front = AddChild("K", 15, 5);
    }

    QelMDIWindow* AddChild(const char* title, int left, int top, bool locked = false)
    {
        auto* child = new QelMDIWindow(left, top, 30, 6, QEL_MDI_CHILD);
        child->SetLocked(locked);
        child->AddStandardFrame(title);
        child->Add(new QelButton(1, 1, 12, 1, title));
        desk->Add(child);
        Settle();
        return child;
    }

    /// The children's titles, from the front to the back.
    std::string Order() const
    {
        std::string titles;
        for (QelWindowObject* child : *desk)
            titles += child->Text();
        return titles;
    }

    QelMDIWindow* desk = nullptr;
    QelMDIWindow* front = nullptr;
    QelMDIWindow* middle = nullptr;
    QelMDIWindow* back = nullptr;
};

TEST_F(MDIWindowTest, KeysAndClicksCycleRaiseAndCloseChildren)
{
    const auto expectOrder = [&](const char* order) {
        EXPECT_EQ(Order(), order);
        for (const QelWindowObject* child : *desk)
            EXPECT_EQ((child->PaletteState() & STATE_ACTIVE) != 0, child == desk->First());
        ExpectCleanScreen();
    };
    expectOrder("KLM");
    SaveScreenshot("mdi_window");
    // Ctrl+F6 sends the front child to the back, so KLM becomes LMK; a click instead raises the
    // child it hits, so LMK becomes MLK.
    Press(KEY_F6, M_CTRL);
    expectOrder("LMK");
    Click(At(back, 40, 10));
    expectOrder("MLK");
    Press(KEY_F4, M_CTRL);
    expectOrder("LK");
    Click(middle->FramePart(QEL_NUMID_CLOSE));
    expectOrder("K");
    Press(KEY_TAB, M_CTRL);
    expectOrder("K");

    AddChild("Z", 2, 2, true);
    Press(KEY_F4, M_CTRL);
    expectOrder("ZK");
}

TEST_F(MDIWindowTest, AChildsHookMayCloseIt)
{
    // The message names no child, so it closes the front one, which here contains the button whose
    // hook is still running.
    front->First()->SetUserFunction([](QelWindowObject*, QelEvent&, QelEventType code) -> QelEventType {
        return code == L_SELECT ? QelGlobals::windowManager->Send(S_MDI_CLOSE) : 0;
    });
    Click(front->First());
    EXPECT_EQ(Order(), "LM");

    back->Send(S_CLOSE);
    Settle();
    EXPECT_EQ(Order(), "L") << "the child that asked, not the front one";

    // Here the message names the child through the button's parent; the button must outlast the
    // hook that asks for the closing.
    middle->First()->SetUserFunction([](QelWindowObject* button, QelEvent&, QelEventType code) -> QelEventType {
        return code == L_SELECT ? QelGlobals::windowManager->Send(QelEvent::About(S_CLOSE, button->Parent())) : 0;
    });
    Press(KEY_SPACE);
    EXPECT_EQ(Order(), "");
    ExpectCleanScreen();
}

TEST_F(MDIWindowTest, AChildThatKeepsTheFocusIsNotClosedInAnothersPlace)
{
    // Answering N_NON_CURRENT with S_ERROR refuses to give up the focus. M therefore cannot become
    // the front child, and its close button must not close K, the child still in front, in its
    // place; Ctrl+F6 must leave the order alone too.
    front->First()->SetUserFunction([](QelWindowObject*, QelEvent&, QelEventType code) -> QelEventType {
        return code == N_NON_CURRENT ? S_ERROR : 0;
    });
    Click(back->FramePart(QEL_NUMID_CLOSE));
    Press(KEY_F6, M_CTRL);
    EXPECT_EQ(Order(), "KLM");
}

TEST_F(MDIWindowTest, FrameButtonsMaximizeMinimizeAndRestoreWithinTheParent)
{
    const QelRegion normal = front->Region();
    Click(front->FramePart(QEL_NUMID_MAXIMIZE));
    EXPECT_EQ(front->Region(), desk->ClientArea());
    desk->SetMaximized(true);
    EXPECT_EQ(front->Region(), desk->ClientArea());
    ExpectCleanScreen();

    Click(front->FramePart(QEL_NUMID_MINIMIZE));
    const int cellWidth = display->cellWidth;
    const int bottom = desk->ClientArea().bottom - display->cellHeight;
    // A minimized child sits one cell in from the left and one above the bottom; the next stands
    // two cells to its right. With cells 8 wide, K spans 8 to 248 and L starts at 264.
    EXPECT_EQ(front->Region(), (QelRegion{cellWidth, bottom - display->cellHeight, 31 * cellWidth, bottom}));
    middle->SetMinimized(true);
    EXPECT_EQ(middle->Region().left, front->Region().right + 2 * cellWidth);
    ExpectCleanScreen();
    SaveScreenshot("mdi_minimized");

    // A second click on the same button restores, and to the first normal region although the
    // child was maximized in between.
    Click(front->FramePart(QEL_NUMID_MINIMIZE));
    EXPECT_EQ(front->Region(), normal);
    EXPECT_FALSE(desk->Minimized());
    ExpectCleanScreen();
}

TEST_F(MDIWindowTest, TheRangeFollowsAChildThatIsDraggedOutAndBack)
{
    const QelScrollBar* bar = desk->HorizontalScrollBar();
    const QelRegion still = middle->ScreenRegion();
    const int overhang = 30;
    // Takes K 30 pixels past the left edge: from a left of 120 the distance is 150.
    const int distance = front->Region().left + overhang;
    EXPECT_EQ(bar->Scroll().maximum, 0);

    Drag(At(front, 160, 10), At(front, 160 - distance, 10));
    // The scrolled area now begins at K, so K's left reads 0 and the view stands 30 into it. The
    // other children must keep their places on the screen although the origin has moved.
    EXPECT_EQ(front->Region().left, 0);
    EXPECT_EQ(bar->Scroll().current, overhang);
    EXPECT_EQ(middle->ScreenRegion(), still);
    ExpectCleanScreen();

    Drag(At(front, 160, 10), At(front, 160 + distance, 10));
    EXPECT_EQ(bar->Scroll().maximum, 0);
    EXPECT_EQ(middle->ScreenRegion(), still);
    ExpectCleanScreen();
}

TEST_F(MDIWindowTest, ScrollingMovesTheChildrenAndStopsAtTheEnd)
{
    AddChild("Far", 40, 14);
    const QelScrollBar* bar = desk->VerticalScrollBar();
    const int top = front->ScreenRegion().top;
    Click(bar->Get(1));
    EXPECT_EQ(front->ScreenRegion().top, top - display->cellHeight);
    ExpectCleanScreen();

    // The view is already one line down, so this delta overshoots and is cut at the maximum.
    desk->Send(QelEvent(S_VSCROLL, 0, QelScrollStruct{.delta = bar->Scroll().maximum}));
    EXPECT_EQ(front->ScreenRegion().top, top - bar->Scroll().maximum);
    ExpectCleanScreen();

    Show((new QelWindow(20, 4, 40, 3))->AddStandardFrame("Cover"));
    desk->Send(QelEvent(S_VSCROLL, 0, QelScrollStruct{.delta = -9}));
    ExpectCleanScreen();
}

TEST_F(MDIWindowTest, IsStoredWithItsChildren)
{
    const auto copy = RoundTrip(*desk);
    EXPECT_EQ(copy->MDIType(), QEL_MDI_PARENT);
    ASSERT_EQ(copy->Count(), 3);
    auto* child = ClassCast<QelMDIWindow>(copy->First());
    ASSERT_NE(child, nullptr);
    EXPECT_STREQ(child->Text(), "K");
    EXPECT_EQ(child->SetMDIType(QEL_MDI_PARENT), QEL_MDI_CHILD);
}

TEST_F(MDIWindowTest, AStoredWindowGoesBackToItsNormalPlace)
{
    const QelRegion childPlace = front->Region();
    const QelRegion deskPlace = desk->Region();
    struct Case {
        const char* state;
        std::function<void()> leaveNormalPlace;
    };
    const Case cases[] = {
        {"child_maximized", [&] { front->SetMaximized(true); }},
        {"child_minimized", [&] { front->SetMinimized(true); }},
        {"parent_maximized", [&] { desk->SetMaximized(true); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.state);
        each.leaveNormalPlace();
        // release() hands the copy over as a plain pointer, so it is taken from the window manager
        // and deleted by hand at the end of the round.
        auto* copy = Show(RoundTrip(*desk).release());
        auto* child = ClassCast<QelMDIWindow>(copy->First());
        ASSERT_NE(child, nullptr);
        EXPECT_TRUE(child->Maximized() || child->Minimized() || copy->Maximized());
        if (child->Maximized()) {
            EXPECT_EQ(child->Region(), copy->ClientArea());
        }
        ExpectCleanScreen();
        SaveScreenshot(std::string("mdi_stored_") + each.state);

        child->Send(S_MDI_RESTORE);
        copy->Send(S_RESTORE);
        Settle();
        EXPECT_EQ(child->Region(), childPlace);
        EXPECT_EQ(copy->Region(), deskPlace);
        ExpectCleanScreen();

        windowManager->Subtract(copy);
        DeleteElement(copy);
        // Puts the original back, so that the next round starts from the normal place and not from
        // the state of this one.
        front->Send(S_MDI_RESTORE);
        desk->Send(S_RESTORE);
        Settle();
    }
}

TEST_F(MDIWindowTest, MoveAndSizeInAChildsMenuActOnTheChild)
{
    const QelRegion deskPlace = desk->Region();
    for (const POPUP_ITEM_TYPE type : {QEL_MOVE_ITEM, QEL_SIZE_ITEM}) {
        SCOPED_TRACE(type);
        const QelRegion before = front->Region();
        Click(front->SystemButton());
        QelWindowObject* item = nullptr;
        for (QelWindowObject* each : *front->SystemButtonMenu()) {
            if (ClassCast<QelPopUpItem>(each)->ItemType() == type)
                item = each;
        }
        Click(item);
        EXPECT_NE(front->MoveSizeMode(), 0);
        EXPECT_EQ(desk->MoveSizeMode(), 0);

        // The pointer alone drives the change: moving it by 40 and 30 moves or sizes the child,
        // and the click ends the mode.
        const Point start = Spot(front);
        MoveTo({start.x + 40, start.y + 30});
        Click({start.x + 40, start.y + 30});
        EXPECT_EQ(front->MoveSizeMode(), 0);
        EXPECT_NE(front->Region(), before);
        // Moving shifts the left edge while sizing leaves it, so the inequality must hold for
        // QEL_MOVE_ITEM and fail for QEL_SIZE_ITEM.
        EXPECT_EQ(front->Region().left != before.left, type == QEL_MOVE_ITEM);
        EXPECT_EQ(desk->Region(), deskPlace);
        ExpectCleanScreen();
    }
}

TEST_F(MDIWindowTest, ADoubleClickOnAChildsSystemButtonClosesItUnlessItIsLocked)
{
    // A single click opens the system menu, so the double click must also leave none open, whether
    // or not the child closes.
    DoubleClick(middle->SystemButton());
    EXPECT_EQ(Order(), "KM");
    EXPECT_EQ(FrontWindow(), desk) << "no menu is left open";
    ExpectCleanScreen();

    QelMDIWindow* locked = AddChild("Z", 2, 2, true);
    DoubleClick(locked->SystemButton());
    EXPECT_EQ(Order(), "ZKM");
    EXPECT_EQ(FrontWindow(), desk);
    ExpectCleanScreen();
}

} // namespace
} // namespace qel::test
