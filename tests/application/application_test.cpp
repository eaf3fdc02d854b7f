/*
 * Takes a whole program through its life: arguments, main loop, end, a start without a display and
 * a second start in the same process. The tests look at the library's global pointers, such as
 * application and eventManager, to see what the program has made or cleared. Some call EndProgram
 * and StartProgram themselves to replace the program that the fixture provides.
 */
#include "support/application_test.hpp"

#include "host/system/environment.hpp"
#include "qel.hpp"

namespace qel::test {
namespace {

struct Application : ApplicationTest {
    // C3 A9 is é in UTF-8, which the internal text holds as the single E9.
    Application() { arguments.push_back("caf\xC3\xA9.vdf"); }

    // LC_ALL outranks LC_CTYPE and LANG, so the tests do not depend on the locale they are run in.
    const host::ScopedEnvironment locale{"LC_ALL", "C.UTF-8"};

    QelWindow* ShowWindow() { return Show((new QelWindow(1, 1, 30, 4))->AddStandardFrame("Main")); }
};

// The arguments come in the locale's encoding, here UTF-8, and reach the program as internal text.
TEST_F(Application, KeepsItsArgumentsAndFindsTheI18nFileBesideTheProgram)
{
    ASSERT_EQ(program->argc, 2);
    EXPECT_STREQ(program->argv[1], "caf\xE9.vdf");
    EXPECT_EQ(program->argv[2], nullptr);
    EXPECT_EQ(application, &*program);
    EXPECT_TRUE(i18nStorage && dataPersistence);
}

TEST_F(Application, TheMainLoopEndsWithTheLastWindowOrWhenTheUserLeaves)
{
    EXPECT_EQ(program->Control(), S_NO_OBJECT);

    ShowWindow();
    console.PressKey(KEY_F4, M_ALT);
    EXPECT_EQ(program->Control(), S_NO_OBJECT);

    ShowWindow();
    // The window is still open here, so S_EXIT stems from the request and not from a lack of
    // windows.
    console.RequestClose();
    EXPECT_EQ(program->Control(), S_EXIT);
}

TEST_F(Application, EndsCleanlyWithAMenuOpen)
{
    ShowWindow();
    Press(KEY_SPACE, M_ALT);
    objectPersistence = new QelObjectPersistence;
    EndProgram();
    EXPECT_FALSE(application || display || windowManager || eventManager || dataManager || objectPersistence);
}

TEST_F(Application, MakesNothingFurtherWithoutADisplay)
{
    EndProgram();
    console.UnplugDisplay();
    // The message is printed during the start, so the capture has to begin before it.
    testing::internal::CaptureStdout();
    StartProgram();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Couldn't initialize the screen display.\n");
    EXPECT_EQ(program->Status(), 13);
    EXPECT_FALSE(application || eventManager || windowManager);
}

TEST_F(Application, TheBuiltInTablesReadAFramedWindowInAnotherProgram)
{
    QelWindow original(2, 3, 40, 10);
    original.AddStandardFrame("Stored")->SetStringID("Main");
    original.Add(new QelButton(2, 1, 12, 1, "Ok"));
    ScratchStorage scratch;
    original.Write(scratch.persistence);

    QelObjectPersistence reader(&scratch.storage, builtInDataClasses, builtInObjectClasses);
    QelWindow copy("Main", reader);
    EXPECT_EQ(copy.Error(), ERROR_NONE);
    EXPECT_STREQ(copy.Text(), "Stored");
    EXPECT_EQ(copy.supportList.Count(), original.supportList.Count());
    // Only the button counts as a member; the parts of the frame are in supportList.
    EXPECT_EQ(copy.Count(), 1);
}

TEST_F(Application, TheNextProgramInTheProcessStartsAfresh)
{
    // The first ends with a second press on the system button, a double click, not yet released.
    const QelWindow* first = ShowWindow();
    const int firstScreen = first->ScreenID();
    Click(first->SystemButton());
    ASSERT_TRUE(first->SystemButtonMenu()->IsOpen());
    PressButton();
    EndProgram();

    // The next sees the release, and then asks for the menu by the keyboard.
    StartProgram();
    // The weak pointer shows, after the release below, whether the window has survived it.
    const WeakPointer<QelWindow> next = ShowWindow();
    // The number is the first window's again, so anything still kept under it would now reach this
    // window.
    EXPECT_EQ(next->ScreenID(), firstScreen);
    ReleaseButton();
    ASSERT_TRUE(next);
    Press(KEY_SPACE, M_ALT);
    EXPECT_TRUE(next->SystemButtonMenu()->IsOpen());
}

} // namespace
} // namespace qel::test
