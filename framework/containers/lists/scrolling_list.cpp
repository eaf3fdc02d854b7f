// A list's items: adding, sorting, storing, laying out and drawing them, and taking those that are dropped.

#include "containers/lists/scrolling_list.hpp"

#include "controls/string/string.hpp"
#include "foundation/core/scoped_value.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Keeps a list's items, their order and their places in step. Adding, removing and sorting do not
// place anything themselves: ItemsChanged marks the layout as pending, and FinishLayout carries it
// out once the list is shown and something needs it, such as a repaint, a scroll or a question for
// the top item. FinishLayout sends N_SIZE, which leads to LayOut, where the derived class places
// the items and ItemsMoved tells them so. Work on several items runs with automatic update off, so
// that one repaint of the list serves them all.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_BACKGROUND, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_BACKGROUND, STATE_ANY, SolidPalette(BLACK, WHITE)},
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE)},
    {PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_TEXT, STATE_ANY, SolidPalette(BLACK, WHITE)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, WHITE)},
};

} // namespace

// The bits belong to the stored form, so a changed value would misread lists that are already
// stored.
const OptionBit<ScrollingList> ScrollingList::storedOptions[] = {{0x0001, &ScrollingList::autoSort}};

ScrollingList::ScrollingList(Axis axis, int left, int top, int width, int height)
    : ListWindow(left, top, width, height), axis(axis)
{}

// The top and bottom items are not taken over, since they would lead into the other list; the copy
// finds its own when it is laid out.
ScrollingList::ScrollingList(const ScrollingList& other) : ListWindow(other), autoSort(other.autoSort), axis(other.axis)
{
    QelList::SetCompareFunction(other.CompareFunction());
    AdoptItems();
}

ScrollingList::ScrollingList(Axis axis, const QelIChar* name, QelObjectPersistence& persistence)
    : ListWindow(name, persistence), axis(axis)
{
    if (QelFile* file = persistence.CurrentFile())
        UnpackOptions(*this, storedOptions, file->NextUInt16());
    // Only the bit is among the stored options, so the compare function that goes with it is set
    // here.
    if (autoSort)
        QelList::SetCompareFunction(CompareAscending);
    AdoptItems();
}

void ScrollingList::WriteList(QelObjectPersistence& persistence)
{
    QelWindow::Write(persistence);
    // The constructor that reads a list relies on this order: the window first, then 16 bits of
    // options.
    if (QelFile* file = persistence.CurrentFile())
        file->WriteUInt16(PackOptions(*this, storedOptions));
}

void ScrollingList::AdoptItems()
{
    for (QelWindowObject* item : *this) {
        item->SetScreenObject(false);
        item->SetParentPalette(true);
    }
}

void ScrollingList::Prepare(QelWindowObject& item) const
{
    // Support objects are not items and keep their own settings.
    if (item.SupportObject())
        return;

    if (auto* string = ClassCast<QelString>(&item))
        string->SetViewOnly(true);
    if (osDraw)
        item.SetBordered(false);
    item.SetScreenObject(false);
    item.SetParentPalette(true);
    item.SetParentDrawBorder(true);
    item.SetParentDrawFocus(true);
}

QelWindowObject* ScrollingList::Add(QelWindowObject* item, QelWindowObject* position)
{
    if (!item)
        return nullptr;

    Prepare(*item);
    {
        // The item has no place yet to be drawn in.
        const ScopedValue silently(automaticUpdate, false);
        QelWindow::Add(item, position);
    }
    ItemsChanged();
    return item;
}

QelWindowObject* ScrollingList::Subtract(QelWindowObject* item)
{
    if (!Contains(item) && !supportList.Contains(item))
        return nullptr;
    // Done while the item still has its neighbours. With A, B and C and B on top, A takes its
    // place; with A on top the pointer becomes null, and LayOut starts from the new first item.
    if (item == topItem)
        topItem = item->Previous();

    const Pin pin(this);
    QelWindowObject* following = nullptr;
    {
        const ScopedValue silently(automaticUpdate, false);
        following = QelWindow::Subtract(item);
    }
    ItemsChanged();
    return following;
}

void ScrollingList::DeinitializeChildren()
{
    // The focus goes back to the list before its items shut down, so that the window manager does
    // not go on pointing at one of them.
    if (Shown() && focus && Holds(windowManager->focusObject))
        windowManager->focusObject = this;
    for (QelWindowObject* item : *this)
        item->Send(S_DEINITIALIZE);
    topItem = bottomItem = nullptr;
}

void ScrollingList::Destroy()
{
    DeinitializeChildren();
    QelList::Destroy(); // NOLINT(bugprone-parent-virtual-call)
    ItemsChanged();
}

bool ScrollingList::SetAutoSort(bool value)
{
    if (Set(option::listAutoSort, autoSort, value)) {
        SetCompareFunction(CompareAscending);
        Sort();
    } else if (CompareFunction() == CompareAscending) {
        SetCompareFunction(nullptr);
    }
    return autoSort;
}

void ScrollingList::Sort()
{
    QelWindow::Sort();
    // Without a top item LayOut begins at the first one, so a sorted list is shown from its start.
    topItem = nullptr;
    ItemsChanged();
    SortNotify();
}

void ScrollingList::ItemsChanged()
{
    layoutPending = true;
    if (Drawable())
        RedisplayRegion();
}

void ScrollingList::FinishLayout()
{
    if (layoutPending && Shown()) {
        // Cleared before N_SIZE is sent, because LayOut ends in ScrollEvent, which calls
        // FinishLayout again; with the flag still set that would never end.
        layoutPending = false;
        const ScopedValue silently(automaticUpdate, false);
        Send(N_SIZE);
    }
}

void ScrollingList::LayOut()
{
    // N_SIZE can also arrive without FinishLayout, and this layout then covers the pending changes
    // too.
    layoutPending = false;
    if (!Contains(topItem))
        topItem = First();
    if (topItem)
        PlaceItems();
    ItemsMoved();
    ScrollEvent(QelEvent(ScrollCodesAlong(axis).compute));
}

/// After a new layout every item hears of its place. After a scroll by `distance`, which has brought `formerTop`
/// from the top of the view to `-distance`, only the items that were in view or have come into view do; the others,
/// whose places are already right, hear of the change when one comes into view or the list is laid out again. That
/// keeps a scroll's cost to what is shown, however long the list is.
void ScrollingList::ItemsMoved(QelWindowObject* formerTop, int distance)
{
    // Starting from the top item gives an answer even when that item is too long for the view.
    // With a view end of 99 and items ending at 39, 79 and 119, the second becomes the bottom
    // item.
    bottomItem = topItem;
    for (QelWindowObject* item = topItem; item && item->Region().End(axis) <= ViewEnd(); item = item->Next())
        bottomItem = item;

    {
        // One repaint of the list does for them all.
        const ScopedValue silently(automaticUpdate, false);
        if (formerTop) {
            // The old view's end has moved by the distance as well. After a scroll by 40 with a
            // view end of 99, the items formerly in view start between -40 and 59, and the second
            // call goes on to 99.
            TellPlaces(formerTop, ViewEnd() - distance);
            TellPlaces(topItem, ViewEnd());
        } else {
            for (QelWindowObject* item : *this)
                item->UpdateScreenRegion();
        }
    }
    RedisplayClientArea();
}

/// Tells the items from `from` on that start by `reach` of their new places.
void ScrollingList::TellPlaces(QelWindowObject* from, int reach)
{
    for (QelWindowObject* item = from; item && item->Region().Start(axis) <= reach; item = item->Next())
        item->UpdateScreenRegion();
}

QelWindowObject* ScrollingList::TopItem()
{
    FinishLayout();
    return topItem;
}

QelWindowObject* ScrollingList::BottomItem()
{
    FinishLayout();
    return bottomItem;
}

void ScrollingList::RedisplayRegion(std::optional<QelRegion> area, Repair when, Origin origin)
{
    // A pending layout stays pending here, and is made up for by a later call.
    if (!Drawable())
        return;

    if (layoutPending) {
        // The scroll bar changes with the items, so all of the list is painted.
        FinishLayout();
        QelWindow::RedisplayRegion({}, when);
    } else {
        QelWindow::RedisplayRegion(area, when, origin);
    }
}

void ScrollingList::DrawItems(const QelEvent& event, QelEventType code)
{
    QelRegion dirty;
    if (!ClientArea().Intersect(event.region, dirty))
        return;

    QelEvent request = event;
    for (QelWindowObject* item = TopItem(); item && item->Region().Start(axis) <= dirty.End(axis);
         item = item->Next()) {
        const QelRegion place = item->Region();
        if (QelRegion part; item->Visible() && place.Intersect(dirty, part)) {
            // Each item is given the area in its own coordinates: for an item at left 10, top 40,
            // a part that begins at 10, 50 becomes 0, 10.
            request.region = part.Moved(-place.left, -place.top);
            item->Draw(request, code);
        }
    }
}

QelEventType ScrollingList::DrawFocus(const QelRegion& area, QelEventType code)
{
    DrawFocusOutline(area);
    return code;
}

const QelPaletteEntry* ScrollingList::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

QelEventType ScrollingList::TakeDrop(QelWindowObject& dragged, QelEventType code)
{
    const bool fromList = ItemsOf(dragged) != nullptr;
    if (!fromList && IsEmpty(dragged.Text()))
        return S_ERROR;

    const bool wasUpdating = automaticUpdate;
    SetAutomaticUpdate(false);
    if (selectionType == QEL_EXTENDED_SELECTION) {
        for (QelWindowObject* item : *this)
            item->SetSelected(false);
    }

    if (fromList) {
        for (QelWindowObject* item : TakeSelectedItems(dragged, code))
            Add(item);
    } else {
        TakeText(dragged, code);
    }
    SetAutomaticUpdate(wasUpdating);
    return code;
}

void ScrollingList::TakeText(QelWindowObject& source, QelEventType code)
{
    // The size does not matter, as the list gives the string its region when it is laid out.
    auto* item = new QelString(0, 0, 0, source.Text());
    item->SetBordered(false);
    Add(item);
    // A move empties the source, while a copy leaves its text alone.
    if (code == S_MOVE_DROP)
        source.SetText("");
}

} // namespace qel
