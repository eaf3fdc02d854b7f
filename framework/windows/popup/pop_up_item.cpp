// A pop-up item's kinds and stored form, and how it is chosen.

#include "windows/popup/pop_up_item.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

struct Command {
    POPUP_ITEM_TYPE itemType;
    QelEventType code;
};

constexpr Command commands[] = {
    {QEL_CLOSE_ITEM, S_CLOSE},    {QEL_MAXIMIZE_ITEM, S_MAXIMIZE}, {QEL_MINIMIZE_ITEM, S_MINIMIZE},
    {QEL_MOVE_ITEM, S_MOVE_MODE}, {QEL_RESTORE_ITEM, S_RESTORE},   {QEL_SIZE_ITEM, S_SIZE_MODE},
    {QEL_EXIT_ITEM, S_EXIT},      {QEL_COPY_ITEM, S_COPY},         {QEL_CUT_ITEM, S_CUT},
    {QEL_PASTE_ITEM, S_PASTE},
};

} // namespace

QelPopUpItem::QelPopUpItem(TextSource text, POPUP_ITEM_TYPE type) : MenuItem(text)
{
    hzJustify = HZ_LEFT;
    QelPopUpItem::SetItemType(type);
}

QelPopUpItem::QelPopUpItem(const QelIChar* name, QelObjectPersistence& persistence)
    : MenuItem(name, BeginLevel<QelPopUpItem>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        QelPopUpItem::SetItemType(static_cast<POPUP_ITEM_TYPE>(file->NextUInt16()));
        ReadMenu(*file, persistence);
    }
}

void QelPopUpItem::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    MenuItem::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteUInt16(itemType);
        WriteMenu(*file, persistence);
    }
}

POPUP_ITEM_TYPE QelPopUpItem::SetItemType(POPUP_ITEM_TYPE type)
{
    if (!Change(option::itemType, itemType, type))
        return itemType;

    if (itemType == QEL_SEPARATOR_ITEM) {
        SetDisabled(true);
        SetNoncurrent(true);
    }
    for (const Command& command : commands) {
        if (command.itemType == itemType)
            BecomeCommand(command.code);
    }
    return itemType;
}

void QelPopUpItem::BecomeCommand(QelEventType command)
{
    InstallSendMessage();
    SetSendMessageValue(command);

    HotKey key;
    if (const QelIChar* text = languageData->GetMessage(itemType, false, &key.character, &key.index)) {
        const auto unheard = stringData.Mute();
        SetText(text);
        SetHotKey(key.character, key.index);
    }
}

const OptionRule* QelPopUpItem::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Fixed(option::hzJustify, HZ_LEFT)};
    return FindRule(rules, option, MenuItem::RuleFor(option));
}

QelEventType QelPopUpItem::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case L_MOUSE_MOVE: return Hover(event);
    case L_CONTINUE_SELECT: return Highlight(event);
    case L_BEGIN_SELECT: return Press(event);
    case L_SELECT:
    case L_END_SELECT: return Activate(event, code);
    case L_LEFT:
    case L_RIGHT: return MoveSideways(code);
    default: return MenuItem::Event(event);
    }
}

bool QelPopUpItem::InOpenMenu() const
{
    return windowManager->Contains(parent);
}

/// The menu bar that the item hangs from, unless that is following the pointer already.
QelWindowObject* QelPopUpItem::IdleMenuBar() const
{
    QelWindowObject* bar = parent;
    while (bar && !bar->IsAClassID(ID_PULL_DOWN_MENU))
        bar = bar->Parent();
    return windowManager->captureObject == bar ? nullptr : bar;
}

QelEventType QelPopUpItem::Hover(const QelEvent& event)
{
    if (QelWindowObject* bar = IdleMenuBar())
        return bar->Send(event);
    Highlight(event);
    return L_MOUSE_MOVE;
}

QelEventType QelPopUpItem::Highlight(const QelEvent& event)
{
    if (Disabled(true))
        return L_CONTINUE_SELECT;

    SetFocus(true);
    if (InOpenMenu() && UnderPointer(event)) {
        QelPopUpMenu::CloseMenusBefore(parent, &Menu());
        if (HasItems() && !Menu().IsOpen())
            Send(L_RIGHT);
    }
    return L_CONTINUE_SELECT;
}

QelEventType QelPopUpItem::Press(const QelEvent& event)
{
    if (HasItems())
        Send(L_SELECT);
    if (QelWindowObject* bar = IdleMenuBar())
        bar->Send(event);
    return L_BEGIN_SELECT;
}

QelEventType QelPopUpItem::Activate(const QelEvent& event, QelEventType code)
{
    if (!InOpenMenu())
        return S_UNKNOWN;

    if (HasItems())
        OpenSubMenu();
    else if (!Disabled(true))
        Choose(event);
    return code;
}

QelEventType QelPopUpItem::MoveSideways(QelEventType code)
{
    if (!InOpenMenu())
        return S_UNKNOWN;

    if (code == L_RIGHT && HasItems()) {
        OpenSubMenu();
    } else if (code == L_LEFT && ClassCast<QelPopUpItem>(parent->Parent())) {
        windowManager->Send(S_CLOSE_TEMPORARY);
    } else {
        // The window behind the menus moves along its menu bar, and opens the menu that it comes to.
        QelPopUpMenu::CloseMenusBefore();
        eventManager->Put(QelEvent(code), Q_END);
        eventManager->Put(QelEvent(L_DOWN), Q_END);
    }
    return code;
}

void QelPopUpItem::OpenSubMenu()
{
    if (Menu().IsOpen() || Disabled(true))
        return;

    // Its first item lies level with this one.
    const int rise = Menu().Bordered() ? QelPopUpMenu::borderWidth : 0;
    Menu().OpenAt({parent->ScreenRegion().right + 1, ScreenRegion().top - rise});
}

void QelPopUpItem::Choose(const QelEvent& event)
{
    if (allowToggling)
        ToggleSelected();
    LeaveMenus();
    CallUserFunction(event, L_SELECT);
}

void QelPopUpItem::LeaveMenus()
{
    const auto* ownMenu = ClassCast<QelWindow>(parent);
    if (!ownMenu || ownMenu != windowManager->First() || !ownMenu->Temporary())
        return;

    if (!ownMenu->Destroyable()) {
        windowManager->Send(E_ALT_ALONE);
        return;
    }

    // A menu that closing deletes stays until the item has acted.
    for (const QelWindowObject* ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
        const auto* window = ClassCast<QelWindow>(ancestor);
        if (window && !window->Temporary())
            return;
        if (window)
            eventManager->Put(QelEvent(S_CLOSE_TEMPORARY));
    }
}

} // namespace qel
