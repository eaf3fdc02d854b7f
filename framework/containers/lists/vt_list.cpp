/*
 * Arranges items in a single column, pages through them and paints them, leaving the rest to
 * ScrollingList. PlaceItems gives the items regions measured from the top item, and the paging
 * methods read these, so the items must have been placed before a page key is handled. A temporary
 * list that has a parent also works for that parent: it hands keys over to it and, inside a combo
 * box, reports the selected item. Once an item has been chosen, a temporary list closes itself if
 * it is still the first window.
 */
#include "containers/lists/vt_list.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {

QelVtList::QelVtList(int left, int top, int width, int height) : ScrollingList(Axis::Vertical, left, top, width, height)
{}

// BeginLevel runs as an argument of the base constructor, so the level is begun before the base
// class reads its part.
QelVtList::QelVtList(const QelIChar* name, QelObjectPersistence& persistence)
    : ScrollingList(Axis::Vertical, name, BeginLevel<QelVtList>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
}

void QelVtList::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    WriteList(persistence);
}

QelEventType QelVtList::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // The parent gets the original event, and the list does not handle the key itself.
    if (code == E_KEY && IsDropDown())
        return parent->Send(event);
    if (code == S_NON_CURRENT && temporary)
        SendToCurrent(event);
    return ScrollingList::Event(event);
}

QelWindowObject* QelVtList::NotifySelection(QelWindowObject* item, bool isSelected)
{
    // The base class goes first, and the item's resulting state is then read instead of
    // `isSelected`. The parent hears only of items that end up selected, not of those that lose
    // the selection.
    ScrollingList::NotifySelection(item, isSelected);
    if (InComboBox() && Contains(item) && item->Selected()) {
        SetCurrent(item);
        parent->NotifySelection(item, true);
    }
    return item;
}

void QelVtList::ItemChosen()
{
    // The item's user function may have closed the list already, and opened something else.
    if (temporary && windowManager && windowManager->First() == this)
        windowManager->Send(S_CLOSE_TEMPORARY);
}

int QelVtList::RowHeight(QelWindowObject& item) const
{
    // The item has to measure itself before its own height can be read. With osDraw that height is
    // ignored and all rows are equally high.
    item.Send(S_COMPUTE_SIZE);
    const int lineOfText = display->cellHeight - display->preSpace - display->postSpace + 1;
    return std::max(osDraw ? lineOfText : item.OwnArea().Height(), 1);
}

void QelVtList::PlaceItems()
{
    const int width = normalRegion.Width();
    int top = 0;
    for (QelWindowObject* item = topItem; item; item = item->Next()) {
        const int height = RowHeight(*item);
        item->SetRegion(QelRegion::Sized(0, top, width, height));
        top += height;
    }

    top = 0;
    // Items above the top one get negative positions. With rows of 17, the top item is at 0, the
    // next at 17 and the two before it at -17 and -34. Scrolled-out items thus have usable regions
    // as well. This loop needs topItem to be set.
    for (QelWindowObject* item = topItem->Previous(); item; item = item->Previous()) {
        const int height = RowHeight(*item);
        top -= height;
        item->SetRegion(QelRegion::Sized(0, top, width, height));
    }
}

QelWindowObject* QelVtList::ItemBeyond(QelWindowObject& from, QelEventType code) const
{
    if (code != L_PGUP && code != L_PGDN)
        return nullptr;

    // The first press goes to the edge of the view, and the next a page beyond.
    const Direction direction = code == L_PGDN ? Direction::Forwards : Direction::Backwards;
    const auto shortOfEdge = [&](const QelWindowObject* item) {
        return item && (code == L_PGDN ? item->Region().bottom <= normalRegion.Height() : item->Region().top >= 0);
    };
    QelWindowObject* target = &from;
    // In a view 100 high with rows of 20, page down from the first row stops at the fifth, as the
    // sixth would end beyond the view. If the target has not moved, the item was at the edge
    // already and PageFrom takes over.
    while (shortOfEdge(Neighbour(*target, direction)))
        target = Neighbour(*target, direction);
    return target != &from ? target : PageFrom(from, direction);
}

QelWindowObject* QelVtList::PageFrom(QelWindowObject& from, Direction direction) const
{
    constexpr int rowMargins = 2;
    QelWindowObject* target = &from;
    int space = normalRegion.Height() - from.Region().Height();
    while (QelWindowObject* item = Neighbour(*target, direction)) {
        target = item;
        // Each row uses up two less than its height. With a view of 100 and rows of 20, the space
        // runs 80, 62, 44, 26, 8, -10, so the target is five rows on. If the items run out first,
        // the last one reached is the answer.
        space -= item->Region().Height() - rowMargins;
        if (space <= 0)
            break;
    }
    return target;
}

QelEventType QelVtList::Draw(const QelEvent& event, QelEventType code)
{
    {
        const DrawingPass pass(BeginDraw());
        DrawingPass::NarrowClip(event.region);
        display->SetAttributes(LogicalPalette(PALETTE_LIGHT_EDGE, PaletteState()));
        display->Rectangle(pass.region, noOutline, true);
    }
    DrawItems(event, code);
    return code;
}

QelEventType QelVtList::DrawBorder(QelRegion& area, QelEventType code)
{
    if (!InComboBox())
        return ScrollingList::DrawBorder(area, code);

    for (const QelPaletteType edge : {PALETTE_DARK_EDGE, PALETTE_LIGHT_EDGE}) {
        const QelPaletteStruct palette = LogicalPalette(edge, STATE_ANY);
        display->SetAttributes(palette);
        // The same colour is passed twice, so each ring is plain all round, the dark one drawn
        // before the light one.
        DrawingPass::DrawRing(area, palette.background, palette.background);
    }
    return code;
}

} // namespace qel
