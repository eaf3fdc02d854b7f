// A tree item's contents, children, stored form and options, and the ways from one item to another.

#include "containers/lists/tree_item.hpp"

#include "containers/lists/tree_list.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"
#include "windows/core/stored_members.hpp"

#include <algorithm>
#include <vector>

namespace qel {
namespace {

// Makes up one item of a tree: its text and pictures, the child items it holds as a window's
// members, and the flags that say whether these are shown. The ways through the tree follow the
// links between parents, siblings and children in loops, not by recursion, so that depth does not
// use up the stack. Changes to the children or to the expansion go through RowsChanged, which
// passes them to the tree list only if the item itself is not hidden by a collapsed ancestor. What
// items have in common with the list, such as adoption and sorting, is left to static functions of
// QelTreeList.
QelTreeItem* AsItem(QelWindowObject* object)
{
    return ClassCast<QelTreeItem>(object);
}

enum class Reach : bool { Visible, All };

// Goes down from the item one child at a time, as chosen by pickChild. It ends at an item without
// such a child or, for Reach::Visible, at a collapsed one, and so answers the starting item itself
// if there is no way down.
QelTreeItem* Descend(QelTreeItem* item, Reach reach, QelWindowObject* (*pickChild)(const QelWindow&))
{
    while (reach == Reach::All || item->Expanded()) {
        QelTreeItem* child = AsItem(pickChild(*item));
        if (!child)
            break;
        item = child;
    }
    return item;
}

QelWindowObject* CurrentChild(const QelWindow& window)
{
    return window.Current();
}

QelWindowObject* LastChild(const QelWindow& window)
{
    return window.Last();
}

template <class Data>
void ReadNamedData(DataHandle<Data>& handle, const QelIChar* name, QelObjectPersistence& persistence)
{
    // An item without this data has stored no name for it, and the handle then stays empty. After
    // an error nothing more is read.
    if (!IsEmpty(name) && persistence.Error() == ERROR_NONE)
        handle.Reset(new Data(name, persistence));
}

} // namespace

// These values are part of the stored form and must stay as they are for stored items to be read
// correctly.
const OptionBit<QelTreeItem> QelTreeItem::storedOptions[] = {
    {0x0001, &QelTreeItem::expandable},
    {0x0002, &QelTreeItem::expanded},
    {0x0004, &QelTreeItem::autoSort},
};

QelTreeItem::QelTreeItem(QelBitmapData* normal, QelBitmapData* whileExpanded, TextSource text) : QelWindow(0, 0, 0, 1)
{
    destroyable = moveable = sizeable = screenObject = false;
    stringData.Reset(text.ToData());
    normalBitmap.Reset(normal);
    selectedBitmap.Reset(whileExpanded);
}

QelTreeItem::QelTreeItem(const QelTreeItem& other)
    : QelWindow(other), boxRegion(other.boxRegion), bitmapRegion(other.bitmapRegion), textRegion(other.textRegion),
      autoSort(other.autoSort), expandable(other.expandable), expanded(other.expanded)
{
    stringData.CopyOrShare(other.stringData);
    normalBitmap.CopyOrShare(other.normalBitmap);
    selectedBitmap.CopyOrShare(other.selectedBitmap);
    // The base's function is called directly, because the item's own goes through
    // QelTreeList::ShareCompareFunction.
    QelList::SetCompareFunction(other.CompareFunction());
    SetCurrent(nullptr);
}

// --- The stored form

QelTreeItem::QelTreeItem(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelTreeItem>(persistence, LevelType::TopLevel))
{
    // The level was begun in the argument to the base class, since the window already reads from
    // it; an object made here would come too late for that.
    const PersistenceLevel level(persistence, *this);
    screenObject = false;
    QelTreeList::AdoptItems(*this);
    SetCurrent(nullptr);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file, persistence);
}

void QelTreeItem::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    UnpackOptions(*this, storedOptions, file.NextUInt16());
    QelTreeList::RestoreOrder(*this, autoSort);

    // All three names are read before any data, just as WriteFields puts them. Options, names and
    // data must keep the same order in both.
    const OwnedText textName = file.NextString();
    const OwnedText normalName = file.NextString();
    const OwnedText selectedName = file.NextString();
    ReadNamedData(stringData, textName, persistence);
    ReadNamedData(normalBitmap, normalName, persistence);
    ReadNamedData(selectedBitmap, selectedName, persistence);
}

void QelTreeItem::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        WriteFields(*file, persistence);
}

void QelTreeItem::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    // Two pictures of one name would be stored as one.
    if (normalBitmap && selectedBitmap && normalBitmap.Get() != selectedBitmap.Get()) {
        QelElement* const pictures[] = {normalBitmap, selectedBitmap};
        qel::MakeNamesUnique(pictures);
    }

    QelData* const contents[] = {stringData, normalBitmap, selectedBitmap};
    file.WriteUInt16(PackOptions(*this, storedOptions));
    // Data that is absent still takes up its place with a null name, so that the reader always
    // finds three.
    for (const QelData* data : contents)
        file.WriteString(data ? data->StringID() : nullptr);
    for (QelData* data : contents) {
        if (data)
            data->Write(persistence);
    }
}

// --- Contents

int QelTreeItem::SetText(const QelIChar* text)
{
    // Text data that is already there is changed in place, and new data is made only for an item
    // that has none.
    if (stringData)
        stringData->SetText(text);
    else
        SetStringData(new QelStringData(text));
    return ERROR_NONE;
}

int QelTreeItem::SetStringData(QelStringData* data)
{
    stringData.Reset(data);
    DataUpdated();
    return ERROR_NONE;
}

int QelTreeItem::SetNormalBitmap(QelBitmapData* data)
{
    // A picture can be exchanged only while the item is not shown; otherwise the old one stays.
    if (!Shown())
        normalBitmap.Reset(data);
    return ERROR_NONE;
}

int QelTreeItem::SetSelectedBitmap(QelBitmapData* data)
{
    if (!Shown())
        selectedBitmap.Reset(data);
    return ERROR_NONE;
}

void QelTreeItem::DataUpdated()
{
    if (Shown())
        Send(S_REDISPLAY_DATA);
}

// --- Children

void QelTreeItem::RowsChanged()
{
    QelTreeList* list = TreeList();
    // Below a collapsed ancestor the item has no row of its own, so nothing changes in what the
    // list shows. An item outside a tree list has nobody to tell.
    if (!list || NearestVisible() != this)
        return;
    // With automatic update off the rows are only marked as out of date, which lets many changes
    // pass without working them out each time.
    if (AutomaticUpdate(true))
        list->RowsChanged();
    else
        list->InvalidateRows();
}

void QelTreeItem::ChildrenChanged()
{
    // The children of a collapsed item have no rows that could change.
    if (expanded)
        RowsChanged();
}

QelWindowObject* QelTreeItem::Add(QelWindowObject* object, QelWindowObject* position)
{
    // Only tree items are taken. Anything else is handed back without being added, so the answer
    // alone does not show that an object has become a child.
    if (!AsItem(object))
        return object;

    const Pin pin(this);
    {
        // The child has no place yet to be drawn in.
        const ScopedValue silently(automaticUpdate, false);
        AddBeyondNestingLimit(object, position);
        QelTreeList::AdoptItem(*object);
    }
    SetCurrent(nullptr);
    ChildrenChanged();
    return object;
}

QelWindowObject* QelTreeItem::Subtract(QelWindowObject* object)
{
    // What is not among the children, such as a support object, is left to the window.
    if (!Contains(object))
        return QelWindow::Subtract(object);

    const Pin pin(this);
    // The child is deselected and returned after it has left, so it has to outlast its removal.
    const Pin pinChild(object);
    {
        const ScopedValue silently(automaticUpdate, false);
        // The list is told while the child still has its parent and siblings; afterwards the way
        // from one to the other is gone.
        if (QelTreeList* list = TreeList(); list && AsItem(object))
            list->StepAside(*AsItem(object));
        QelWindow::Subtract(object);
    }
    object->SetSelected(false);
    ChildrenChanged();
    return object;
}

void QelTreeItem::Destroy()
{
    const Pin pin(this);
    {
        const ScopedValue silently(automaticUpdate, false);
        // The list hears of this while the children still exist.
        if (QelTreeList* list = TreeList())
            list->ReplaceWithin(*this, this);
        DeinitializeChildren();
        QelList::Destroy(); // NOLINT(bugprone-parent-virtual-call)
    }
    // Called directly, and not through ChildrenChanged, so the list is told even if the item is
    // collapsed.
    RowsChanged();
}

QelCompareFunction QelTreeItem::SetCompareFunction(QelCompareFunction function)
{
    QelTreeList::ShareCompareFunction(*this, function);
    return function;
}

void QelTreeItem::Sort()
{
    {
        const ScopedValue silently(automaticUpdate, false);
        QelTreeList::SortLevels(*this);
    }
    ChildrenChanged();
}

// --- Ways through the tree

QelTreeList* QelTreeItem::TreeList() const
{
    QelWindowObject* ancestor = parent;
    // The walk passes through all the items above, so it takes longer the deeper the item lies. It
    // ends in null for an item outside a tree list, and the cast keeps that null.
    while (ancestor && !ancestor->IsAClassID(ID_TREE_LIST))
        ancestor = ancestor->Parent();
    return static_cast<QelTreeList*>(ancestor);
}

QelWindowObject* QelTreeItem::RootObject()
{
    return rootOfWalk ? rootOfWalk : QelWindow::RootObject();
}

// A tree can be far deeper than the stack, so the item that is asked walks the items below it itself, and asks only
// what is not an item.
template <class IsIt, class Ask>
QelWindowObject* QelTreeItem::FindBelow(const IsIt& isIt, const Ask& ask)
{
    // The vector serves as a stack, and its last entry is looked at next. The item itself is the
    // first to be tested.
    std::vector<QelWindowObject*> waiting{this};
    while (!waiting.empty()) {
        QelWindowObject* const member = waiting.back();
        waiting.pop_back();
        auto* item = ClassCast<QelTreeItem>(member);
        if (!item) {
            // An object that is not an item searches its own members, and what it finds ends the
            // walk.
            if (QelWindowObject* found = ask(*member))
                return found;
            continue;
        }
        if (isIt(*item))
            return item;
        const std::size_t first = waiting.size();
        // Its parts first, and then what it holds, as a window asks its members.
        for (const QelListOf<QelWindowObject>* members : {&item->supportList, static_cast<QelListOf*>(item)}) {
            for (QelWindowObject* each : *members)
                waiting.push_back(each);
        }
        // The members were put in from first to last but are taken from the end. With a part S and
        // children A and B, the order S, A, B becomes B, A, S, so S comes first, then A with all
        // below it, then B.
        std::reverse(waiting.begin() + static_cast<std::ptrdiff_t>(first), waiting.end());
    }
    return nullptr;
}

QelWindowObject* QelTreeItem::GetObject(QelNumberID number)
{
    // Negative numbers are left to the window's own search.
    if (number < 0)
        return QelWindow::GetObject(number);
    return FindBelow([&](const QelTreeItem& item) { return item.NumberID() == number; },
                     [&](QelWindowObject& member) { return member.GetObject(number); });
}

QelWindowObject* QelTreeItem::GetObject(const QelIChar* name)
{
    // A path goes down one step for each of its names.
    if (IsEmpty(name) || View(name).find(QEL_ITEXT('~')) != QelIStringView::npos)
        return QelWindow::GetObject(name);
    return FindBelow([&](const QelTreeItem& item) { return StringCompare(name, item.StringID()) == 0; },
                     [&](QelWindowObject& member) { return member.GetObject(name); });
}

QelTreeItem* QelTreeItem::ParentItem() const
{
    // For an item at the top level the parent is not an item, so the answer is null and its depth
    // is 0.
    return AsItem(parent);
}

int QelTreeItem::Depth() const
{
    int depth = 0;
    for (const QelTreeItem* above = ParentItem(); above; above = above->ParentItem())
        ++depth;
    return depth;
}

QelTreeItem* QelTreeItem::NextSibling() const
{
    // The window's Next gives the neighbour among the parent's members. The item's own would go
    // down to a child first, and it relies on this function itself.
    QelWindowObject* sibling = QelWindow::Next();
    while (sibling && !AsItem(sibling))
        sibling = sibling->Next();
    return static_cast<QelTreeItem*>(sibling);
}

QelTreeItem* QelTreeItem::PreviousSibling() const
{
    QelWindowObject* sibling = QelWindow::Previous();
    while (sibling && !AsItem(sibling))
        sibling = sibling->Previous();
    return static_cast<QelTreeItem*>(sibling);
}

QelTreeItem* QelTreeItem::AfterSubtree() const
{
    // Climbs until an item has a sibling after it. If A holds A1 and A2 and is followed by B, A2
    // leads through A to B. The last item of the tree gives null.
    for (const QelTreeItem* item = this; item; item = item->ParentItem()) {
        if (QelTreeItem* sibling = item->NextSibling())
            return sibling;
    }
    return nullptr;
}

QelTreeItem* QelTreeItem::Next() const
{
    // A parent comes before its children: A, A1, A2, B.
    QelTreeItem* child = AsItem(First());
    return child ? child : AfterSubtree();
}

QelTreeItem* QelTreeItem::NextVisible() const
{
    // Children of a collapsed item are passed over. An expanded item without children goes on to
    // what follows it, as Next does.
    return expanded ? Next() : AfterSubtree();
}

QelTreeItem* QelTreeItem::Previous() const
{
    QelTreeItem* sibling = PreviousSibling();
    // The reverse of Next: from B the way leads to A2, the last item below A, and from A1, which
    // has no sibling before it, to A.
    return sibling ? sibling->LastDescendant() : ParentItem();
}

QelTreeItem* QelTreeItem::PreviousVisible() const
{
    QelTreeItem* sibling = PreviousSibling();
    // If A is collapsed, the item before B is A itself, because LastVisible does not go into it.
    return sibling ? sibling->LastVisible() : ParentItem();
}

QelTreeItem* QelTreeItem::CurrentDescendant()
{
    return Descend(this, Reach::All, CurrentChild);
}

QelTreeItem* QelTreeItem::LastDescendant()
{
    return Descend(this, Reach::All, LastChild);
}

QelTreeItem* QelTreeItem::CurrentVisible()
{
    return Descend(this, Reach::Visible, CurrentChild);
}

QelTreeItem* QelTreeItem::LastVisible()
{
    return Descend(this, Reach::Visible, LastChild);
}

QelTreeItem* QelTreeItem::NearestVisible()
{
    QelTreeItem* nearest = this;
    // The loop goes on to the top because the outermost collapsed ancestor decides. If A and B are
    // collapsed, A holds B and B holds C, then C gives first B and then A, the only one with a
    // row.
    for (QelTreeItem* above = ParentItem(); above; above = above->ParentItem()) {
        if (!above->expanded)
            nearest = above;
    }
    return nearest;
}

// --- Options

const OptionRule* QelTreeItem::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Free(option::selected),
        RefusedWhileShown(option::parentDrawBorder),
        RefusedWhileShown(option::parentDrawFocus),
        Fixed(option::acceptDrop, false),
        Fixed(option::bordered, false),
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::regionType, QEL_INSIDE_REGION),
        Fixed(option::screenObject, false),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

bool QelTreeItem::CopyDraggable() const
{
    // Dragging is decided by the list for all its items; an item outside one cannot be dragged.
    return TreeList() && TreeList()->CopyDraggable();
}

bool QelTreeItem::LinkDraggable() const
{
    return TreeList() && TreeList()->LinkDraggable();
}

bool QelTreeItem::MoveDraggable() const
{
    return TreeList() && TreeList()->MoveDraggable();
}

bool QelTreeItem::SetAutoSort(bool value)
{
    QelTreeList::KeepSorted(*this, Set(option::treeAutoSort, autoSort, value));
    return autoSort;
}

bool QelTreeItem::SetExpanded(bool value)
{
    // An item that is not expandable keeps its state in both directions. RowsChanged is called
    // directly, since after collapsing ChildrenChanged would find the flag off and do nothing.
    if (expandable && Change(option::expanded, expanded, value))
        RowsChanged();
    return expanded;
}

bool QelTreeItem::SetFocus(bool value)
{
    const WeakPointer<QelTreeList> list = TreeList();
    if (value == focus || !list)
        return focus;

    return WhilePinned([&] {
        // The focus goes through the list, and the change may remove the list or take the item out
        // of it. Both are tested again before the item becomes current, and the pin lets its focus
        // flag still be read at the end.
        list->SetFocus(value);
        if (value && list && list->Holds(this))
            list->SetCurrent(this);
        return focus;
    });
}

bool QelTreeItem::SetSelected(bool value)
{
    const bool before = selected;
    // Repaints only if the state has really changed, which the window may have refused.
    if (QelWindow::SetSelected(value) != before)
        RedisplayRegion();
    return selected;
}

QelSelectionType QelTreeItem::SetSelectionType(QelSelectionType type)
{
    QelTreeList::ShareSelectionType(*this, QelWindow::SetSelectionType(type));
    return selectionType;
}

} // namespace qel
