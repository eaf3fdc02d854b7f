#pragma once

#include "windows/button/button.hpp"
#include "windows/popup/pop_up_menu.hpp"

#include <memory>

namespace qel {

/// The base of the buttons that own a pop-up menu: menu items and the system button. The menu closes when its
/// button leaves the screen.
class MenuButton : public QelButton {
public:
    QelPopUpMenu& Menu() const { return *menu; }
    bool HasItems() const { return menu->First() != nullptr; }

    // These four act on the menu, as a window's operations do on the window.
    virtual QelWindowObject* Add(QelWindowObject* item, QelWindowObject* position = nullptr);
    virtual QelWindowObject* Subtract(QelWindowObject* item);
    virtual void DestroyMenu() { menu->Destroy(); }
    virtual void SortMenu() { menu->Sort(); }

    QelWindowObject* GetObject(QelNumberID number) override;
    QelWindowObject* GetObject(const QelIChar* name) override;
    QelWindowObject* FocusObject() override;

    /// Carries out `S_ADD_OBJECT` and `S_SUBTRACT_OBJECT`, and takes the menu along through the button's life.
    QelEventType Event(const QelEvent& event) override;

protected:
    // The menu is empty at first, and named "menu"; a copy has copies of the items.
    MenuButton(TextSource text, QelButtonType type);
    MenuButton(const MenuButton& other);
    /// Reads the button's fields alone.
    MenuButton(const QelIChar* name, QelObjectPersistence& persistence);

    /// Takes another menu in place of the present one.
    void AdoptMenu(std::unique_ptr<QelPopUpMenu> replacement);
    /// Closes the menu, and those that were opened from it.
    void CloseMenu();
    void Retire() override;

    static constexpr const QelIChar* defaultMenuName = "menu";

private:
    static std::unique_ptr<QelPopUpMenu> EmptyMenu();
    void PrepareMenu();

    std::unique_ptr<QelPopUpMenu> menu;
};

} // namespace qel
