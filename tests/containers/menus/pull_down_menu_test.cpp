/*
 * Works a menu bar with simulated keys and mouse, then checks which menu is open, which command
 * ran and where the focus ends. SetUp builds a new window with a button and two menus for each
 * test, and the commands made by AddMenu report to NoteChoice, which appends their text to the
 * shared string chosen. Paths that leave the menus end in ExpectMenusLeft: the button has the
 * focus again and nothing holds the mouse capture.
 */
#include "containers/menus/pull_down_item.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "support/screen_test.hpp"
#include "windows/popup/pop_up_item.hpp"

namespace qel::test {
namespace {

class MenuBarTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The string is static, so without this the choices of an earlier test would still be in
        // it.
        chosen.clear();
        window = new QelWindow(2, 2, 40, 8);
        window->AddStandardFrame("Menus");
        window->Add(button = new QelButton(20, 5, 10, 1, "Button"));
        window->Add(bar = new QelPullDownMenu);
        file = AddMenu("File", {"New", "Open"});
        edit = AddMenu("Edit", {"Undo", "Redo"});
        Show(window);
    }

    QelPullDownItem* AddMenu(const char* title, std::initializer_list<const char*> commands)
    {
        auto* item = new QelPullDownItem(title);
        item->SetHotKey(title[0], 0);
        for (const char* command : commands)
            item->Add(new QelPopUpItem(command))->SetUserFunction(NoteChoice);
        bar->Add(item);
        return item;
    }

    static QelEventType NoteChoice(QelWindowObject* item, QelEvent&, QelEventType code)
    {
        // Only a selection counts; other codes that reach the function leave the string as it is.
        if (code == L_SELECT)
            chosen += item->Text();
        return 0;
    }

    void ExpectMenusLeft()
    {
        EXPECT_EQ(FrontWindow(), window);
        EXPECT_TRUE(button->Focus());
        EXPECT_FALSE(bar->Focus());
        EXPECT_EQ(windowManager->captureObject, nullptr);
        ExpectCleanScreen();
    }

    static inline std::string chosen;
    QelWindow* window = nullptr;
    QelButton* button = nullptr;
    QelPullDownMenu* bar = nullptr;
    QelPullDownItem* file = nullptr;
    QelPullDownItem* edit = nullptr;
};

TEST_F(MenuBarTest, IsWorkedByAltArrowsAndEnter)
{
    TapAlt();
    EXPECT_TRUE(file->Focus());
    // Left from the first title wraps to the last, Edit, and Right below wraps back to File, this
    // time with its menu open. Down then goes from New to Open, which Enter chooses.
    Press(KEY_LEFT);
    Press(KEY_DOWN);
    ASSERT_TRUE(edit->Menu().IsOpen());
    EXPECT_EQ(edit->Menu().Region().left, edit->ScreenRegion().left);
    EXPECT_EQ(edit->Menu().Region().top, edit->ScreenRegion().bottom + 1);

    Press(KEY_RIGHT);
    EXPECT_EQ(FrontWindow(), &file->Menu());
    Press(KEY_DOWN);
    ExpectCleanScreen();
    Press(KEY_ENTER);
    EXPECT_EQ(chosen, "Open");
    ExpectMenusLeft();
}

TEST_F(MenuBarTest, HotKeysOpenMenusAndEscapeLeavesThem)
{
    Press('e', M_ALT);
    EXPECT_TRUE(edit->Menu().IsOpen());
    Press(KEY_ESCAPE);
    ExpectMenusLeft();

    TapAlt();
    Type("f");
    EXPECT_TRUE(file->Menu().IsOpen());
    TapAlt();
    ExpectMenusLeft();
}

TEST_F(MenuBarTest, TheOpenMenuFollowsThePointer)
{
    Click(file);
    EXPECT_TRUE(file->Menu().IsOpen());
    MoveTo(edit);
    EXPECT_FALSE(file->Menu().IsOpen());
    ASSERT_TRUE(edit->Menu().IsOpen());
    ExpectCleanScreen();
    Click(edit->Menu().Last());
    EXPECT_EQ(chosen, "Redo");
    ExpectMenusLeft();

    MoveTo(file);
    PressButton();
    MoveTo(file->Menu().First());
    ReleaseButton();
    // Choices add up within a test: Redo from the click above, then New from the press, move and
    // release.
    EXPECT_EQ(chosen, "RedoNew");
    ExpectMenusLeft();
}

TEST_F(MenuBarTest, AReleaseOrAPressElsewhereLeavesTheMenus)
{
    Drag(file, At(window, 250, 100));
    ExpectMenusLeft();

    Click(edit);
    Click(button);
    ExpectMenusLeft();
    EXPECT_EQ(chosen, "");
}

TEST_F(MenuBarTest, AnItemWithAUserFunctionCallsItInstead)
{
    edit->SetUserFunction(NoteChoice);
    Click(edit);
    EXPECT_EQ(chosen, "Edit");
    EXPECT_FALSE(edit->Menu().IsOpen());
}

TEST_F(MenuBarTest, WrapsAndMakesRoom)
{
    const int rowHeight = file->Region().Height();
    const int clientTop = window->NormalRegion().top;
    QelPullDownItem* wide = AddMenu("A title that is too long to fit beside the others, or anywhere at all", {});
    EXPECT_EQ(wide->Region().left, 0);
    EXPECT_EQ(wide->Region().top, rowHeight);
    EXPECT_EQ(window->NormalRegion().top, clientTop + rowHeight);
    EXPECT_EQ(PixelAt(At(bar, 50, bar->Region().Height() - 3)), DARK_GRAY);
    ExpectCleanScreen();

    // Without the wide title the bar needs one row again, so the client area moves back up by
    // rowHeight.
    DeleteElement(wide);
    EXPECT_EQ(window->NormalRegion().top, clientTop);
    ExpectCleanScreen();
}

TEST_F(MenuBarTest, IsStoredAndCopiedWithItsMenus)
{
    for (QelWindow* copy : {RoundTrip(*window).release(), window->Duplicate()}) {
        ASSERT_TRUE(copy->PullDownMenu());
        Show(copy);
        Press('e', M_ALT);
        // The window in front must be the copy's opened menu, not the copy itself; its last
        // command shows that the items came along.
        ASSERT_NE(FrontWindow(), copy);
        EXPECT_STREQ(FrontWindow()->Last()->Text(), "Redo");
    }
}

} // namespace
} // namespace qel::test
