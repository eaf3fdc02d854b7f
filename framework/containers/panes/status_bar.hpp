#pragma once

#include "containers/panes/pane_window.hpp"

namespace qel {

/// The bar along the bottom of a window, with a grip in its corner that sizes the window. Its children only show
/// things: the bar draws them, in its own colours and each in a shallow well.
class QelStatusBar : public PaneWindow {
    QEL_STORED_CLASS(QelStatusBar, QelWindow, ID_STATUS_BAR)

    /// Only the height counts: the parent gives the bar its place and width.
    QelStatusBar(int left, int top, int width, int height);
    QelStatusBar(const QelStatusBar& other);
    QelStatusBar(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    QelEventType Event(const QelEvent& event) override;

    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    const OptionRule* RuleFor(const Option& option) const override;

    void ConvertRegion(QelRegion& area, QelCoordinateType type) const override;
    QelPosition ScrollOffset() const override;

    QelEventType DrawFrame(const QelEvent& event, QelEventType code) override;
    /// The well around a child.
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;

protected:
    QelRegion Interior() override;
    void RedisplayChildren(const QelRegion& area, Repair when) override;

private:
    void AdoptChildren();
    QelEventType ComputeSize(const QelEvent& event);
    /// The height that the bar keeps, also while its window is too small for it.
    int OwnHeight() const;
    QelEventType WorkGrip(const QelEvent& event, QelEventType code);
    bool OnUsableGrip(const QelEvent& event);
    void DrawGrip(const QelRegion& bar) const;

    /// The bar's own height while its window leaves it less room, else 0.
    int squeezedHeight = 0;
};

} // namespace qel
