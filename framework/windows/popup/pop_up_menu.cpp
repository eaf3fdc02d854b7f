/*
 * Runs a menu window that takes its size from its items and turns arrow keys into movement. On
 * S_COMPUTE_SIZE the items are measured and stacked, a menu with a parent is shifted to fit the
 * screen, and N_SIZE then brings the items' screen regions up to date. Up and down reach the base
 * window as previous and next, while left and right leave the menu for the bar above it, if there
 * is one.
 */
#include "windows/popup/pop_up_menu.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {

QelPopUpMenu::QelPopUpMenu(int left, int top) : QelWindow(left, top, 0, 0)
{
    // RuleFor fixes these options at the same values, except destroyable, which has no entry
    // there.
    bordered = hotKeysWithoutAlt = temporary = true;
    destroyable = moveable = sizeable = false;
}

QelPopUpMenu::QelPopUpMenu(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelPopUpMenu>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
}

void QelPopUpMenu::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
}

const OptionRule* QelPopUpMenu::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),    Fixed(option::bordered, true),
        Fixed(option::disabled, false),      Fixed(option::hotKeysWithoutAlt, true),
        Fixed(option::locked, false),        Fixed(option::maximized, false),
        Fixed(option::minimized, false),     Fixed(option::modal, false),
        Fixed(option::moveable, false),      Fixed(option::noncurrent, false),
        Fixed(option::parentPalette, false), Fixed(option::regionType, QEL_INSIDE_REGION),
        Fixed(option::sizeable, false),      Fixed(option::temporary, true),
        Fixed(option::topLevelOption, 0),
    };
    return FindRule(rules, option, QelWindow::RuleFor(option));
}

bool QelPopUpMenu::IsOpen() const
{
    return windowManager && windowManager->Contains(this);
}

void QelPopUpMenu::OpenAt(QelPosition corner)
{
    // The unit comes first, so that the corner is taken as pixels. The zero size lasts only until
    // the items are measured.
    SetCoordinateType(QEL_PIXEL);
    SetRegion(QelRegion::Sized(corner.column, corner.line, 0, 0));
    windowManager->Add(this);
}

void QelPopUpMenu::CloseMenusBefore(const QelWindowObject* window, const QelWindowObject* other)
{
    // The count is taken once, so a front window that stays in spite of the message cannot keep
    // the loop going for ever.
    for (int left = windowManager->Count(); left > 0; --left) {
        const auto* front = ClassCast<QelWindow>(windowManager->First());
        if (!front || !front->Temporary() || front == window || front == other)
            return;
        windowManager->Send(S_CLOSE_TEMPORARY);
    }
}

QelEventType QelPopUpMenu::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_CREATE: return Create(event);
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case N_SIZE: return PlaceItems();
    case S_ADD_OBJECT:
    case S_SUBTRACT_OBJECT: return parent ? parent->Send(event) : QelWindow::Event(event);

    // Up and down go straight to the base class, because this switch answers S_UNKNOWN to L_NEXT
    // and L_PREVIOUS.
    case L_UP: return QelWindow::Event(QelEvent(L_PREVIOUS));
    case L_DOWN: return QelWindow::Event(QelEvent(L_NEXT));
    case L_LEFT:
    case L_RIGHT: return MoveSideways(event, code);
    case L_NEXT:
    case L_PREVIOUS: return S_UNKNOWN;
    default: return QelWindow::Event(event);
    }
}

QelEventType QelPopUpMenu::Create(const QelEvent& event)
{
    for (QelWindowObject* item : *this)
        item->Send(S_NON_CURRENT);
    return QelWindow::Event(event);
}

QelEventType QelPopUpMenu::MoveSideways(const QelEvent& event, QelEventType code)
{
    // Only a menu under a pull-down item has a bar to move along. The pointer is weak and tested
    // after each message, since closing windows or moving along the bar may destroy it.
    const WeakPointer<QelWindow> bar =
        ClassCast(parent, ID_PULL_DOWN_ITEM) ? ClassCast<QelWindow>(parent->Parent()) : nullptr;
    if (!bar)
        return SendToCurrent(event);

    windowManager->Send(S_CLOSE_TEMPORARY);
    if (bar)
        bar->Send(code);
    if (bar && bar->Current())
        bar->Current()->Send(L_DOWN);
    return code;
}

QelEventType QelPopUpMenu::ComputeSize(const QelEvent& event)
{
    QelWindow::Event(event);
    const QelRegion wanted = StackItems();
    SetRegion(parent ? KeptOnScreen(wanted) : wanted);
    sizeFromClient = false;
    return S_COMPUTE_SIZE;
}

/// Gives every item the size of the largest, and answers the region that the menu needs for them.
QelRegion QelPopUpMenu::StackItems()
{
    // Two passes are needed, as no item can be placed before the largest is known. Three rows of
    // 20 lie at 0 to 20, 20 to 40 and 40 to 60, and a frame of 2 on each side puts the menu's
    // bottom at region.top + 64.
    int width = 0;
    int rowHeight = 0;
    for (QelWindowObject* item : *this) {
        item->Send(S_COMPUTE_SIZE);
        width = std::max(width, item->OwnArea().Width());
        rowHeight = std::max(rowHeight, item->OwnArea().Height() + display->preSpace + display->postSpace);
    }

    // Neighbours share one line of pixels.
    int top = 0;
    for (QelWindowObject* item : *this) {
        item->SetRegion({0, top, width, top + rowHeight});
        top += rowHeight;
    }
    const int frame = bordered ? 2 * borderWidth : 0;
    return {region.left, region.top, region.left + width + frame, region.top + top + frame};
}

QelRegion QelPopUpMenu::KeptOnScreen(const QelRegion& wanted) const
{
    const QelRegion screen = display->Bounds();
    const bool isSubMenu = parent->IsAClassID(ID_POP_UP_ITEM);
    int left = wanted.left;
    int top = wanted.top;

    if (!isSubMenu && wanted.right >= screen.right)
        left = std::max(0, screen.right - wanted.Width());
    // A submenu slides up just far enough, while another menu jumps above its parent. With top
    // 460, a parent 20 high and a menu 100 high, that gives 460 - 20 - 100 - 1 = 339. A menu too
    // tall for either starts at 0.
    if (wanted.bottom >= screen.bottom) {
        const int aboveParent = top - parent->OwnArea().Height() - wanted.Height() - 1;
        top = std::max(0, isSubMenu ? screen.bottom - wanted.Height() : aboveParent);
    }
    return QelRegion::Sized(left, top, wanted.Width(), wanted.Height());
}

QelEventType QelPopUpMenu::PlaceItems()
{
    for (QelWindowObject* item : *this)
        item->UpdateScreenRegion();
    return N_SIZE;
}

QelEventType QelPopUpMenu::DrawBorder(QelRegion& area, QelEventType code)
{
    DrawRaisedFrame(area);
    return code;
}

} // namespace qel
