/*
 * Carries out scroll events by moving the window's surface while keeping its scroll bar, pixels
 * and caret in step. A request to scroll is settled as a distance, sent to the bar as a `moved`
 * event, and then fed back through `ScrollEvent`, where the window shifts or repaints its pixels
 * and renews the bar's range. Bringing the current child into view takes the same path, by sending
 * a fresh request.
 */
#include "windows/scroll/scrolling_window.hpp"

#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel {
namespace {

/// Whether another window or object may have pixels within an area of the screen that lies in the object.
bool Obscured(const QelWindowObject& object, const QelRegion& area)
{
    const auto* container = ClassCast<QelWindow>(object.Container());
    const QelWindow& siblings = container ? *container : *QelGlobals::windowManager;
    // What lies behind an object can show through only when the two share their part of the screen.
    const bool coversThoseBehind = !container || container->ScreenID() != object.ScreenID();
    // The break relies on siblings being listed from front to back: those after the object lie
    // behind it, and they matter only when they can show through.
    for (const QelWindowObject* sibling : siblings) {
        if (sibling == &object && coversThoseBehind)
            break;
        if (sibling != &object && sibling->Visible() && sibling->ScreenRegion().Overlap(area))
            return true;
    }
    // Whatever covers the container covers this area too, so the search climbs until an object has
    // no container.
    return container && Obscured(*container, area);
}

} // namespace

QelEventType ScrollingWindow::ScrollEvent(const QelEvent& event)
{
    const std::optional<Axis> axis = ScrollAxis(event.type);
    if (!axis || event.type == ScrollCodesAlong(*axis).set)
        return S_ERROR;

    const ScrollCodes codes = ScrollCodesAlong(*axis);
    QelScrollBar* bar = QelScrollBar::Of(*this, *axis);
    // A move is handled even without a bar. `scroll` and `check` need one and otherwise do
    // nothing, though their code is still returned.
    if (event.type == codes.moved)
        SurfaceMoved(*axis, event.scroll.delta);
    else if (event.type == codes.compute)
        RenewRange(*axis);
    else if (event.type == codes.scroll && bar)
        MoveBarAndSurface(*axis, *bar, event);
    else if (event.type == codes.check && bar)
        BringCurrentIntoView(*axis, bar->Scroll().current);
    return event.type;
}

void ScrollingWindow::ScrollBothWays(QelWindowObject& window, QelEventType vertical, QelEventType horizontal)
{
    window.ScrollEvent(QelEvent(vertical));
    window.ScrollEvent(QelEvent(horizontal));
}

QelEventType ScrollingWindow::RequestScroll(Axis axis, int distance)
{
    return Send(QelEvent(ScrollCodesAlong(axis).scroll, 0, QelScrollStruct{.delta = distance}));
}

void ScrollingWindow::MoveBarAndSurface(Axis axis, QelScrollBar& bar, const QelEvent& request)
{
    QelEvent move = Retyped(request, ScrollCodesAlong(axis).moved);
    // Bar and surface are given the same settled distance, which a derived class may have changed,
    // so that the two stay in step.
    move.scroll.delta = ScrollDistance(bar, request.scroll.delta);
    bar.Send(move);
    ScrollEvent(move);
}

void ScrollingWindow::BringCurrentIntoView(Axis axis, int position)
{
    const QelWindowObject* child = QelListOf::Current();
    if (!child || !Shown())
        return;

    const QelRegion place = ConvertFromScreenRegion(child, child->ScreenRegion());
    const int viewEnd = position + normalRegion.Extent(axis);
    if (position > place.Start(axis))
        RequestScroll(axis, place.Start(axis) - position);
    else if (viewEnd < place.End(axis))
        RequestScroll(axis, place.End(axis) - viewEnd);
}

void ScrollingWindow::RenewRange(Axis axis)
{
    QelScrollBar* bar = QelScrollBar::Of(*this, axis);
    if (!bar || !bar->ScrollData() || !Shown() || minimized)
        return;

    const int step = axis == Axis::Horizontal ? display->cellWidth : display->cellHeight;
    UpdateRange(axis, *bar,
                {.current = ScrollOffset().Along(axis), .showing = normalRegion.Extent(axis), .delta = step});
}

void ScrollingWindow::SurfaceMoved(Axis axis, int distance)
{
    if (distance != 0 && Drawable())
        ScrollPixels(axis, distance);
    RenewRange(axis);
    if (windowManager && windowManager->cursorObject)
        windowManager->cursorObject->Send(S_RESTORE_CARET);
}

void ScrollingWindow::ScrollPixels(Axis axis, int distance)
{
    QelRegion area = normalRegion;
    QelRegion toRepaint = display->Bounds();
    ClipRegion(this, toRepaint, area);

    // Pixels can be reused only when all of them are this window's, are up to date, and move with the surface:
    // a wallpaper stays, and so do the checks of a pattern unless the distance keeps them in step.
    const bool reusable = toRepaint == area && !Obscured(*this, area) && !windowManager->AwaitsRepair() &&
                          !SupportObjectOfClass(ID_IMAGE) && distance % fillPatternRepeat == 0;
    // At a distance of the full extent or more, no pixel stays in view and everything is
    // repainted. For rows 0 to 99 and a usable distance of 8, rows 8 to 99 are kept and land on 0
    // to 91, which leaves 92 to 99 to repaint.
    if (reusable && -area.Extent(axis) < distance && distance < area.Extent(axis)) {
        QelRegion kept;
        area.Intersect(area.Moved(axis, distance), kept);
        const QelRegion target = kept.Moved(axis, -distance);
        // The copy must come before the repaint, because the strip to repaint is also part of the
        // source; painted first, it would be copied along.
        display->RegionMove(kept, target.left, target.top);
        if (distance < 0)
            toRepaint.End(axis) = target.Start(axis) - 1;
        else
            toRepaint.Start(axis) = target.End(axis) + 1;
    }
    windowManager->RedisplayRegion(toRepaint, Repair::Now);
}

} // namespace qel
