/*
 * Opens the pages of the gallery on a small screen and works them by mouse and keyboard, partly
 * inside the test and partly in the real program. Most tests show a start window or a page, send
 * it input and check regions and screenshots. One test gives the same input to a child process on
 * a virtual desktop and compares the two pictures after each stage, so both sides must get the
 * same steps in the same order.
 */
#include "gallery/pages.hpp"
#include "gallery/start_window.hpp"
#include "support/application_test.hpp"
#include "support/virtual_desktop.hpp"

namespace qel::test {
namespace {

constexpr const char* smallScreen = "-ve:31";

struct Gallery : ApplicationTest {
    Gallery() { arguments.push_back(smallScreen); }

    // Pending work is finished first, so that the picture is not of a half-drawn screen.
    Screenshot Expected()
    {
        Settle();
        return Screenshot::Of(console.Screen());
    }
};

TEST_F(Gallery, EveryPageOpensFitsTheScreenAndCloses)
{
    QelWindow* start = gallery::ShowStartWindow();
    EXPECT_TRUE(start->Region().Inside(display->Bounds()));
    SaveScreenshot("gallery");

    for (QelWindowObject* button : *start) {
        const std::string title = button->Text();
        SCOPED_TRACE(title);
        Click(button);
        // The text of each button is also the string ID of its page. The test stops if the page is
        // not in front, as the Alt+F4 below would then close the start window.
        ASSERT_EQ(View(FrontWindow()->StringID()), title);
        EXPECT_LT(FrontWindow()->Region().Width(), display->width);
        EXPECT_LT(FrontWindow()->Region().Height(), display->height);
        SaveScreenshot("gallery_" + title);
        ExpectCleanScreen();

        Press(KEY_F4, M_ALT);
        ASSERT_EQ(FrontWindow(), start);
    }
}

// The inner bar comes back to where it was when the window is made shorter and then restored.
TEST_F(Gallery, TheSplittersStayInPlaceWhenTheirWindowShrinksAndGrowsBack)
{
    QelWindow* window = Show(gallery::SplittersPage());
    QelSplitter* rows = nullptr;
    for (QelWindowObject* child : *window) {
        if (auto* splitter = ClassCast<QelSplitter>(child);
            splitter && splitter->Orientation() == QEL_HORIZONTAL_SPLITTER)
            rows = splitter;
    }
    ASSERT_NE(rows, nullptr);
    // Follows the bar by the bottom edge of the pane before it.
    const auto bar = [&] { return rows->PreviousPane()->Region().bottom; };
    const int before = bar();
    const QelRegion place = window->Region();
    QelRegion shorter = place;
    shorter.bottom = shorter.top + place.Height() / 3;
    window->Send(QelEvent(S_SIZE, 0, shorter));
    Settle();
    // Shows that the bar really moved; without this, finding it in its old place at the end would
    // prove nothing.
    EXPECT_LT(bar(), before);
    window->Send(QelEvent(S_SIZE, 0, place));
    Settle();
    EXPECT_EQ(bar(), before);
    SaveScreenshot("gallery_splitters_restored");
    ExpectCleanScreen();
}

TEST_F(Gallery, TheFileDialogOpensAndTheProgramEndsWithHelpOnTheScreen)
{
    Show(gallery::FilesAndHelpPage());
    // Queued before the Enter below, which opens the modal dialog and does not return until this
    // step has cancelled it.
    InModalLoop([&] {
        EXPECT_TRUE(FrontWindow()->Region().Inside(display->Bounds()));
        SaveScreenshot("gallery_file_dialog");
        Press('c', M_ALT);
    });
    Press(KEY_ENTER);
    // Nothing closes the help again, so the application is taken down with it on the screen.
    Press(KEY_F1);
    EXPECT_STREQ(FrontWindow()->Text(), "Help Topic");
    EXPECT_TRUE(FrontWindow()->Region().Inside(display->Bounds()));
    SaveScreenshot("gallery_help");
}

// The same is done here without a window and there in a real one, and both must look the same.
TEST_F(Gallery, IsWorkedInARealWindowByKeyboardAndByMouse)
{
    VirtualDesktop desktop;
    ChildProcess& process = desktop.Launch({GALLERY_PROGRAM, smallScreen});
    // The child process draws in its own time, so its screen is polled until it matches the one
    // expected picture.
    const auto looksAlike = [&] {
        const Screenshot expected = Expected();
        return Eventually([&] { return desktop.TakeScreenshot() == expected; });
    };
    QelWindow* start = gallery::ShowStartWindow();
    ASSERT_TRUE(looksAlike());

    // Opens the first page, and maximizes it from its system menu.
    desktop.Keys({"Return", "alt+space", "x"});
    Press(KEY_ENTER);
    Press(KEY_SPACE, M_ALT);
    Type("x");
    QelWindow* page = FrontWindow();
    ASSERT_TRUE(page->Maximized());
    ASSERT_TRUE(looksAlike());

    // The real window is clicked first because the spot is worked out from the window in the test,
    // whose button moves once it is restored.
    desktop.Click(Spot(page->MaximizeButton()));
    Click(page->MaximizeButton());
    ASSERT_TRUE(looksAlike());

    const Point grip = Spot(page->Title());
    desktop.Drag(grip, {grip.x + 90, grip.y + 120});
    Drag(grip, {grip.x + 90, grip.y + 120});
    ASSERT_TRUE(looksAlike());

    // Goes to the child process alone: closing its start window has to end the program with exit
    // code 0.
    desktop.Click(Spot(start->FramePart(QEL_NUMID_CLOSE)));
    EXPECT_EQ(process.Finish(), 0);
}

TEST(GalleryProgram, SaysWhenThereIsNoDisplay)
{
    // "env -i" starts the program with an empty environment, so it finds no display to connect to.
    ChildProcess process({"env", "-i", GALLERY_PROGRAM});
    EXPECT_EQ(process.ReadToEnd(), "Couldn't initialize the screen display.\n");
    EXPECT_EQ(process.Finish(), 1);
}

} // namespace
} // namespace qel::test
