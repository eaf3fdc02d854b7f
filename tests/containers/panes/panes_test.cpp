/*
 * Checks groups, tool bars, status bars, notebooks and splitters inside a real window, by sending
 * input and comparing regions, focus and pixels. The fixture prepares one window measured in
 * pixels, and each test fills it through Put, Notebook or Splitter before showing it. Grow then
 * resizes it the way a size event would, and RoundTrip writes it to storage and reads it back for
 * the tests of persistence. Tests of a drag with an outline queue their steps before pressing the
 * button, because the drag runs a loop of its own.
 */
#include "containers/panes/group.hpp"
#include "containers/panes/notebook.hpp"
#include "containers/panes/notebook_tabs.hpp"
#include "containers/panes/splitter.hpp"
#include "containers/panes/status_bar.hpp"
#include "containers/panes/tool_bar.hpp"
#include "controls/string/string.hpp"
#include "support/screen_test.hpp"
#include "windows/frame/title.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::test {
namespace {

struct Panes : ScreenTest {
    // Returns the object with its own type, so that a test can create, add and keep it in one
    // expression.
    template <class Class>
    static Class* Put(QelWindow* parent, Class* object)
    {
        parent->Add(object);
        return object;
    }

    template <class Class>
    static Class* InPixels(Class* object)
    {
        object->SetCoordinateType(QEL_PIXEL);
        return object;
    }

    void SetUp() override
    {
        ScreenTest::SetUp();
        // The client area is 200 by 200 pixels, whatever the cell size of the display; the
        // splitter tests count on it with regions that end at 199.
        window = InPixels(new QelWindow(20, 20, 200, 200));
        window->SetStringID("Main");
        window->AddStandardFrame("Main");
    }

    // Moves only the right and bottom edges, so negative values shrink the window and its corner
    // stays put. The event carries the whole new region, not the difference, and Settle lets the
    // results arrive before a test looks at them.
    void Grow(int dx, int dy)
    {
        QelRegion place = window->Region();
        place.right += dx;
        place.bottom += dy;
        window->Send(QelEvent(S_SIZE, 0, place));
        Settle();
    }

    // Each page holds one string with the same text as its title, so the text of the focused
    // object tells which page is open. The name "Book" lets a test find the notebook again in a
    // copy of the window.
    QelNotebook* Notebook(std::initializer_list<const char*> titles)
    {
        auto* notebook = Put(window, new QelNotebook(0, 0, 0, 0));
        notebook->SetStringID("Book");
        for (const char* title : titles) {
            auto* page = new QelWindow(0, 0, 0, 0);
            page->AddStandardFrame(title);
            page->Add(new QelString(0, 0, 10, title));
            notebook->Add(page);
        }
        return notebook;
    }

    // Puts a splitter at 50 percent between two bordered panes. The panes are children of the
    // window, beside the splitter and not inside it, so the window's children are the splitter at
    // index 0 and the panes at 1 and 2.
    QelSplitter* Splitter(QelSplitterOrientation orientation)
    {
        auto* splitter = Put(window, new QelSplitter(orientation, 50, true));
        splitter->SetRegionType(QEL_AVAILABLE_REGION);
        // Runs once for each setter, the previous pane first, which fixes the order of the panes
        // among the window's children.
        for (auto set : {&QelSplitter::SetPreviousPane, &QelSplitter::SetNextPane}) {
            QelWindow* pane = Put(window, new QelWindow(0, 0, 1, 1));
            pane->SetBordered(true);
            (splitter->*set)(pane);
        }
        return splitter;
    }

    QelWindow* window = nullptr;
};

TEST_F(Panes, AGroupTakesItsHotKeyKeepsTheArrowsAndLetsTabOut)
{
    // The field comes before the group, so Tab from the group has to wrap round to reach it.
    QelWindowObject* field = Put(window, new QelString(0, 5, 10, "field"));
    auto* group = Put(window, new QelGroup(0, 0, 20, 4, "Size"));
    group->SetHotKey('s', 0);
    group->SetAutoSelect(true);
    for (const int row : {0, 1})
        Put(group, new QelButton(1, row, 10, 1, "Choice", nullptr, QEL_RADIO_BUTTON))->SetAllowToggling(true);
    Show(window);

    Press('s', M_ALT);
    EXPECT_TRUE(group->First()->Focus());
    // With automatic selection the arrow both moves the focus and selects, and selecting one radio
    // button clears the other.
    Press(KEY_DOWN);
    EXPECT_TRUE(group->Last()->Selected());
    EXPECT_FALSE(group->First()->Selected());
    Press(KEY_TAB);
    EXPECT_TRUE(field->Focus());

    group->SetText("");
    EXPECT_EQ(group->NormalRegion().top, 0);
    ExpectCleanScreen();
}

TEST_F(Panes, AToolBarWrapsItsChildrenAndDocksAtEachSide)
{
    constexpr int size = 60;
    for (const bool wrap : {true, false}) {
        for (const QelDockLocation side : {QEL_DOCK_TOP, QEL_DOCK_LEFT, QEL_DOCK_BOTTOM, QEL_DOCK_RIGHT}) {
            SCOPED_TRACE(testing::Message() << "side " << int(side) << ", wrap " << wrap);
            auto* bar = InPixels(new QelToolBar(0, 0, 30, 30));
            bar->SetDockLocation(side);
            bar->SetWrapChildren(wrap);
            for (int i = 0; i < 5; ++i)
                Put(bar, InPixels(new QelButton(0, 0, size, size, "B")))->SetAutoSize(false);
            // Measured before the bar is added, since a docked bar takes its room from this area.
            const QelRegion free = Show(window)->NormalRegion();
            window->Add(bar);

            // A bar at the left or right runs downwards, so its thickness is measured
            // horizontally; at the top or bottom it is the other way round.
            const bool column = side == QEL_DOCK_LEFT || side == QEL_DOCK_RIGHT;
            const Axis across = column ? Axis::Horizontal : Axis::Vertical;
            // Three buttons of 60 fit along the 200 pixels and a fourth does not, so five buttons
            // make two rows and a thickness of 2 + 60 + 2 + 60 + 5 = 129. Without wrapping the bar
            // keeps the 30 it was given. The button at index 3 opens the second row, at 2 + 60 + 2
            // = 64.
            EXPECT_EQ(bar->Region().Extent(across), wrap ? 2 + size + 2 + size + 5 : 30);
            EXPECT_EQ(bar->Get(3)->Region().Start(across), wrap ? 2 + size + 2 : 0);
            if (side == QEL_DOCK_TOP || side == QEL_DOCK_LEFT)
                EXPECT_EQ(bar->Region().Start(across), free.Start(across));
            else
                EXPECT_EQ(bar->Region().End(across), free.End(across));
            ExpectCleanScreen();
            // The same window serves all eight combinations, so the bar must go before the next
            // one is docked.
            DeleteElement(bar);
        }
    }
}

TEST_F(Panes, AStatusBarKeepsItsHeightAndItsGripSizesTheWindow)
{
    auto* bar = Put(window, new QelStatusBar(0, 0, 0, 1));
    QelString* field = Put(bar, new QelString(0, 0, 15, "Ready"));
    const QelRegion before = Show(window)->Region();
    const int height = bar->Region().Height();

    // A point three pixels inside the bottom right corner of the bar. The window must grow by
    // exactly the distance of the drag, while the bar keeps its height.
    const Point grip = At(bar, bar->OwnArea().right - 3, bar->OwnArea().bottom - 3);
    Drag(grip, {grip.x + 40, grip.y + 30});
    EXPECT_EQ(window->Region().Width(), before.Width() + 40);
    EXPECT_EQ(window->Region().Height(), before.Height() + 30);
    EXPECT_EQ(bar->Region().Height(), height);

    // The longer text must leave more black pixels than the shorter one, which shows that the new
    // text was really painted.
    const int ink = CountPixels(field->ScreenRegion(), BLACK);
    field->SetText("Ready, ready");
    EXPECT_GT(CountPixels(field->ScreenRegion(), BLACK), ink);
    ExpectCleanScreen();
}

TEST_F(Panes, AStatusBarKeepsOutOfTheTitleOfAMinimizedWindow)
{
    Put(window, new QelStatusBar(0, 0, 0, 1));
    Show(window)->SetMinimized(true);
    Settle();
    // The title is changed while the window is small, so that both the title and the bar have had
    // reason to be laid out and painted again.
    window->SetText("Renamed while small");
    ExpectCleanScreen();
    const QelRegion title = window->Title()->ScreenRegion();
    const QelRegion bar = window->supportList.Last()->ScreenRegion();
    EXPECT_FALSE(bar.Overlap(title)) << "the bar's top is " << bar.top << ", the title's bottom " << title.bottom;
}

TEST_F(Panes, AStatusBarGivesWayInATinyWindowAndGetsItsHeightBack)
{
    auto* scroll = Put(window, new QelScrollBar(QEL_HORIZONTAL_SCROLL));
    auto* bar = Put(window, new QelStatusBar(0, 0, 0, 1));
    Show(window);
    const int height = bar->Region().Height();
    // Makes a new round trip at each call. Stored heights are compared with each other, not with
    // the pixel height on the screen.
    const auto storedHeight = [this] {
        return ClassCast<QelStatusBar>(RoundTrip(*window)->supportList.Last())->Region().Height();
    };
    const int heightInStore = storedHeight();

    // Takes away the whole client area and two bar heights more, so the status bar and the scroll
    // bar can't both keep their full size.
    Grow(0, -window->ClientArea().Height() - 2 * height);
    EXPECT_FALSE(bar->ScreenRegion().Overlap(scroll->ScreenRegion()))
        << "the bar's top is " << bar->ScreenRegion().top << ", the scroll bar's bottom "
        << scroll->ScreenRegion().bottom;
    ExpectCleanScreen();
    EXPECT_EQ(storedHeight(), heightInStore) << "it is stored at its own height";

    Grow(0, 100);
    EXPECT_EQ(bar->Region().Height(), height);
    ExpectCleanScreen();
}

TEST_F(Panes, ANotebookTurnsByClickAndHotKeyAndSaysSoOnce)
{
    // Static, because the function below captures nothing and could not reach an ordinary local
    // variable. It is set to 0 by a statement of its own, since a static initializer runs only
    // once.
    static int turns;
    turns = 0;
    QelNotebook* notebook = Notebook({"One", "Two", "Six"});
    notebook->SetTabHotKey(0, 'o', 0);
    notebook->SetTabHotKey(2, 's', 0);
    notebook->Tab(2)->SetDisabled(true);
    notebook->SetUserFunction([](QelWindowObject*, QelEvent&, QelEventType code) {
        turns += code == N_CHANGE_PAGE;
        return QelEventType();
    });
    Show(window);
    // The page was built with a standard frame, but the notebook takes that off and shows the
    // title on the tab.
    EXPECT_EQ(ClassCast<QelWindow>(notebook->First())->supportList.Count(), 0);

    Click(notebook->Tab(1));
    EXPECT_EQ(notebook->CurrentPage(), 1);
    EXPECT_FALSE(notebook->First()->Visible());
    EXPECT_STREQ(window->FocusObject()->Text(), "Two");
    ExpectCleanScreen();

    // The third tab is disabled, so the click, its hot key and the arrow must all leave page 1
    // open.
    Click(notebook->Tab(2));
    Press('s', M_ALT);
    Press(KEY_DOWN);
    EXPECT_EQ(notebook->CurrentPage(), 1);
    Press('o', M_ALT);
    EXPECT_EQ(notebook->CurrentPage(), 0);
    // One turn from One to Two and one back. Showing the window and the three refused attempts
    // must not be reported.
    EXPECT_EQ(turns, 2);
}

TEST_F(Panes, ANotebooksStripScrollsToTheChosenTabAndWhileAnArrowIsHeld)
{
    QelNotebook* notebook = Notebook({"A", "B", "C", "D", "E", "F", "G"});
    notebook->SetTabWidth(60);
    Show(window);
    QelNotebookTabControl* strip = notebook->TabControl();
    const auto first = [&] { return strip->Index(strip->FirstTab()); };

    notebook->SetCurrentPage(6);
    // Seven tabs of 60 pixels need 420, far more than the strip has. Two tabs take 120 and leave
    // room for the arrows, three would take 180, so the strip shows 5 and 6.
    EXPECT_EQ(first(), 5);
    ExpectCleanScreen();

    MoveTo(At(strip, strip->OwnArea().right - 15, 5));
    PressButton();
    EXPECT_EQ(first(), 4);
    // The press scrolls one step at once, from 5 to 4. The next step comes after the delay and
    // another after the repeat rate, which gives 2; the extra 10 keeps the wait clear of the last
    // step.
    Wait(QelWindowObject::RepeatDelay() + QelWindowObject::RepeatRate() + 10);
    EXPECT_EQ(first(), 2);
    // Off the arrow the scrolling rests, even though the button is still down.
    MoveTo(notebook);
    Wait(500);
    ReleaseButton();
    EXPECT_EQ(first(), 2);

    Click(notebook->Tab(3));
    EXPECT_EQ(notebook->CurrentPage(), 3);
    ExpectCleanScreen();
}

TEST_F(Panes, PagesComeAndGoWithTheirTabs)
{
    QelNotebook* notebook = Notebook({"One", "Two", "Six"});
    Show(window);
    QelWindowObject* page = notebook->First();
    // The page is taken out but not destroyed, so it can be added again below. The next page takes
    // its place as the open one.
    notebook->Subtract(page);
    EXPECT_STREQ(notebook->TabText(), "Two");
    EXPECT_STREQ(window->FocusObject()->Text(), "Two");

    // Inserted before the last page, which gives Two, One, Six. Adding a page that is already
    // there must neither give it a second tab nor move it.
    notebook->Add(page, notebook->Last());
    notebook->Add(page);
    EXPECT_EQ(notebook->TabControl()->Count(), 3);
    EXPECT_STREQ(notebook->TabText(1), "One");
    EXPECT_EQ(page->Region(), notebook->First()->Region());
    ExpectCleanScreen();

    DeleteElement(notebook->First());
    EXPECT_STREQ(notebook->TabText(), "One");
    ExpectCleanScreen();

    // An empty notebook still answers: no page can be set, there is no tab text, and the request
    // for the next page is not handled.
    notebook->Destroy();
    EXPECT_EQ(notebook->SetCurrentPage(0), -1);
    EXPECT_EQ(notebook->TabText(), nullptr);
    EXPECT_EQ(notebook->Send(L_NEXT), S_UNKNOWN);
    ExpectCleanScreen();
}

// A window in front splits the damage, and the notebook's ring, which lies beneath its strip, is painted for each part.
TEST_F(Panes, ANotebookTooLowForItsTabsLetsThemCoverItsFrame)
{
    QelNotebook* notebook = Notebook({"One", "Two"});
    Show(window);
    // The difference brings the notebook down to the height of its tabs alone: with tabs of 24 and
    // a notebook of 200 the window would shrink by 176.
    Grow(0, notebook->TabHeight() - notebook->Region().Height());
    auto* band = InPixels(new QelWindow(100, 0, 40, 300));
    band->SetBordered(true);
    Show(band);
    ExpectCleanScreen();
}

TEST_F(Panes, ANotebookShownAtALaterPageScrollsItsStripNoFurtherThanNeeded)
{
    QelNotebook* notebook = Notebook({"A", "B", "C", "D", "E", "F", "G"});
    notebook->SetTabWidth(60);
    // Both calls come before the window is shown. Tab 1 fits without scrolling, so nothing of the
    // visit to page 3 may remain in the strip.
    notebook->SetCurrentPage(3);
    notebook->SetCurrentPage(1);
    Show(window);
    QelNotebookTabControl* strip = notebook->TabControl();
    EXPECT_EQ(strip->Index(strip->FirstTab()), 0);
    ExpectCleanScreen();

    Grow(-100, 0);
    notebook->SetCurrentPage(6);
    // A size event with an unchanged region lays everything out again, and the chosen tab must
    // still lie fully within the strip.
    window->Send(QelEvent(S_SIZE, 0, window->Region()));
    Settle();
    const int first = strip->Index(strip->FirstTab());
    EXPECT_GT(first, 0);
    EXPECT_LE(strip->Tab(6)->ScreenRegion().right, strip->ScreenRegion().right);
}

TEST_F(Panes, ANotebookStoredOrCopiedOnALaterPageOpensAtItsFirst)
{
    QelNotebook* notebook = Notebook({"One", "Two"});
    notebook->SetTabWidth(50);
    Show(window);
    notebook->SetCurrentPage(1);
    notebook->SetTabText("Second");
    notebook->SetTabHotKey(1, 'c', 2);

    const std::unique_ptr<QelWindow> windows[] = {RoundTrip(*window), std::make_unique<QelWindow>(*window)};
    for (const auto& copy : windows) {
        auto* book = copy->GetAs<QelNotebook>("Book");
        EXPECT_EQ(book->CurrentPage(), 0);
        EXPECT_TRUE(book->First()->Visible());
        EXPECT_FALSE(book->Last()->Visible());
        EXPECT_STREQ(book->TabText(1), "Second");
        // The key was given as 'c' and is reported in upper case; index 2 is the place of that
        // letter in "Second".
        EXPECT_EQ(book->TabHotKeyChar(1), 'C');
        EXPECT_EQ(book->TabHotKeyIndex(1), 2);
        EXPECT_EQ(book->TabHotKeyChar(0), 0);
        EXPECT_EQ(book->TabWidth(), 50);
    }
    // The title belongs to the tab, so storing and copying must not leave it behind on the
    // original page.
    EXPECT_EQ(notebook->Last()->Text(), nullptr);
}

TEST_F(Panes, ASplitterSharesItsAreaAndItsBarStopsAtTheEdges)
{
    QelSplitter* splitter = Splitter(QEL_VERTICAL_SPLITTER);
    Show(window);
    // The bar is 3 pixels wide: (200 - 3) / 2 gives 98, so it covers 98 to 100, with the panes on
    // either side.
    EXPECT_EQ(splitter->PreviousPane()->Region(), (QelRegion{0, 0, 97, 199}));
    EXPECT_EQ(splitter->NextPane()->Region(), (QelRegion{101, 0, 199, 199}));

    // The bar stays where it is and the next pane takes all the new room, although the position
    // was first given in percent.
    Grow(50, 0);
    EXPECT_EQ(splitter->NextPane()->Region(), (QelRegion{101, 0, 249, 199}));
    ExpectCleanScreen();

    // Each drag starts where the last one ended: 98 - 30 = 68, then 68 + 400 stops at 250 - 3 =
    // 247, then 247 - 260 stops at 0.
    for (const auto& [distance, position] : {std::pair{-30, 68}, {400, 247}, {-260, 0}}) {
        const Point bar = Spot(splitter);
        Drag(bar, {bar.x + distance, bar.y});
        EXPECT_EQ(splitter->Position(), position);
        ExpectCleanScreen();
    }
}

TEST_F(Panes, ASplitterKeepsItsBarInsideItsAreaWhateverItIsGiven)
{
    QelSplitter* splitter = Splitter(QEL_VERTICAL_SPLITTER);
    Show(window);
    // A position in pixels is kept as it was given; a percentage on the screen becomes the place of the bar.
    const struct {
        int position;
        bool inPercent;
        int kept;
        int barLeft;
    } positions[] = {{INT_MAX, false, INT_MAX, 197},
                     {INT_MIN, false, INT_MIN, 0},
                     {INT_MAX, true, 197, 197},
                     {INT_MIN, true, 0, 0},
                     {150, false, 150, 150}};
    for (const auto& [position, inPercent, kept, barLeft] : positions) {
        splitter->SetPosition(position, inPercent);
        EXPECT_EQ(splitter->Position(), kept) << position;
        // At the edges a pane becomes empty, not negative: with the bar at 197 the next pane runs
        // from 200 to 199, a width of 0.
        EXPECT_EQ(splitter->PreviousPane()->Region(), (QelRegion{0, 0, barLeft - 1, 199})) << position;
        EXPECT_EQ(splitter->NextPane()->Region(), (QelRegion{barLeft + 3, 0, 199, 199})) << position;
        ExpectCleanScreen();
    }

    // A bar wider than its area covers it.
    splitter->SetStringID("bar");
    QelWindow* copy = RoundTrip(*window).release();
    auto* wide = copy->GetAs<QelSplitter>("bar");
    wide->SetThickness(INT_MAX);
    Show(copy);
    EXPECT_EQ(wide->PreviousPane()->Region().Width() + wide->NextPane()->Region().Width(), 0);
    ExpectCleanScreen();
}

// Only where the bar is drawn follows the area: the position is kept, reported and stored as it was set.
TEST_F(Panes, ASplitterKeepsItsPlaceWhenItsAreaShrinksAndGrowsBack)
{
    QelSplitter* splitter = InPixels(Splitter(QEL_VERTICAL_SPLITTER));
    // The previous pane ends just before the bar, so its right edge gives the place where the bar
    // is drawn, which may differ from Position.
    const auto barLeft = [&] { return splitter->PreviousPane()->Region().right + 1; };
    Show(window);
    for (const int position : {150, 5}) {
        SCOPED_TRACE(position);
        splitter->SetPosition(position);
        for (const int narrower : {100, 5}) {
            Grow(narrower - 200, 0);
            // The 3 pixels of the bar must fit as well: with 100 pixels left, a position of 150 is
            // drawn at 97 at most.
            EXPECT_LE(barLeft() + 3, narrower);
            EXPECT_EQ(splitter->Position(), position);
            Grow(200 - narrower, 0);
            EXPECT_EQ(barLeft(), position);
            EXPECT_EQ(splitter->Position(), position);
        }
        splitter->SetStringID("bar");
        Grow(-150, 0);
        // Stored while the window is only 50 wide, so a position of 150 shows that the set value
        // is written, not the drawn one.
        EXPECT_EQ(RoundTrip(*window)->GetAs<QelSplitter>("bar")->Position(), position);
        Grow(150, 0);
    }
    ExpectCleanScreen();
}

// A splitter that is another's pane is narrowed and widened by that one's bar.
TEST_F(Panes, AnInnerSplitterKeepsItsPlaceWhenTheOuterBarCrossesIt)
{
    QelSplitter* outer = Splitter(QEL_VERTICAL_SPLITTER);
    auto* inner = Put(window, new QelSplitter(QEL_VERTICAL_SPLITTER, 50));
    // The old next pane of the outer splitter becomes the inner one's first pane, and the inner
    // splitter takes its place in the outer one.
    inner->SetPreviousPane(outer->NextPane());
    inner->SetNextPane(Put(window, new QelWindow(0, 0, 1, 1)));
    outer->SetNextPane(inner);
    Show(window);
    outer->SetPosition(0);
    inner->SetPosition(150);
    const Point bar = Spot(outer);
    Drag(bar, {bar.x + 190, bar.y});
    EXPECT_GE(inner->PreviousPane()->Region().right, 190);
    Drag(Spot(outer), bar);
    EXPECT_EQ(outer->Position(), 0);
    EXPECT_EQ(inner->Position(), 150);
    // The inner position counts from the start of its own area, which begins after the outer bar's
    // 3 pixels, so the bar is drawn at 153.
    EXPECT_EQ(inner->PreviousPane()->Region().right + 1, 3 + 150);
    ExpectCleanScreen();
}

TEST_F(Panes, WithoutImmediateUpdateOnlyAnOutlineMovesUntilTheRelease)
{
    QelSplitter* splitter = Splitter(QEL_HORIZONTAL_SPLITTER);
    splitter->SetImmediateUpdate(false);
    Show(window);
    const Point bar = Spot(splitter);
    const Point goal{bar.x, bar.y + 40};

    // Both steps are queued before the press, because the drag keeps control until the release.
    // The first moves the pointer; the second looks at the screen while the button is still down
    // and then lets go.
    InModalLoop([&] { MoveTo(goal); });
    InModalLoop([&] {
        EXPECT_EQ(splitter->NextPane()->Region().top, 101);
        // The outline is drawn by exclusive or with WHITE, so drawing it again restores what lay
        // beneath.
        EXPECT_EQ(PixelAt(goal), LIGHT_GRAY ^ WHITE);
        ReleaseButton();
    });
    MoveTo(bar);
    PressButton();
    // Only the release moves the panes: 101 + 40 = 141.
    EXPECT_EQ(splitter->NextPane()->Region().top, 141);
    ExpectCleanScreen();
}

TEST_F(Panes, TheOutlineOfABarWiderThanItsAreaStaysInside)
{
    QelSplitter* splitter = Splitter(QEL_HORIZONTAL_SPLITTER);
    splitter->SetImmediateUpdate(false);
    splitter->SetThickness(INT_MAX);
    Show(window);
    const QelRegion bar = splitter->Region();
    const Point grip = Spot(splitter);

    InModalLoop([&] { MoveTo({grip.x, grip.y + 10}); });
    InModalLoop([&] { ReleaseButton(); });
    MoveTo(grip);
    PressButton();
    // The bar already fills its area and has nowhere to go, so the drag must change nothing.
    EXPECT_EQ(splitter->Region(), bar);
    ExpectCleanScreen();
}

TEST_F(Panes, TheEndOfTheProgramEndsADrag)
{
    QelSplitter* splitter = Splitter(QEL_VERTICAL_SPLITTER);
    Show(window);
    // No release is ever sent here; the exit event alone has to end the loop that the press
    // starts.
    InModalLoop([&] { Post(QelEvent(S_EXIT)); });
    MoveTo(splitter);
    PressButton();
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(Panes, ASplitterKeepsItsPanesThroughStorageAndRefusesARing)
{
    QelSplitter* outer = Splitter(QEL_VERTICAL_SPLITTER);
    auto* inner = Put(window, new QelSplitter(QEL_HORIZONTAL_SPLITTER, 2));
    inner->SetPreviousPane(outer->NextPane());
    outer->SetNextPane(inner);
    // The outer splitter already holds the inner one, so taking it as a pane would close a ring,
    // and so would a splitter that holds itself.
    EXPECT_EQ(inner->SetNextPane(outer), nullptr);
    EXPECT_EQ(inner->SetNextPane(inner), nullptr);
    for (QelWindowObject* child : *window)
        child->SetStringID(std::to_string(window->Index(child)).c_str());

    // Two round trips, so that what was read must also be complete enough to be written again.
    QelWindow* copy = Show(RoundTrip(*RoundTrip(*window)).release());
    EXPECT_TRUE(copy->GetAs<QelSplitter>("0")->PositionInPercent());
    // Child 2 was the outer next pane and is now the inner previous one: it starts after the outer
    // bar and is two cells high, the inner position.
    EXPECT_EQ(copy->GetObject("2")->Region(), (QelRegion{101, 0, 199, 2 * display->cellHeight - 1}));
    Show(window);
}

} // namespace
} // namespace qel::test
