#include "containers/panes/splitter.hpp"
#include "containers/panes/tool_bar.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "support/designer_test.hpp"

#include "windows/frame/title.hpp"
#include <fstream>
#include <functional>
#include <iterator>

namespace qel::designer {
namespace {

/// What the user does to a stored window must not alter the file when it is all taken back.
class RoundTrip : public test::DesignerTest {
protected:
    std::string Bytes(const std::string& name) const
    {
        std::ifstream file(directory.Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Saves the file, starts the designer on it again and opens the window "Main", which is to have the size and
    /// the client area that it had.
    void ExpectSameSizeWhenReadBack(const QelWindow& window)
    {
        const QelRegion shown = window.Region();
        const QelRegion clientArea = window.ClientArea();
        SaveAs("a");

        Restart({"a.vdf"});
        auto* loaded = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->Region().Width(), shown.Width());
        EXPECT_EQ(loaded->Region().Height(), shown.Height());
        EXPECT_EQ(loaded->ClientArea(), clientArea);
    }

    /// Tries the window "Main" in test mode, saves the file as `saved`, starts the designer on it again and opens the
    /// window; `expect` looks at the window tried and at the window read.
    void ExpectTriedAndReadBack(const std::string& saved, const std::function<void(QelWindowObject*)>& expect)
    {
        InModalLoop([&] {
            QelWindowObject* trial = windowManager->GetObject("Main");
            EXPECT_TRUE(trial && !IsDesignObject(*trial));
            expect(trial);
            Command(D_END_TEST_MODE);
        });
        Command(D_TEST_MODE);
        Settle();
        SaveAs(saved);
        Restart({(saved + ".vdf").c_str()});
        expect(Load({"QelWindow", "Main"}));
    }

    /// Puts a button into the bar with the tool, as the user does, and answers whether the bar holds it.
    bool PutAButtonInto(QelWindowObject& bar)
    {
        Main().Send(QelEvent::About(D_SELECT_TOOL, &ChildOf(Main(), "QelButton")));
        Click(At(&bar, 4, 4));
        return Main().CurrentObject() && Main().CurrentObject()->Parent() == &bar;
    }

    /// A splitter in the window, with a window for each pane; it is the current object.
    QelSplitter* SplitWithPanes(QelWindow& window)
    {
        auto* splitter = ClassCast<QelSplitter>(Place("QelSplitterHz", &window));
        const int lastLine = window.ClientArea().Height() / display->cellHeight - 1;
        Place("QelWindow", &window, 2, 0);
        Place("QelWindow", &window, 2, lastLine);
        if (splitter)
            splitter->Send(D_SELECT);
        Settle();
        return splitter;
    }
};

TEST_F(RoundTrip, LeavesAModalDialogAsItWasAfterAnUndoneEdit)
{
    QelWindow* dialog = NewWindow("Main", D_NEW_DIALOG_WINDOW);
    Place("QelButton", dialog);
    dialog->Send(D_SELECT);
    Enter(property::modal, {{}, 1});
    SaveAs("a");
    const std::string stored = Bytes("a.vdf");
    ASSERT_FALSE(stored.empty());

    Restart({"a.vdf"});
    QelWindowObject* loaded = Load({"QelDialogWindow", "Main"});
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(Sheet().PropertyValue(property::modal)->value, 1);
    Enter(property::text, {"Edited"});
    Enter(property::text, {"Edited again"});
    Command(D_UNDO);
    loaded = Main().CurrentObject();
    ASSERT_NE(loaded, nullptr);
    EXPECT_STREQ(loaded->Text(), "Edited");
    EXPECT_EQ(Sheet().PropertyValue(property::modal)->value, 1);

    WillAnswer("Close", S_DLG_NO);
    loaded->Send(S_CLOSE);
    Settle();
    Command(D_SAVE);
    EXPECT_TRUE(Bytes("a.vdf") == stored) << "the file has changed";
}

TEST_F(RoundTrip, ClosesAWindowOfTheOldFileThatTheNewOneHasToo)
{
    QelWindow* inB = NewWindow("Main", D_NEW_DIALOG_WINDOW);
    Place("QelButton", inB);
    SaveAs("b");
    const std::string stored = Bytes("b.vdf");

    Restart();
    NewWindow("Main", D_NEW_DIALOG_WINDOW);
    SaveAs("a");
    ASSERT_NE(FindShownObject({"QelDialogWindow", "Main"}), nullptr);

    Open("b");
    EXPECT_EQ(FindShownObject({"QelDialogWindow", "Main"}), nullptr);
    Command(D_SAVE);
    EXPECT_TRUE(Bytes("b.vdf") == stored) << "b's Main has changed";
}

TEST_F(RoundTrip, KeepsTheSizeOfAWindowWhoseBarsJoinedItOnTheScreen)
{
    QelWindow* window = NewWindow("Main");
    const QelRegion placed = window->Region();
    Drag({placed.right - 1, placed.bottom - 1}, {placed.right + 37, placed.bottom + 41});
    const QelRegion clientArea = window->ClientArea();
    // Each bar is placed with a click into the window, which the window also takes as the start of a drag.
    for (const char* bar : {"QelPullDownMenu", "QelToolBar", "QelStatusBar"})
        Place(bar, window);
    EXPECT_EQ(window->ClientArea(), clientArea) << "a bar took its room from the client area";
    ExpectSameSizeWhenReadBack(*window);
}

TEST_F(RoundTrip, KeepsTheSizeOfAWindowSizedByHand)
{
    QelWindow* window = NewWindow("Main");
    // With its tool bar current, the window is sized by its frame, pixel by pixel.
    QelWindowObject* bar = Place("QelToolBar", window);
    const QelRegion placed = window->Region();
    Drag({placed.right - 1, placed.bottom - 1}, {placed.right + 29, placed.bottom + 17});
    EXPECT_GT(window->Region().Width(), placed.Width());
    EXPECT_GT(window->Region().Height(), placed.Height());
    // Of the edges, the one that was dragged gives way.
    const QelRegion sized = window->Region();
    bar->Send(D_SELECT);
    Drag({sized.left + 1, sized.top + sized.Height() / 2}, {sized.left - 13, sized.top + sized.Height() / 2});
    EXPECT_LT(window->Region().left, sized.left);
    EXPECT_EQ(window->Region().right, sized.right);
    ExpectSameSizeWhenReadBack(*window);
}

// A tool bar in the frame that grows or shrinks with its tools leaves the window's client area as it is read back.
TEST_F(RoundTrip, KeepsTheClientAreaOfAWindowWhenAToolGoesIntoItsToolBar)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* bar = Place("QelToolBar", window);
    ASSERT_NE(bar, nullptr);
    const QelRegion clientArea = window->ClientArea();
    const int emptyBar = bar->ScreenRegion().Height();
    ASSERT_TRUE(PutAButtonInto(*bar));
    EXPECT_NE(bar->ScreenRegion().Height(), emptyBar) << "the bar is as thick as its tool";
    EXPECT_EQ(window->ClientArea(), clientArea);
    SaveScreenshot("tool_in_tool_bar");
    ExpectSameSizeWhenReadBack(*window);
}

// A tool bar that places its tools lays them out again when one is taken out, or taken aside while the sheet applies
// its properties, and leaves the window's client area: the designer, test mode and the file agree.
TEST_F(RoundTrip, KeepsTheClientAreaOfAWindowWhenAToolLeavesItsToolBar)
{
    const struct {
        const char* change;
        bool cut;
    } rows[] = {{"the tool is cut", true}, {"the tool's text is applied", false}};
    int file = 0;
    for (const auto& row : rows) {
        SCOPED_TRACE(row.change);
        Restart();
        QelWindow* window = NewWindow("Main");
        QelWindowObject* bar = Place("QelToolBar", window);
        ASSERT_NE(bar, nullptr);
        const QelRegion empty = bar->ScreenRegion();
        const QelRegion clientArea = window->ClientArea();
        ASSERT_TRUE(PutAButtonInto(*bar));
        const QelRegion holding = bar->ScreenRegion();
        if (row.cut)
            Command(D_CUT_OBJECT);
        else
            Enter(property::text, {"Go"});
        window->Send(D_SELECT);
        Settle();
        EXPECT_EQ(bar->ScreenRegion(), row.cut ? empty : holding);
        EXPECT_EQ(window->ClientArea(), clientArea);
        const QelRegion shown = window->Region();
        SaveScreenshot("tool_out_of_tool_bar" + std::to_string(file));
        ExpectTriedAndReadBack("tools" + std::to_string(file++), [&](QelWindowObject* main) {
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->Region(), shown);
            EXPECT_EQ(ClassCast<QelWindow>(main)->ClientArea(), clientArea);
        });
    }
}

// However a tool bar with a tool in it is docked, and whether it places its tools or not, test mode and the file show
// the bar and its window as the designer does.
TEST_F(RoundTrip, AToolBarAndItsWindowAreTriedAndReadBackAsTheDesignerShowsThem)
{
    struct Row {
        const char* bar;
        std::vector<std::pair<PropertyID, int>> options;
    };
    const Row rows[] = {
        {"at the top, placing no tools", {{property::wrapChildren, 0}}},
        {"at the left", {{property::dockLocation, QEL_DOCK_LEFT}}},
        {"at the left, placing no tools", {{property::dockLocation, QEL_DOCK_LEFT}, {property::wrapChildren, 0}}},
        {"at the right", {{property::dockLocation, QEL_DOCK_RIGHT}}},
        {"in the client area", {{property::supportObject, 0}}},
        {"in the client area, placing no tools", {{property::supportObject, 0}, {property::wrapChildren, 0}}},
    };
    int file = 0;
    for (const Row& row : rows) {
        SCOPED_TRACE(row.bar);
        Restart();
        QelWindow* window = NewWindow("Main");
        QelWindowObject* bar = Place("QelToolBar", window);
        ASSERT_NE(bar, nullptr);
        for (const auto& [id, value] : row.options)
            Enter(id, {{}, value});
        ASSERT_TRUE(PutAButtonInto(*bar));
        window->Send(D_SELECT);
        Settle();
        const QelRegion shown = window->Region();
        const QelRegion clientArea = window->ClientArea();
        const QelRegion barShown = bar->ScreenRegion();
        const std::string barName(View(bar->StringID()));
        SaveScreenshot("tool_bar" + std::to_string(file));

        ExpectTriedAndReadBack("bar" + std::to_string(file++), [&](QelWindowObject* main) {
            ASSERT_NE(main, nullptr);
            EXPECT_EQ(main->Region(), shown);
            EXPECT_EQ(ClassCast<QelWindow>(main)->ClientArea(), clientArea);
            QelWindowObject* readBar = main->GetObject(barName.c_str());
            ASSERT_NE(readBar, nullptr);
            EXPECT_EQ(readBar->ScreenRegion(), barShown);
        });
    }
}

// Clicks on a splitter's bar leave it and its share alone; a drag puts it where it is let go, and the file keeps it
// there.
TEST_F(RoundTrip, KeepsTheShareOfASplittersBarThatIsClickedAndThePlaceWhereItIsLetGo)
{
    QelWindow* window = NewWindow("Main");
    QelSplitter* splitter = SplitWithPanes(*window);
    ASSERT_NE(splitter, nullptr);
    const auto shown = [] { return Sheet().PropertyValue(property::splitterPosition)->value; };
    const int designed = splitter->ScreenRegion().top;
    ASSERT_EQ(shown(), 50);

    for (int click = 0; click < 6; ++click)
        Click(Spot(static_cast<QelWindowObject*>(splitter)));
    EXPECT_EQ(splitter->ScreenRegion().top, designed);
    EXPECT_EQ(splitter->Position(), 50);
    EXPECT_EQ(shown(), 50);

    const Point bar = Spot(static_cast<QelWindowObject*>(splitter));
    Drag(bar, {bar.x, bar.y + 13});
    EXPECT_EQ(splitter->ScreenRegion().top, designed + 13);
    ASSERT_TRUE(splitter->PositionInPercent());
    const int share = splitter->Position();
    EXPECT_EQ(shown(), share);
    const int inWindow = splitter->ScreenRegion().top - window->Region().top;
    const std::string name(View(splitter->StringID()));
    SaveScreenshot("splitter_let_go");
    SaveAs("a");

    Restart({"a.vdf"});
    auto* loaded = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
    ASSERT_NE(loaded, nullptr);
    auto* read = ClassCast<QelSplitter>(loaded->GetObject(name.c_str()));
    ASSERT_NE(read, nullptr);
    EXPECT_TRUE(read->PositionInPercent());
    EXPECT_EQ(read->Position(), share);
    EXPECT_EQ(read->ScreenRegion().top - loaded->Region().top, inWindow);
}

// Each press on a bar, as the rows give it: the bar moves as far as the pointer, and a share only when the bar does.
TEST_F(RoundTrip, ASplittersBarFollowsEachPressAsFarAsThePointerMoves)
{
    struct Row {
        const char* press;
        bool current;
        bool percent;
        bool immediate;
        bool right;
        int by;
        int moved;
        int position; ///< a share, which the sheet shows too, or pixels
        bool twice = false;
    };
    // The bar lies 89 pixels into a free length of 179; a share lays it at 179 × share / 100.
    const Row rows[] = {
        {"a click that selects", false, true, true, false, 0, 0, 50},
        {"a click on the current bar", true, true, true, false, 0, 0, 50},
        {"a right click on the current bar", true, true, true, true, 0, 0, 50},
        {"a double click on the current bar", true, true, true, false, 0, 0, 50, true},
        {"a double click on a bar in pixels", true, false, true, false, 0, 0, 89, true},
        {"a drag to a pixel that a share reaches", true, true, true, false, 13, 13, 57},
        {"a drag to one that none reaches", true, true, true, false, 12, 13, 57},
        {"a drag back", true, true, true, false, -20, -20, 39},
        {"an outline's drag", true, true, false, false, 13, 13, 57},
        {"a drag of a bar in pixels", true, false, true, false, 13, 13, 102},
        {"a click on a bar in pixels", true, false, true, false, 0, 0, 89},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.press);
        QelWindow* window = NewWindow();
        QelSplitter* splitter = SplitWithPanes(*window);
        ASSERT_NE(splitter, nullptr);
        if (!row.percent)
            Enter(property::inPercent, {{}, 0});
        if (!row.immediate)
            Enter(property::immediateUpdate, {{}, 0});
        if (!row.current)
            window->Send(D_SELECT);
        Settle();
        const int before = splitter->ScreenRegion().top;
        const Point bar = Spot(static_cast<QelWindowObject*>(splitter));
        if (row.right)
            RightClick(bar);
        else if (row.twice)
            DoubleClick(bar);
        else if (row.by == 0)
            Click(bar);
        else
            Drag(bar, {bar.x, bar.y + row.by});
        EXPECT_EQ(splitter->ScreenRegion().top - before, row.moved);
        EXPECT_EQ(splitter->PositionInPercent(), row.percent);
        EXPECT_EQ(Main().CurrentObject(), splitter);
        EXPECT_EQ(splitter->Position(), row.position);
        if (row.percent) {
            EXPECT_EQ(Sheet().PropertyValue(property::splitterPosition)->value, row.position);
        }
    }
}

// A window at the bottom of the screen that a status bar makes taller moves up by whole cells, and is read back where
// it was shown.
TEST_F(RoundTrip, KeepsThePlaceOfAWindowThatABarMovedUpTheScreen)
{
    QelWindow* window = NewWindow("Main");
    const QelRegion placed = window->Region();
    const Point title = Spot(window->Title());
    Drag(title, {title.x, title.y + display->height - 1 - placed.bottom});
    const QelRegion atBottom = window->Region();
    ASSERT_GT(atBottom.bottom, display->height - 1 - display->cellHeight);

    Place("QelStatusBar", window);
    const QelRegion shown = window->Region();
    EXPECT_TRUE(shown.Inside(display->Bounds()));
    EXPECT_EQ((atBottom.top - shown.top) % display->cellHeight, 0);
    SaveScreenshot("bar_at_the_bottom");
    SaveAs("a");

    Restart({"a.vdf"});
    auto* loaded = ClassCast<QelWindow>(Load({"QelWindow", "Main"}));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->Region(), shown);
}

} // namespace
} // namespace qel::designer