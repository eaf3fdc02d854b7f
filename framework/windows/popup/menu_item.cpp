#include "windows/popup/menu_item.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {

MenuItem::MenuItem(TextSource text) : MenuButton(text, QEL_FLAT_BUTTON)
{
    autoSize = false;
    region = requestedRegion = QelRegion::Sized(0, 0, stringData ? stringData->Length() : 1, 1, QEL_CELL);
}

void MenuItem::ReadMenu(QelFile& file, QelObjectPersistence& persistence)
{
    const OwnedText name = file.NextString();
    if (IsEmpty(name) || persistence.Error())
        return;

    const PersistenceLevel level(BeginLevel<QelPopUpMenu>(persistence, LevelType::Child), *this);
    AdoptMenu(std::make_unique<QelPopUpMenu>(name, persistence));
}

void MenuItem::WriteMenu(QelFile& file, QelObjectPersistence& persistence)
{
    if (HasItems() && IsEmpty(Menu().StringID()))
        Menu().SetStringID(defaultMenuName);
    file.WriteString(HasItems() ? Menu().StringID() : "");

    if (HasItems()) {
        const PersistenceLevel level(persistence, Menu(), LevelType::Child);
        Menu().Write(persistence);
    }
}

QelWindowObject* MenuItem::Add(QelWindowObject* item, QelWindowObject* position)
{
    const bool hadItems = HasItems();
    QelWindowObject* added = MenuButton::Add(item, position);
    if (HasItems() != hadItems)
        Recreate();
    return added;
}

QelWindowObject* MenuItem::Subtract(QelWindowObject* item)
{
    const bool hadItems = HasItems();
    QelWindowObject* next = MenuButton::Subtract(item);
    if (HasItems() != hadItems)
        Recreate();
    return next;
}

void MenuItem::Recreate()
{
    if (!Shown())
        return;

    Send(S_DEREGISTER_OBJECT);
    Send(S_CREATE);
    // That has left the item at its own size: the menu brings it into line with the others.
    if (parent) {
        parent->Send(S_COMPUTE_SIZE);
        parent->UpdateScreenRegion();
        parent->Send(N_SIZE);
    }
}

QelEventType MenuItem::Event(const QelEvent& event)
{
    if (QelWindowObject* current = Menu().Current(); current && event.type == S_NON_CURRENT)
        current->Send(event);
    return MenuButton::Event(event);
}

const OptionRule* MenuItem::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::allowDefault, false),
        Fixed(option::autoRepeatSelection, false),
        Fixed(option::autoSize, false),
        Fixed(option::bitmapData),
        Fixed(option::bordered, false),
        Fixed(option::buttonType, QEL_FLAT_BUTTON),
        Fixed(option::copyDraggable, false),
        Fixed(option::depressed, false),
        Fixed(option::depth, 0),
        Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false),
        Fixed(option::parentDrawBorder, false),
        Fixed(option::parentDrawFocus, false),
        Fixed(option::parentPalette, false),
        Fixed(option::regionType, QEL_INSIDE_REGION),
        Fixed(option::sendOnDoubleClick, false),
        Fixed(option::sendOnDownClick, false),
        Fixed(option::vtJustify, VT_CENTER),
    };
    return FindRule(rules, option, MenuButton::RuleFor(option));
}

} // namespace qel
