/*
 * Lets a window scroll over a region of a given size, which is kept in `scrollRegion` and counts
 * from the client area. The scroll position is the negated start of that region, and
 * `SurfaceMoved` shifts the region along with the contents. When the window or the region changes
 * size, the bars' ranges are renewed and `PullBack` removes empty space behind the region's end.
 * With both bars present, the window also hands selections by the pointer to its members itself.
 */
#include "windows/scroll/scrolled_window.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel {
namespace {

// The order in which the edges are stored. Reading and writing share it, and a change would make
// existing files come back with their edges mixed up.
constexpr int QelRegion::*storedEdges[] = {&QelRegion::left, &QelRegion::top, &QelRegion::right, &QelRegion::bottom};

} // namespace

QelScrolledWindow::QelScrolledWindow(int left, int top, int width, int height, int scrollWidth, int scrollHeight,
                                     int horizontalPosition, int verticalPosition)
    : ScrollingWindow(left, top, width, height),
      scrollRegion(QelRegion::Sized(-horizontalPosition, -verticalPosition, scrollWidth, scrollHeight, coordinateType))
{}

QelScrolledWindow::QelScrolledWindow(const QelIChar* name, QelObjectPersistence& persistence)
    : ScrollingWindow(name, BeginLevel<QelScrolledWindow>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        for (const auto edge : storedEdges)
            scrollRegion.*edge = ReadCoordinate(*file);
    }
}

QelElement* QelScrolledWindow::Read(const QelIChar* name, QelObjectPersistence& persistence)
{
    return new QelScrolledWindow(name, persistence);
}

void QelScrolledWindow::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File()) {
        for (const auto edge : storedEdges)
            file->WriteInt32(ScrollRegion().*edge);
    }
}

void QelScrolledWindow::ConvertCoordinates(QelCoordinateType type)
{
    QelWindow::ConvertCoordinates(type);
    scrollRegion.ConvertCoordinates(type);
}

QelCoordinateType QelScrolledWindow::SetCoordinateType(QelCoordinateType type)
{
    const QelCoordinateType before = coordinateType;
    // Only relabels the region when the window really took another type; its numbers stay as they
    // are, unlike in `ConvertCoordinates`.
    if (QelWindow::SetCoordinateType(type) != before)
        scrollRegion.coordinateType = coordinateType;
    return coordinateType;
}

int QelScrolledWindow::ToScrollUnits(Axis axis, int value) const
{
    // The value fills both coordinates, so that the result can be read along either axis.
    return ConvertPosition({value, value, coordinateType}, scrollRegion.coordinateType).Along(axis);
}

QelEventType QelScrolledWindow::SetScrollSize(Axis axis, int size)
{
    const int extent = ToScrollUnits(axis, size);
    const bool keepsPosition = -ScrollRegion().Start(axis) < size;
    // When the old position lies beyond the new size, the region is put just before the client
    // area, and the answer to `N_SIZE` pulls it back. With a size of 40 and a client area of 0 to
    // 29, it goes to -40 to -1 and then to -10 to 29.
    if (!keepsPosition)
        scrollRegion.Start(axis) = -extent;
    scrollRegion.End(axis) = scrollRegion.Start(axis) + extent - 1;

    if (!keepsPosition) {
        RedisplayRegion({}, Repair::Later, Origin::Client);
        return Shown() ? Send(N_SIZE) : N_SIZE;
    }
    // The bar cannot show a position beyond its new range.
    PullBack(axis);
    return Send(ScrollCodesAlong(axis).compute);
}

QelEventType QelScrolledWindow::SetScrollPosition(Axis axis, int position)
{
    if (position < 0 || position >= ScrollRegion().Extent(axis))
        return 0;
    // The start is the negated position, so the sum is the distance still to go: from 30 to 50 it
    // is 50 - 30 = 20.
    return RequestScroll(axis, ToScrollUnits(axis, position) + scrollRegion.Start(axis));
}

/// Scrolls back until the scroll region fills the client area, or begins in its corner.
void QelScrolledWindow::PullBack(Axis axis)
{
    // The smaller of two limits: how far the region can come back at all, and how much of the
    // client area is empty behind it. A region of -50 to 79 in a client area of 0 to 99 comes back
    // by 20.
    const int distance = std::min(-scrollRegion.Start(axis), ClientArea().End(axis) - scrollRegion.End(axis));
    if (distance > 0 && Shown() && !minimized)
        RequestScroll(axis, -distance);
}

void QelScrolledWindow::UpdateRange(Axis axis, QelScrollBar& bar, const QelScrollStruct& view)
{
    QelScrollStruct range = view;
    // The last position is the one that shows the final page: an extent of 300 with 100 showing
    // gives 200. A region that fits gives 0, never a negative maximum.
    range.maximum = std::max(scrollRegion.Extent(axis) - view.showing, 0);
    bar.ScrollData()->SetScrollStruct(range);
}

void QelScrolledWindow::SurfaceMoved(Axis axis, int distance)
{
    // Scrolling forward moves the region backward, hence the sign.
    scrollRegion = scrollRegion.Moved(axis, -distance);
    ScrollingWindow::SurfaceMoved(axis, distance);
}

QelEventType QelScrolledWindow::Event(const QelEvent& event)
{
    if (moveSizeMode != 0 && event.InputType() == E_MOUSE)
        return MoveSizeEvent(event);

    const Pin pin(this);
    switch (const QelEventType code = MapEvent(event)) {
    case N_SIZE: return FollowSize(event);
    case L_PREVIOUS:
    case L_NEXT: return FollowFocus(event);
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return RouteSelection(event, code);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelScrolledWindow::FollowSize(const QelEvent& event)
{
    // The base class must handle the new size first, as the ranges and `PullBack` are worked out
    // from the client area.
    const QelEventType answer = QelWindow::Event(event);
    ScrollBothWays(*this, S_VSCROLL_COMPUTE, S_HSCROLL_COMPUTE);
    PullBack(Axis::Horizontal);
    PullBack(Axis::Vertical);
    return answer;
}

QelEventType QelScrolledWindow::FollowFocus(const QelEvent& event)
{
    // The focus moves first; the check events then bring the child that is now current into view.
    const QelEventType answer = QelWindow::Event(event);
    ScrollBothWays(*this, S_VSCROLL_CHECK, S_HSCROLL_CHECK);
    return answer;
}

QelEventType QelScrolledWindow::RouteSelection(const QelEvent& event, QelEventType code)
{
    if (!VerticalScrollBar() || !HorizontalScrollBar() || editMode || windowManager->dragObject)
        return QelWindow::Event(event);

    const QelPosition position = PointerPosition(event);
    if (code == L_BEGIN_SELECT)
        CloseTemporaryWindows();
    else if (!minimized && QelListOf::Current() && QelListOf::Current() != MemberAt(position))
        QelListOf::Current()->Send(event);

    // Held weakly because setting the focus can run code that destroys the target, which is why it
    // is tested again before the event is sent.
    const WeakPointer<QelWindowObject> target = SelectionTarget(position);
    if (target && code == L_BEGIN_SELECT && !target->Disabled(true) && !target->Noncurrent())
        target->SetFocus(true);
    if (target && !target->Disabled(true))
        target->Send(event);
    return code;
}

QelWindowObject* QelScrolledWindow::SelectionTarget(QelPosition position) const
{
    if (minimized)
        return FramePart(QEL_NUMID_MIN_ICON);
    // A press that reached the border from an empty spot of the client area would start sizing the window.
    QelWindowObject* member = MemberAt(position);
    return member || normalRegion.Contains(position) ? member : FramePart(QEL_NUMID_BORDER);
}

void QelScrolledWindow::CloseTemporaryWindows()
{
    for (QelWindowObject* front : *windowManager) {
        const auto* window = ClassCast<QelWindow>(front);
        // Stops at the first window that is not temporary or that holds this one. The comparison
        // with `First` also ends the loop when a window has not closed: it is then still in front,
        // and the next one is not.
        if (front != windowManager->First() || !window || !window->Temporary() || window->Holds(this))
            return;
        windowManager->Send(S_CLOSE_TEMPORARY);
    }
}

QelWindowObject* QelScrolledWindow::HitTest(const QelEvent& event)
{
    QelWindowObject* hit = QelWindow::HitTest(event);
    // Falls back to the window itself, so the result is never null.
    return hit ? hit : this;
}

} // namespace qel
