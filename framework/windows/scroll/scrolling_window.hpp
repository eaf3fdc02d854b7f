#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// The base of the windows whose children lie on a surface that the scroll bars move behind the client area.
/// A derived class says where the surface stands, by `ScrollOffset`, and how large it is.
class ScrollingWindow : public QelWindow {
public:
    /// Answers `S_ERROR` to a code that asks nothing of a window.
    QelEventType ScrollEvent(const QelEvent& event) override;

protected:
    ScrollingWindow(int left, int top, int width, int height) : QelWindow(left, top, width, height) {}
    ScrollingWindow(const ScrollingWindow& other) = default;
    ScrollingWindow(const QelIChar* name, QelObjectPersistence& persistence) : QelWindow(name, persistence) {}

    /// Gives the bar the surface's range. `view` has the present position, the page and the step.
    virtual void UpdateRange(Axis axis, QelScrollBar& bar, const QelScrollStruct& view) = 0;
    /// How far the surface goes when it is asked to go by `wanted`.
    virtual int ScrollDistance(const QelScrollBar&, int wanted) const { return wanted; }
    /// Brings the screen up to date with a move of the surface.
    virtual void SurfaceMoved(Axis axis, int distance);

    QelEventType RequestScroll(Axis axis, int distance);
    /// Gives a window's `ScrollEvent` the vertical code of a kind, then the horizontal one.
    static void ScrollBothWays(QelWindowObject& window, QelEventType vertical, QelEventType horizontal);

private:
    void MoveBarAndSurface(Axis axis, QelScrollBar& bar, const QelEvent& request);
    void BringCurrentIntoView(Axis axis, int position);
    void RenewRange(Axis axis);
    void ScrollPixels(Axis axis, int distance);
};

} // namespace qel
