#pragma once

#include "windows/button/button.hpp"

namespace qel {

/// A window's title bar. Dragging it moves the window, and a double click maximizes or restores it.
class QelTitle : public QelButton {
    QEL_STORED_CLASS(QelTitle, QelButton, ID_TITLE)

    explicit QelTitle(TextSource text);
    QelTitle(const QelTitle& other) = default;
    QelTitle(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    QelEventType Event(const QelEvent& event) override;
    bool DataChanged() override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

    const OptionRule* RuleFor(const Option& option) const override;
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    /// Takes only the codes that maximize or restore.
    QelEventType SetSendMessageValue(QelEventType code) override;
    /// A title in a frame has no hot key. The one that a notebook's page is stored with stands for the page's tab, and
    /// carries the tab's.
    void CarryTabHotKey(QelIChar character, int index) { hotKey = HotKey(character, index); }

private:
    void BecomeTitle();
    QelEventType ComputeSize();
    QelEventType StartMove(const QelEvent& event);
    QelEventType ToggleMaximized();
};

} // namespace qel
