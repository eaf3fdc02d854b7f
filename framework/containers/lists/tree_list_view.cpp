// The rows of a tree list that are in view: placing, scrolling and drawing them.

#include "containers/lists/tree_list.hpp"
#include "platform/display/display.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel {

// --- Counting rows

/// Nothing when `lower` is not at or below `upper`. Null stands for the end of the tree.
std::optional<int> QelTreeList::RowsBetween(const QelTreeItem* upper, const QelTreeItem* lower)
{
    // From the third row to the sixth this counts 3, and from a row to itself 0. With the two
    // swapped, the walk runs off the end and finds no match. With null as `lower`, the count takes
    // in `upper` and every visible row after it.
    int rows = 0;
    for (; upper && upper != lower; upper = upper->NextVisible())
        ++rows;
    return upper == lower ? std::optional(rows) : std::nullopt;
}

/// Stops at the first or the last row.
QelTreeItem* QelTreeList::RowsAway(QelTreeItem& from, int rows)
{
    QelTreeItem* item = &from;
    // The count moves towards zero from either side, so -2 takes two steps up and 0 answers the
    // starting item.
    for (; rows != 0; rows += rows > 0 ? -1 : 1) {
        QelTreeItem* neighbour = rows > 0 ? item->NextVisible() : item->PreviousVisible();
        if (!neighbour)
            break;
        item = neighbour;
    }
    return item;
}

/// The next row in view, or null.
QelTreeItem* QelTreeList::RowAfter(const QelTreeItem& row) const
{
    return &row == bottomItem ? nullptr : row.NextVisible();
}

QelTreeItem* QelTreeList::LastWholeRow() const
{
    const bool cutOff = bottomItem != topItem && bottomItem->Region().bottom > ClientArea().bottom;
    return cutOff ? bottomItem->PreviousVisible() : bottomItem.Get();
}

QelTreeItem* QelTreeList::TopItem()
{
    // Pending changes are laid out first, so that callers do not walk rows that have since gone or
    // been hidden.
    FinishLayout();
    return topItem;
}

QelTreeItem* QelTreeList::BottomItem()
{
    FinishLayout();
    return bottomItem;
}

bool QelTreeList::IsItemShown(const QelTreeItem* item)
{
    // A row that is cut off at the bottom counts as shown; RevealCurrent checks for that case
    // separately.
    const QelTreeItem* row = TopItem();
    while (row && row != item)
        row = RowAfter(*row);
    return row != nullptr;
}

// --- Layout

int QelTreeList::RowHeight() const
{
    // Never below 1, as FillLastRows divides by it and LayoutItems needs each row to advance.
    return std::max(display->cellHeight - display->preSpace - display->postSpace, 1);
}

void QelTreeList::RowsChanged()
{
    InvalidateRows();
    RedisplayRegion();
}

void QelTreeList::FinishLayout()
{
    // While the list is not shown the mark stays set, so any number of changes end in one layout
    // later.
    if (!layoutPending || !Shown())
        return;

    // Cleared before the work starts, because the ScrollEvent calls below come back into this
    // method and would otherwise recurse without end.
    layoutPending = false;
    const ScopedValue silently(automaticUpdate, false);
    // The old top row is kept if it is still in the list. If a collapsed branch hides it, its
    // nearest visible item takes over.
    topItem = Holds(topItem) ? topItem->NearestVisible() : FirstItem();
    if (std::exchange(fillPending, false))
        FillLastRows();
    LayoutItems();
    ScrollEvent(QelEvent(S_HSCROLL_COMPUTE));
    ScrollEvent(QelEvent(S_VSCROLL_COMPUTE));
}

/// Moves the top up when there are too few rows below it to fill the view.
void QelTreeList::FillLastRows()
{
    // With a view 100 high and rows of 20, 4 rows belong below the top. If the top is the ninth of
    // ten rows, only one follows, so the top moves to the sixth and the last five rows fill the
    // view.
    const int rowsBelowTop = std::max(ClientArea().Height() / RowHeight() - 1, 0);
    if (topItem && RowsAway(*topItem, rowsBelowTop) == LastVisibleItem())
        topItem = RowsAway(*LastVisibleItem(), -rowsBelowTop);
}

void QelTreeList::LayoutItems(QelTreeItem* start)
{
    if (!topItem)
        topItem = FirstItem();

    // With a `start` below the top, the rows above it keep their places and the new ones continue
    // from them. The row above must therefore have been laid out already.
    const QelTreeItem* above = start && start != topItem ? start->PreviousVisible() : nullptr;
    int top = above ? above->Region().bottom + 1 : 0;
    bottomItem = nullptr;
    for (QelTreeItem* item = start ? start : topItem.Get(); item; item = item->NextVisible()) {
        // The item measures itself first, as its width, and without osDraw its height, are read
        // from the region next.
        item->Send(S_COMPUTE_SIZE);
        const QelRegion size = item->Region();
        const int height = osDraw ? RowHeight() : std::max(size.Height() - 1, 1);
        item->SetRegion(QelRegion::Sized(0, top, size.Width() + 1, height));
        item->UpdateScreenRegion();

        bottomItem = item;
        top += height;
        if (top > ClientArea().bottom)
            break;
    }
}

// --- Scrolling

QelPosition QelTreeList::ScrollOffset() const
{
    const QelScrollBar* bar = HorizontalScrollBar();
    return {bar ? bar->Scroll().current : 0, 0};
}

QelEventType QelTreeList::ScrollEvent(const QelEvent& event)
{
    FinishLayout();
    switch (event.type) {
    case S_VSCROLL_COMPUTE: return ComputeVerticalRange() ? event.type : S_ERROR;
    case S_HSCROLL_COMPUTE: return ComputeHorizontalRange() ? event.type : S_ERROR;
    case S_VSCROLL_CHECK: RevealCurrent(); return event.type;
    case S_VSCROLL:
    case N_VSCROLL: return ScrollRows(event);
    case S_HSCROLL:
    case N_HSCROLL: return ScrollSideways(event);
    default: return S_ERROR;
    }
}

bool QelTreeList::ComputeVerticalRange()
{
    QelScrollBar* bar = VerticalScrollBar();
    if (!bar)
        return false;

    QelScrollStruct range{.delta = 1};
    if (topItem && bottomItem) {
        // With 20 rows, the sixth on top and 8 whole rows in view, current is 5, showing is 8 and
        // maximum is 5 + 15 - 8 = 12. That is the position at which the last 8 rows are in view.
        range.current = RowsBetween(FirstItem(), topItem).value_or(0);
        range.showing = RowsBetween(topItem, LastWholeRow()).value_or(0) + 1;
        range.maximum = range.current + RowsBetween(topItem, nullptr).value_or(0) - range.showing;
    }
    bar->Send(QelEvent(S_VSCROLL_SET, 0, range));
    return true;
}

bool QelTreeList::ComputeHorizontalRange()
{
    QelScrollBar* bar = HorizontalScrollBar();
    if (!bar)
        return false;

    // Each row lays out its parts again whenever its text, its pictures or its depth change.
    QelScrollStruct range{.showing = ClientArea().Width(), .delta = display->cellWidth};
    // Visible items outside the view count too, so the range does not depend on the rows now in
    // sight. Text that ends at 500 in a view 400 wide gives a maximum of at least 100.
    for (const QelTreeItem* item = FirstItem(); item; item = item->NextVisible()) {
        range.maximum = std::max(range.maximum, item->textRegion.right - range.showing);
    }

    const int before = bar->Scroll().current;
    // When the widest row goes, the position may lie beyond the new maximum and is pulled back,
    // say from 120 to 100. ScrollOffset reads it from the bar, so the rows must then be painted
    // again.
    range.current = std::min(before, range.maximum);
    bar->Send(QelEvent(S_HSCROLL_SET, 0, range));
    if (range.current != before)
        RedisplayClientArea();
    return true;
}

void QelTreeList::RevealCurrent()
{
    const QelTreeItem* item = Current() ? Current()->NearestVisible() : nullptr;
    if (!item || !topItem || !bottomItem || (IsItemShown(item) && (item != bottomItem || item == LastWholeRow())))
        return;

    // If the item is three rows below the last whole row, this gives 3. No value means that it
    // lies above the view, and the distance up to it is then taken as negative.
    const std::optional<int> below = RowsBetween(LastWholeRow(), item);
    const int rows = below ? *below : -RowsBetween(item, topItem).value_or(0);
    ScrollEvent(QelEvent(S_VSCROLL, 0, QelScrollStruct{.delta = rows}));
}

QelEventType QelTreeList::ScrollRows(const QelEvent& event)
{
    if (event.scroll.delta == 0)
        return S_ERROR;

    if (topItem)
        topItem = RowsAway(*topItem, event.scroll.delta);
    // Regions are counted from the top row, so they all change when that row does.
    LayoutItems();
    // Rows that come into view may lie deeper, or be wider, than any before.
    ComputeHorizontalRange();
    RedisplayClientArea();
    // The bar knows of the moves that it has made itself.
    if (event.type == S_VSCROLL)
        ComputeVerticalRange();
    return event.type;
}

QelEventType QelTreeList::ScrollSideways(const QelEvent& event)
{
    if (event.scroll.delta == 0)
        return S_ERROR;

    // An N_HSCROLL leaves the bar alone. An S_HSCROLL must move it first, because painting takes
    // the offset from the bar.
    if (QelScrollBar* bar = HorizontalScrollBar(); bar && event.type == S_HSCROLL)
        bar->Send(event);
    RedisplayClientArea();
    return event.type;
}

// --- Drawing

void QelTreeList::RedisplayRegion(std::optional<QelRegion> area, Repair when, Origin origin)
{
    // The marks stay set here, so the next call that can draw still paints the whole list.
    if (!Drawable())
        return;

    // The scroll bars change with the rows, so all of the list is painted then.
    FinishLayout();
    if (std::exchange(repaintPending, false))
        QelWindow::RedisplayRegion({}, when);
    else
        QelWindow::RedisplayRegion(area, when, origin);
}

void QelTreeList::RedisplayItem(QelTreeItem& item)
{
    // A row out of view needs no painting, but a pending repaint of the whole list must still go
    // through.
    if (!Drawable() || (!repaintPending && !IsItemShown(&item)))
        return;

    const QelRegion place = item.Region();
    RedisplayRegion(QelRegion::Sized(ScrollOffset().column, place.top, ClientArea().Width(), place.Height()),
                    Repair::Later, Origin::Client);
}

QelEventType QelTreeList::Draw(const QelEvent& event, QelEventType code)
{
    {
        // This pass is for the background alone and ends with the block, before the rows draw
        // themselves.
        const DrawingPass pass(BeginDraw());
        DrawingPass::NarrowClip(event.region);
        DrawBackground(pass.region, code);
    }
    for (QelTreeItem* item = TopItem(); item; item = RowAfter(*item)) {
        const QelRegion place = item->Region();
        if (place.top <= event.region.bottom && place.bottom >= event.region.top && item->Drawable())
            item->Draw(event, code);
    }
    return code;
}

} // namespace qel
