#include "containers/lists/combo_box.hpp"
#include "containers/lists/list_fixture.hpp"
#include "windows/button/button.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::test {
namespace {

class ComboBoxTest : public ListFixture {
protected:
    QelComboBox* ShowFruit(bool viewOnly)
    {
        auto* box = Place(new QelComboBox(1, 1, 20, 5), {"apple", "Banana", "berry", "cherry"});
        box->SetViewOnly(viewOnly);
        window->Add(next = new QelButton(30, 1, 10, 1, "Next"));
        Show(window);
        return box;
    }

    static Point Arrow(QelComboBox* box) { return At(box, box->Region().Width() - 8, 8); }

    QelButton* next = nullptr;
};

TEST_F(ComboBoxTest, KeysOpenAndCloseTheListBelowTheBox)
{
    QelComboBox* box = ShowFruit(false);
    Press(KEY_ENTER);
    EXPECT_FALSE(box->IsOpen());

    const std::pair<int, int> keys[] = {{KEY_F4, 0}, {KEY_DOWN, M_ALT}};
    for (const auto& [key, modifiers] : keys) {
        Press(key, modifiers);
        ASSERT_TRUE(box->IsOpen());
        const QelRegion place = box->ScreenRegion();
        EXPECT_EQ(box->Items().Region(),
                  QelRegion::Sized(place.left, place.bottom, place.Width(), 5 * display->cellHeight));
        ExpectCleanScreen();
        Press(key, modifiers);
        EXPECT_FALSE(box->IsOpen());
        ExpectCleanScreen();
    }

    Press(KEY_TAB);
    EXPECT_TRUE(next->Focus());
    Press(KEY_DOWN, M_ALT);
    EXPECT_FALSE(box->IsOpen());
    ExpectCleanScreen();
}

TEST_F(ComboBoxTest, TypingCyclesThroughAViewOnlyBox)
{
    QelComboBox* box = ShowFruit(true);
    for (const char* expected : {"Banana", "berry", "Banana"}) {
        Type("b");
        EXPECT_STREQ(box->Text(), expected);
        EXPECT_EQ(Selection(*box), Texts{expected});
        ExpectCleanScreen();
    }
    EXPECT_TRUE(box->Changed());
    EXPECT_EQ(box->SetText("plum"), ERROR_INVALID);

    Press(KEY_DOWN);
    EXPECT_STREQ(box->Text(), "berry");
    EXPECT_EQ(chosen, Texts{"berry"});
    ExpectCleanScreen();
}

TEST_F(ComboBoxTest, TypingFindsAnItemAndKeepsTheText)
{
    QelComboBox* box = ShowFruit(false);
    EXPECT_STREQ(box->Text(), "apple");
    EXPECT_FALSE(box->Changed());
    Type("BE");
    EXPECT_STREQ(box->Text(), "BE");
    EXPECT_STREQ(box->Items().Current()->Text(), "berry");
    EXPECT_EQ(Selection(*box), Texts{});
    EXPECT_TRUE(box->Changed());

    Press(KEY_F4);
    Press(KEY_DOWN);
    Type(" ");
    EXPECT_FALSE(box->IsOpen());
    EXPECT_STREQ(box->Text(), "cherry");

    // The field has the keys again.
    Press(KEY_HOME);
    Type("x");
    EXPECT_STREQ(box->Text(), "xcherry");
    ExpectCleanScreen();
}

TEST_F(ComboBoxTest, TheMouseOpensChoosesAndCloses)
{
    QelComboBox* box = ShowFruit(false);
    Click(At(box, 20, 8));
    EXPECT_FALSE(box->IsOpen());
    Click(Arrow(box));
    EXPECT_TRUE(box->IsOpen());
    Click(Arrow(box));
    EXPECT_FALSE(box->IsOpen());

    Click(Arrow(box));
    MoveTo(box->Items().Get(1));
    ExpectCleanScreen();
    Click(box->Items().Get(2));
    EXPECT_FALSE(box->IsOpen());
    EXPECT_STREQ(box->Text(), "berry");
    EXPECT_EQ(chosen, Texts{"berry"});

    Click(Arrow(box));
    Click(next);
    EXPECT_FALSE(box->IsOpen());
    EXPECT_TRUE(next->Focus());
    EXPECT_FALSE(box->Focus());
    ExpectCleanScreen();
}

TEST_F(ComboBoxTest, AChoiceMayDeleteTheBox)
{
    QelComboBox* box = ShowFruit(true);
    box->Items().Last()->SetUserFunction([](QelWindowObject* item, QelEvent&, QelEventType code) -> QelEventType {
        if (code == L_SELECT)
            DeleteElement(item->Parent()->Parent());
        return 0;
    });
    Click(box);
    Click(box->Items().Last());
    EXPECT_EQ(FrontWindow(), window);
    EXPECT_EQ(window->Count(), 1);
    ExpectCleanScreen();
}

TEST_F(ComboBoxTest, RemovingTheSelectedItemEmptiesTheField)
{
    QelComboBox* box = ShowFruit(false);
    Press(KEY_DOWN);
    const std::unique_ptr<QelWindowObject> removed(box->Items().Current());
    box->Subtract(removed.get());
    EXPECT_STREQ(box->Text(), "");
    EXPECT_EQ(box->Items().Current(), box->Items().First());
}

TEST_F(ComboBoxTest, TakesDroppedItemsUnselected)
{
    auto* source = Place(new QelVtList(30, 4, 20, 5), {"plum"});
    source->SetCopyDraggable(true);
    QelComboBox* box = ShowFruit(true);
    box->SetAcceptDrop(true);
    Drag(source->First(), box, M_CTRL);
    EXPECT_EQ(TextsOf(*box).back(), "plum");
    EXPECT_EQ(Selection(*box), Texts{});
}

TEST_F(ComboBoxTest, IsStoredAndCopiedWithItsListAlone)
{
    QelComboBox* box = ShowFruit(false);
    box->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
    box->Items().Last()->SetStringID("last");
    Press(KEY_F4);
    Press(KEY_ESCAPE);
    window->SetStringID("Fruit");

    for (QelWindow* copy : {RoundTrip(*window).release(), window->Duplicate()}) {
        auto* copied = ClassCast<QelComboBox>(copy->First());
        ASSERT_TRUE(copied);
        EXPECT_EQ(copied->Count() + copied->supportList.Count(), 0);
        EXPECT_EQ(TextsOf(*copied), TextsOf(*box));
        EXPECT_TRUE(copied->Items().VerticalScrollBar());
        EXPECT_EQ(copied->GetObject("list"), &copied->Items());
        EXPECT_EQ(copied->GetObject("list~last"), copied->Items().Last());
        EXPECT_EQ(copy->GetObject("last"), copied->Items().Last());

        Show(copy);
        Press(KEY_F4);
        EXPECT_EQ(copied->Items().Region().Height(), 5 * display->cellHeight);
    }
}

} // namespace
} // namespace qel::test
