/*
 * Works a pop-up menu with keys, pointer and messages, and checks the focus, the number of open
 * menus, the texts chosen and the painted screen. The fixture builds a menu with a separator, a
 * disabled item, a toggling item and a submenu, but leaves it closed, so a test opens it before it
 * sends input. Chosen items append their text to a list that their hook reaches through a static
 * pointer. Some tests hand over, copy or delete menus, so the fixture holds its menu weakly.
 */
#include "windows/popup/pop_up_item.hpp"

#include "support/screen_test.hpp"

#include <gmock/gmock.h>

namespace qel {
namespace {

using testing::ElementsAre;

class PopUpMenuTest : public test::ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        window = Show(new QelWindow(1, 1, 60, 12));
        menu = new QelPopUpMenu(4, 2);
        open = AddItem(*menu, "Open");
        menu->Add(new QelPopUpItem(nullptr, QEL_SEPARATOR_ITEM));
        recent = AddItem(*menu, "Recent files");
        print = AddItem(*menu, "Print");
        print->SetDisabled(true);
        wrap = AddItem(*menu, "Wrap");
        wrap->SetAllowToggling(true);
        letter = AddItem(*recent, "Letter");
        AddItem(*recent, "Notes");
    }

    void TearDown() override
    {
        // After the test of destroyable menus the weak pointer is empty, because the original
        // belongs to a unique_ptr there, so nothing is deleted twice.
        DeleteElement(menu);
        ScreenTest::TearDown();
    }

    /// The first letter is the item's hot key.
    template <class Owner>
    QelPopUpItem* AddItem(Owner& owner, const char* text)
    {
        auto* item = new QelPopUpItem(text);
        item->SetHotKey(text[0], 0);
        // A lambda without captures, so it finds the running test through current, which has to be
        // set before an item can be chosen.
        item->SetUserFunction([](QelWindowObject* object, QelEvent&, QelEventType code) {
            if (code == L_SELECT)
                current->chosen.emplace_back(object->Text());
            return 0;
        });
        owner.Add(item);
        current = this;
        return item;
    }

    void Open() { Show(menu.Get()); }
    // The window from SetUp is subtracted: with the menu and one submenu open the count is 3 and
    // the result 2.
    static int OpenMenus() { return windowManager->Count() - 1; }

    static inline PopUpMenuTest* current = nullptr;
    std::vector<std::string> chosen;
    QelWindow* window = nullptr;
    WeakPointer<QelPopUpMenu> menu;
    QelPopUpItem* open = nullptr;
    QelPopUpItem* recent = nullptr;
    QelPopUpItem* print = nullptr;
    QelPopUpItem* wrap = nullptr;
    QelPopUpItem* letter = nullptr;
};

TEST_F(PopUpMenuTest, IsWorkedByKeys)
{
    Open();
    open->SetFocus(true);
    // Up wraps from the first item to the last, and the next Up passes over the disabled Print.
    Press(KEY_UP);
    EXPECT_TRUE(wrap->Focus());
    Press(KEY_UP);
    EXPECT_TRUE(recent->Focus());

    Press(KEY_RIGHT);
    EXPECT_EQ(OpenMenus(), 2);
    Press(KEY_LEFT);
    EXPECT_EQ(OpenMenus(), 1);
    EXPECT_TRUE(recent->Focus());
    ExpectCleanScreen();

    // Enter opens the submenu with Letter focused, Down goes on to Notes, and the second Enter
    // chooses it and closes both menus.
    Press(KEY_ENTER);
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    EXPECT_EQ(OpenMenus(), 0);

    Open();
    Type("p");
    EXPECT_EQ(print->Send(L_SELECT), L_SELECT);
    EXPECT_EQ(OpenMenus(), 1);
    Type("w");
    EXPECT_TRUE(wrap->Selected());
    EXPECT_THAT(chosen, ElementsAre("Notes", "Wrap"));
    ExpectCleanScreen();
}

TEST_F(PopUpMenuTest, SubMenusFollowThePointer)
{
    wrap->SetSelected(true);
    menu->Add(new QelPopUpItem(nullptr, QEL_PASTE_ITEM));
    Open();
    for (const QelWindowObject* item : *menu)
        EXPECT_EQ(item->OwnArea(), recent->OwnArea());

    MoveTo(recent);
    ASSERT_TRUE(recent->Menu().IsOpen());
    EXPECT_EQ(letter->ScreenRegion().top, recent->ScreenRegion().top);
    EXPECT_EQ(recent->Menu().Region().left, menu->Region().right + 1);
    MoveTo(letter);
    EXPECT_TRUE(recent->Focus() && letter->Focus());
    EXPECT_EQ(menu->FocusObject(), letter);
    SaveScreenshot("pop_up_menu");
    ExpectCleanScreen();

    MoveTo(open);
    EXPECT_EQ(OpenMenus(), 1);
    EXPECT_FALSE(recent->Focus());
    ExpectCleanScreen();

    Click(recent);
    Click(letter);
    EXPECT_THAT(chosen, ElementsAre("Letter"));
    EXPECT_EQ(OpenMenus(), 0);
    ExpectCleanScreen();
}

TEST_F(PopUpMenuTest, ADestroyableMenuOutlivesTheItemThatClosesIt)
{
    // Takes the menu from the fixture; the rounds below work on copies, whose items still carry
    // the hook.
    const auto original = std::unique_ptr<QelPopUpMenu>(menu.Get());
    // The first two ways choose an item, the last two close without a choice: Right on Letter,
    // which has no submenu, closes everything.
    const std::function<void()> ways[] = {
        [&] { Type("o"); },
        [&] { Type("rl"); },
        [&] { Press(KEY_LEFT); },
        [&] { Type("r"), Press(KEY_RIGHT); },
    };
    for (const auto& close : ways) {
        menu = original->Duplicate();
        menu->SetDestroyable(true);
        Open();
        close();
        EXPECT_FALSE(menu);
        EXPECT_EQ(OpenMenus(), 0);
    }
    EXPECT_THAT(chosen, ElementsAre("Open", "Letter"));
    ExpectCleanScreen();
}

TEST_F(PopUpMenuTest, AShownItemGainsAndLosesItsSubMenu)
{
    Open();
    const int width = menu->Region().Width();
    Type("r");
    // The submenu is open at this point and must close with its item. From here on recent no
    // longer points to an object.
    DeleteElement(recent);
    Settle();
    EXPECT_EQ(OpenMenus(), 1);

    QelPopUpItem* longest = AddItem(*menu, "A much longer text");
    menu->Send(S_COMPUTE_SIZE);
    menu->UpdateScreenRegion();
    const int plainWidth = menu->Region().Width();
    EXPECT_GT(plainWidth, width);

    QelPopUpItem* child = AddItem(*longest, "Child");
    Settle();
    EXPECT_GT(menu->Region().Width(), plainWidth);
    EXPECT_EQ(longest->OwnArea(), open->OwnArea());
    ExpectCleanScreen();

    // Taking out the last child must give back the width that the first one added, so the item
    // counts as plain again.
    longest->Menu().Send(QelEvent::About(S_SUBTRACT_OBJECT, child));
    DeleteElement(child);
    Settle();
    EXPECT_EQ(menu->Region().Width(), plainWidth);
    ExpectCleanScreen();
}

TEST_F(PopUpMenuTest, StaysOnTheScreen)
{
    auto* owner = new QelButton(1, 1, 8, 1, "Owner");
    window->Add(owner);
    menu->SetParent(owner);
    const QelRegion screen = display->Bounds();

    // Ten pixels are too few below, so the menu opens upwards and also clears the height of its
    // owner, as if that lay just above the point.
    menu->OpenAt({screen.right - 10, screen.bottom - 10});
    EXPECT_TRUE(menu->Region().Inside(screen));
    EXPECT_LT(menu->Region().bottom, screen.bottom - 10 - owner->OwnArea().Height());
    QelPopUpMenu::CloseMenusBefore();

    // There is no room above either.
    while (menu->Count() * display->cellHeight < screen.Height())
        AddItem(*menu, "More");
    menu->OpenAt({10, screen.Height() / 2});
    EXPECT_EQ(menu->Region().top, 0);

    while (recent->Menu().Count() < menu->Count() + 2)
        AddItem(*recent, "More");
    Type("r");
    EXPECT_LE(recent->Menu().Region().bottom, screen.bottom);
}

TEST_F(PopUpMenuTest, CommandItemsTakeTheirTextAndSendTheirCode)
{
    auto* exit = new QelPopUpItem(nullptr, QEL_EXIT_ITEM);
    EXPECT_STREQ(exit->Text(), "Exit");
    const QelPopUpItem unnamed("Bigger", QEL_MAXIMIZE_ITEM);
    EXPECT_STREQ(unnamed.StringData()->Text(), "Bigger");
    EXPECT_EQ(unnamed.SendMessageValue(), S_MAXIMIZE);

    menu->Add(exit);
    Open();
    // The shown item keeps its type: the call returns the exit type, and the hot key x still ends
    // the program.
    EXPECT_EQ(exit->SetItemType(QEL_CUT_ITEM), QEL_EXIT_ITEM);
    Type("x");
    EXPECT_EQ(OpenMenus(), 0);
    EXPECT_TRUE(ProgramEnded());
}

TEST_F(PopUpMenuTest, IsStoredWithItsSubMenus)
{
    menu->SetStringID("Context");
    recent->SetStringID("recent");
    AddItem(*open, "Other")->SetStringID("other");
    auto* close = new QelPopUpItem(nullptr, QEL_CLOSE_ITEM);
    close->SetStringID("close");
    // A command item's text follows from its type when it is read, so this one comes back as
    // Close.
    close->SetText("Stale");
    letter->Add(close);

    test::ScratchStorage scratch;
    const auto read = scratch.RoundTrip(*menu);
    EXPECT_FALSE(scratch.Bytes("~QelPopUpMenu~Context~recent~menu~objectData").empty());
    ASSERT_EQ(read->Count(), menu->Count());
    EXPECT_EQ(read->GetAs<QelPopUpItem>("recent")->Menu().Count(), 2);
    EXPECT_STREQ(read->GetObject("other")->Text(), "Other");
    EXPECT_STREQ(read->GetObject("close")->Text(), "Close");
    EXPECT_EQ(read->GetObject("close")->RootObject(), read.get());
}

} // namespace
} // namespace qel
