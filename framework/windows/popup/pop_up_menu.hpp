#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// A temporary window that lists menu items, and takes its size from them.
///
/// Adding it to the window manager opens it. Closing does not delete it, unless it has been made destroyable.
class QelPopUpMenu : public QelWindow {
    QEL_STORED_CLASS(QelPopUpMenu, QelWindow, ID_POP_UP_MENU)

    QelPopUpMenu(int left, int top);
    QelPopUpMenu(const QelPopUpMenu& other) = default;
    QelPopUpMenu(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    bool IsOpen() const;
    /// Opens the menu with its corner at a place on the screen, in pixels.
    void OpenAt(QelPosition corner);
    /// Closes the temporary windows at the front, until one of these two is there.
    static void CloseMenusBefore(const QelWindowObject* window = nullptr, const QelWindowObject* other = nullptr);

    QelEventType Event(const QelEvent& event) override;
    const OptionRule* RuleFor(const Option& option) const override;
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override;

    static constexpr int borderWidth = 2;

private:
    QelEventType Create(const QelEvent& event);
    QelEventType ComputeSize(const QelEvent& event);
    QelEventType PlaceItems();
    QelEventType MoveSideways(const QelEvent& event, QelEventType code);
    QelRegion StackItems();
    QelRegion KeptOnScreen(const QelRegion& wanted) const;
};

} // namespace qel
