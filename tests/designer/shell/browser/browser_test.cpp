/*
 * Drives the designer's browser as a user would and compares three views of the same objects: the
 * items of its tree, the open design windows, and the stored file. A path leads from a class
 * folder through a window to the objects in it. Tests put objects on the screen with NewWindow and
 * Place, then select, load, store or delete them by path. A box is given its answer before the
 * step that raises it, and Settle lets sent events take effect before the results are read.
 */
#include "containers/lists/tree_list.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/family/common_properties.hpp"
#include "designer/objects/windows/object_container.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/editors/hierarchy_editor.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "platform/display/display.hpp"
#include "support/designer_test.hpp"
#include "windows/frame/title.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

class Browser : public test::DesignerTest {
protected:
    // The cast is unchecked, so the main window must have a browser, and it must be a QelBrowser.
    // Inside the fixture this name hides the namespace's View, which is why the string helper is
    // called as qel::View.
    QelBrowser& View() const { return static_cast<QelBrowser&>(*Main().Browser()); }
    /// The names of the items below the path, or at the top.
    std::vector<std::string> Items(const StoragePath& path = {}) const
    {
        // The root stands for the tree list itself. Any other path has to be listed at the moment,
        // since the result of FindItem is dereferenced without a check.
        QelWindow& owner = path.IsRoot() ? ChildOf<QelWindow>(View(), names::browserTree) : *View().FindItem(path);
        std::vector<std::string> names;
        for (QelWindowObject* item : owner) {
            if (item->IsAClassID(ID_TREE_ITEM))
                names.emplace_back(qel::View(item->Text()));
        }
        return names;
    }

    QelRegion CellsOf(const QelWindowObject& object) const
    {
        // The region is a copy, converted in place, so the object keeps its own coordinates.
        // Working in cells lets tests compare places whatever unit an object is measured in.
        QelRegion region = object.Region();
        object.ConvertRegion(region, QEL_CELL);
        return region;
    }
};

TEST_F(Browser, ShowsTheFileFromEmptyToEachControl)
{
    // A file with nothing to list still shows one item, the text "Empty", and not a blank tree.
    EXPECT_THAT(Items(), ElementsAre("Empty"));
    QelWindow* window = NewWindow("Main");
    EXPECT_THAT(Items(), ElementsAre("QelWindow"));
    // The ID is copied into a string of its own, because it is compared again after windows and
    // objects have come and gone.
    const QelIString button(qel::View(Place("QelButton", window)->StringID()));

    // The frame of the window is stored with it, but not listed.
    View().SelectPath({"QelWindow", "Main", button});
    EXPECT_THAT(Items({"QelWindow"}), ElementsAre("Main"));
    EXPECT_THAT(Items({"QelWindow", "Main"}), ElementsAre(button));

    // Collapsing takes the entries below out of the tree, so FindItem yields null for them until a
    // selection opens the folder again.
    View().FindItem({"QelWindow"})->SetExpanded(false);
    EXPECT_EQ(View().FindItem({"QelWindow", "Main"}), nullptr);
    // What lies in a collapsed folder is passed over, and read again when the folder opens.
    Place("QelButton", window, 2, 3);
    // The second button is placed and deleted while its folder is closed. When the folder is read
    // again, only the first button may be listed, neither missing nor doubled.
    WillAnswer("Delete", S_DLG_YES);
    Command(D_DELETE_OBJECT);
    // Selecting a path that does not exist must leave the browser able to follow the next one.
    View().SelectPath({"QelWindow", "Main", "Missing"});
    View().SelectPath({"QelWindow", "Main"});
    EXPECT_THAT(Items({"QelWindow", "Main"}), ElementsAre(button));

    WillAnswer("Delete", S_DLG_YES);
    // The key goes to whatever has the focus, so the browser takes it first. Deleting a class
    // folder removes all that lies in it, and the design window on the screen closes as well.
    View().SetFocus(true);
    View().SelectPath({"QelWindow"});
    Press(KEY_DELETE);
    EXPECT_THAT(Items(), ElementsAre("Empty"));
    EXPECT_TRUE(DesignWindows().empty());
}

TEST_F(Browser, OffersToExpandOnlyWhatHoldsEntriesToShow)
{
    QelWindow* window = NewWindow("Main");
    // Asks the item itself, so each path must be visible in the tree when this is called.
    const auto expandable = [this](const StoragePath& path) { return View().FindItem(path)->Expandable(); };
    EXPECT_FALSE(expandable({"QelWindow", "Main"})) << "its frame is not listed";

    const QelIString button(qel::View(Place("QelButton", window)->StringID()));
    EXPECT_TRUE(expandable({"QelWindow", "Main"}));
    EXPECT_FALSE(expandable({"QelWindow", "Main", button}));

    // The same when the tree is read from the file.
    View().SetPersistence(Main().FilePersistence());
    // Selecting the deepest path opens every folder above it, which puts the items that are asked
    // about next into the tree.
    View().SelectPath({"QelWindow", "Main", button});
    EXPECT_TRUE(expandable({"QelWindow"}));
    EXPECT_TRUE(expandable({"QelWindow", "Main"}));
    EXPECT_FALSE(expandable({"QelWindow", "Main", button}));
    EXPECT_EQ(Load({"QelWindow", "Main", button}), window->GetObject(button.c_str())) << "it is loaded all the same";
}

// An object already on the screen is selected there and not loaded a second time; a child whose
// window is closed is opened alone in a container.
TEST_F(Browser, LoadsOneCopyOfAnObjectAtATime)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window, 10, 4);
    const StoragePath path = PathOf(*button);
    // Makes the window the current object, so that Load has to move the selection back to the
    // button.
    window->Send(D_SELECT);

    EXPECT_EQ(Load(path), button) << "the button on the screen is selected";
    EXPECT_EQ(DesignWindows().size(), 1U);

    // Storing comes before closing, so that the file holds the button when it is loaded by its
    // path below. The old pointer is dead after that and is assigned anew.
    window->Send(D_STORE_OBJECT);
    CloseDesignWindow(*window);
    button = Load(path);
    ASSERT_NE(button, nullptr);
    ObjectContainer* container = AsContainer(button->Parent());
    ASSERT_NE(container, nullptr);
    // The button was placed at cell 10, 4 of its window, but in the container it lies at 1, 1,
    // with one cell of room to its left and above it.
    EXPECT_EQ(CellsOf(*button).left, 1);
    EXPECT_EQ(CellsOf(*button).top, 1);

    // The window holds the button that is open in the container, so loading it raises a box first.
    // After OK there is still one design window, not two.
    WillAnswer("Load", S_DLG_OK);
    Load({"QelWindow", "Main"});
    EXPECT_EQ(DesignWindows().size(), 1U);
}

TEST_F(Browser, KeepsAContainedButtonAtItsStoredPlace)
{
    QelWindow* window = NewWindow("Main");
    QelWindowObject* button = Place("QelButton", window, 10, 4);
    const StoragePath path = PathOf(*button);
    // Taken while the button is still in its own window; this is the place that each later store
    // has to preserve.
    const QelRegion stored = CellsOf(*button);
    window->Send(D_STORE_OBJECT);
    CloseDesignWindow(*window);

    // Reads the window afresh from the file on each call, so nothing on the screen can influence
    // the result. An object that is gone gives a default region, which then fails the comparison.
    const auto storedPlace = [&] {
        const std::unique_ptr<QelWindowObject> main = Main().FilePersistence()->ReadObject({"QelWindow", "Main"});
        const QelWindowObject* kept = main ? main->GetObject(path.Name()) : nullptr;
        return kept ? CellsOf(*kept) : QelRegion();
    };

    button = Load(path);
    Enter(property::text, {"Moved in the container"});
    // Yes stores the button from its container. The new text must arrive in the file, but the
    // button's place within the container must not.
    WillAnswer("Close", S_DLG_YES);
    button->RootObject()->Send(S_CLOSE);
    Settle();
    EXPECT_TRUE(DesignWindows().empty());
    EXPECT_EQ(storedPlace(), stored);

    button = Load(path);
    EXPECT_STREQ(button->Text(), "Moved in the container");
    Enter(property::text, {"Dropped"});
    // No drops the second text, so the next load shows the one stored before it.
    WillAnswer("Close", S_DLG_NO);
    button->RootObject()->Send(S_CLOSE);
    Settle();
    EXPECT_EQ(storedPlace(), stored);
    EXPECT_STREQ(Load(path)->Text(), "Moved in the container");
}

TEST_F(Browser, ListsADerivedClassAndDeletesItsNameAfterAWarning)
{
    QelWindow* window = NewWindow("Main");
    Enter(property::derivedName, {"MainWindow"});
    // The derived class gets an entry in a folder of its own, beside the folder of the window. The
    // order of the two folders does not matter here.
    EXPECT_THAT(Items(), testing::UnorderedElementsAre("QelWindow", "QelDerivedObject"));
    View().SelectPath({"QelDerivedObject", "MainWindow"});
    // The class's entry names the class it derives from, while the window's entry names the
    // derived class and gives the framework class as its base.
    EXPECT_EQ(View().FindItem({"QelDerivedObject", "MainWindow"})->StoredClass(), "QelWindow");
    View().SelectPath({"QelWindow", "Main"});
    EXPECT_EQ(View().FindItem({"QelWindow", "Main"})->StoredClass(), "MainWindow");
    EXPECT_EQ(View().FindItem({"QelWindow", "Main"})->BaseClass(), "QelWindow");

    window->Send(D_SELECT);
    Enter(property::derivedName, {"QelButton"});
    EXPECT_EQ(DerivedName(*Main().CurrentObject()), "MainWindow") << "a framework class's name is refused";

    View().SetFocus(true);
    View().SelectPath({"QelDerivedObject", "MainWindow"});
    // Deleting a class name raises a "Warning" box, where deleting an object raises one titled
    // "Delete".
    WillAnswer("Warning", S_DLG_OK);
    Press(KEY_DELETE);
    EXPECT_FALSE(Storage().Exists({"QelDerivedObject", "MainWindow"}));
    EXPECT_EQ(Main().FilePersistence()->FindDerivedClass("MainWindow"), nullptr);
    // The folder goes with its last entry, from the file and from the browser.
    EXPECT_FALSE(Storage().Exists({"QelDerivedObject"}));
    EXPECT_THAT(Items(), ElementsAre("QelWindow"));
}

// A file may hold a class's folder with nothing left in it; it lies in line with the others, box and all.
TEST_F(Browser, DrawsAnEmptyClassFolderInLineWithTheOthers)
{
    NewWindow("Main");
    // The folder is made directly in the storage, and the designer is restarted with the saved
    // file, so that the tree is built from a file that holds an empty folder.
    ASSERT_TRUE(Storage().MakePath({"QelDerivedObject"}));
    SaveAs("empty");
    Restart({"empty.vdf"});
    const QelBrowseItem* empty = View().FindItem({"QelDerivedObject"});
    const QelBrowseItem* full = View().FindItem({"QelWindow"});
    ASSERT_TRUE(empty && full);
    // An empty class folder offers to expand, unlike a window that has nothing to list.
    EXPECT_TRUE(empty->Expandable());
    EXPECT_EQ(CellsOf(*empty).left, CellsOf(*full).left);
    SaveScreenshot("empty-class-folder");
}

TEST_F(Browser, EditsAStoredTreeListItemByItemAtItsPlaceInTheWindow)
{
    QelWindow* window = NewWindow("Main");
    const StoragePath first = PathOf(*Place("QelTreeList", window, 2, 1));
    const StoragePath second = PathOf(*Place("QelTreeList", window, 20, 1));
    window->Send(D_STORE_OBJECT);
    CloseDesignWindow(*window);
    // Lists only the directories below the tree list, which is how its items are stored; its other
    // entries are passed over.
    const auto storedItems = [this](const StoragePath& tree) {
        std::vector<std::string> names;
        for (const StoredEntry& entry : Storage().Entries(tree)) {
            if (entry.isDirectory)
                names.emplace_back(entry.name);
        }
        return names;
    };
    const std::vector<std::string> items = storedItems(first);
    ASSERT_EQ(items.size(), 1U);

    QelWindowObject* tree = Load(first);
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr);
    ASSERT_EQ(tree, editor->EditedRoot());
    EXPECT_EQ(PathOf(*tree).Text(), first.Text()) << "it is not a stand-alone tree list";
    // Both tree lists lie in the same window, where their names are their paths, so taking the
    // sibling's name would make two objects share one path.
    Enter(property::stringID, {second.Name()});
    EXPECT_EQ(PathOf(*tree).Text(), first.Text()) << "a sibling's name is refused";

    // Until the editor stores them, its changes stay out of the file.
    Click(*editor->Tree().FirstItem()->First());
    Enter(property::stringID, {"Renamed"});
    // The click must have made the item current; otherwise the name would have gone to the tree
    // list itself and the checks below would prove nothing.
    ASSERT_NE(Main().CurrentObject(), tree);
    EXPECT_STREQ(Main().CurrentObject()->StringID(), "Renamed");
    EXPECT_EQ(storedItems(first), items);
    editor->Send(D_HIERARCHY_CLOSE);
    Settle();
    EXPECT_EQ(HierarchyView::Open(), nullptr);
    EXPECT_EQ(storedItems(first), items);

    // The earlier tree went with its editor, so it is loaded again. The rename there and back
    // happens before anything is stored, while the file still has the entry under the first name.
    tree = Load(first);
    Enter(property::stringID, {"Renamed"});
    Enter(property::stringID, {first.Name()});
    EXPECT_EQ(PathOf(*tree).Text(), first.Text()) << "the stored entry of that name is its own";
    Enter(property::stringID, {"Renamed"});
    // Storing also closes the editor. The renamed tree list is found under its new path with the
    // same items, and nothing stays under the old one.
    HierarchyView::Open()->Send(D_HIERARCHY_STORE);
    Settle();
    EXPECT_EQ(HierarchyView::Open(), nullptr);
    EXPECT_EQ(storedItems(first.Directory() / "Renamed"), items);
    EXPECT_FALSE(Storage().Exists(first));

    // Opening another one stores the first and puts the new one in its place, also in the window menu.
    Load(first.Directory() / "Renamed");
    // Marks the editor as changed, so that opening the second tree list finds something to store.
    HierarchyView::Open()->Send(D_MARK_CHANGED);
    Load(second);
    ASSERT_NE(HierarchyView::Open(), nullptr);
    EXPECT_EQ(HierarchyView::Open()->EditedPath(), second);
    EXPECT_EQ(WindowEntries().size(), 1U);
}

TEST_F(Browser, GivesAContainedObjectACellOfRoomAndTheTitleBarRoomForItsName)
{
    QelWindow* window = NewWindow("Main");
    Place("QelBitmap", window);
    const StoragePath path = PathOf(*Main().CurrentObject());
    window->Send(D_STORE_OBJECT);
    CloseDesignWindow(*window);

    // The bitmap is measured in pixels, and the room around it in cells all the same.
    QelWindowObject* bitmap = Load(path);
    ObjectContainer* container = AsContainer(bitmap->Parent());
    ASSERT_NE(container, nullptr);
    const QelDisplay& display = *QelGlobals::display;
    EXPECT_EQ(bitmap->Region().coordinateType, QEL_PIXEL);
    EXPECT_EQ(bitmap->Region().left, display.cellWidth);
    EXPECT_EQ(bitmap->Region().top, display.cellHeight);
    // The client area leaves a cell on both sides: for a bitmap 32 pixels wide and cells of 8, it
    // would have to be at least 48 wide.
    EXPECT_GE(container->ClientArea().Width(), bitmap->Region().Width() + 2 * display.cellWidth);

    const QelWindowObject* title = container->Title();
    ASSERT_NE(title, nullptr);
    EXPECT_GE(title->Region().Width(), display.TextSize(bitmap->StringID()).Width() + display.cellWidth);
    for (const QelWindowObject* part : container->supportList) {
        // The border and the part with QEL_NUMID_MIN_ICON do not belong to the title's row, so
        // their tops are not compared.
        if (part->NumberID() != QEL_NUMID_BORDER && part->NumberID() != QEL_NUMID_MIN_ICON) {
            EXPECT_EQ(part->Region().top, title->Region().top) << "the frame's buttons lie in one row";
        }
    }
}

TEST_F(Browser, EditsTheItemsOfATreeListInAnOpenWindowAsTheyAreThere)
{
    QelWindow* window = NewWindow("Main");
    auto* shown = ClassCast<QelTreeList>(Place("QelTreeList", window, 2, 1));
    ASSERT_NE(shown, nullptr);
    // The setting is remembered and then reversed, so the test works whatever the default is: if
    // lines are drawn, it enters "False" with the value 0.
    const bool drawsLines = shown->DrawLines();
    Enter(property::stringID, {"Tree"});
    Enter(property::drawLines, {drawsLines ? "False" : "True", drawsLines ? 0 : 1});
    const StoragePath path{"QelWindow", "Main", "Tree"};
    ASSERT_EQ(PathOf(*Main().CurrentObject()), path);
    ASSERT_NE(shown->DrawLines(), drawsLines);

    Load(path);
    auto* editor = dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
    ASSERT_NE(editor, nullptr) << "the editor opens, though the tree is on the screen";
    // The window has not been told to store since the change, so the editor has to take the tree
    // from the screen to show it.
    EXPECT_NE(ClassCast<QelTreeList>(editor->EditedRoot())->DrawLines(), drawsLines)
        << "with what the window has made of it";
    window->GetObject("Tree")->Send(D_SELECT);
    EXPECT_EQ(HierarchyView::Open(), editor);
    EXPECT_NE(Main().CurrentObject(), window->GetObject("Tree")) << "the tree on the screen is the editor's";
    // The new item is requested with the first one current. Together they make the two items that
    // are counted below.
    editor->Tree().SetCurrent(editor->Tree().FirstItem());
    editor->Send(D_HIERARCHY_ITEM);
    editor->Send(D_HIERARCHY_STORE);
    Settle();

    const auto itemsOf = [](QelWindowObject* tree) {
        int count = 0;
        for (QelWindowObject* item : *ClassCast<QelWindow>(tree))
            count += item->IsAClassID(ID_TREE_ITEM) ? 1 : 0;
        return count;
    };
    EXPECT_EQ(itemsOf(window->GetObject("Tree")), 2) << "the window has the tree as the editor left it";
    // The object that is read lives until the end of the statement, long enough for its items to
    // be counted.
    EXPECT_EQ(itemsOf(Main().FilePersistence()->ReadObject(path).get()), 2);
    EXPECT_TRUE(HasChanges(*window));
}

} // namespace
} // namespace qel::designer
