#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// A window's menu bar. It is a part of the frame, and its children, `QelPullDownItem`s, stand side by side in as many
/// rows as they need. Alt, a hot key or a click activates it.
class QelPullDownMenu : public QelWindow {
    QEL_STORED_CLASS(QelPullDownMenu, QelWindow, ID_PULL_DOWN_MENU)

    QelPullDownMenu();
    QelPullDownMenu(const QelPullDownMenu& other);
    QelPullDownMenu(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelWindowObject* Add(QelWindowObject* item, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* item) override;
    const OptionRule* RuleFor(const Option& option) const override;

    QelEventType Event(const QelEvent& event) override;
    // While it is active, the bar follows the pointer everywhere, and passes it on to its items and their menus.
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;

    QelRegion MaxRegion(QelWindowObject* object = nullptr, VerticalPreference vertical = VerticalPreference::Top,
                        HorizontalPreference horizontal = HorizontalPreference::Left) override;
    /// A groove along the bottom.
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;

private:
    int BorderHeight() const;
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType PlaceItems();
    void Rearrange();

    void ReleasePointer();
    QelEventType TrackPointer(const QelEvent& event, QelEventType code);
    QelEventType PointAtItem(const QelEvent& event, QelEventType code);
    QelEventType PointAtMenus(const QelEvent& event, QelEventType code);
};

} // namespace qel
