#pragma once

#include "windows/button/button.hpp"

namespace qel {

/// The base of the buttons at the right end of the title bar. Each shows a picture that all of its class share, and
/// queues a command on which its window acts.
class FrameButton : public QelButton {
public:
    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

protected:
    FrameButton(QelNumberID number, QelEventType command);
    FrameButton(const FrameButton& other) = default;

    /// The picture for the present state of the button and of its window.
    virtual QelBitmapData& Face() const = 0;
};

/// The base of the two buttons that change the window's state, and bring it back. Their options are fixed.
class WindowStateButton : public FrameButton {
public:
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;
    const OptionRule* RuleFor(const Option& option) const override;
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }

protected:
    WindowStateButton(QelNumberID number, QelEventType command, QelButtonType type);
};

/// Maximizes its window, and restores it.
class QelMaximizeButton : public WindowStateButton {
    QEL_STORED_CLASS(QelMaximizeButton, WindowStateButton, ID_MAXIMIZE_BUTTON)

    QelMaximizeButton();
    /// The stored button has no data, so nothing is read.
    QelMaximizeButton(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    /// Takes only the codes that maximize or restore.
    QelEventType SetSendMessageValue(QelEventType code) override;

protected:
    QelBitmapData& Face() const override;
};

/// Minimizes its window, and restores it.
class QelMinimizeButton : public WindowStateButton {
    QEL_STORED_CLASS(QelMinimizeButton, WindowStateButton, ID_MINIMIZE_BUTTON)

    QelMinimizeButton();
    /// The stored button has no data, so nothing is read.
    QelMinimizeButton(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    /// Takes only the codes that minimize or restore.
    QelEventType SetSendMessageValue(QelEventType code) override;

protected:
    QelBitmapData& Face() const override;
};

/// Closes its window. A window with a title makes one for itself when it is shown, so it is never stored.
class QelCloseButton : public FrameButton {
    QEL_CLASS(QelCloseButton, FrameButton, ID_CLOSE_BUTTON)

    explicit QelCloseButton(QelEventType command = S_CLOSE);

    [[nodiscard]] QelCloseButton* Duplicate() const override { return new QelCloseButton(*this); }
    void Write(QelObjectPersistence&) override {}
    const OptionRule* RuleFor(const Option& option) const override;

protected:
    QelBitmapData& Face() const override;
};

} // namespace qel
