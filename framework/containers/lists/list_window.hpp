#pragma once

#include "windows/core/window.hpp"

#include <vector>

namespace qel {

/// The base of the windows that show items to choose from. They cannot be closed, moved or sized by the user, their
/// colours are those of their items, and their selected items can be dragged from one to another.
class ListWindow : public QelWindow {
public:
    bool IsAClassID(QelClassID other) const override { return other == LIST_CLASS_ID || QelWindow::IsAClassID(other); }

    /// The window whose children the items are.
    virtual QelWindow& Items() { return *this; }

    // A selected item shows the two colours the other way round.
    int SetBackgroundColor(int color, int monoColor = MONO_WHITE) override;
    int SetTextColor(int color, int monoColor = MONO_BLACK) override;
    int SetFont(int font) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // The list works its items itself: no input goes past it to one of them.
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;
    QelEventType DragDropEvent(const QelEvent& event) override;

    /// Marks the current item within an open drawing pass, by inversion.
    static void DrawFocusOutline(const QelRegion& area);

protected:
    ListWindow(int left, int top, int width, int height);
    ListWindow(const ListWindow& other) = default;
    ListWindow(const QelIChar* name, QelObjectPersistence& persistence) : QelWindow(name, persistence) {}

    /// Takes an accepted drop, whose code is `S_MOVE_DROP` or `S_COPY_DROP`. Answers that code, or `S_ERROR`.
    virtual QelEventType TakeDrop(QelWindowObject& dragged, QelEventType code) = 0;
    /// The selected items of a dragged list, taken out of it for a move and else duplicated. The caller owns them.
    static std::vector<QelWindowObject*> TakeSelectedItems(QelWindowObject& list, QelEventType code);
    /// The window that holds the items of a list of any kind; null for any other object.
    static QelWindow* ItemsOf(QelWindowObject& object);

    /// Lets pointer input start a drag. Answers true when a drag, or the edit mode, has used the input up.
    bool TrackDrag(const QelEvent& event, QelEventType code);
    /// Hands pointer input beside the client area to the scroll bar under it.
    QelEventType TrackPointerOnFrame(const QelEvent& event, QelEventType code);

    void SetSelectedTextColor(int color, int monoColor);
    void SetSelectedBackgroundColor(int color, int monoColor);
    /// The area in view, wherever the list has been scrolled to.
    void RedisplayClientArea()
    {
        const QelPosition offset = ScrollOffset();
        RedisplayRegion(ClientArea().Moved(offset.column, offset.line), Repair::Later, Origin::Client);
    }
};

} // namespace qel
