#pragma once

#include "windows/core/window_object.hpp"

namespace qel {

constexpr bool IsDragCode(QelEventType code)
{
    return S_DEFAULT_DROP <= code && code <= S_MOVE_DRAG;
}

/// One object's part in dragging, as the source or as the target. What a plain object drags is its text.
class DragAndDrop : QelGlobals {
public:
    explicit DragAndDrop(QelWindowObject& object) : object(object) {}

    // The left button goes down, moves and comes up.
    void Press(const QelEvent& event);
    QelEventType Continue(const QelEvent& event);
    QelEventType Release(const QelEvent& event);
    /// The same for mouse input that no event map knows: that with Shift or Ctrl held.
    QelEventType RawInput(const QelEvent& event);

    /// Answers one of the codes from `S_MOVE_DRAG` to `S_DEFAULT_DROP`.
    QelEventType Request(QelEventType code);

private:
    void BeginOnceMoved(const QelEvent& event);
    QelEventType Hover(QelEventType code);
    QelEventType TakeText(QelEventType code);

    static inline QelPosition pressPoint;
    QelWindowObject& object;
};

} // namespace qel
