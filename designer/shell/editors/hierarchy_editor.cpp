/*
 * Edits the tree of objects below a window, menu or tree list, with one tree item standing for
 * each object. In content mode children can be added, deleted and moved, and the whole object is
 * written to the file; otherwise only the order changes, and storing carries it over to the window
 * on the screen. Items and objects form two parallel trees, which AddItem and RemoveItem keep in
 * step. The editor owns its root object, and its items refer to the objects, so an item has to go
 * before its object does. Commands arrive in Event, and EditHierarchyOf and EditContents open the
 * editor.
 */
#include "designer/shell/editors/hierarchy_editor.hpp"

#include "containers/lists/tree_item.hpp"
#include "containers/lists/tree_list.hpp"
#include "containers/menus/pull_down_item.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "designer/objects/windows/object_container.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/names/editors.hpp"
#include "designer/protocol/names/shell.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/window_menu.hpp"
#include "foundation/data/data_manager.hpp"
#include "foundation/format/format.hpp"
#include "foundation/storage/data_persistence.hpp"
#include "platform/devices/beep.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/popup/pop_up_item.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

/// An item deeper than this, the top item being on the first level, takes no children.
constexpr int deepestLevel = 10;

struct ChildClass {
    QelIStringView parent;
    const QelIChar* child;
};

// Which class a new child gets, by the base class of its parent. Pop-up items nest in each other,
// so a menu can go on below its second level. A parent that is not listed takes no children.
constexpr ChildClass menuChildren[] = {
    {QelPullDownMenu::className, QelPullDownItem::className},
    {QelPullDownItem::className, QelPopUpItem::className},
    {QelPopUpItem::className, QelPopUpItem::className},
};
constexpr ChildClass treeChildren[] = {
    {QelTreeList::className, QelTreeItem::className},
    {QelTreeItem::className, QelTreeItem::className},
};

bool IsMenuItem(const QelWindowObject& object)
{
    return object.IsAClassID(ID_PULL_DOWN_ITEM) || object.IsAClassID(ID_POP_UP_ITEM);
}

/// What holds the object's children: a window, or the menu of a menu item; null for anything else.
QelWindow* ChildrenOf(QelWindowObject& object)
{
    if (IsMenuItem(object))
        return &static_cast<MenuButton&>(object).Menu();
    return ClassCast<QelWindow>(&object);
}

// A menu item holds its children in its menu, not in itself, so it has to be asked for first. A
// parent that is neither a menu item nor a window is left as it is.
void AddObject(QelWindowObject& parent, QelWindowObject& child, QelWindowObject* before)
{
    if (IsMenuItem(parent)) {
        static_cast<MenuButton&>(parent).Add(&child, before);
    } else if (auto* window = ClassCast<QelWindow>(&parent)) {
        window->Add(&child, before);
        if (auto* item = ClassCast<QelTreeItem>(window))
            item->SetExpandable(true);
    }
}

void RemoveObject(QelWindowObject& parent, QelWindowObject& child)
{
    if (IsMenuItem(parent)) {
        static_cast<MenuButton&>(parent).Subtract(&child);
    } else if (auto* window = ClassCast<QelWindow>(&parent)) {
        window->Subtract(&child);
        // The counterpart of AddObject: a tree item can be expanded just as long as it has
        // children.
        if (auto* item = ClassCast<QelTreeItem>(window); item && !item->First())
            item->SetExpandable(false);
    }
}

QelIString BaseClass(const QelDesignerPersistence& persistence, QelWindowObject& object)
{
    return persistence.BaseClassName(object.ClassName());
}

// Looked up by the base class, so a derived class shows the picture of the class it comes from.
// Null without a data manager.
QelBitmapData* ClassPicture(const QelDesignerPersistence& persistence, QelWindowObject& object)
{
    const QelIString name = BaseClass(persistence, object) + names::classPictureSuffix;
    return QelGlobals::dataManager ? QelGlobals::dataManager->GetData<QelBitmapData>(name.c_str()) : nullptr;
}

// Null when no hierarchy view is open, or when the open one is of another type.
QelHierarchyEditor* OpenEditor()
{
    return dynamic_cast<QelHierarchyEditor*>(HierarchyView::Open());
}

/// In content mode, moving through the tree selects what the items stand for.
QelEventType ItemFunction(QelWindowObject* object, QelEvent&, QelEventType code)
{
    const QelHierarchyEditor* editor = OpenEditor();
    if (code == N_CURRENT && editor && editor->ContentMode())
        static_cast<QelHierarchyItem*>(object)->DesignObject().Send(D_SELECT);
    return 0;
}

/// Gives the shown objects the order that the edited ones have, at every depth. Answers whether any moved.
bool CopyOrder(QelWindowObject& edited, QelWindowObject& shown)
{
    QelWindow* from = ChildrenOf(edited);
    QelWindow* to = ChildrenOf(shown);
    if (!from || !to)
        return false;
    bool moved = false;
    // `place` is the first shown child not yet settled. With B, A, C edited and A, B, C shown, B
    // is taken out and put before A, and `place` stays on A. A and C then match it in turn, and it
    // moves on past each.
    QelWindowObject* place = to->First();
    for (QelWindowObject* child : *from) {
        QelWindowObject* match = nullptr;
        for (QelWindowObject* candidate : *to) {
            if (View(candidate->StringID()) == View(child->StringID()))
                match = candidate;
        }
        // A child without a partner of the same name is passed over: this function reorders, but
        // neither adds nor deletes.
        if (!match)
            continue;
        if (match != place) {
            RemoveObject(shown, *match);
            AddObject(shown, *match, place);
            moved = true;
        } else {
            place = place->Next();
        }
        // The recursive call stands on the right of the operator, so it runs even when something
        // has moved already.
        moved |= CopyOrder(*child, *match);
    }
    return moved;
}

} // namespace

// --- The items

QelHierarchyItem::QelHierarchyItem(QelBitmapData* picture, QelWindowObject& designObject)
    : QelTreeItem(picture, picture, designObject.Text()), designObject(designObject)
{
    SetUserFunction(ItemFunction);
    // Tells the object which item stands for it.
    Tell(designObject, QelEvent::About(D_SET_HIERARCHY_ITEM, this));
}

// Without `withObject` only the item goes in, for an object that is already in its parent.
// `before` is an item, and its object gives the matching place among the objects.
void QelHierarchyItem::AddItem(QelHierarchyItem* child, bool withObject, QelHierarchyItem* before)
{
    Add(child, before);
    if (withObject)
        AddObject(designObject, child->designObject, before ? &before->designObject : nullptr);
}

// Detaches both but deletes neither. The caller must put them back, as Move does, or delete them,
// as DeleteChild does.
void QelHierarchyItem::RemoveItem(QelHierarchyItem& child)
{
    RemoveObject(designObject, child.designObject);
    Subtract(&child);
}

// --- The editor

QelHierarchyEditor::QelHierarchyEditor(const StoragePath& path, std::unique_ptr<QelWindowObject> edited,
                                       bool contentMode, QelDesignerPersistence& persistence)
    : path(path), openedClassName(View(edited->ClassName())), root(std::move(edited)), contentMode(contentMode),
      persistence(persistence), tree(ChildOf<QelTreeList>(*this, names::hierarchyTree))
{
    if (!RestorePosition())
        QelWindowManager::Center(this);
    SetText(root->ClassName());
    // The buttons are taken out of their parent before they are deleted. Event ignores the
    // matching commands in this mode as well.
    if (!contentMode) {
        for (const QelIChar* name : {names::addChildButton, names::deleteChildButton}) {
            QelWindowObject& button = ChildOf(*this, name);
            ClassCast<QelWindow>(button.Parent())->Subtract(&button);
            DeleteElement(&button);
        }
    }
    BuildItems(nullptr);
    if (QelTreeItem* first = tree.FirstItem()) {
        // What there is to order is in view at once.
        first->SetExpanded(true);
        SelectItem(static_cast<QelHierarchyItem&>(*first));
    }
}

QelHierarchyEditor::~QelHierarchyEditor()
{
    // The items point at the objects.
    tree.Destroy();
}

QelHierarchyItem* QelHierarchyEditor::NewItem(QelWindowObject& object)
{
    auto* item = new QelHierarchyItem(ClassPicture(persistence, object), object);
    // When only the order is edited, items show the names of the objects, by which CopyOrder later
    // matches them, instead of their texts.
    if (!contentMode)
        item->SetText(object.StringID());
    return item;
}

void QelHierarchyEditor::BuildItems(QelHierarchyItem* parent)
{
    if (!parent) {
        // The root's number is kept across the making of its item and put back afterwards.
        const QelNumberID number = root->NumberID();
        parent = NewItem(*root);
        root->SetNumberID(number);
        parent->SetText(root->StringID());
        tree.Add(parent);
    }
    QelWindow* children = ChildrenOf(parent->DesignObject());
    if (!children || !children->First())
        return;
    parent->SetExpandable(true);
    for (QelWindowObject* child : *children) {
        QelHierarchyItem* item = NewItem(*child);
        // The object is in its parent already; passing true would add it a second time.
        parent->AddItem(item, false);
        BuildItems(item);
    }
}

QelHierarchyItem* QelHierarchyEditor::CurrentItem() const
{
    return static_cast<QelHierarchyItem*>(tree.CurrentItem());
}

void QelHierarchyEditor::SelectItem(QelHierarchyItem& item)
{
    item.SetSelected(true);
    tree.SetCurrent(&item);
}

/// A shown item takes a new look only while it is out of its list.
void QelHierarchyEditor::SetExpandable(QelHierarchyItem& item, bool expandable)
{
    QelWindow* parent = ClassCast<QelWindow>(item.Parent());
    // Read before the item is taken out, as it marks the place to which the item returns.
    QelWindowObject* following = item.Next();
    if (parent)
        parent->Subtract(&item);
    item.SetExpandable(expandable);
    if (parent)
        parent->Add(&item, following);
}

void QelHierarchyEditor::AddChild()
{
    // An item at depth 9 is on the tenth level and still takes children; one at depth 10 does not.
    QelHierarchyItem* current = CurrentItem();
    // The tree counts its top item as depth 0.
    if (!current || current->Depth() + 1 > deepestLevel)
        return;
    const bool menus = BaseClass(persistence, *root) == QelPullDownMenu::className;
    const std::span<const ChildClass> table = menus ? std::span<const ChildClass>(menuChildren) : treeChildren;
    // Base classes are compared, so items of derived classes find their row too.
    const QelIString parentClass = BaseClass(persistence, current->DesignObject());
    const auto row = std::ranges::find(table, QelIStringView(parentClass), &ChildClass::parent);
    if (row == table.end())
        return;
    // Nothing in the tree has changed up to here, so a class that cannot be made leaves no trace.
    const QelObjectConstructor make = persistence.GetObjectConstructor(0, row->child);
    auto* object = make ? ClassCast<QelWindowObject>(make(nullptr, persistence)) : nullptr;
    if (!object)
        return;

    if (!current->Expandable())
        SetExpandable(*current, true);
    QelHierarchyItem* item = NewItem(*object);
    current->AddItem(item, true);
    current->SetExpanded(true);
    // The parent stays selected, so that adding again gives a sibling and not a grandchild.
    SelectItem(*current);
    ++changeCount;
}

// The top item has no parent and so cannot be deleted.
void QelHierarchyEditor::DeleteChild()
{
    QelHierarchyItem* current = CurrentItem();
    QelHierarchyItem* parent = current ? current->ParentItem() : nullptr;
    if (!parent)
        return;
    // Fetched while the item still exists. The item is deleted first because it refers to the
    // object.
    QelWindowObject& object = current->DesignObject();
    parent->RemoveItem(*current);
    DeleteElement(current);
    DeleteElement(&object);
    if (!parent->First())
        SetExpandable(*parent, false);
    SelectItem(*parent);
    ++changeCount;
}

void QelHierarchyEditor::Move(bool up)
{
    QelHierarchyItem* current = CurrentItem();
    QelHierarchyItem* parent = current ? current->ParentItem() : nullptr;
    if (!parent)
        return;
    auto* previous = static_cast<QelHierarchyItem*>(current->PreviousSibling());
    auto* next = static_cast<QelHierarchyItem*>(current->NextSibling());
    if (up ? !previous : !next)
        return;

    // Automatic updates are off while an item is out of the tree, and come back once the selection
    // and the scroll bar are settled.
    tree.SetAutomaticUpdate(false);
    if (up) {
        parent->RemoveItem(*current);
        parent->AddItem(current, true, previous);
    } else {
        // Moving down takes out the next sibling instead of the current item: with A, B, C and B
        // current, C goes before B, which gives A, C, B.
        parent->RemoveItem(*next);
        parent->AddItem(next, true, current);
    }
    SelectItem(*current);
    tree.Send(S_VSCROLL_CHECK);
    tree.SetAutomaticUpdate(true);
    ++changeCount;
    reordered = true;
}

// On false the changes stay in the editor, and it is not closed.
bool QelHierarchyEditor::Store()
{
    return contentMode ? StoreContents() : StoreOrder();
}

/// The window on the screen takes the new order in place, and is stored as it is.
bool QelHierarchyEditor::StoreOrder()
{
    if (!reordered)
        return true;
    // The order can be stored only while the window is on the screen, as the editor's own copy is
    // not written in this mode.
    auto* window = ClassCast<QelWindow>(FindShownObject(path));
    if (!window)
        return false;
    CopyOrder(*root, *window);
    window->Send(D_MARK_CHANGED);
    if (!StoreWindow(*window))
        return false;
    ShowStoredInBrowser();
    // Cleared only after the window is stored, so a failed attempt can be repeated; CopyOrder then
    // finds the order in place already.
    reordered = false;
    changeCount = 0;
    return true;
}

/// How many levels of a stored form the deepest item needs: one for each object above it and for itself, one more
/// for the menu of each menu item on the way, and one for its text.
int QelHierarchyEditor::StoredLevels() const
{
    int deepest = 0;
    for (QelTreeItem* each = tree.FirstItem(); each; each = each->Next()) {
        // Starts with one level for the item and one for its text. A pop-up item below a pull-down
        // item of a menu needs 2 + 2 + 1 = 5.
        int levels = 2;
        for (auto* item = static_cast<QelHierarchyItem*>(each)->ParentItem(); item; item = item->ParentItem())
            levels += IsMenuItem(item->DesignObject()) ? 2 : 1;
        deepest = std::max(deepest, levels);
    }
    return deepest;
}

bool QelHierarchyEditor::StoreContents()
{
    // A tree that the file could hold only in part is not stored at all: what is there stays whole, and so does the
    // tree in the editor.
    if (const int levels = StoredLevels(); levels > static_cast<int>(QelDataPersistence::maxLevels)) {
        ReportError(Sprintf("A file holds at most %d levels, and this hierarchy needs %d. Nothing was stored.",
                            static_cast<int>(QelDataPersistence::maxLevels), levels)
                        .c_str());
        return false;
    }
    if (designerHost)
        designerHost->SetCurrentObject(nullptr);
    QelDesignerStorage& storage = persistence.Storage();
    const StoragePath directory = path.Directory();
    const QelIString oldName(path.Name());
    const QelIString newName(View(root->StringID()));
    // A changed class also counts, because the entry's tag holds the class name and ID.
    const bool renamed = oldName != newName || openedClassName != View(root->ClassName());
    const StoragePath newPath = directory / newName;
    if (renamed) {
        // Keeps another object from being overwritten by the new name. When only the class has
        // changed, the path is the same and finding it there is no obstacle.
        if (oldName != newName && storage.Exists(newPath))
            return false;
        if (storage.Exists(path) && !storage.MoveEntry(path, newPath, {root->ClassName(), root->ClassID()}))
            return false;
        if (BrowserView* browser = OpenBrowser())
            browser->RenamePath(path, newName.c_str(), root->ClassName());
    }
    // Clears what was stored below the entry before writing, so that deleted children do not
    // remain in the file. This comes after the move, when the entry is at its new path.
    storage.ClearDirectory(newPath);
    if (!persistence.WriteObject(*root, directory))
        return false;
    path = newPath;
    if (DesignerObjectSupport* support = SupportOf(root.get()))
        support->NoteKeptInFile();
    openedClassName = View(root->ClassName());
    ShowStoredInBrowser();

    if (QelWindowObject* shown = FindShownObject(path))
        ReplaceShown(*shown);
    changeCount = 0;
    if (designerHost)
        designerHost->MainWindow().Send(D_MARK_CHANGED);
    return true;
}

/// An entry of the browser that lists the children reads them again, in the order that they are stored in.
void QelHierarchyEditor::ShowStoredInBrowser() const
{
    if (BrowserView* browser = OpenBrowser()) {
        browser->RefreshPath(path);
        browser->SelectPath(path);
    }
}

/// A copy of it on the screen is replaced by what was stored.
void QelHierarchyEditor::ReplaceShown(QelWindowObject& shown)
{
    // The screen gets a copy, as the editor keeps its root for further changes.
    QelWindowObject* copy = root->Duplicate();
    if (auto* parent = ClassCast<QelWindow>(shown.Parent())) {
        // While this is false, ItemFunction sends no D_SELECT for items that become current during
        // the exchange. The old value returns at the end of the block.
        const ScopedValue quiet(contentMode, false);
        QelWindowObject* following = shown.Next();
        parent->Subtract(&shown);
        parent->Add(copy, following);
        parent->Send(D_MARK_CHANGED);
    } else {
        if (designerHost) {
            // The sheet and the window list let go of the old window before it leaves the screen
            // and is deleted.
            if (SheetView* sheet = designerHost->Sheet())
                sheet->Clear();
            designerHost->ReplaceWindowEntry(shown, *copy);
        }
        QelGlobals::windowManager->Subtract(&shown);
        QelGlobals::windowManager->Add(copy);
        copy->Send(D_MARK_CHANGED);
    }
    DeleteElement(&shown);
}

// Only content mode has an entry in the window list to remove, since EditContents makes one and
// EditHierarchyOf does not. The close request goes to the end of the queue, so the editor is not
// destroyed in the middle of handling its own event.
void QelHierarchyEditor::QueueClose()
{
    if (contentMode && designerHost) {
        designerControl->WindowList().RemoveWindowEntry(*this);
        if (SheetView* sheet = designerHost->Sheet()) {
            sheet->Clear();
            designerHost->SetCurrentObject(nullptr);
        }
    }
    QelEvent request(A_CLOSE_WINDOW);
    request.text = StringID();
    QelGlobals::eventManager->Put(request, Q_END);
}

// Ctrl with the up or down arrow moves the current item, in both modes. Other keys go to the base
// class.
QelEventType QelHierarchyEditor::KeyPress(const QelEvent& event)
{
    const bool control = (event.modifiers & M_CTRL) != 0;
    const int key = event.RawCode();
    if (control && (key == KEY_UP || key == KEY_PAD_UP)) {
        Move(true);
        return D_HIERARCHY_MOVE_UP;
    }
    if (control && (key == KEY_DOWN || key == KEY_PAD_DOWN)) {
        Move(false);
        return D_HIERARCHY_MOVE_DOWN;
    }
    return HierarchyView::Event(event);
}

QelEventType QelHierarchyEditor::Event(const QelEvent& event)
{
    switch (event.type) {
    case E_KEY: return KeyPress(event);
    case D_HIERARCHY_ITEM:
        if (contentMode)
            AddChild();
        return event.type;
    case D_HIERARCHY_DELETE:
        if (contentMode)
            DeleteChild();
        return event.type;
    case D_HIERARCHY_MOVE_UP:
    case D_HIERARCHY_MOVE_DOWN: Move(event.type == D_HIERARCHY_MOVE_UP); return event.type;
    // Closes only after a successful store. D_STORE_OBJECT leaves the editor open and answers
    // S_ERROR on failure, which EditContents tests for.
    case D_HIERARCHY_STORE:
        if (Store())
            QueueClose();
        return event.type;
    case D_STORE_OBJECT: return Store() ? event.type : QelEventType{S_ERROR};
    case D_HIERARCHY_CLOSE:
    case D_DISCARD_CHANGES: QueueClose(); return event.type;
    case N_CLOSE: QueueClose(); return 0;
    // Unchanged means that there is no unsaved edit of the tree and that the root object reports
    // none of its own either.
    case D_CHECK_UNCHANGED: return changeCount == 0 && Tell(*root, QelEvent(D_CHECK_UNCHANGED)) != 0 ? event.type : 0;
    case D_CHECK_DESIGN_OBJECT: return 0;
    // A tree on the screen that is edited here turns to the editor when it is selected, and finds it by this.
    case D_GET_PATH: *ArgumentOf<StoragePath>(event) = path; return event.type;
    default: return HierarchyView::Event(event);
    }
}

// --- Opening

void EditHierarchyOf(QelWindowObject* current)
{
    QelWindowObject* top = current ? current->RootObject() : nullptr;
    auto* window = ClassCast<QelWindow>(top);
    QelDesignerPersistence* file = OpenFilePersistence();
    // What an object container shows is not a window whose order could be changed.
    if (!window || !file || !SupportOf(window) || AsContainer(window))
        return;
    if (QelHierarchyEditor* open = OpenEditor()) {
        if (open->EditedPath() == PathOf(*window)) {
            open->SetFocus(true);
            return;
        }
        if (!CloseIfWilling(*open))
            return;
    }
    // Clearing the current object comes before the copy is made, and the former one is selected
    // again afterwards. The weak pointer covers the case that it is gone by then.
    const WeakPointer<QelWindowObject> kept = current;
    designerHost->SetCurrentObject(nullptr);
    std::unique_ptr<QelWindowObject> copy(window->Duplicate());
    if (kept)
        kept->Send(D_SELECT);
    // The editor works on the copy, so the window on the screen keeps its order until the new one
    // is stored.
    QelGlobals::windowManager->Add(new QelHierarchyEditor(PathOf(*window), std::move(copy), false, *file));
}

bool IsEditedItemByItem(QelDesignerPersistence& file, const QelIChar* className)
{
    const QelIString base = file.BaseClassName(className);
    return base == QelTreeList::className || base == QelPullDownMenu::className;
}

// False means that the object is not edited here. True means that the request was dealt with, even
// if only by a beep or by giving the open editor the focus. The object is taken from the caller
// only when a new editor is made.
bool EditContents(const StoragePath& path, std::unique_ptr<QelWindowObject>& object)
{
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file || !IsEditedItemByItem(*file, object->ClassName()))
        return false;
    if (QelHierarchyEditor* open = OpenEditor()) {
        if (open->EditedPath() == path) {
            open->SetFocus(true);
            return true;
        }
        // What the open one holds goes into the file first. When it cannot, it stays, and the new one is not opened.
        if (open->Send(D_STORE_OBJECT) == S_ERROR || !CloseDesignWindow(*open)) {
            Beep();
            return true;
        }
    }
    auto* editor = new QelHierarchyEditor(path, std::move(object), true, *file);
    QelGlobals::windowManager->Add(editor);
    designerControl->WindowList().AddWindowEntry(*editor);
    return true;
}

} // namespace qel::designer
