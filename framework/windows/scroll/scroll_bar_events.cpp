// How a scroll bar is moved: by events, by keys and by the mouse.

#include "windows/scroll/scroll_bar.hpp"

#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/auto_repeat.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scroll_range.hpp"

#include <algorithm>
#include <limits>

namespace qel {
namespace {

/// How far a key moves the thumb down or to the right.
std::int64_t KeyDistance(QelEventType code, const QelScrollStruct& scroll)
{
    // The values are widened before they are negated, as the lowest `int` has no positive
    // counterpart. `L_TOP` and `L_BOTTOM` give the whole range from any position and count on
    // `ScrollBy` to cut it: in a range of 0 to 100 at 30, `L_TOP` gives -100, which becomes -30.
    // The default case serves `L_DOWN` and `L_RIGHT`.
    switch (code) {
    case L_UP:
    case L_LEFT: return -std::int64_t{scroll.delta};
    case L_PGUP: return -std::int64_t{scroll.showing};
    case L_PGDN: return scroll.showing;
    case L_TOP: return -RangeSize(scroll);
    case L_BOTTOM: return RangeSize(scroll);
    default: return scroll.delta;
    }
}

/// A modifier that is pressed while the button is held must not hide its release.
QelEvent WithoutModifiers(QelEvent event)
{
    event.modifiers = 0;
    return event;
}

} // namespace

QelEventType QelScrollBar::Event(const QelEvent& event)
{
    const bool fromMouse = event.InputType() == E_MOUSE;
    if (moveSizeMode != 0 && fromMouse)
        return MoveSizeEvent(event);

    const bool held = fromMouse && windowManager->captureObject == this;
    // Only the mapping sees the event without its modifiers; the handlers below still get the
    // original.
    switch (const QelEventType code = MapEvent(held ? WithoutModifiers(event) : event)) {
    case S_INITIALIZE: BuildButtons(); return QelWindow::Event(event);
    case S_COMPUTE_SIZE: return ComputeSize();
    case N_SIZE: return PlaceButtons();
    case S_CURRENT:
    case S_NON_CURRENT: return ChangeFocus(event);

    case N_MOUSE_ENTER: return PointerEntered(event);
    case L_BEGIN_SELECT: return Press(event);
    // The second of two quick clicks on the track counts like the first.
    case L_DOUBLE_CLICK: return thumb && !editMode ? Press(event) : QelWindow::Event(event);
    case L_CONTINUE_SELECT: return TrackPointer(event);
    case L_END_SELECT: return Release(event);
    case N_REPEAT:
    case N_REPEAT_NEXT: return RepeatPaging(code);

    case L_UP:
    case L_DOWN:
    case L_LEFT:
    case L_RIGHT:
    case L_TOP:
    case L_BOTTOM:
    case L_PGUP:
    case L_PGDN: return ScrollByKey(code);
    case L_PREVIOUS:
    case L_NEXT: return S_UNKNOWN;
    default: return QelWindow::Event(event);
    }
}

QelEventType QelScrollBar::ScrollEvent(const QelEvent& event)
{
    const std::optional<Axis> axis = ScrollAxis(event.type);
    if (!axis || !scrollData)
        return QelWindow::ScrollEvent(event);

    const ScrollCodes codes = ScrollCodesAlong(*axis);
    // `set` replaces all five values at any time, but a move is carried out only while the bar is
    // shown. The check and compute codes are answered without effect, as they are requests to a
    // window.
    if (event.type == codes.set) {
        scrollData->SetScrollStruct(event.scroll);
        ScrollDataUpdate();
    } else if ((event.type == codes.scroll || event.type == codes.moved) && Shown()) {
        Move(event);
    }
    return event.type;
}

void QelScrollBar::Move(const QelEvent& event)
{
    const int before = scrollData->Current();
    scrollData->SetCurrentQuietly(PositionAfter(Scroll(), event.scroll.delta));
    // Keeps the thumb's length, since a move changes neither the range nor the page.
    if (thumb)
        PlaceThumb(thumb->Region().Extent(Direction()));

    // `ScrollBy` stores its cause in the event's data. A slider's user function runs when the
    // position has changed, and also at the end of a drag that leads back to the old position.
    const auto cause = static_cast<QelEventType>(event.data);
    if (!supportObject && (scrollData->Current() != before || cause == L_END_SELECT))
        CallUserFunction(QelEvent(cause, 0, Scroll()), L_SELECT);
}

void QelScrollBar::ScrollBy(std::int64_t distance, QelEventType cause)
{
    // A range may be longer than one event's delta can say.
    constexpr std::int64_t longest = std::numeric_limits<std::int32_t>::max();
    // Cut to the range first, so a bar that already stands at its end sends nothing. The end of a
    // drag goes through even with no distance, because `Move` reports it.
    distance = LimitedDistance(Scroll(), distance);
    if (distance == 0 && cause != L_END_SELECT)
        return;

    // Splits a long move: 3000000000 goes out as 2147483647 and then 852516353. The body runs at
    // least once, which sends the end of a drag with a delta of 0; the window is not told of that
    // one, as nothing moved.
    do {
        QelEvent event(ScrollCodesAlong(Direction()).moved, cause, Scroll());
        event.scroll.delta = static_cast<int>(std::clamp(distance, -longest, longest));
        distance -= event.scroll.delta;
        Send(event);
        if (supportObject && parent && event.scroll.delta != 0)
            parent->Send(event);
    } while (distance != 0);
}

QelEventType QelScrollBar::ScrollByKey(QelEventType code)
{
    const std::int64_t distance = KeyDistance(code, Scroll());
    // The minimum of a vertical slider is at the bottom, so moving up must raise the value: with a
    // delta of 5, `L_UP` gives -5 and is turned into 5.
    ScrollBy(scrollType == QEL_VERTICAL_SLIDER ? -distance : distance);
    return code;
}

QelWindowObject* QelScrollBar::NotifyFocus(QelWindowObject* object, bool gaining)
{
    return QelWindowObject::NotifyFocus(object, gaining);
}

QelEventType QelScrollBar::ChangeFocus(const QelEvent& event)
{
    // A slider's thumb takes the focus with the bar and must give it up with it, or the window cannot have it back.
    const bool thumbLetsGo = event.type == S_NON_CURRENT && thumb && thumb->Focus();
    // The buttons of an ordinary bar follow each change of the bar's state. A slider's thumb is
    // told only when it has to give up the focus.
    if (thumb && (!IsSlider() || thumbLetsGo))
        thumb->Send(event);
    QelWindow::Event(event);
    Send(S_REDISPLAY);
    return event.type;
}

QelEventType QelScrollBar::PointerEvent(const QelEvent& event)
{
    // The arrows get the pointer directly, but the thumb does not: a press on it must reach
    // `Press`, which starts the drag. While the bar has captured the mouse, the arrows are passed
    // over, so a drag that crosses one goes on.
    if (moveSizeMode == 0 && windowManager->captureObject != this) {
        for (QelScrollButton* arrow : {decrementButton.Get(), incrementButton.Get()}) {
            if (arrow && arrow->Region().Contains(TrackPosition(event)))
                return arrow->SendPointer(event);
        }
    }
    return QelWindowObject::PointerEvent(event);
}

bool QelScrollBar::CanSizeWindow() const
{
    const auto* window = ClassCast<QelWindow>(parent);
    return scrollType == QEL_SIZE_GRIP && window && window->Sizeable() && !window->Maximized();
}

QelEventType QelScrollBar::PointerEntered(const QelEvent& event)
{
    QelWindowObject::Event(event);
    if (!editMode && CanSizeWindow())
        eventManager->DeviceState(E_MOUSE, DM_BOTTOM_RIGHT_CORNER);
    return N_MOUSE_ENTER;
}

QelEventType QelScrollBar::Press(const QelEvent& event)
{
    if (Disabled(true))
        return L_BEGIN_SELECT;
    if (scrollType == QEL_CORNER_SCROLL)
        return QelWindowObject::Event(event);

    // A grip leaves the work to its window, which is asked to size itself by its right and bottom
    // sides. Otherwise the place of the press decides: the thumb is dragged, a slider jumps to the
    // spot, and a bar pages toward it.
    if (CanSizeWindow()) {
        QelEvent request = Retyped(event, S_SIZE_MODE);
        request.data = SIDE_RIGHT | SIDE_BOTTOM;
        parent->Send(request);
    } else if (thumb) {
        dragLast = TrackPosition(event);
        // One pixel as a region, so that `OffsetInTrack` can measure the spot from the end where
        // the minimum is.
        const QelRegion spot = QelRegion::Sized(dragLast.column, dragLast.line, 1, 1);
        if (thumb->Region().Contains(dragLast))
            StartDrag();
        else if (IsSlider())
            ScrollBy(DistanceToOffset(Scroll(), ThumbTravel(), OffsetInTrack(spot)));
        else
            StartPaging();
    }
    return L_BEGIN_SELECT;
}

QelEventType QelScrollBar::TrackPointer(const QelEvent& event)
{
    if (windowManager->dragObject)
        QelWindowObject::Event(event);
    // Without an outline the track may be held, and `RepeatPaging` needs to know where the pointer
    // is now.
    if (dragOutline)
        DragTo(TrackPosition(event));
    else
        dragLast = TrackPosition(event);
    return L_CONTINUE_SELECT;
}

QelEventType QelScrollBar::Release(const QelEvent& event)
{
    // Paging and the capture end before `Drop`, which may call a slider's user function; that
    // function then runs with the mouse already released.
    AutoRepeat::Stop(*this);
    if (windowManager->captureObject == this)
        windowManager->captureObject = nullptr;
    if (dragOutline)
        Drop(TrackPosition(event));
    if (windowManager->dragObject)
        QelWindowObject::Event(event);
    return L_END_SELECT;
}

void QelScrollBar::StartPaging()
{
    // The direction is fixed here for as long as the button is held. The first page is scrolled at
    // once, the others by the timer's events.
    repeatAction = dragLast.Along(Direction()) < thumb->Region().Start(Direction()) ? L_PGUP : L_PGDN;
    AutoRepeat::Start(*this, AutoRepeat::scrollTimer);
    ScrollByKey(repeatAction);
}

QelEventType QelScrollBar::RepeatPaging(QelEventType code)
{
    // Leaving the bar only suspends paging: the timer is not stopped here, so paging resumes when
    // the pointer returns.
    if (!thumb || !ClientArea().Contains(dragLast))
        return code;

    const Axis axis = Direction();
    const bool before = dragLast.Along(axis) < thumb->Region().Start(axis);
    const bool beyond = dragLast.Along(axis) > thumb->Region().End(axis);
    // Pages only while the pointer is still on the side where paging began. Once the thumb has
    // reached or passed it, nothing more happens; otherwise the thumb would jump to and fro around
    // the pointer.
    if ((repeatAction == L_PGUP && before) || (repeatAction == L_PGDN && beyond))
        ScrollByKey(repeatAction);
    return code;
}

void QelScrollBar::StartDrag()
{
    // The outline is drawn by inversion, so nothing may be painted over it.
    windowManager->RepairDamage();
    ShowOutline(thumb->Region());
    windowManager->captureObject = this;
}

void QelScrollBar::DragTo(QelPosition position)
{
    const Axis axis = Direction();
    const int roomBefore = dragOutline->Start(axis) - Track().Start(axis);
    const int roomAfter = Track().End(axis) - dragOutline->End(axis);
    // Keeps the outline on the track. With a track of 17 to 116 and an outline of 40 to 59 there
    // is room for 23 before and 57 after, so a pull of 80 moves it by 57.
    const int distance = std::max(-roomBefore, std::min(position.Along(axis) - dragLast.Along(axis), roomAfter));
    // Advances by the distance the outline really moved, not to the pointer. After an overshoot
    // the pointer must first come back to the spot where it took hold before the outline follows
    // again.
    dragLast.Along(axis) += distance;
    ShowOutline(dragOutline->Moved(axis, distance));
}

void QelScrollBar::Drop(QelPosition position)
{
    // Measured first, as the next line clears the outline.
    const int offset = OffsetInTrack(*dragOutline);
    ShowOutline({});
    RedisplayRegion();
    // Letting go outside the bar cancels the drag. Nothing has to be undone, since until now only
    // the outline has moved.
    if (thumb && ClientArea().Contains(position))
        ScrollBy(DistanceToOffset(Scroll(), ThumbTravel(), offset), L_END_SELECT);
}

void QelScrollBar::ShowOutline(std::optional<QelRegion> place)
{
    const DrawingPass pass(BeginDraw());
    // Needs the old place as well as the new one, so `dragOutline` may change only afterwards. A
    // drag starts with no old place and ends with no new one.
    display->DragFrame(dragOutline ? &*dragOutline : nullptr, place ? &*place : nullptr);
    dragOutline = place;
}

} // namespace qel
