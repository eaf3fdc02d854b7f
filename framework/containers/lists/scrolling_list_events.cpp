// How the user moves through a list, chooses from it and scrolls it.

#include "containers/lists/scrolling_list.hpp"

#include "platform/events/input_codes.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel {
namespace {

// Turns keys, pointer events and scroll codes into changes of the current item, the selection and
// the top item. Event maps what arrives to a logical code and hands it on. Navigate and MoveTo
// change the current item and then send a check, which RevealCurrent turns into a scroll by whole
// lines, and ScrollBy moves the regions. The searches by position need finished places, so the
// layout is completed before they start. Focus changes and user functions can remove items or the
// list, hence the pins and the repeated tests of weak pointers.
constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_SELECT, KEY_ENTER),
    OnKey(L_SELECT, KEY_PAD_ENTER),
    OnKey(L_SELECT, KEY_SPACE),
};

/// The way that the search goes on when a key has led to an item that cannot become current.
Direction SearchDirection(QelEventType code)
{
    // L_BOTTOM goes backwards because it lands on the last item: if that one cannot become
    // current, the nearest that can lies before it. L_TOP goes forwards for the same reason.
    const bool backwards = code == L_UP || code == L_LEFT || code == L_PGUP || code == L_BOTTOM;
    return backwards ? Direction::Backwards : Direction::Forwards;
}

} // namespace

QelEventType ScrollingList::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType ScrollingList::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    // Forgetting both items makes the next layout start from the first one.
    case S_INITIALIZE: topItem = bottomItem = nullptr; return QelWindow::Event(event);
    case N_SIZE: LayOut(); return code;
    case S_CURRENT: return GainedFocus(event);

    case S_HOT_KEY:
    case L_NEXT:
    case L_PREVIOUS: return S_UNKNOWN;
    case L_UP:
    case L_DOWN:
    case L_TOP:
    case L_BOTTOM:
    case L_PGUP:
    // Navigate and its helpers read the logical code from the event's type, so the event is
    // retyped first.
    case L_PGDN: return Navigate(Retyped(event, code));
    case L_SELECT: return ChooseByKey(event);

    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);
    case L_DOUBLE_CLICK: return DoubleClick(event);
    default: return QelWindow::Event(event);
    }
}

QelEventType ScrollingList::GainedFocus(const QelEvent& event)
{
    if (QelWindowObject* item = Current(); Contains(item) && selectionType == QEL_SINGLE_SELECTION)
        item->SetSelected(true);
    return QelWindow::Event(event);
}

QelWindowObject* ScrollingList::NotifySelection(QelWindowObject* item, bool isSelected)
{
    QelWindow::NotifySelection(item, isSelected);
    if (Contains(item))
        item->RedisplayRegion();
    return item;
}

void ScrollingList::Choose(QelWindowObject& item, const QelEvent& event)
{
    // The user function may remove the item, which must last until the call is over.
    const Pin pin(&item);
    if (selectionType == QEL_SINGLE_SELECTION)
        item.SetSelected(true);
    else
        item.ToggleSelected();
    item.CallUserFunction(event, L_SELECT);
    ItemChosen();
}

QelEventType ScrollingList::ChooseByKey(const QelEvent& event)
{
    QelWindowObject* item = Current();
    if (!Contains(item))
        return L_SELECT;
    // Enter is left to the window's default button.
    if (event.key.character != ' ')
        return S_UNKNOWN;

    if (!item->Disabled(true))
        Choose(*item, event);
    return L_SELECT;
}

// --- The keyboard

QelWindowObject* ScrollingList::Neighbour(const QelWindowObject& item, Direction direction)
{
    return direction == Direction::Forwards ? item.Next() : item.Previous();
}

QelWindowObject* ScrollingList::NavigationTarget(QelEventType code) const
{
    QelWindowObject* from = Current();
    if (code == L_TOP || code == L_BOTTOM)
        return code == L_TOP ? First() : Last();
    // With no current item, the move starts at the first item in view, whichever of the remaining
    // keys was pressed.
    if (!Contains(from))
        return topItem ? topItem.Get() : First();
    if (code == L_UP || code == L_DOWN)
        return Neighbour(*from, SearchDirection(code));
    return ItemBeyond(*from, code);
}

QelEventType ScrollingList::Navigate(const QelEvent& event)
{
    // The target can depend on the top item and on the items' regions, which are out of date while
    // a layout is pending.
    FinishLayout();
    WeakPointer<QelWindowObject> target = NavigationTarget(event.type);
    // With A current, B disabled and C usable, L_DOWN goes past B to C. If C is disabled too, the
    // search runs off the end and A stays current.
    while (target && (target->Disabled() || target->Noncurrent(false)))
        target = Neighbour(*target, SearchDirection(event.type));
    if (!target || target == Current())
        return event.type;

    const Pin pin(this);
    MoveTo(*target);
    // The move may have been refused or may have removed the item, so it is selected only if it
    // did become current.
    if (target && target == Current() && selectionType == QEL_SINGLE_SELECTION) {
        target->SetSelected(true);
        if (target)
            target->CallUserFunction(event, L_SELECT);
    }
    return event.type;
}

void ScrollingList::MoveTo(QelWindowObject& item)
{
    const Pin pin(this);
    // A list that is not shown cannot take the focus, so only its current item changes; the check
    // below then has no effect.
    if (Shown())
        item.SetFocus(true);
    else
        SetCurrent(&item);
    ScrollEvent(QelEvent(ScrollCodesAlong(axis).check));
}

// --- The pointer

QelWindowObject* ScrollingList::ItemAt(QelPosition position)
{
    const QelPosition point = ToChildCoordinates(position);
    // Items stand in order of their starts, so the search ends at the first that begins beyond the
    // point. A point between or after the items gives null.
    for (QelWindowObject* item = TopItem(); item && item->Region().Start(axis) <= point.Along(axis);
         item = item->Next()) {
        if (item->Region().Contains(point))
            return item;
    }
    return nullptr;
}

QelEventType ScrollingList::TrackPointer(const QelEvent& event, QelEventType code)
{
    if (TrackDrag(event, code))
        return code;
    // Moves with the buttons up count only if the list follows the pointer. A press always goes
    // on, but continuing or releasing needs the focus or a temporary list, which leaves out a
    // press that began elsewhere.
    if (code == L_MOUSE_MOVE ? !FollowsPointer() : code != L_BEGIN_SELECT && !focus && !temporary)
        return code;

    const QelPosition position = PointerPosition(event);
    if (!normalRegion.Contains(position))
        return TrackPointerOnFrame(event, code);

    const WeakPointer<QelWindowObject> item = ItemAt(position);
    if (!item || item->Disabled())
        return code;

    if (item != Current()) {
        item->SetFocus(true);
        if (item && selectionType == QEL_SINGLE_SELECTION)
            item->SetSelected(true);
    }
    // The choice is made on release, so a pointer held down can still slide to another item.
    if (item && code == L_END_SELECT)
        Choose(*item, Retyped(event, L_SELECT));
    return code;
}

QelEventType ScrollingList::DoubleClick(const QelEvent& event)
{
    const QelPosition position = PointerPosition(event);
    if (!editMode && !normalRegion.Contains(position))
        return TrackPointerOnFrame(event, L_DOUBLE_CLICK);
    return QelWindow::Event(event);
}

// --- Scrolling

QelWindowObject* ScrollingList::LineEdge(QelWindowObject& item, Direction direction) const
{
    const int line = item.Region().Start(axis);
    QelWindowObject* edge = &item;
    // Items that start at the same place along the axis form a line. With starts of 0, 0, 20 and
    // 20, the forward edge of the third item is the fourth.
    for (QelWindowObject* other = edge; other && other->Region().Start(axis) == line;
         other = Neighbour(*other, direction))
        edge = other;
    return edge;
}

/// The first item of the line before or after the item's; null when there is none.
QelWindowObject* ScrollingList::AdjacentLine(QelWindowObject& item, Direction direction) const
{
    QelWindowObject* beyond = Neighbour(*LineEdge(item, direction), direction);
    // Going backwards, the neighbour is the last item of its line, so its first is looked up. With
    // starts of 0, 0, 20 and 20, the third item leads to the first.
    return beyond ? LineEdge(*beyond, Direction::Backwards) : nullptr;
}

/// How many lines, going from the top one, begin short of the position.
int ScrollingList::LinesBefore(int position, Direction direction) const
{
    const auto isShort = [&](int start) {
        return direction == Direction::Forwards ? start < position : start > position;
    };
    int lines = 0;
    // With lines at 0, 20 and 40, a position of 25 gives 2 forwards. Backwards, lines at 0, -20
    // and -40 give 2 for a position of -40.
    for (QelWindowObject* line = topItem; line && isShort(line->Region().Start(axis));
         line = AdjacentLine(*line, direction))
        ++lines;
    return lines;
}

QelScrollStruct ScrollingList::ScrollRange() const
{
    QelScrollStruct range{.delta = 1};
    for (QelWindowObject* line = First(); line; line = AdjacentLine(*line, Direction::Forwards)) {
        const QelRegion place = line->Region();
        if (place.Start(axis) < 0)
            ++range.current;
        // A line that is only partly in view counts towards the maximum. Of ten lines with two
        // above the view and five wholly in it, current is 2, showing is 5 and maximum is 5.
        if (place.Start(axis) >= 0 && place.End(axis) <= ViewEnd())
            ++range.showing;
        else
            ++range.maximum;
    }
    return range;
}

void ScrollingList::TellScrollBar(QelEventType code, const QelScrollStruct& scroll)
{
    if (QelScrollBar* bar = QelScrollBar::Of(*this, axis))
        bar->Send(QelEvent(code, 0, scroll));
}

QelEventType ScrollingList::ScrollEvent(const QelEvent& event)
{
    if (!Shown())
        return S_UNKNOWN;

    FinishLayout();
    const ScrollCodes codes = ScrollCodesAlong(axis);
    if (event.type == codes.compute) {
        TellScrollBar(codes.set, ScrollRange());
    } else if (event.type == codes.check) {
        RevealCurrent();
    } else if ((event.type == codes.scroll || event.type == codes.moved) && event.scroll.delta != 0) {
        QelScrollStruct done = event.scroll;
        // The distance really covered can be shorter than the one asked for, and the bar is told
        // the real one.
        done.delta = ScrollBy(event.scroll.delta);
        // The bar knows of the moves that it has made itself.
        if (done.delta != 0 && event.type == codes.scroll)
            TellScrollBar(codes.moved, done);
    } else {
        return S_ERROR;
    }
    return event.type;
}

void ScrollingList::RevealCurrent()
{
    if (!Contains(Current()))
        return;

    const QelRegion place = Current()->Region();
    // The view moves until the item's end fits, but never past its start, so an item longer than
    // the view shows its beginning. With lines of 20, a view end of 99 and an item from 100 to
    // 119, the overhang is 20 and the list scrolls by one line.
    const int overhang = std::min(place.End(axis) - ViewEnd(), place.Start(axis));
    const int lines = place.Start(axis) < 0 ? -LinesBefore(place.Start(axis), Direction::Backwards)
                                            : LinesBefore(overhang, Direction::Forwards);
    // A scroll by 0 would be answered with S_ERROR.
    if (lines != 0)
        ScrollEvent(QelEvent(ScrollCodesAlong(axis).scroll, 0, QelScrollStruct{.delta = lines}));
}

/// Stops where the first or the last line comes into view, and answers how far it has got.
int ScrollingList::ScrollBy(int lines)
{
    const Direction direction = lines > 0 ? Direction::Forwards : Direction::Backwards;
    QelWindowObject* const formerTop = topItem;
    int moved = 0;
    while (topItem && moved != lines) {
        // Only the difference counts, as the regions stay put during the loop. With lines ending
        // at 19, 39, 59, 79 and 99 and a view end of 59, a scroll by 10 stops after 2, where 99 -
        // 40 is 59.
        const bool endInView = Last()->Region().End(axis) - topItem->Region().Start(axis) <= ViewEnd();
        QelWindowObject* line = AdjacentLine(*topItem, direction);
        if (!line || (lines > 0 && endInView))
            break;
        topItem = line;
        moved += lines > 0 ? 1 : -1;
    }
    if (moved == 0)
        return 0;

    // Read before the regions change: taking it from each of them puts the new top item at 0. It
    // is negative after a scroll backwards.
    const int distance = topItem->Region().Start(axis);
    for (QelWindowObject* item = First(); item; item = item->Next()) {
        QelRegion place = item->Region();
        place.Start(axis) -= distance;
        place.End(axis) -= distance;
        item->SetRegion(place);
    }
    ItemsMoved(formerTop, distance);
    return moved;
}

} // namespace qel
