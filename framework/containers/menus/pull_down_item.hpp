#pragma once

#include "windows/popup/menu_item.hpp"

namespace qel {

/// A title in a menu bar. The `QelPopUpItem`s that are added to it make the menu that drops down from it; when it has
/// a user function, selecting it calls that instead.
class QelPullDownItem : public MenuItem {
    QEL_STORED_CLASS(QelPullDownItem, MenuItem, ID_PULL_DOWN_ITEM)

    explicit QelPullDownItem(TextSource text = nullptr) : MenuItem(text) {}
    QelPullDownItem(const QelPullDownItem& other) = default;
    QelPullDownItem(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    const OptionRule* RuleFor(const Option& option) const override;

    QelEventType Event(const QelEvent& event) override;

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

private:
    QelEventType FitText(const QelEvent& event);
    QelEventType Highlight(QelEventType code);
    QelEventType Activate(const QelEvent& event, QelEventType code);
    void OpenMenu();
};

} // namespace qel
