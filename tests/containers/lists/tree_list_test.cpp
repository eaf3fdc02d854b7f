#include "containers/lists/list_fixture.hpp"
#include "containers/lists/tree_list.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::test {
namespace {

class TreeTest : public ListFixture {
protected:
    void SetUp() override
    {
        ListFixture::SetUp();
        tree = Place(new QelTreeList(1, 1, 24, 6));
        tree->Add(bar = new QelScrollBar(QEL_VERTICAL_SCROLL));
    }

    /// An item that has children is expanded.
    static QelTreeItem* Item(const std::string& text, std::initializer_list<QelTreeItem*> children = {})
    {
        auto* item = new QelTreeItem(nullptr, nullptr, text.c_str());
        item->SetStringID(text.c_str());
        item->SetUserFunction(NoteChoice);
        item->SetExpandable(children.size() != 0);
        item->SetExpanded(true);
        for (QelTreeItem* child : children)
            item->Add(child);
        return item;
    }

    void ShowSample()
    {
        tree->Add(Item("a", {Item("a1"), Item("a2", {Item("a21")})}));
        tree->Add(Item("b"));
        Show(window);
    }

    void ShowBranchOf(int count)
    {
        tree->Add(Item("branch", {Item("first")}));
        for (const std::string& text : Numbers(count))
            tree->AddItem("branch", Item(text));
        tree->Add(Item("last"));
        Show(window);
    }

    QelTreeItem* Find(const char* name) { return ClassCast<QelTreeItem>(tree->GetObject(name)); }
    Point TextOf(const char* name) { return At(Find(name), Find(name)->TextRegion().left + 2, 8); }
    Point BoxOf(const char* name) { return At(Find(name), Find(name)->BoxRegion().left + 6, 8); }

    /// The visible rows, each with a dot for every level and a star when it is selected.
    static std::string Outline(const QelTreeList& list)
    {
        std::string outline;
        for (QelTreeItem* item = list.FirstItem(); item; item = item->NextVisible())
            outline += std::string(item->Depth(), '.') + item->Text() + (item->Selected() ? "* " : " ");
        return outline;
    }

    /// Expects the item to be current and wholly in view, the scroll bar to agree and the screen to be clean.
    void ExpectAt(const char* name)
    {
        Settle();
        ASSERT_TRUE(tree->Current());
        EXPECT_STREQ(tree->Current()->Text(), name);
        EXPECT_TRUE(tree->IsItemShown(tree->Current()));
        EXPECT_LE(tree->Current()->Region().bottom, tree->ClientArea().bottom);
        int rowsAbove = 0;
        for (const QelTreeItem* item = tree->TopItem(); (item = item->PreviousVisible());)
            ++rowsAbove;
        EXPECT_EQ(bar->Scroll().current, rowsAbove);
        EXPECT_EQ(bar->Scroll().maximum + bar->Scroll().showing, tree->VisibleCount());
        ExpectCleanScreen();
    }

    QelTreeList* tree = nullptr;
    QelScrollBar* bar = nullptr;
};

TEST_F(TreeTest, EnterAndTheBoxToggleABranchAndChooseALeaf)
{
    ShowSample();
    EXPECT_EQ(Outline(*tree), "a* .a1 .a2 ..a21 b ");
    EXPECT_EQ(Find("a")->TextRegion().left, 22);
    EXPECT_EQ(Find("a21")->TextRegion().left, 41);

    Press(KEY_DOWN);
    Press(KEY_ENTER);
    Press(KEY_DOWN);
    Press(KEY_ENTER);
    EXPECT_EQ(Outline(*tree), "a .a1 .a2* b ");
    ExpectAt("a2");

    Click(BoxOf("a2"));
    Click(TextOf("b"));
    EXPECT_EQ(Outline(*tree), "a .a1 .a2 ..a21 b* ");
    EXPECT_EQ(chosen, (Texts{"a1", "b"}));
    EXPECT_TRUE(Find("b")->SetSelected(false)) << "the only selected item stays so";
    ExpectAt("b");
}

TEST_F(TreeTest, KeysScrollAndCollapsingBringsTheTopRowBack)
{
    ShowBranchOf(30);
    Press(KEY_PAGE_DOWN);
    Press(KEY_PAGE_DOWN);
    EXPECT_NE(tree->TopItem(), tree->FirstItem());
    ExpectAt(tree->Current()->Text());
    Press(KEY_HOME);
    ExpectAt("branch");
    Press(KEY_END);
    ExpectAt("last");

    Find("branch")->SetExpanded(false);
    EXPECT_EQ(tree->TopItem(), tree->FirstItem());
    ExpectAt("last");
}

TEST_F(TreeTest, TheBoxIsHitWhenScrolledSideways)
{
    auto* sideways = new QelScrollBar(QEL_HORIZONTAL_SCROLL);
    tree->Add(sideways);
    ShowSample();
    Find("a21")->SetText("a text that is a good deal wider than the list that shows it");
    const Point before = BoxOf("a2");
    tree->Send(QelEvent(S_HSCROLL, 0, QelScrollStruct{.delta = 16}));
    Settle();
    ExpectCleanScreen();

    Click({before.x - 16, before.y});
    EXPECT_FALSE(Find("a2")->Expanded());
    EXPECT_EQ(sideways->Scroll().current, 0);
    ExpectAt("a2");
}

TEST_F(TreeTest, TheSidewaysRangeFollowsRowsOutOfView)
{
    auto* sideways = new QelScrollBar(QEL_HORIZONTAL_SCROLL);
    tree->Add(sideways);
    tree->Add(Item("holder", {Item("held")}));
    ShowBranchOf(30);
    const auto widest = [&] {
        tree->Send(QelEvent(S_HSCROLL_COMPUTE));
        return sideways->Scroll().maximum;
    };
    ASSERT_FALSE(tree->IsItemShown(Find("last")));
    EXPECT_EQ(widest(), 0);

    Find("last")->SetText("a text that is a good deal wider than the list that shows it");
    Settle();
    const int wideText = widest();
    EXPECT_GT(wideText, 0);

    // One level deeper, the same text reaches one indentation further.
    Find("holder")->Add(tree->Subtract(Find("last")));
    Settle();
    EXPECT_GT(widest(), wideText);

    Find("last")->SetText("short");
    Settle();
    EXPECT_EQ(widest(), 0);
}

TEST_F(TreeTest, TheSidewaysRangeReachesDeepRowsThatComeIntoView)
{
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"by keys", [&] { Press(KEY_END); }},
        {"by scrolling", [&] { tree->Send(QelEvent(S_VSCROLL, 0, QelScrollStruct{.delta = 20})); }},
    };
    auto* sideways = new QelScrollBar(QEL_HORIZONTAL_SCROLL);
    tree->Add(sideways);
    Show(window);
    for (const auto& [way, bringIntoView] : ways) {
        SCOPED_TRACE(way);
        tree->Destroy();
        QelTreeItem* deep = Item("deep");
        QelTreeItem* chain = deep;
        for (int level = 0; level < 12; ++level)
            chain = Item("level", {chain});
        tree->Add(chain);
        Settle();
        ASSERT_EQ(sideways->Scroll().maximum, 0);

        bringIntoView();
        Settle();
        ASSERT_TRUE(tree->IsItemShown(deep));
        const QelScrollStruct range = sideways->Scroll();
        EXPECT_GE(range.maximum + range.showing, deep->TextRegion().right);
        ExpectCleanScreen();

        // All of the view is painted anew, the current row's too, however far the rows move sideways.
        for (const int delta : {range.maximum, -range.maximum}) {
            tree->Send(QelEvent(S_HSCROLL, 0, QelScrollStruct{.delta = delta}));
            Settle();
            ExpectCleanScreen();
        }
    }
    tree->Send(QelEvent(S_HSCROLL, 0, QelScrollStruct{.delta = sideways->Scroll().maximum}));
    Settle();
    ExpectCleanScreen();
    SaveScreenshot("tree_scrolled_to_deep_rows");
}

TEST_F(TreeTest, ANeighbourTakesOverFromWhatIsRemoved)
{
    ShowSample();
    Click(TextOf("a21"));
    const std::unique_ptr<QelWindowObject> removed(Find("a")->Subtract(Find("a2")));
    EXPECT_EQ(Outline(*tree), "a .a1 b* ");
    ExpectAt("b");

    const std::unique_ptr<QelWindowObject> last(tree->Subtract(Find("b")));
    ExpectAt("a1");

    tree->Destroy();
    EXPECT_EQ(tree->Send(L_DOWN), S_ERROR);
    tree->Add(Item("new"));
    ExpectAt("new");
}

TEST_F(TreeTest, DestroyingTheChildrenInViewLeavesNothingDangling)
{
    ShowBranchOf(30);
    Press(KEY_END);
    Press(KEY_UP);
    Find("branch")->Destroy();
    ExpectAt("branch");
    Press(KEY_DOWN);
    ExpectAt("last");
    EXPECT_EQ(Outline(*tree), "branch last* ");
}

TEST_F(TreeTest, DraggingMovesItemsButNeverOutOfReach)
{
    tree->SetMoveDraggable(true);
    tree->SetAcceptDrop(true);
    ShowSample();

    Drag(TextOf("a"), TextOf("a21"));
    EXPECT_EQ(Find("a21")->Depth(), 2) << "not into its own subtree";
    Drag(TextOf("b"), TextOf("a21"));
    EXPECT_EQ(Find("b")->Parent(), Find("a2")) << "beside a leaf";
    Drag(TextOf("a1"), TextOf("a2"));
    EXPECT_EQ(Find("a1")->Parent(), Find("a2")) << "into a branch";
    EXPECT_EQ(tree->VisibleCount(), 5);
    ExpectCleanScreen();
}

TEST_F(TreeTest, ACopyAndAStoredTreeKeepTheirShapeAndStaySorted)
{
    const QelObjectConstructorEntry classes[] = {
        ConstructorRow<QelTreeItem>(), ConstructorRow<QelScrollBar>(), {ID_END, nullptr, nullptr}};
    const QelDataConstructorEntry dataClasses[] = {{ID_END, nullptr, nullptr}};
    tree->SetStringID("tree");
    tree->Add(Item("z", {Item("z3"), Item("z1")}));
    tree->Add(Item("y", {Item("hidden")}));
    Find("y")->SetExpanded(false);
    tree->SetAutoSort(true);
    tree->SetDrawLines(false);

    ScratchStorage scratch;
    QelObjectPersistence persistence(&scratch.storage, dataClasses, classes);
    tree->Write(persistence);
    QelTreeList stored("tree", persistence);
    QelTreeList copy(*tree);
    for (QelTreeList* each : {&stored, &copy}) {
        each->AddItem("z", Item("z2"));
        EXPECT_EQ(Outline(*each), "y z* .z1 .z2 .z3 ");
        EXPECT_STREQ(each->FirstItem()->Next()->Text(), "hidden");
        EXPECT_FALSE(each->DrawLines());
    }
    Show(window);
}

TEST_F(TreeTest, AStoredItemShowsOnePictureCollapsedAndTheOtherExpanded)
{
    static constexpr Picture red{"RR", "RR"};
    static constexpr Picture green{"GGG", "GGG"};
    QelTreeItem original(new QelBitmapData(QelBitmapRecord(red)), new QelBitmapData(QelBitmapRecord(green)), "item");
    original.SetStringID("item");
    original.SetExpandable(true);
    tree->Add(RoundTrip(original).release());
    Show(window);
    EXPECT_EQ(CountPixels(tree->ScreenRegion(), LIGHT_RED), 4);

    Press(KEY_ENTER);
    EXPECT_EQ(CountPixels(tree->ScreenRegion(), LIGHT_RED), 0);
    EXPECT_EQ(CountPixels(tree->ScreenRegion(), LIGHT_GREEN), 6);
    ExpectAt("item");
}

TEST_F(TreeTest, OnlyTheRowsInViewOfALargeTreeAreLaidOutAndDrawn)
{
    static int work = 0;
    struct CountingItem : QelTreeItem {
        CountingItem() : QelTreeItem(nullptr, nullptr, "item") {}

        QelEventType Event(const QelEvent& event) override
        {
            work += event.type == S_COMPUTE_SIZE;
            return QelTreeItem::Event(event);
        }

        QelEventType Draw(const QelEvent& event, QelEventType code) override
        {
            ++work;
            return QelTreeItem::Draw(event, code);
        }
    };

    constexpr int count = 20'000;
    ShowSample();
    QelTreeItem* branch = Find("a");
    tree->SetAutomaticUpdate(false);
    for (int added = 0; added < count; added += 2) {
        tree->Add(new CountingItem);
        branch->Add(new CountingItem);
    }
    EXPECT_LE(work, count) << "each is sized once, as it comes to the screen";

    work = 0;
    tree->SetAutomaticUpdate(true);
    Press(KEY_END);
    Press(KEY_UP);
    EXPECT_LT(work, 200);
    ExpectAt("item");
}

TEST_F(TreeTest, ATreeOfAHundredThousandLevelsIsShownWalkedAndDestroyed)
{
    constexpr int levels = 100'000;
    auto* sideways = new QelScrollBar(QEL_HORIZONTAL_SCROLL);
    tree->Add(sideways);
    // Built from the bottom up, as each item is added before it has a list.
    QelTreeItem* const deepest = Item("deepest");
    QelTreeItem* top = deepest;
    for (int level = 1; level < levels; ++level)
        top = Item("level", {top});
    tree->Add(top);
    Show(window);

    Press(KEY_END);
    ExpectAt("deepest");
    EXPECT_EQ(tree->Current()->Depth(), levels - 1);
    EXPECT_GT(sideways->Scroll().maximum, 0);

    // The pointer finds the deep rows where they are drawn, scrolled sideways to them.
    tree->Send(QelEvent(S_HSCROLL, 0, QelScrollStruct{.delta = sideways->Scroll().maximum}));
    QelTreeItem* const holder = deepest->ParentItem();
    const auto boxOf = [](const QelTreeItem* item) { return At(item, item->BoxRegion().left + 6, 8); };
    Click(boxOf(holder));
    EXPECT_FALSE(holder->Expanded());
    Click(boxOf(holder));
    Click(At(deepest, deepest->TextRegion().left + 2, 8));
    EXPECT_EQ(chosen, (Texts{"deepest"}));
    ExpectAt("deepest");
    Press(KEY_UP);
    Press(KEY_PAGE_UP);
    ExpectAt("level");
    Press(KEY_HOME);
    ExpectAt("level");

    // Found by its name however deep it lies, and nothing is found that is not there.
    EXPECT_EQ(tree->GetObject("deepest"), deepest);
    EXPECT_EQ(tree->GetObject("nowhere"), nullptr);

    // Stored, it is far deeper than a file may be, and says so.
    const QelObjectConstructorEntry classes[] = {ConstructorRow<QelTreeItem>(), {ID_END, nullptr, nullptr}};
    const QelDataConstructorEntry dataClasses[] = {{ID_END, nullptr, nullptr}};
    ScratchStorage scratch;
    QelObjectPersistence persistence(&scratch.storage, dataClasses, classes);
    tree->SetStringID("tree");
    tree->Write(persistence);
    EXPECT_NE(tree->Error(), ERROR_NONE);
}

TEST_F(TreeTest, ATreeOfAHundredThousandLevelsIsSortedRetypedAndCopied)
{
    constexpr int levels = 100'000;
    // Each level holds two items out of order, the second of which leads on down.
    QelTreeItem* top = Item("deepest");
    for (int level = 1; level < levels; ++level)
        top = Item("level", {Item("z"), top});
    tree->Add(top);
    // How far the first items lead down, and the last of them.
    const auto chain = [](QelTreeItem* item) {
        int depth = 1;
        while (auto* first = ClassCast<QelTreeItem>(item->First())) {
            item = first;
            ++depth;
        }
        return std::pair{depth, item};
    };
    EXPECT_EQ(chain(top).first, 2);

    // A selection type is refused while the tree is shown.
    tree->SetSelectionType(QEL_MULTIPLE_SELECTION);
    Show(window);
    tree->SetAutoSort(true);
    EXPECT_EQ(chain(top).first, levels) << "at every level, the item that leads on is sorted before the other";

    QelTreeItem* const bottom = chain(top).second;
    EXPECT_STREQ(bottom->Text(), "deepest");
    EXPECT_EQ(bottom->SelectionType(), QEL_MULTIPLE_SELECTION);

    // The copy has every level, in the same order, and sorts as the original does.
    const std::unique_ptr<QelTreeList> copy(tree->Duplicate());
    auto* copiedTop = ClassCast<QelTreeItem>(copy->First());
    ASSERT_NE(copiedTop, nullptr);
    const auto [copiedLevels, copiedBottom] = chain(copiedTop);
    EXPECT_EQ(copiedLevels, levels);
    EXPECT_STREQ(copiedBottom->Text(), "deepest");
    EXPECT_EQ(copiedBottom->CompareFunction(), bottom->CompareFunction());
    EXPECT_EQ(copiedBottom->SelectionType(), QEL_MULTIPLE_SELECTION);
    EXPECT_EQ(copiedBottom->ParentItem()->Count(), 2);
}

} // namespace
} // namespace qel::test
