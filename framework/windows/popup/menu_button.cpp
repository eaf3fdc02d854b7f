#include "windows/popup/menu_button.hpp"

#include "windows/core/window_manager.hpp"

namespace qel {

MenuButton::MenuButton(TextSource text, QelButtonType type) : QelButton(0, 0, 0, 0, text, nullptr, type)
{
    AdoptMenu(EmptyMenu());
}

MenuButton::MenuButton(const MenuButton& other) : QelButton(other)
{
    AdoptMenu(std::make_unique<QelPopUpMenu>(*other.menu));
}

MenuButton::MenuButton(const QelIChar* name, QelObjectPersistence& persistence) : QelButton(name, persistence)
{
    AdoptMenu(EmptyMenu());
}

std::unique_ptr<QelPopUpMenu> MenuButton::EmptyMenu()
{
    auto empty = std::make_unique<QelPopUpMenu>(0, 0);
    empty->SetStringID(defaultMenuName);
    return empty;
}

void MenuButton::AdoptMenu(std::unique_ptr<QelPopUpMenu> replacement)
{
    menu = std::move(replacement);
    menu->SetParent(this);
    PrepareMenu();
}

void MenuButton::PrepareMenu()
{
    menu->SetBordered(true);
    menu->SetTemporary(true);
    menu->SetDestroyable(false);
}

void MenuButton::CloseMenu()
{
    // The menus that were opened from it follow, as its items leave the screen.
    if (menu->IsOpen())
        windowManager->Subtract(menu.get());
}

void MenuButton::Retire()
{
    CloseMenu();
    QelButton::Retire();
}

QelWindowObject* MenuButton::Add(QelWindowObject* item, QelWindowObject* position)
{
    return menu->Add(item, position);
}

QelWindowObject* MenuButton::Subtract(QelWindowObject* item)
{
    return menu->Subtract(item);
}

QelWindowObject* MenuButton::GetObject(QelNumberID number)
{
    QelWindowObject* found = QelButton::GetObject(number);
    return found ? found : menu->GetObject(number);
}

QelWindowObject* MenuButton::GetObject(const QelIChar* name)
{
    QelWindowObject* found = QelButton::GetObject(name);
    return found ? found : menu->GetObject(name);
}

QelWindowObject* MenuButton::FocusObject()
{
    return menu->Focus() ? menu->FocusObject() : QelButton::FocusObject();
}

QelEventType MenuButton::Event(const QelEvent& event)
{
    switch (event.type) {
    case S_ADD_OBJECT: Add(ClassCast<QelWindowObject>(event.object)); return event.type;
    case S_SUBTRACT_OBJECT: Subtract(ClassCast<QelWindowObject>(event.object)); return event.type;
    case S_INITIALIZE: PrepareMenu(); break;
    case S_DEINITIALIZE: CloseMenu(); break;
    default: break;
    }
    return QelButton::Event(event);
}

} // namespace qel
