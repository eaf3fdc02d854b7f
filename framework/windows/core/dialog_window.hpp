#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// A modal window that runs an event loop of its own. It is not destroyable, so it may live on the stack:
///
///     QelDialogWindow dialog(10, 5, 40, 8);
///     ...
///     if (dialog.Control() == S_DLG_OK)
class QelDialogWindow : public QelWindow {
    QEL_STORED_CLASS(QelDialogWindow, QelWindow, ID_DIALOG_WINDOW)

    // The events that the loop gives to the dialog itself: the `S_DLG_*` codes, and those of derived classes.
    static constexpr QelEventType firstDialogEvent = S_DLG_OK;
    static constexpr QelEventType lastDialogEvent = -2000;

    QelDialogWindow(int left, int top, int width, int height);
    QelDialogWindow(const QelDialogWindow& other) = default;
    QelDialogWindow(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelEventType Event(const QelEvent& event) override;
    const OptionRule* RuleFor(const Option& option) const override;

    /// Shows the dialog until `Event` answers a dialog event with anything but `S_NO_OBJECT`, and gives that answer.
    /// `S_NO_OBJECT` means that the dialog was closed or that `S_EXIT` came; a destroyable one answers `S_ERROR` at
    /// once.
    QelEventType Control(int getFlags = 0);
};

} // namespace qel
