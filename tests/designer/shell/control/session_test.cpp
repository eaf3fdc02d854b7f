/*
 * Checks the designer's life from start to end: which file it opens, what it says where it cannot
 * write, and where its windows lie. Tests restart the program within one temporary directory, so
 * the configuration left by one run is there for the next. Expected messages and file choices are
 * queued before the step that raises them, since they appear during the start or the command
 * itself.
 */
#include "designer/objects/family/common_properties.hpp"
#include "designer/protocol/names/sheet.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/files/configuration.hpp"
#include "host/system/directory_fence.hpp"
#include "support/designer_test.hpp"

#include <filesystem>
#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using Session = test::DesignerTest;
using testing::ElementsAre;

TEST_F(Session, StartsWithAnUnnamedFileAndLeavesOnlyItsConfigurationBehind)
{
    EXPECT_STREQ(Main().Text(), "Orvo Designer - noname.vdf");
    EXPECT_TRUE(Enabled(names::saveItem));
    for (const names::Name name : {names::undoItem, names::cutItem, names::pasteItem, names::testModeItem})
        EXPECT_FALSE(Enabled(name)) << name;
    ExpectCleanScreen();
    SaveScreenshot("first_start");

    Press('f', M_ALT);
    Press('x');
    EXPECT_TRUE(ProgramEnded());
    // The session is destroyed before the directory is listed, so that only what outlives the
    // program is counted; noname.vdf is not among it.
    session.reset();
    EXPECT_THAT(directory.Names(), ElementsAre("velform.cfg"));
}

TEST_F(Session, OpensTheFirstFileOfItsCommandLineThatOpens)
{
    Place("QelButton", NewWindow("Main"));
    ExpectCleanScreen();
    SaveScreenshot("editing");
    SaveAs("demo");

    // The missing file is passed over for the next argument; the one child in Main shows that the
    // file's content was read, not just its name shown.
    Restart({"missing.vdf", "demo.vdf"});
    EXPECT_EQ(Main().Text(), "Orvo Designer - " + directory.Path("demo.vdf"));
    EXPECT_EQ(ClassCast<QelWindow>(Load({"QelWindow", "Main"}))->Count(), 1);

    Restart({"missing.vdf"});
    EXPECT_STREQ(Main().Text(), "Orvo Designer - noname.vdf");
}

// Where it may make nothing, not even its scratch files, the designer says so, and works on a file made elsewhere,
// though without an undo copy to offer.
TEST_F(Session, StartedWhereItMayWriteNothingItSaysSoAndLetsAFileBeMadeElsewhere)
{
    std::filesystem::create_directory(directory.Path("elsewhere"));
    // The directory is made before the fence is set up, since afterwards nothing can be created
    // beside it.
    const host::DirectoryFence fence{{directory.Path("elsewhere")}};
    WillSay("Error", "Could not create the file noname.vdf in the directory " + directory.Path() +
                         ".\nPlease open a file, or create one in another directory.");
    Restart();
    EXPECT_STREQ(Main().Text(), "Orvo Designer - <no file>");
    for (const names::Name name : {names::saveItem, names::undoItem, names::undoButton})
        EXPECT_FALSE(Enabled(name)) << name;
    ExpectCleanScreen();

    WillChooseFile(directory.Path("elsewhere/work"));
    Command(D_NEW_FILE);
    EXPECT_EQ(Main().Text(), "Orvo Designer - " + directory.Path("elsewhere/work.vdf"));
    ASSERT_TRUE(ResourceWindow::Find(names::browserWindow) && ResourceWindow::Find(names::propertySheet));
    NewWindow("Main");
    Enter(property::text, {"Changed"});
    for (const names::Name name : {names::undoItem, names::undoButton})
        EXPECT_FALSE(Enabled(name)) << name;
    SaveScreenshot("started_where_nothing_is_written");
}

// What it could not make at the start it does not try to make again on the way out, be there a file open or not.
TEST_F(Session, WhereItMayWriteNothingItSaysSoOnceAndLeavesWithoutAnotherWord)
{
    std::filesystem::create_directory(directory.Path("elsewhere"));
    const host::DirectoryFence fence{{directory.Path("elsewhere")}};
    const std::string refusal = "Could not create the file noname.vdf in the directory " + directory.Path() +
                                ".\nPlease open a file, or create one in another directory.";
    for (const bool opensAFile : {false, true}) {
        SCOPED_TRACE(opensAFile ? "with a file made elsewhere" : "without a file");
        // One message is queued for each round, for the start; a second one on the way out would
        // have no answer waiting.
        WillSay("Error", refusal);
        Restart();
        if (opensAFile) {
            WillChooseFile(directory.Path("elsewhere/work"));
            Command(D_NEW_FILE);
            ASSERT_EQ(Main().Text(), "Orvo Designer - " + directory.Path("elsewhere/work.vdf"));
        }
        // The click gives the main window the keyboard, so that Alt+F opens its menu.
        Click(Main().FramePart(QEL_NUMID_TITLE));
        Press('f', M_ALT);
        Press('x');
        EXPECT_TRUE(ProgramEnded());
    }
}

// In a directory that is gone, the designer names the new file as it was given, where the directory is not known.
TEST_F(Session, StartedInADirectoryThatIsGoneItNamesTheNewFileAsItWasGiven)
{
    std::filesystem::create_directory(directory.Path("gone"));
    std::filesystem::current_path(directory.Path("gone"));
    // Linux lets a process's current directory be removed; asking for its path then fails, so the
    // designer has no directory to name.
    std::filesystem::remove(directory.Path("gone"));
    const std::string advice = ".\nPlease open a file, or create one in another directory.";
    WillSay("Error", "Could not create the file noname.vdf in the current directory" + advice);
    Restart();
    EXPECT_STREQ(Main().Text(), "Orvo Designer - <no file>");

    // A name without a directory is reported against the current directory, and "sub/work" against
    // "sub"; both messages give the file as work.vdf.
    const std::pair<const char*, const char*> typed[] = {{"work", "the current directory"},
                                                         {"sub/work", "the directory sub"}};
    for (const auto& [name, where] : typed) {
        WillChooseFile(name);
        WillSay("Error", "Could not create the file work.vdf in " + std::string(where) + advice);
        Command(D_NEW_FILE);
    }
    WillChooseFile(directory.Path("work"));
    Command(D_NEW_FILE);
    EXPECT_EQ(Main().Text(), "Orvo Designer - " + directory.Path("work.vdf"));
}

/// The main window, the browser and the property sheet lie on the screen; on a usual one, unless the user has moved
/// them, side by side.
void ExpectWindowsOnTheScreen(bool sideBySide)
{
    QelWindow* windows[] = {designerControl, ResourceWindow::Find(names::browserWindow),
                            ResourceWindow::Find(names::propertySheet)};
    for (QelWindow* window : windows) {
        ASSERT_TRUE(window && window->Shown());
        EXPECT_TRUE(window->Region().Inside(QelGlobals::display->Bounds())) << window->Text();
        for (QelWindow* other : windows) {
            if (sideBySide && other != window) {
                EXPECT_FALSE(window->Region().Overlap(other->Region())) << window->Text() << " and " << other->Text();
            }
        }
    }
}

TEST_F(Session, ItsWindowsLieSideBySideOnTheUsualScreenAndTheSmallest)
{
    ExpectWindowsOnTheScreen(true);

    // Where they were on the larger screen, as far as this one allows; and then as they are placed on it.
    Restart({"-ve:31"});
    // Confirms that the argument gave the small screen; otherwise the checks would run on the
    // usual size.
    ASSERT_EQ(display->width, 640);
    ExpectWindowsOnTheScreen(false);

    EndProgram();
    // The file is removed only after the program has ended, so that the end cannot write it again
    // and the next start finds no stored positions.
    std::filesystem::remove(directory.Path("velform.cfg"));
    arguments.push_back("-ve:31");
    StartProgram();
    ExpectWindowsOnTheScreen(false);
}

TEST_F(Session, AWindowLeftPartlyPastTheTopLeftCornerOpensThereAgain)
{
    auto* browser = static_cast<QelBrowser*>(Main().Browser());
    const QelIString name(View(browser->StringID()));
    // Moved takes distances, so the present corner is subtracted: a browser at 400, 50 moves by
    // -440 and -53 and lands at -40, -3 with its size kept.
    const QelRegion place = browser->Region().Moved(-40 - browser->Region().left, -3 - browser->Region().top);
    EndProgram();
    // Written between the two runs: earlier, the program's end could replace it, and later, the
    // start would not read it.
    Configuration().SaveWindowPosition(name.c_str(), place);
    StartProgram();
    EXPECT_EQ(static_cast<QelBrowser*>(Main().Browser())->Region(), place);
}

TEST_F(Session, WhileTheMainWindowIsAnIconTheOthersAreOffTheScreen)
{
    QelWindow* window = NewWindow();
    const auto windows = [] {
        std::vector<QelWindowObject*> all;
        for (QelWindowObject* window : *windowManager)
            all.push_back(window);
        return all;
    };
    const std::vector<QelWindowObject*> before = windows();
    // The main window, the browser, the property sheet and the new design window.
    ASSERT_EQ(before.size(), 4U);

    Click(Main().FramePart(QEL_NUMID_MINIMIZE));
    ASSERT_TRUE(Main().Minimized());
    EXPECT_FALSE(window->Shown());
    EXPECT_EQ(windowManager->Count(), 1);
    SaveScreenshot("designer_minimized");

    // Sent while the designer is already an icon: the click after it must still bring back the
    // same four windows.
    Main().Send(D_MINIMIZE_DESIGNER);
    Click(Main().FramePart(QEL_NUMID_MINIMIZE));
    EXPECT_FALSE(Main().Minimized());
    EXPECT_TRUE(window->Shown());
    const std::vector<QelWindowObject*> after = windows();
    EXPECT_EQ(after.front(), &Main());
    // The order may change apart from the main window in front, but no window may be lost or
    // added.
    EXPECT_TRUE(std::ranges::is_permutation(after, before));
    ExpectCleanScreen();
}

} // namespace
} // namespace qel::designer
