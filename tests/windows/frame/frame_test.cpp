/*
 * Drives framed windows with simulated mouse and keyboard input and compares their regions,
 * pixels, focus and stored data with what a standard frame should give. NewWindow builds the usual
 * subject, and Show puts it on the screen that the fixture supplies. Input goes to screen
 * positions, so the order in which windows are shown decides which one is active and which one
 * gets a click. Loops that build a window per case take it away again before the next case,
 * because a leftover window would change what is active and what is covered.
 */
#include "support/screen_test.hpp"
#include "windows/button/icon.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/frame_buttons.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <gmock/gmock.h>

namespace qel::test {
namespace {

using testing::ElementsAre;

struct Frame : ScreenTest {
    // The place and size are in character cells. The buttons go in before the frame, and tests
    // reach the second one as Last(). The result is a plain pointer to a window that is not shown
    // yet, so a caller either passes it to Show or adds it to something else.
    static QelWindow* NewWindow(const char* title, int left = 10, int top = 4)
    {
        auto* window = new QelWindow(left, top, 40, 6);
        window->Add(new QelButton(2, 0, 12, 1, "One"));
        window->Add(new QelButton(16, 1, 12, 1, "Two"));
        return window->AddStandardFrame(title);
    }

    static QelWindowObject* CloseButton(const QelWindow* window) { return window->FramePart(QEL_NUMID_CLOSE); }

    // Gives null when the menu has no item of that type. With several of one type the first in
    // menu order wins.
    static QelWindowObject* Item(const QelWindow* window, POPUP_ITEM_TYPE type)
    {
        for (QelWindowObject* item : *window->SystemButtonMenu()) {
            if (ClassCast<QelPopUpItem>(item)->ItemType() == type)
                return item;
        }
        return nullptr;
    }

    // Keeps the menu's order, so a caller can compare the texts as a sequence. Disabled entries
    // are left out, which makes the result depend on the window's present state: Restore, for
    // instance, appears once the window is maximized.
    static std::vector<std::string> EnabledItems(const QelWindow* window)
    {
        std::vector<std::string> texts;
        for (QelWindowObject* item : *window->SystemButtonMenu()) {
            if (!item->Disabled())
                texts.emplace_back(item->Text());
        }
        return texts;
    }
};

TEST_F(Frame, ThePartsShareTheTopRowAndTheTitleShowsWhichWindowIsActive)
{
    QelWindow* back = Show(NewWindow("Behind", 2, 1));
    QelWindow* window = Show(NewWindow("In front"));
    SaveScreenshot("frame");

    // The height of a text line without its spacing; the parts of the top row are sized from it.
    const int line = display->cellHeight - display->preSpace - display->postSpace;
    // Regions include their last pixel, so the last column is Width() - 1, and a border 4 pixels
    // wide leaves Width() - 5 as the last one inside it. In a window 100 pixels wide the border
    // takes 96 to 99 and the close button ends at 95.
    const int right = window->Region().Width() - 5;
    EXPECT_EQ(CloseButton(window)->Region(), (QelRegion{right - (line - 2), 4, right, 4 + line - 3}));
    EXPECT_EQ(window->SystemButton()->Region(), (QelRegion{4, 4, 4 + line, 4 + line - 3}));
    // Neighbours in the row touch without sharing a pixel: one ends at the column just before the
    // next begins.
    EXPECT_EQ(window->MaximizeButton()->Region().right + 1, CloseButton(window)->Region().left);
    EXPECT_EQ(window->Title()->Region().right + 1, window->MinimizeButton()->Region().left);
    // The top row ends at 4 + line - 3, so the client area starts one pixel lower. It still has
    // the full 40 by 6 cells, because the frame is added around the requested size and not taken
    // out of it.
    EXPECT_EQ(window->NormalRegion(),
              QelRegion::Sized(4, 4 + line - 2, 40 * display->cellWidth, 6 * display->cellHeight));

    EXPECT_EQ(PixelAt(window->Title()), BLUE);
    EXPECT_EQ(PixelAt(back->Title()), DARK_GRAY);
    Click(back->Title());
    EXPECT_EQ(PixelAt(back->Title()), BLUE);
    // Changing the text of a window already on the screen has to redraw the title within its bar,
    // even when the text does not fit.
    back->SetText("A title that is far too long for the bar that it has to fit into");
    ExpectCleanScreen();
}

// The room that the frame takes around a centred window's client area does not push it off the screen, and one too
// large for the screen is made to fit it; a window put partly off the screen stays there.
TEST_F(Frame, AWindowCentredOnTheScreenStaysWholeOnItWithItsFrame)
{
    const int columns = display->width / display->cellWidth;
    const int lines = display->height / display->cellHeight;
    // The first two sizes leave one cell free in one direction, so that the frame decides whether
    // the window still fits. The third is larger than the screen both ways before any frame is
    // added.
    for (const auto& [width, height] : {std::pair{columns - 1, 6}, {40, lines - 1}, {columns + 4, lines + 4}}) {
        auto* window = new QelWindow(0, 0, width, height);
        window->AddStandardFrame("Centred");
        QelWindowManager::Center(window);
        Show(window);
        EXPECT_TRUE(window->Region().Inside(display->Bounds())) << width << " by " << height;
        windowManager->Subtract(window);
        DeleteElement(window);
    }

    // Only 10 of its 40 columns are on the screen, and its left edge must remain exactly where it
    // was asked for.
    QelWindow* aside = Show(NewWindow("Aside", columns - 10, 2));
    EXPECT_EQ(aside->Region().left, (columns - 10) * display->cellWidth);
}

// Where the frame pushes a window off the screen, the window comes back onto it: one in cells by whole cells, so that
// its unit still says where it is, as long as whole cells fit; one in pixels just as far as it must. A window put
// partly off the screen stays where it was put.
TEST_F(Frame, AWindowThatItsFramePushesOffTheScreenComesBackByWholeCells)
{
    const int columns = display->width / display->cellWidth;
    const int lines = display->height / display->cellHeight;
    // The expected outcome for one axis. Across and down are judged separately, since a window can
    // be pushed off one side and fit in the other direction.
    enum Move { stays, justOnto, byWholeCells };
    // The region carries its own coordinate type, so the same place can be asked for once in cells
    // and once in pixels with different results.
    struct Row {
        const char* place;
        QelRegion region;
        bool centred;
        Move across;
        Move down;
    };
    const int cw = display->cellWidth;
    const int ch = display->cellHeight;
    const Row rows[] = {
        {"in the middle", QelRegion::Sized(10, 4, 40, 6, QEL_CELL), false, stays, stays},
        {"at the bottom", QelRegion::Sized(10, lines - 6, 40, 6, QEL_CELL), false, stays, byWholeCells},
        {"at the right", QelRegion::Sized(columns - 40, 4, 40, 6, QEL_CELL), false, byWholeCells, stays},
        {"in the corner", QelRegion::Sized(columns - 40, lines - 6, 40, 6, QEL_CELL), false, byWholeCells,
         byWholeCells},
        {"at the bottom in pixels", QelRegion::Sized(10 * cw, (lines - 6) * ch, 40 * cw, 6 * ch, QEL_PIXEL), false,
         stays, justOnto},
        {"partly off the screen", QelRegion::Sized(columns - 10, 2, 40, 6, QEL_CELL), false, stays, stays},
        // Whole cells would take these beyond the other side.
        {"centred, nearly as wide as the screen", QelRegion::Sized(0, 0, columns - 1, 6, QEL_CELL), true, justOnto,
         stays},
        {"centred, nearly as high as the screen", QelRegion::Sized(0, 0, 40, lines - 1, QEL_CELL), true, stays,
         justOnto},
    };
    // Checks one axis from the distance moved and the final edges. For whole cells the far edge
    // must lie within the last cell of the screen: with cells of 10 pixels and a screen ending at
    // 799, an end from 790 to 799 passes, while 789 means one cell too many.
    const auto expectMove = [](Move move, int moved, int start, int end, int screenEnd, int cell) {
        switch (move) {
        case stays: EXPECT_EQ(moved, 0); break;
        case justOnto: EXPECT_EQ(end, screenEnd); break;
        case byWholeCells:
            // Zero is also a multiple of the cell size, so without this a window that never moved
            // could pass the next check.
            EXPECT_NE(moved, 0);
            EXPECT_EQ(moved % cell, 0);
            EXPECT_LE(end, screenEnd);
            EXPECT_GT(end, screenEnd - cell) << "by no more cells than it must";
            EXPECT_GE(start, 0);
            break;
        }
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.place);
        auto* window = new QelWindow(row.region.left, row.region.top, row.region.Width(), row.region.Height());
        // The constructor takes bare numbers, so the unit has to be set before the frame is added
        // and the window is placed.
        window->SetCoordinateType(row.region.coordinateType);
        window->AddStandardFrame("Pushed");
        if (row.centred)
            QelWindowManager::Center(window);
        // Read after centring and before showing, so that the difference holds only the correction
        // made on showing. It is converted to pixels to be comparable with the region of the shown
        // window.
        const QelRegion asked = ConvertRegion(window->Region(), QEL_PIXEL);
        Show(window);
        const QelRegion placed = window->Region();
        expectMove(row.across, placed.left - asked.left, placed.left, placed.right, display->width - 1, cw);
        expectMove(row.down, placed.top - asked.top, placed.top, placed.bottom, display->height - 1, ch);
        windowManager->Subtract(window);
        DeleteElement(window);
    }
}

TEST_F(Frame, AChildWindowsTitleShowsWhetherItsRootWindowIsActive)
{
    QelWindow* back = Show(NewWindow("Behind", 2, 1));
    auto* pane = new QelWindow(1, 1, 20, 3);
    // AddStandardFrame returns the window itself, so the framed pane can go straight into its
    // parent.
    back->Add(pane->AddStandardFrame("Pane"));
    Settle();
    // The pane counts as active because its root is the front window. Settle comes first so that
    // pending painting is done before the pixel is read.
    EXPECT_EQ(PixelAt(At(pane->Title(), 2, 2)), BLUE);

    Show(NewWindow("In front", 30, 10));
    Settle();
    EXPECT_EQ(PixelAt(At(pane->Title(), 2, 2)), DARK_GRAY);
    ExpectCleanScreen();
}

TEST_F(Frame, ATitleTooLongForItsBarEndsInDotsAndNotInACutLetter)
{
    auto* window = new QelWindow(2, 2, 30, 3);
    Show(window->AddStandardFrame("QelWindow122903453671 - <QelWindow>"));
    const QelRegion bar = window->Title()->ScreenRegion();
    // The top right corner of the bar serves as a sample of the background, which relies on no
    // text reaching that pixel.
    const int background = PixelAt({bar.right, bar.top});
    // Counts the pixels of an area that differ from the background, by taking the background
    // pixels from the whole.
    const auto ink = [&](const QelRegion& area) {
        return static_cast<int>(area.Width() * area.Height()) - CountPixels(area, background);
    };
    // Walks left one column at a time to the last column with ink, which is the right edge of the
    // final dot. The bound at bar.left ends the search if the bar is empty.
    int lastInk = bar.right;
    while (lastInk > bar.left && ink({lastInk, bar.top, lastInk, bar.bottom}) == 0)
        --lastInk;

    // Dots sit low; every letter reaches above the middle of the bar.
    const int dots = display->TextSize("...").Width();
    const int middle = (bar.top + bar.bottom) / 2;
    // The strip under test is one pixel narrower than the three dots, which keeps the letter
    // before them out of it. No ink in the upper half rules out a cut letter, and ink in the lower
    // half shows that the dots are there.
    EXPECT_EQ(ink({lastInk - dots + 2, bar.top, lastInk, middle - 1}), 0);
    EXPECT_GT(ink({lastInk - dots + 2, middle, lastInk, bar.bottom}), 0);
}

TEST_F(Frame, MovingSizingMaximizingAndMinimizingLeaveNoTraces)
{
    Show(NewWindow("Behind", 20, 6));
    QelWindow* window = Show(NewWindow("In front"));
    const QelRegion start = window->Region();

    const Point grip = Spot(window->Title());
    Drag(grip, {grip.x + 120, grip.y + 70});
    EXPECT_EQ(window->Region(), start.Moved(120, 70));
    ExpectCleanScreen();

    QelRegion place = window->Region();
    // Gripping the bottom right corner sizes both ways: 30 pixels wider and 20 lower in height.
    Drag({place.right - 1, place.bottom - 1}, {place.right + 29, place.bottom - 21});
    // Gripping the left side moves only that edge. The pointer also goes down 30 pixels, but top
    // and bottom must ignore it.
    Drag({place.left + 1, place.top + 60}, {place.left + 41, place.top + 90});
    place = {place.left + 40, place.top, place.right + 30, place.bottom - 20};
    EXPECT_EQ(window->Region(), place);
    ExpectCleanScreen();

    DoubleClick(window->Title());
    EXPECT_EQ(window->Region(), display->Bounds());
    // A maximized window has no edge to pull, so a drag from its left side must leave it filling
    // the screen.
    Drag({1, 100}, {50, 100});
    EXPECT_EQ(window->Region(), display->Bounds());
    ExpectCleanScreen();

    Click(window->MinimizeButton());
    EXPECT_TRUE(window->Minimized());
    SaveScreenshot("frame_minimized");
    // Opening and closing the system menu of the minimized window must leave no remains around its
    // icon.
    Press(KEY_SPACE, M_ALT);
    Press(KEY_ESCAPE);
    ExpectCleanScreen();

    Click(window->MinimizeButton());
    // The window was maximized before it was minimized, yet the second click brings back the place
    // it had before both.
    EXPECT_EQ(window->Region(), place);
    ExpectCleanScreen();

    Click(window->MaximizeButton());
    Click(window->MaximizeButton());
    EXPECT_EQ(window->Region(), place);
    ExpectCleanScreen();
}

// Tries both state changes against three ways of starting a move or size: holding the title with
// the mouse, Alt+F7 and Alt+F8. The change must end the operation at once, and later pointer input
// must not resume it.
TEST_F(Frame, MaximizingOrMinimizingEndsAMoveOrSizeUnderWay)
{
    QelWindow* window = Show(NewWindow("Busy"));
    const QelRegion place = window->Region();
    const std::function<void()> starts[] = {
        [&] {
            MoveTo(window->Title());
            PressButton();
        },
        [&] { Press(KEY_F7, M_ALT); },
        [&] { Press(KEY_F8, M_ALT); },
    };
    for (const bool maximize : {true, false}) {
        for (const auto& start : starts) {
            SCOPED_TRACE(testing::Message() << (maximize ? "maximize " : "minimize ") << &start - starts);
            start();
            const Point from = Spot(window->Title());
            MoveTo({from.x + 25, from.y + 25});
            MoveTo({from.x + 50, from.y + 50});
            // Makes sure that an operation is really under way; otherwise the check for zero below
            // would prove nothing.
            ASSERT_NE(window->MoveSizeMode(), 0);

            if (maximize)
                window->SetMaximized(true);
            else
                window->SetMinimized(true);
            Settle();
            EXPECT_EQ(window->MoveSizeMode(), 0);
            // The button is still held only when the mouse started the move. Releasing it and
            // clicking elsewhere would shift the window if the operation were still alive.
            ReleaseButton();
            Click({from.x + 60, from.y + 60});
            if (maximize) {
                EXPECT_EQ(window->Region(), display->Bounds());
            } else {
                EXPECT_EQ(window->Region(), window->MinimizeIcon()->Region());
            }
            ExpectCleanScreen();

            window->Send(S_RESTORE);
            Settle();
            // The pointer travelled 50 pixels both ways before the interruption, and none of that
            // may end up in the place that is restored.
            EXPECT_EQ(window->Region(), place);
        }
    }
}

TEST_F(Frame, TakingAPartAwayOrAddingOneRepaintsTheWholeFrame)
{
    for (const QelNumberID number : {QEL_NUMID_TITLE, QEL_NUMID_CLOSE, QEL_NUMID_BORDER, QEL_NUMID_SYSTEM,
                                     QEL_NUMID_MAXIMIZE, QEL_NUMID_MINIMIZE, QEL_NUMID_VERTICAL_SCROLL}) {
        // In front, half covered, and inside another window
        QelWindow* covered = NewWindow("Covered", 2, 1);
        auto* pane = new QelWindow(1, 1, 20, 3);
        covered->Add(pane->AddStandardFrame("Pane"));
        pane->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
        Show(covered);
        QelWindow* front = Show(NewWindow("Front", 20, 5));
        // The scroll bars are added after showing, whereas the pane got its own before, so that
        // part number exists in the three windows tested.
        for (QelWindow* window : {front, covered})
            window->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));

        for (QelWindow* window : {front, covered, pane}) {
            SCOPED_TRACE(testing::Message() << window->Text() << ' ' << number);
            QelWindowObject* part = window->FramePart(number);
            ASSERT_NE(part, nullptr);
            // Subtract detaches the part without deleting it, so the same object can be added
            // again below.
            window->Subtract(part);
            {
                SCOPED_TRACE("taken away");
                ExpectCleanScreen();
            }
            window->Add(part);
            ExpectCleanScreen();
        }
        SaveScreenshot("frame_parts_back");
        for (QelWindow* window : {front, covered}) {
            windowManager->Subtract(window);
            DeleteElement(window);
        }
    }
}

TEST_F(Frame, ATitleGivenBackBringsItsCloseButtonBack)
{
    QelWindow* window = Show(NewWindow("Window"));
    const QelRegion closeRegion = CloseButton(window)->Region();
    const QelRegion titleRegion = window->Title()->Region();

    QelTitle* title = window->Title();
    window->Subtract(title);
    // The close button depends on the title: it goes when the title goes, although only the title
    // was subtracted.
    EXPECT_EQ(CloseButton(window), nullptr);
    window->Add(title);
    ASSERT_NE(CloseButton(window), nullptr);
    EXPECT_TRUE(CloseButton(window)->Shown());
    EXPECT_EQ(CloseButton(window)->Region(), closeRegion);
    EXPECT_EQ(window->Title()->Region(), titleRegion);
    ExpectCleanScreen();

    // The returned button has to work and not merely be drawn. The click closes the window, so its
    // pointer must not be followed afterwards.
    Click(CloseButton(window));
    EXPECT_NE(FrontWindow(), window);
}

TEST_F(Frame, ThePointerShowsWhichWayTheBorderSizes)
{
    const QelRegion place = Show(NewWindow("Main"))->Region();
    const auto pointerAt = [&](int x, int y) {
        MoveTo({x, y});
        return console.PointerImage();
    };
    // Sets the pointer shape directly to get a reference image for the given code.
    const auto pointer = [&](QelEventType code) {
        eventManager->DeviceState(E_MOUSE, code);
        return console.PointerImage();
    };
    // A point 10 pixels along from a corner still sizes diagonally. Opposite corners and sides
    // share a shape, so the bottom left corner expects the code named after the top right one. The
    // last point lies 10 pixels above the bottom edge, inside the 4 pixel border, and gets the
    // plain arrow.
    const std::tuple<int, int, QelEventType> cases[] = {
        {place.left + 10, place.top, DM_TOP_LEFT_CORNER}, {place.left, place.bottom - 10, DM_TOP_RIGHT_CORNER},
        {place.right, place.top + 80, DM_LEFT_SIDE},      {place.left + 100, place.bottom, DM_TOP_SIDE},
        {place.left + 100, place.bottom - 10, DM_ARROW},
    };
    for (const auto& [x, y, code] : cases) {
        // The image must be taken before the reference is asked for, since that call changes the
        // current pointer.
        const host::Sprite shown = pointerAt(x, y);
        EXPECT_TRUE(shown == pointer(code)) << code;
    }
}

TEST_F(Frame, TheSystemMenuOffersWhatAppliesAndGivesTheFocusBack)
{
    QelWindow* window = Show(NewWindow("Main"));
    // Moves the focus to the second button, so that giving the focus back can be told from
    // resetting it to the first.
    Press(KEY_TAB);
    Click(window->SystemButton());
    SaveScreenshot("frame_menu");
    EXPECT_THAT(EnabledItems(window), ElementsAre("Move", "Size", "Minimize", "Maximize", "Close"));
    EXPECT_EQ(windowManager->focusObject, Item(window, QEL_MOVE_ITEM));
    ExpectCleanScreen();

    Click(Item(window, QEL_MAXIMIZE_ITEM));
    EXPECT_TRUE(window->Maximized());
    EXPECT_EQ(windowManager->focusObject, window->Last());
    ExpectCleanScreen();

    Press(KEY_SPACE, M_ALT);
    EXPECT_THAT(EnabledItems(window), ElementsAre("Restore", "Minimize", "Close"));
    // Enter takes the item that has the focus when the menu opens, here Restore, the first one
    // enabled.
    Press(KEY_ENTER);
    EXPECT_FALSE(window->Maximized());
    EXPECT_EQ(windowManager->focusObject, window->Last());

    // Ways to leave the open menu without choosing an item: two by key and four by clicks at
    // different places. They must agree in the end, with the menu gone and the focus on the button
    // that had it before.
    const std::function<void()> waysOut[] = {[&] { Press(KEY_ESCAPE); },     [&] { TapAlt(); },
                                             [&] { Click({900, 700}); },     [&] { Click(window->SystemButton()); },
                                             [&] { Click(window->Last()); }, [&] { Click(window->Title()); }};
    for (const auto& wayOut : waysOut) {
        SCOPED_TRACE(&wayOut - waysOut);
        Click(window->SystemButton());
        ASSERT_TRUE(window->SystemButtonMenu()->IsOpen());
        wayOut();
        EXPECT_EQ(FrontWindow(), window);
        EXPECT_EQ(windowManager->focusObject, window->Last());
        EXPECT_TRUE(window->Last()->Focus());
        EXPECT_FALSE(window->SystemButton()->Focus());
        ExpectCleanScreen();
    }
}

TEST_F(Frame, AWindowIsDeletedThroughItsOwnParts)
{
    Show(NewWindow("Behind", 2, 1));
    // Besides the ordinary ways to close, these cover deletion while something else still refers
    // to the window: the open system menu in two cases, and a mouse move that ends only after its
    // window is gone.
    const std::function<void(QelWindow*)> ways[] = {
        [&](QelWindow* window) { Click(CloseButton(window)); },
        [&](QelWindow* window) { DoubleClick(window->SystemButton()); },
        [&](QelWindow* window) {
            Click(window->SystemButton());
            Click(Item(window, QEL_CLOSE_ITEM));
        },
        [&](QelWindow*) {
            Press(KEY_SPACE, M_ALT);
            Press(KEY_F4, M_ALT);
        },
        [&](QelWindow* window) {
            Press(KEY_SPACE, M_ALT);
            DeleteElement(window);
        },
        [&](QelWindow* window) {
            MoveTo(window->Title());
            PressButton();
            MoveTo({300, 300});
            DeleteElement(window);
            ReleaseButton();
        },
    };
    for (const auto& way : ways) {
        SCOPED_TRACE(&way - ways);
        // The weak pointer turns null when the window is deleted, so it can be tested afterwards
        // where a plain pointer could not.
        const WeakPointer<QelWindow> window = Show(NewWindow("Doomed"));
        way(window);
        EXPECT_FALSE(window);
        // Only the window behind may be left.
        EXPECT_EQ(windowManager->Count(), 1);
        ExpectCleanScreen();
    }
}

TEST_F(Frame, ALockedWindowOrOneWhoseMenuLacksCloseStaysOpen)
{
    QelWindow* locked = NewWindow("Locked");
    locked->SetLocked(true);
    QelWindow* custom = NewWindow("Custom");
    // A custom menu holds just what is added to it. Without an item of the close type, the close
    // button is disabled and a double click on the system button does not close the window either.
    custom->SystemButton()->BuildMenu(QEL_CUSTOM_SYSTEM_MENU);
    custom->SystemButton()->Add(new QelPopUpItem("About"));

    for (QelWindow* window : {locked, custom}) {
        Show(window);
        EXPECT_TRUE(CloseButton(window)->Disabled());
        Click(CloseButton(window));
        DoubleClick(window->SystemButton());
        EXPECT_FALSE(window->SystemButtonMenu()->IsOpen());
        Press(KEY_ESCAPE);
        ASSERT_EQ(FrontWindow(), window);

        // The window can still be operated from the keyboard: only closing is refused, not the
        // menu.
        Press(KEY_SPACE, M_ALT);
        EXPECT_TRUE(window->SystemButtonMenu()->IsOpen());
    }
}

TEST_F(Frame, ThePartsKeepTheirOptions)
{
    QelTitle title("Title");
    QelMinimizeButton minimize;
    QelSystemButton system;
    // The setters return the value in force after the call, so a refused change shows as the old
    // value. The parts stand alone here, without a window.
    for (QelButton* part : std::initializer_list<QelButton*>{&title, &minimize, &system}) {
        const QelEventType command = part->SendMessageValue();
        EXPECT_EQ(part->SetSendMessageValue(S_CLOSE), command);
        EXPECT_TRUE(part->SetSupportObject(false));
        // Because || stops at the first true result, the three setters all run only as long as
        // each of them refuses.
        EXPECT_FALSE(part->SetDisabled(true) || part->SetQuickTip("tip") || part->SetHotKey('a', 0));
    }
    // The minimize button is not wholly fixed: it refuses S_CLOSE above but accepts this command.
    EXPECT_EQ(minimize.SetSendMessageValue(S_MDI_RESTORE), S_MDI_RESTORE);
    EXPECT_FALSE(system.SetNoncurrent(true));

    QelBorder border;
    // Widths below the minimum are raised to 1 and not rejected.
    border.SetWidth(-3);
    EXPECT_EQ(border.Width(), 1);
    EXPECT_EQ(Show(NewWindow("Main"))->Border()->Width(), 4);
}

TEST_F(Frame, CopiesAndStoredWindowsLookTheSameAndKeepCustomItems)
{
    QelWindow* original = NewWindow("Main");
    original->SystemButton()->BuildMenu(7);
    original->SystemButton()->Add(new QelPopUpItem("First"));
    original->SystemButton()->Add(new QelPopUpItem("Close", QEL_CLOSE_ITEM));
    // Alt+F4 closes the window after its picture is taken, so the next one appears over the same
    // background and the pixels can be compared one to one. The window is gone when this returns.
    const auto look = [&](QelWindow* window) {
        Show(window);
        Press(KEY_SPACE, M_ALT);
        EXPECT_THAT(EnabledItems(window), ElementsAre("First", "Close"));
        const auto pixels = console.Frame().Pixels();
        Press(KEY_F4, M_ALT);
        return pixels;
    };

    Show(NewWindow("Behind", 2, 1));
    // The copies have to be made before look runs on the original, because look closes it. The
    // stored windows are released from their smart pointers for the same reason: closing deletes
    // them.
    QelWindow* copy = original->Duplicate();
    QelWindow* stored = RoundTrip(*original).release();
    QelWindow* storedWhileShown = RoundTrip(*Show(original)).release();
    const auto expected = look(original);
    EXPECT_TRUE(look(copy) == expected);
    EXPECT_TRUE(look(stored) == expected);
    EXPECT_TRUE(look(storedWhileShown) == expected);
}

TEST_F(Frame, MostPartsStoreNothingButTheirPresence)
{
    QelWindow* window = Show(NewWindow("Main"));
    // The string ID becomes part of the storage paths used below.
    window->SetStringID("Main");
    ScratchStorage scratch;
    const std::unique_ptr<QelWindow> copy = scratch.RoundTrip(*window);

    EXPECT_EQ(scratch.Bytes("~QelWindow~Main~QEL_NUMID_BORDER~objectData"), "");
    EXPECT_EQ(scratch.Bytes("~QelWindow~Main~QEL_NUMID_MAXIMIZE~objectData"), "");
    EXPECT_TRUE(copy->Border() && copy->MaximizeButton() && copy->MinimizeButton() && copy->MinimizeIcon());
    // The close button does not come back by reading alone, unlike the parts above.
    EXPECT_FALSE(CloseButton(copy.get()));
    // Counts disabled entries too, so it exceeds the five that EnabledItems finds in a window of
    // normal size.
    EXPECT_EQ(copy->SystemButtonMenu()->Count(), 7);
}

} // namespace
} // namespace qel::test
