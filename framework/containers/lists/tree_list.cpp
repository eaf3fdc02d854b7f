// A tree list's items, stored form, selection and options.

#include "containers/lists/tree_list.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {
namespace {

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_BACKGROUND, STATE_ANY, SolidPalette(BLACK, WHITE)},
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY)},
    {PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_TEXT, STATE_ANY, SolidPalette(BLACK, WHITE)},
    {PALETTE_BUTTON, STATE_FOCUSED, SolidPalette(BLACK, CYAN)},
    {PALETTE_BUTTON, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_DIALOG}},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, WHITE)},
};

template <class Action>
void ForEachChildItem(const QelWindow& owner, const Action& action)
{
    // The action must leave the owner's children in place, as the loop is still walking them.
    for (QelWindowObject* child : owner) {
        if (auto* item = ClassCast<QelTreeItem>(child))
            action(*item);
    }
}

QelTreeItem* FirstChildItem(const QelWindow& owner)
{
    // Children that are not items are passed over. Null means that the owner has no item among its
    // direct children.
    for (QelWindowObject* child : owner) {
        if (auto* item = ClassCast<QelTreeItem>(child))
            return item;
    }
    return nullptr;
}

/// Every item below the owner, each before the items below it. A tree can be far deeper than the stack, so this is a
/// walk, not a call for each level; the action may reorder the children of the item that it is given.
template <class Action>
void ForEachItemBelow(const QelWindow& owner, const Action& action)
{
    for (QelTreeItem* item = FirstChildItem(owner); item;) {
        action(*item);
        // The children are looked up after the action, so a sort done by the action decides which
        // child comes first.
        if (QelTreeItem* child = FirstChildItem(*item)) {
            item = child;
            continue;
        }
        // The climb stops at the owner, even when the owner is itself an item with siblings. With
        // A holding A1 and A2, and B after A, the walk goes A, A1, A2, climbs to A, takes B and
        // ends, since B's parent is the owner.
        while (item && !item->NextSibling())
            item = item->Parent() == &owner ? nullptr : item->ParentItem();
        item = item ? item->NextSibling() : nullptr;
    }
}

QelTreeItem* OutermostItem(const QelList& list, Direction from)
{
    for (QelElement* child : list.Elements(from)) {
        if (auto* item = ClassCast<QelTreeItem>(child))
            return item;
    }
    return nullptr;
}

} // namespace

// Reading and writing share this table, so a bit must keep its meaning for stored lists to stay
// readable. With both options on, the stored number is 0x0003.
const OptionBit<QelTreeList> QelTreeList::storedOptions[] = {
    {0x0001, &QelTreeList::autoSort},
    {0x0002, &QelTreeList::drawLines},
};

QelTreeList::QelTreeList(int left, int top, int width, int height) : ListWindow(left, top, width, height) {}

QelTreeList::QelTreeList(const QelTreeList& other)
    : ListWindow(other), autoSort(other.autoSort), drawLines(other.drawLines)
{
    // Goes to the copied items at every depth as well. Without a function in the other list,
    // nothing is changed here.
    if (other.CompareFunction())
        ShareCompareFunction(*this, other.CompareFunction());
}

QelTreeList::QelTreeList(const QelIChar* name, QelObjectPersistence& persistence)
    : ListWindow(name, BeginLevel<QelTreeList>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    // The options stand after the base class's data, in the order that Write puts them. After an
    // error they keep their defaults.
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        UnpackOptions(*this, storedOptions, file->NextUInt16());
    // Last, because RestoreOrder depends on the autoSort just read and both need the items that
    // the base class has loaded.
    AdoptItems(*this);
    RestoreOrder(*this, autoSort);
}

void QelTreeList::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    // The base class writes first, because the constructor reads its part before the options.
    QelWindow::Write(persistence);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        file->WriteUInt16(PackOptions(*this, storedOptions));
}

// --- What the list and every item do alike with their children

void QelTreeList::AdoptItems(QelWindow& owner)
{
    for (QelWindowObject* child : owner)
        AdoptItem(*child);
}

void QelTreeList::AdoptItem(QelWindowObject& item)
{
    // An item has no screen object of its own; the list draws it as a row. The parent's palette
    // gives it the list's colours.
    item.SetScreenObject(false);
    item.SetParentPalette(true);
}

void QelTreeList::ShareCompareFunction(QelWindow& owner, QelCompareFunction function)
{
    // The call is to QelList because the item's own override reaches all the way down, which would
    // walk each subtree again for every item in it. Nothing is sorted here; that takes a call of
    // Sort.
    ForEachItemBelow(owner, [&](QelTreeItem& item) { item.QelList::SetCompareFunction(function); });
    owner.QelList::SetCompareFunction(function);
}

// Each item takes the type in force in the one above it, which may have refused the type.
void QelTreeList::ShareSelectionType(QelWindow& owner, QelSelectionType type)
{
    ForEachItemBelow(owner, [&](QelTreeItem& item) {
        // ParentItem is null at the top level, where the list itself is the one above. Items come
        // before those below them, so the type read from the one above is already the new one.
        const QelWindow* above = item.ParentItem() ? item.ParentItem() : &owner;
        item.QelWindow::SetSelectionType(above == &owner ? type : above->SelectionType());
    });
}

void QelTreeList::SortLevels(QelWindow& owner)
{
    owner.QelList::Sort();
    // Each item's children are sorted before the walk enters them, so it starts at the new first
    // child and misses none.
    ForEachItemBelow(owner, [](QelTreeItem& item) { item.QelList::Sort(); });
    // Further down, an item would only mark the list's rows as changed, which these do in any case.
    ForEachChildItem(owner, [](QelTreeItem& item) { item.ChildrenChanged(); });
}

void QelTreeList::KeepSorted(QelWindow& owner, bool sorted)
{
    // Switching on replaces any function that the owner had and sorts at once, both through
    // virtual calls that reach the items below.
    if (sorted) {
        owner.SetCompareFunction(CompareAscending);
        owner.Sort();
    } else if (owner.CompareFunction() == CompareAscending) {
        // Only the standard function is taken away, and only from the owner's own list; a function
        // that the application set stays. The items keep the order that they have.
        owner.QelList::SetCompareFunction(nullptr);
    }
}

/// The standard compare function has no name that a file could hold.
void QelTreeList::RestoreOrder(QelWindow& owner, bool sorted)
{
    if (!sorted)
        return;
    // Only gaps are filled: a function that came back from the file is kept. Nothing is sorted, so
    // the items stay in their stored order.
    const auto restore = [](QelWindow& window) {
        if (!window.CompareFunction())
            window.QelList::SetCompareFunction(CompareAscending);
    };
    restore(owner);
    ForEachItemBelow(owner, restore);
}

// --- Adding and removing

QelWindowObject* QelTreeList::Add(QelWindowObject* object, QelWindowObject* position)
{
    // Held weakly because the steps below can call the application, which may remove the item.
    const WeakPointer<QelTreeItem> item = ClassCast<QelTreeItem>(object);
    // Null and objects that are not items take the plain window's way and do not touch the rows.
    if (!item)
        return QelWindow::Add(object, position);

    const Pin pin(this);
    {
        // The item has no place yet to be drawn in.
        const ScopedValue silently(automaticUpdate, false);
        // Asked before the item goes in, so that the answer is about the list as it was. The first
        // item of an empty list thus becomes the current one and, with single selection, the
        // selected one.
        const bool becomesCurrent = !Current();
        AddBeyondNestingLimit(item, position);
        AdoptItem(*item);
        if (becomesCurrent && SetCurrent(item) && selectionType == QEL_SINGLE_SELECTION)
            Current()->SetSelected(true);
    }
    // After the block, so that RowsChanged runs with automaticUpdate back at its former value and
    // one update covers the whole addition.
    fillPending = true;
    RowsChanged();
    return item;
}

QelTreeItem* QelTreeList::AddItem(const QelIChar* parentName, QelTreeItem* item)
{
    // An empty name means the top level.
    QelWindowObject* owner = IsEmpty(parentName) ? this : GetObject(parentName);
    // When the name is not found, or belongs to something other than an item, the result is null
    // and the new item stays the caller's.
    if (owner != this && !ClassCast<QelTreeItem>(owner))
        return nullptr;
    // The owner is now either this list or a tree item, both of them windows, so the cast holds.
    return static_cast<QelTreeItem*>(static_cast<QelWindow*>(owner)->Add(item));
}

QelWindowObject* QelTreeList::Subtract(QelWindowObject* object)
{
    auto* item = ClassCast<QelTreeItem>(object);
    // Anything that the list does not contain is left to the plain window.
    if (!Contains(item))
        return QelWindow::Subtract(object);

    // Both are pinned because the focus and selection events sent on the way reach the
    // application, and the item is still to be returned.
    const Pin pin(this);
    const Pin pinItem(item);
    {
        const ScopedValue silently(automaticUpdate, false);
        // Must come before the removal: the neighbours that can take over are found through the
        // item's place in the tree.
        StepAside(*item);
        QelWindow::Subtract(item);
    }
    RowsChanged();
    return item;
}

/// Lets go of an item, and of all below it, that is about to leave the tree.
void QelTreeList::StepAside(QelTreeItem& leaving)
{
    // The row after the whole subtree is preferred, else the visible one before it. With A holding
    // A1, and B after A, removing A leads to B; removing B leads to A1 if A is expanded, else to
    // A. The last item of a tree has neither, and the replacement is null.
    QelTreeItem* following = leaving.AfterSubtree();
    const WeakPointer<QelTreeItem> replacement = following ? following : leaving.PreviousVisible();
    ReplaceWithin(leaving, replacement);
    // Covers a replacement that was already current, for which ReplaceWithin returns before it
    // selects anything.
    if (replacement && replacement == Current() && selectionType == QEL_SINGLE_SELECTION)
        replacement->SetSelected(true);
}

void QelTreeList::ReplaceWithin(const QelTreeItem& subtree, QelTreeItem* replacement)
{
    // These two must not go on pointing into a subtree that leaves the list.
    if (subtree.Holds(topItem))
        topItem = replacement;
    if (subtree.Holds(bottomItem))
        bottomItem = replacement;
    // A current item outside the subtree is not disturbed.
    if (Current() == replacement || !subtree.Holds(Current()))
        return;
    // The result is tested because SetCurrent may end with no current item, when the application
    // removes the replacement on the way.
    if (SetCurrent(replacement) && selectionType == QEL_SINGLE_SELECTION)
        Current()->SetSelected(true);
}

void QelTreeList::DeinitializeChildren()
{
    const Pin pin(this);
    {
        const ScopedValue silently(automaticUpdate, false);
        // First, while the items still exist, so that the one with the focus can be told that it
        // loses it.
        SetCurrent(nullptr);
        QelWindow::DeinitializeChildren();
        // Cleared before the items are destroyed, so that neither outlives its item.
        topItem = bottomItem = nullptr;
        QelList::Destroy(); // NOLINT(bugprone-parent-virtual-call)
    }
    RowsChanged();
}

// --- Finding items

QelTreeItem* QelTreeList::FirstItem() const
{
    return OutermostItem(*this, Direction::Forwards);
}

QelTreeItem* QelTreeList::CurrentItem() const
{
    // Goes on from the current item along the chain of current children to its end, which may be
    // the current item itself.
    return Current() ? Current()->CurrentDescendant() : nullptr;
}

QelTreeItem* QelTreeList::LastItem() const
{
    QelTreeItem* last = OutermostItem(*this, Direction::Backwards);
    // Goes down through the last children whether or not they are in view. If the last item at the
    // top level is collapsed over children, this still finds one of them, while LastVisibleItem
    // gives the collapsed item.
    return last ? last->LastDescendant() : nullptr;
}

QelTreeItem* QelTreeList::LastVisibleItem() const
{
    QelTreeItem* last = OutermostItem(*this, Direction::Backwards);
    return last ? last->LastVisible() : nullptr;
}

int QelTreeList::VisibleCount() const
{
    // A null end counts through to the last row, and a list that yields no count has 0.
    return RowsBetween(FirstItem(), nullptr).value_or(0);
}

// --- The current item and the selection

QelTreeItem* QelTreeList::SetCurrent(QelTreeItem* item)
{
    const Pin pin(this);
    const WeakPointer<QelTreeItem> newcomer = item;
    // The old item hears of its loss before the current item changes, and the new one hears of its
    // gain after, so the application sees the two in that order.
    if (QelTreeItem* previous = Current(); previous && previous != item && previous->Focus())
        previous->TellFocus(false);

    // The application has heard of that, and may have removed the item.
    QelWindow::SetCurrent(Holds(newcomer) ? newcomer.Get() : nullptr);
    // The newcomer gets the focus only while the list has it. In a list without the focus, only
    // the current item changes.
    if (focus && Current() && !Current()->Focus())
        Current()->TellFocus(true);
    // This may be null or another item than the one asked for, so callers test the result or read
    // Current again.
    return Current();
}

QelWindowObject* QelTreeList::NotifySelection(QelWindowObject* object, bool isSelected)
{
    auto* item = ClassCast<QelTreeItem>(object);
    // With other selection types the items are independent, and the object goes back as it came.
    if (!item || selectionType != QEL_SINGLE_SELECTION)
        return object;

    bool anotherSelected = false;
    for (QelTreeItem* other = FirstItem(); other && !anotherSelected; other = other->NextVisible()) {
        if (other == item || !other->Selected())
            continue;
        // A new selection clears the other visible items. When an item is being deselected, the
        // search only has to learn whether another is selected, and stops at the first.
        if (isSelected)
            other->SetSelected(false);
        else
            anotherSelected = true;
    }
    // Single selection does not let the last selected item go: deselecting A while nothing else is
    // selected leaves A selected, but with B selected as well, A is cleared.
    item->selected = isSelected || !anotherSelected;
    return item;
}

// --- Sorting and options

QelCompareFunction QelTreeList::SetCompareFunction(QelCompareFunction function)
{
    // Sets the function at every depth but leaves the order alone until Sort is called.
    ShareCompareFunction(*this, function);
    return function;
}

void QelTreeList::Sort()
{
    {
        const ScopedValue silently(automaticUpdate, false);
        SortLevels(*this);
        // The rows at the edges of the view were known by the old order, so they are forgotten
        // before the scroll check works with the new one.
        topItem = bottomItem = nullptr;
        InvalidateRows();
        if (Shown())
            ScrollEvent(QelEvent(S_VSCROLL_CHECK));
    }
    // Outside the block, so that the rows are updated once, after all levels are in order.
    RowsChanged();
}

bool QelTreeList::SetAutoSort(bool value)
{
    // KeepSorted runs only on a real change and gets the value in force. Setting true twice does
    // not sort twice.
    if (Change(option::treeAutoSort, autoSort, value))
        KeepSorted(*this, autoSort);
    return autoSort;
}

QelSelectionType QelTreeList::SetSelectionType(QelSelectionType type)
{
    // The list takes the type first and hands down what the window accepted, not what was asked
    // for.
    ShareSelectionType(*this, QelWindow::SetSelectionType(type));
    return selectionType;
}

const OptionRule* QelTreeList::RuleFor(const Option& option) const
{
    // The list itself cannot be made temporary; other options follow the rules of ListWindow.
    static constexpr OptionRule rules[] = {Fixed(option::temporary, false)};
    return FindRule(rules, option, ListWindow::RuleFor(option));
}

// --- Colours

const QelPaletteEntry* QelTreeList::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    // The items' text and background refer to their parent, so these entries colour the rows too.
    return LookupPalette(classPalettes, type, state);
}

// NOLINTBEGIN(bugprone-parent-virtual-call)

int QelTreeList::SetBackgroundColor(int color, int monoColor)
{
    QelWindow::SetBackgroundColor(color, monoColor);
    // A selected row has the list's two colours exchanged, so this setter and SetTextColor each
    // set one half. Yellow behind black text gives selected rows with yellow text on black.
    SetSelectedTextColor(color, monoColor);
    return color;
}

int QelTreeList::SetTextColor(int color, int monoColor)
{
    QelWindow::SetTextColor(color, monoColor);
    SetSelectedBackgroundColor(color, monoColor);
    return color;
}

int QelTreeList::SetFont(int font)
{
    QelWindow::SetFont(font);
    // The height of a row and the width of its text come from the font, so all rows need a new
    // layout.
    RowsChanged();
    return font;
}

// NOLINTEND(bugprone-parent-virtual-call)

} // namespace qel
