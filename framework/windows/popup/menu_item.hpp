#pragma once

#include "windows/popup/menu_button.hpp"

namespace qel {

/// What the items of pop-up menus and of menu bars have in common: each is a flat button with a text, whose menu is
/// stored with it.
class MenuItem : public MenuButton {
public:
    // A shown item is sized anew when its menu gets its first item or loses its last.
    QelWindowObject* Add(QelWindowObject* item, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* item) override;

    /// A new text shows when the item is next painted.
    bool DataChanged() override { return false; }
    QelEventType Event(const QelEvent& event) override;
    /// Fixes all that both kinds of item fix: everything of a button but its text, its message and its toggling.
    const OptionRule* RuleFor(const Option& option) const override;

protected:
    explicit MenuItem(TextSource text);
    MenuItem(const MenuItem& other) = default;
    MenuItem(const QelIChar* name, QelObjectPersistence& persistence) : MenuButton(name, persistence) {}

    // The end of an item's stream: the name of its menu, which is an entry beside it. An empty menu is not stored.
    void ReadMenu(QelFile& file, QelObjectPersistence& persistence);
    void WriteMenu(QelFile& file, QelObjectPersistence& persistence);

private:
    void Recreate();
};

} // namespace qel
