#include "containers/lists/hz_list.hpp"
#include "containers/lists/list_fixture.hpp"
#include "containers/lists/vt_list.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>
#include <random>

namespace qel::test {
namespace {

class ListTest : public ListFixture {
protected:
    /// Five rows high.
    QelVtList* ShowRows(int count)
    {
        auto* list = Place(new QelVtList(1, 1, 20, 5), Numbers(count));
        list->Add(bar = new QelScrollBar(QEL_VERTICAL_SCROLL));
        Show(window);
        return list;
    }

    /// Expects the current item to be wholly in view, the scroll bar to agree and the screen to be clean.
    void ExpectAt(ScrollingList& list, int index, int itemsPerLine = 1)
    {
        EXPECT_EQ(list.Index(list.Current()), index);
        EXPECT_TRUE(list.Current()->Region().Inside(list.ClientArea())) << "item " << index;
        EXPECT_EQ(bar->Scroll().current * itemsPerLine, list.Index(list.TopItem()));
        ExpectCleanScreen();
    }

    QelScrollBar* bar = nullptr;
};

/// Counts how often the list asks things of its items.
class CountingItem : public QelString {
public:
    CountingItem() : QelString(0, 0, 0, "item") {}

    QelEventType Event(const QelEvent& event) override
    {
        sizings += event.type == S_COMPUTE_SIZE;
        if (event.type == N_MOVE)
            ++moves, ++allMoves;
        return QelString::Event(event);
    }

    QelEventType Draw(const QelEvent& event, QelEventType code) override
    {
        ++drawings;
        EXPECT_TRUE(Region().Overlap(static_cast<QelWindow*>(Parent())->ClientArea()));
        return QelString::Draw(event, code);
    }

    int moves = 0;
    static inline int sizings = 0;
    static inline int drawings = 0;
    static inline int allMoves = 0;
};

TEST_F(ListTest, KeysMoveSelectAndScroll)
{
    QelVtList* list = ShowRows(30);
    const int inView = list->Index(list->BottomItem()) + 1;
    EXPECT_EQ(bar->Scroll(), (QelScrollStruct{0, 0, 30 - inView, inView, 1}));

    Press(KEY_DOWN);
    Press(KEY_DOWN);
    ExpectAt(*list, 2);
    EXPECT_EQ(chosen, (Texts{"1", "2"}));
    EXPECT_EQ(Selection(*list), Texts{"2"});

    Press(KEY_PAGE_DOWN);
    ExpectAt(*list, inView - 1);
    Press(KEY_DOWN);
    ExpectAt(*list, inView);
    EXPECT_EQ(list->Index(list->TopItem()), 1);
    Press(KEY_PAGE_DOWN);
    EXPECT_NEAR(list->Index(list->Current()), 2 * inView, 1);

    Press(KEY_END);
    ExpectAt(*list, 29);
    EXPECT_EQ(bar->Scroll().current, bar->Scroll().maximum);
    Press(KEY_PAGE_UP);
    ExpectAt(*list, 30 - inView);
    Press(KEY_HOME);
    ExpectAt(*list, 0);
}

TEST_F(ListTest, SpaceChoosesAndEnterIsLeftToTheWindow)
{
    auto* list = Place(new QelVtList(1, 1, 20, 5), Numbers(4));
    list->SetSelectionType(QEL_MULTIPLE_SELECTION);
    list->Get(1)->SetDisabled(true);
    Show(window);

    Type(" ");
    Press(KEY_DOWN);
    Type(" ");
    Press(KEY_DOWN);
    EXPECT_EQ(Selection(*list), (Texts{"0", "2"}));
    Click(list->Get(0));
    Click(list->Get(1));
    EXPECT_EQ(Selection(*list), Texts{"2"});
    EXPECT_EQ(chosen, (Texts{"0", "2", "0"}));
    EXPECT_EQ(list->Send(L_SELECT), S_UNKNOWN);
    ExpectCleanScreen();
}

TEST_F(ListTest, TheScrollBarScrollsWithoutChoosing)
{
    QelVtList* list = ShowRows(30);
    DoubleClick(At(bar, 8, bar->Region().Height() - 8));
    EXPECT_EQ(list->Index(list->TopItem()), 2);
    EXPECT_EQ(bar->Scroll().current, 2);

    list->Send(QelEvent(S_VSCROLL, 0, QelScrollStruct{.delta = 1000}));
    EXPECT_EQ(list->BottomItem(), list->Last());
    EXPECT_EQ(list->Index(list->TopItem()), bar->Scroll().maximum);
    EXPECT_EQ(chosen, Texts{});

    Click(list->Last());
    ExpectAt(*list, 29);
    EXPECT_EQ(chosen, Texts{"29"});
}

TEST_F(ListTest, ItemsComeAndGoWhileShown)
{
    QelVtList* list = ShowRows(30);
    Press(KEY_END);
    QelWindowObject* above = list->TopItem()->Previous();
    DeleteElement(list->TopItem());
    EXPECT_EQ(list->TopItem(), above);
    ExpectCleanScreen();

    list->Last()->SetUserFunction([](QelWindowObject* item, QelEvent&, QelEventType code) -> QelEventType {
        if (code == L_SELECT)
            static_cast<QelWindow*>(item->Parent())->Destroy();
        return 0;
    });
    Type(" ");
    EXPECT_EQ(list->TopItem(), nullptr);
    EXPECT_EQ(bar->Scroll().maximum, 0);
    ExpectCleanScreen();

    list->Add(new QelString(0, 0, 0, "one"));
    list->Add(new QelString(0, 0, 0, "two"));
    Press(KEY_DOWN);
    ExpectAt(*list, 1);
}

TEST_F(ListTest, SortsByText)
{
    Texts texts = Numbers(100);
    std::shuffle(texts.begin(), texts.end(), std::mt19937(1));
    auto* sortedFirst = new QelVtList(1, 1, 20, 5);
    sortedFirst->SetAutoSort(true);
    Place(sortedFirst, texts);
    auto* sortedLater = Place(new QelVtList(30, 1, 20, 5), texts);
    Show(window);
    sortedLater->SetAutoSort(true);

    std::ranges::sort(texts);
    EXPECT_EQ(TextsOf(*sortedFirst), texts);
    EXPECT_EQ(TextsOf(*sortedLater), texts);
    EXPECT_EQ(sortedLater->First()->Region().top, 0);
    ExpectCleanScreen();

    sortedFirst->SetCompareFunction(QelWindow::CompareDescending);
    sortedFirst->SetAutoSort(false);
    EXPECT_EQ(sortedFirst->CompareFunction(), QelWindow::CompareDescending);
}

TEST_F(ListTest, ItemsKeepTheirHeightsWithoutOSDraw)
{
    auto* list = new QelVtList(1, 1, 20, 8);
    list->SetOSDraw(false);
    for (const int height : {10, 40}) {
        auto* item = new QelWindowObject(0, 0, 5, height);
        item->SetCoordinateType(QEL_PIXEL);
        list->Add(item);
    }
    Place(list);
    Show(window);
    EXPECT_EQ(list->Last()->Region(), QelRegion::Sized(0, 10, list->ClientArea().Width(), 40));
}

TEST_F(ListTest, AHugeListIsLaidOutOnceAndDrawsOnlyWhatIsInView)
{
    constexpr int count = 20'000;
    QelVtList* list = ShowRows(0);
    CountingItem::sizings = CountingItem::drawings = 0;

    list->SetAutomaticUpdate(false);
    for (int added = 0; added < count; ++added)
        list->Add(new CountingItem);
    list->SetAutomaticUpdate(true);
    EXPECT_EQ(CountingItem::sizings, 2 * count);
    EXPECT_EQ(bar->Scroll().maximum + bar->Scroll().showing, count);

    Press(KEY_END);
    Press(KEY_UP);
    EXPECT_LT(CountingItem::drawings, 40);
    ExpectAt(*list, count - 2);
}

TEST_F(ListTest, AScrollTellsOnlyTheItemsInViewAndKeepsEveryPlaceRight)
{
    constexpr int count = 2'000;
    QelVtList* list = ShowRows(0);
    list->SetAutomaticUpdate(false);
    for (int added = 0; added < count; ++added)
        list->Add(new CountingItem);
    list->SetAutomaticUpdate(true);
    auto* first = static_cast<CountingItem*>(list->First());
    const int rowHeight = first->Region().Height();
    const int inView = list->Index(list->BottomItem()) + 1;

    // A line, a jump to the end and a jump back each tell those that leave the view and those that come into it.
    for (int step = 1; step < inView; ++step)
        Press(KEY_DOWN);
    const struct {
        int key;
        int current;
    } scrolls[] = {{KEY_DOWN, inView}, {KEY_END, count - 1}, {KEY_HOME, 0}};
    for (const auto& scroll : scrolls) {
        CountingItem::allMoves = 0;
        Press(scroll.key);
        EXPECT_LE(CountingItem::allMoves, 2 * (inView + 1)) << "key " << scroll.key;
        ExpectAt(*list, scroll.current);
        // Those out of view have their places all the same.
        EXPECT_EQ(list->Last()->Region().top - first->Region().top, (count - 1) * rowHeight);
        EXPECT_EQ(first->Region().top, -list->Index(list->TopItem()) * rowHeight);
    }
    EXPECT_GT(first->moves, 0) << "the first item was told of its place when it came back into view";
}

TEST_F(ListTest, DropsMoveOrCopyTheSelection)
{
    auto* source = Place(new QelVtList(1, 1, 20, 6), Numbers(4));
    auto* target = Place(new QelHzList(30, 1, 20, 6, 8, 1));
    auto* field = new QelString(1, 9, 20, "typed");
    window->Add(field);
    source->SetSelectionType(QEL_MULTIPLE_SELECTION);
    source->SetCopyDraggable(true);
    source->SetMoveDraggable(true);
    source->Get(1)->SetSelected(true);
    source->Get(3)->SetSelected(true);
    field->SetMoveDraggable(true);
    Show(window);

    Drag(source->Get(1), target);
    EXPECT_EQ(target->Count(), 0);
    target->SetAcceptDrop(true);
    Drag(source->Get(1), target, M_CTRL);
    EXPECT_EQ(source->Count(), 4);
    Drag(source->Get(1), target, M_SHIFT);
    EXPECT_EQ(TextsOf(*source), (Texts{"0", "2"}));
    Drag(field, target);
    EXPECT_EQ(TextsOf(*target), (Texts{"1", "3", "1", "3", "typed"}));
    EXPECT_STREQ(field->Text(), "");
    ExpectCleanScreen();
}

TEST_F(ListTest, ASourceThatOffersOnlyCopiesKeepsItsItems)
{
    auto* source = Place(new QelVtList(1, 1, 20, 6), Numbers(2));
    auto* target = Place(new QelVtList(30, 1, 20, 6));
    source->SetCopyDraggable(true);
    target->SetAcceptDrop(true);
    Show(window);

    Drag(source->Last(), target);
    EXPECT_EQ(TextsOf(*source), Numbers(2));
    EXPECT_EQ(TextsOf(*target), Texts{"1"});
}

TEST_F(ListTest, AHorizontalListMovesAndScrollsByColumns)
{
    auto* list = Place(new QelHzList(1, 1, 25, 4, 10, 1), Numbers(20));
    list->Add(bar = new QelScrollBar(QEL_HORIZONTAL_SCROLL));
    Show(window);
    constexpr int rows = 3;
    ASSERT_EQ(list->Get(rows)->Region().top, 0);
    EXPECT_EQ(bar->Scroll(), (QelScrollStruct{0, 0, 5, 2, 1}));
    EXPECT_EQ(list->SetCellWidth(3), 10);

    const std::pair<int, int> steps[] = {
        {KEY_DOWN, 1}, {KEY_RIGHT, 4},  {KEY_RIGHT, 7}, {KEY_PAGE_DOWN, 8}, {KEY_PAGE_DOWN, 11}, {KEY_PAGE_UP, 9},
        {KEY_END, 19}, {KEY_RIGHT, 19}, {KEY_LEFT, 16}, {KEY_LEFT, 13},     {KEY_HOME, 0},
    };
    for (const auto& [key, index] : steps) {
        Press(key);
        // A new layout must leave the columns that have scrolled away in their rows.
        list->Send(N_SIZE);
        ExpectAt(*list, index, rows);
    }
}

TEST_F(ListTest, IsStoredAndCopiedWithItsItems)
{
    Place(new QelVtList(1, 1, 20, 5), {"b", "a"})->SetAutoSort(true);
    Place(new QelHzList(30, 1, 20, 5, 7, 2), {"d", "c"});
    window->SetStringID("Lists");
    Show(window);

    const std::unique_ptr<QelWindow> copies[] = {RoundTrip(*window), std::make_unique<QelWindow>(*window)};
    for (const auto& copy : copies) {
        auto* rows = ClassCast<QelVtList>(copy->First());
        auto* columns = ClassCast<QelHzList>(copy->Last());
        ASSERT_TRUE(rows && columns);
        rows->Add(new QelString(0, 0, 0, "aa"));
        EXPECT_EQ(TextsOf(*rows), (Texts{"a", "aa", "b"}));
        EXPECT_EQ(TextsOf(*columns), (Texts{"d", "c"}));
        EXPECT_EQ(columns->CellWidth(), 7);
        EXPECT_EQ(columns->CellHeight(), 2);
        EXPECT_FALSE(columns->First()->ScreenObject());
    }
}

} // namespace
} // namespace qel::test
