#pragma once

#include "windows/scroll/scrolling_window.hpp"

namespace qel {

/// A window whose children lie on an area of a given size, the scroll region, which may be larger than the client
/// area. It scrolls in each direction for which it has been given a scroll bar.
///
/// Sizes and positions are in the window's coordinate type. `Duplicate` makes a plain window.
class QelScrolledWindow : public ScrollingWindow {
    QEL_CLASS(QelScrolledWindow, ScrollingWindow, ID_SCROLLED_WINDOW)

    QelScrolledWindow(int left, int top, int width, int height, int scrollWidth, int scrollHeight,
                      int horizontalPosition = 0, int verticalPosition = 0);
    QelScrolledWindow(const QelScrolledWindow& other) = default;
    QelScrolledWindow(const QelIChar* name, QelObjectPersistence& persistence);

    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelObjectPersistence& persistence);
    QelReadFunction<QelObjectPersistence> ReadFunction() const override { return Read; }
    void Write(QelObjectPersistence& persistence) override;

    int ScrollWidth() const { return ScrollRegion().Width(); }
    int ScrollHeight() const { return ScrollRegion().Height(); }
    int HorizontalScrollPosition() const { return -ScrollRegion().left; }
    int VerticalScrollPosition() const { return -ScrollRegion().top; }

    // Each answers as the event does that it sends. A position outside the scroll region is ignored.
    QelEventType SetScrollWidth(int width) { return SetScrollSize(Axis::Horizontal, width); }
    QelEventType SetScrollHeight(int height) { return SetScrollSize(Axis::Vertical, height); }
    QelEventType SetHorizontalScrollPosition(int position) { return SetScrollPosition(Axis::Horizontal, position); }
    QelEventType SetVerticalScrollPosition(int position) { return SetScrollPosition(Axis::Vertical, position); }

    QelPosition ScrollOffset() const override { return {-scrollRegion.left, -scrollRegion.top}; }
    void ConvertCoordinates(QelCoordinateType type) override;
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;

    QelEventType Event(const QelEvent& event) override;
    /// Never null: the window stands in for whatever is disabled.
    QelWindowObject* HitTest(const QelEvent& event) override;

protected:
    void UpdateRange(Axis axis, QelScrollBar& bar, const QelScrollStruct& view) override;
    void SurfaceMoved(Axis axis, int distance) override;

    /// Counts from the client area's corner. In pixels once the window has been shown.
    QelRegion scrollRegion{0, 0, -1, -1, coordinateType};

private:
    QelRegion ScrollRegion() const { return qel::ConvertRegion(scrollRegion, coordinateType); }
    int ToScrollUnits(Axis axis, int value) const;
    QelEventType SetScrollSize(Axis axis, int size);
    QelEventType SetScrollPosition(Axis axis, int position);
    void PullBack(Axis axis);

    QelEventType FollowSize(const QelEvent& event);
    QelEventType FollowFocus(const QelEvent& event);
    QelEventType RouteSelection(const QelEvent& event, QelEventType code);
    QelWindowObject* SelectionTarget(QelPosition position) const;
    void CloseTemporaryWindows();
};

} // namespace qel
