/*
 * Checks how a window finds its objects, keeps one child selected, passes events on and moves the
 * focus by Tab, arrows and Alt, and who gets hot keys and Enter. Boxes count the events they
 * receive and their hooks stand in for application code, so a typical test builds the window,
 * shows it, sends input and then reads counts and focus. The comparison of text orders alone needs
 * no screen.
 */
#include "windows/core/probes.hpp"

#include <cstring>
#include <memory>

namespace qel::test {
namespace {

using Window = ScreenTest;

TEST_F(Window, FindsObjectsByNumberNameAndPath)
{
    SpyWindow* window = NewWindow(0, 0);
    window->SetStringID("Main");
    SpyWindow* group = AddTo(window, NewWindow(0, 0));
    group->SetStringID("group");
    group->Add(new Band(QEL_NUMID_TITLE));
    Box* field = AddTo(group, new Box(0, 0));
    field->SetStringID("field");
    field->SetNumberID(70);
    Show(window);

    EXPECT_EQ(windowManager->GetObject(70), field);
    EXPECT_EQ(window->GetObject(QEL_NUMID_TITLE), nullptr) << "a frame part is looked for in its own window only";
    // A path may end in a tilde; one that begins with a tilde starts at the outermost window and
    // must name it, which is why ~Main~field is found and ~field is not.
    for (const char* name : {"field", "group~field", "group~field~", "~Main~field", "~Main~group~field"})
        EXPECT_EQ(window->GetObject(name), field) << name;
    for (const char* name : {"none", "field~group", "~field", "~"})
        EXPECT_EQ(window->GetObject(name), nullptr) << name;
    EXPECT_EQ(field->GetObject("~Main"), window);
}

TEST_F(Window, SingleSelectionKeepsOneChildSelectedAndCurrent)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* first = AddTo(window, new Box(0, 0));
    Box* second = AddTo(window, new Box(0, 30));
    Show(window);

    first->SetSelected(true);
    // The return value tells whether the child is selected afterwards: the last one cannot be
    // deselected this way.
    EXPECT_TRUE(first->SetSelected(false));
    second->SetSelected(true);
    EXPECT_FALSE(first->Selected() || first->Focus());
    EXPECT_EQ(window->FocusObject(), second);

    // The last selected child of another window stays so on its way here, without a word to this one.
    SpyWindow* other = NewWindow(0, 0);
    Box* newcomer = AddTo(other, new Box(0, 0));
    newcomer->SetSelected(true);
    // Moves the child out of the other window, so this one holds two selected children, second and
    // newcomer, until the next selection.
    window->Add(newcomer);
    ASSERT_TRUE(newcomer->Selected());
    first->SetSelected(true);
    EXPECT_FALSE(second->Selected() || newcomer->Selected());

    // A selected child that is deleted leaves none selected.
    window->Subtract(first);
    DeleteElement(first);
    second->SetSelected(true);
    newcomer->SetSelected(true);
    EXPECT_FALSE(second->Selected());
    EXPECT_TRUE(newcomer->SetSelected(false)) << "the last selected child stays so";
    DeleteElement(other);
}

/// An object whose text is given, or missing.
class Named : public QelWindowObject {
public:
    explicit Named(const char* name) : QelWindowObject(0, 0, 1, 1), name(name) {}
    const QelIChar* Text() override { return name; }

private:
    // Only the pointer is kept, so the text must outlive the object, and null stands for no text.
    const QelIChar* name;
};

int ShorterFirst(QelElement* a, QelElement* b)
{
    // Negative if the first text is shorter: "b" against "ab" gives 1 - 2 = -1. Both texts must be
    // non-null.
    return static_cast<int>(std::strlen(static_cast<QelWindowObject*>(a)->Text())) -
           static_cast<int>(std::strlen(static_cast<QelWindowObject*>(b)->Text()));
}

TEST(WindowSort, TextsGoInTheOrderThatTheCompareFunctionGivesObjectsOfThoseTexts)
{
    const char* const texts[] = {"b", "a", nullptr, "B", "ab"};
    // Goes through all 25 pairs, each text with itself included, so ties, null and upper against
    // lower case are covered.
    for (const QelCompareFunction compare : {QelWindow::CompareAscending, QelWindow::CompareDescending}) {
        const QelWindow::TextCompare order = QelWindow::TextOrder(compare);
        ASSERT_NE(order, nullptr);
        for (const char* a : texts) {
            for (const char* b : texts) {
                Named first(a);
                Named second(b);
                const auto sign = [](int value) { return (value > 0) - (value < 0); };
                EXPECT_EQ(sign(order(a, b)), sign(compare(&first, &second)))
                    << (a ? a : "null") << " against " << (b ? b : "null");
            }
        }
    }
    EXPECT_EQ(QelWindow::TextOrder(ShorterFirst), nullptr) << "it goes by more than the order of the texts";
    EXPECT_EQ(QelWindow::TextOrder(nullptr), nullptr);
}

TEST_F(Window, ABroadcastReachesItsDepthAndSurvivesRemovals)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* remover = AddTo(window, new Box(0, 0));
    Box* doomed = AddTo(window, new Box(0, 30));
    Box* grandchild = AddTo(AddTo(window, NewWindow(60, 0)), new Box(0, 0));
    Show(window)->BroadcastEvent(QelEvent(USER_EVENTS), 0);
    EXPECT_EQ(doomed->Received(USER_EVENTS), 1);

    // Deletes the sibling that is next in line and then the box itself in the middle of the
    // broadcast. The hook is stored in that box, so nothing captured may be used after the second
    // deletion.
    remover->hooks[N_RESET_I18N] = [&](const QelEvent&) {
        DeleteElement(doomed);
        DeleteElement(remover);
        return 0;
    };
    Post(QelEvent(A_RESET_I18N));
    EXPECT_EQ(window->Count(), 1);
    EXPECT_GE(grandchild->Received(N_RESET_I18N), 1);
}

TEST_F(Window, TabGoesRoundThePlacesThatCanTakeTheFocus)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* first = AddTo(window, new Box(0, 0));
    AddTo(window, new Box(0, 20))->SetDisabled(true);
    AddTo(window, new Box(0, 40))->SetVisible(false);
    AddTo(window, new Box(0, 60))->SetNoncurrent(true);
    Box* last = AddTo(window, new Box(0, 80));
    Show(window);

    Press(KEY_TAB);
    EXPECT_EQ(windowManager->focusObject, last);
    Press(KEY_TAB);
    EXPECT_EQ(windowManager->focusObject, first);
    Press(KEY_TAB, M_SHIFT);
    EXPECT_EQ(windowManager->focusObject, last);

    last->Answer(N_NON_CURRENT, S_ERROR);
    Press(KEY_TAB);
    EXPECT_EQ(window->FocusObject(), last) << "it refuses to let go";
    ExpectCleanScreen();
}

TEST_F(Window, ArrowsStayInTheirRowOrColumnAndWrap)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* left = AddTo(window, new Box(0, 50));
    Box* right = AddTo(window, new Box(100, 50));
    // Added last of the row, though it lies between the others, so moving by place and moving by
    // order give different results.
    Box* middle = AddTo(window, new Box(50, 50));
    Box* above = AddTo(window, new Box(110, 0));
    Show(window);

    // Left and right go by place and wrap at the ends. Up leaves the focus on the middle box, as
    // the one above spans 110 to 149 and the middle one only 50 to 89; down from the right box,
    // 100 to 139, wraps to it.
    const std::pair<int, Box*> moves[] = {{KEY_RIGHT, middle}, {KEY_UP, middle},  {KEY_RIGHT, right},
                                          {KEY_RIGHT, left},   {KEY_LEFT, right}, {KEY_DOWN, above}};
    for (const auto& [key, expected] : moves) {
        Press(key);
        EXPECT_EQ(window->FocusObject(), expected) << std::hex << key;
    }
}

TEST_F(Window, AHotKeyIsOfferedUntilSomebodyTakesIt)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* field = AddTo(window, new Box(0, 0));
    Box* button = AddTo(window, new Box(0, 30));
    Box* bystander = AddTo(window, new Box(0, 60));
    QelIString taken;
    button->hooks[S_HOT_KEY] = [&](const QelEvent& event) { return taken += event.key.character, S_HOT_KEY; };
    Show(window);

    Press('x', M_ALT);
    Type("y");
    window->SetHotKeysWithoutAlt(true);
    Type("z");
    EXPECT_EQ(taken, "XZ");
    // The field has the focus and is asked first both times, but does not take the key; the button
    // does, so the box after it is not asked.
    EXPECT_EQ(field->Received(S_HOT_KEY), 2);
    EXPECT_EQ(bystander->Received(S_HOT_KEY), 0);
}

TEST_F(Window, AltLendsTheFocusToTheMenuBar)
{
    SpyWindow* window = NewWindow(0, 0);
    Band* menuBar = AddTo(window, new Band(QEL_NUMID_PULL_DOWN_MENU));
    window->Add(new Box(0, 0));
    Box* field = AddTo(window, new Box(0, 30));
    Show(window);
    Click(field);

    TapAlt();
    EXPECT_EQ(window->FocusObject(), menuBar);
    Press(KEY_TAB);
    EXPECT_EQ(console.BeepCount(), 1);
    Press(KEY_ESCAPE);
    EXPECT_EQ(window->FocusObject(), field);
}

TEST_F(Window, EnterPressesTheDefaultButtonUnlessItIsDisabledOrGone)
{
    SpyWindow* window = NewWindow(0, 0);
    Box* field = AddTo(window, new Box(0, 0));
    Box* ok = AddTo(window, new Box(0, 30));
    window->SetDefaultButton(ok);
    Show(window);

    Press(KEY_ENTER);
    EXPECT_EQ(ok->Received(L_SELECT), 1);
    field->posesAs = ID_TEXT;
    Press(KEY_ENTER);
    field->posesAs = ID_STRING;
    ok->SetDisabled(true);
    Press(KEY_ENTER);
    // Three presses so far: one selected the default button, one the field while that button was
    // disabled, and the one while the field posed as text selected neither.
    EXPECT_EQ(ok->Received(L_SELECT), 1);
    EXPECT_EQ(field->Received(L_SELECT), 1);

    // The window must forget a default button that is deleted and let Enter select the field
    // instead.
    DeleteElement(ok);
    Press(KEY_ENTER);
    EXPECT_EQ(field->Received(L_SELECT), 2);
}

TEST_F(Window, FramePartsTakeTheirSpaceInAFixedOrder)
{
    SpyWindow* window = NewWindow(0, 0);
    const Band* other = AddTo(window, new Band(QEL_NUMID_ROW_HEADER));
    const Band* title = AddTo(window, new Band(QEL_NUMID_TITLE));
    const Band* maximize = AddTo(window, new Band(QEL_NUMID_MAXIMIZE));
    Show(window);

    // From the top come maximize, title and the rest, although they were added the other way
    // round. A region includes its bottom line, hence the + 1.
    EXPECT_EQ(title->Region().top, maximize->Region().bottom + 1);
    EXPECT_EQ(other->Region().top, title->Region().bottom + 1);
}

} // namespace
} // namespace qel::test
