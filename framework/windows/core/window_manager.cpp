// The stack of top-level windows.

#include "windows/core/window_manager.hpp"

#include "foundation/core/scoped_value.hpp"
#include "platform/devices/timer.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

/// How long damage waits, in milliseconds, when the program is never idle.
constexpr int damageDelay = 1500;

bool IsTemporary(const QelWindowObject* object)
{
    const auto* window = ClassCast<QelWindow>(object);
    return window && window->Temporary();
}

void DeleteIfDestroyable(QelWindowObject& object)
{
    const auto* window = ClassCast<QelWindow>(&object);
    if (!window || window->Destroyable())
        DeleteElement(&object);
}

} // namespace

QelWindowManager::QelWindowManager(QelExitFunction exitFunction) : QelWindow(0, 0, 0, 0), exitFunction(exitFunction)
{
    if (!windowManager)
        windowManager = this;
    screenID = SCREEN_ID_BACKGROUND;
    regionType = QEL_AVAILABLE_REGION;
    region = displayedRegion = normalRegion = display->Bounds();

    eventManager->DeviceState(E_MOUSE, DM_ARROW);
    QelWindowManager::RedisplayRegion({}, Repair::Now);

    damageTimer = new QelTimer(D_OFF, damageDelay);
    damageTimer->SetStringID("RepairDamageTimer");
    damageTimer->EventType(S_NO_EVENT);
    damageTimer->notifyList.Add(this);
    eventManager->Add(damageTimer);
}

QelWindowManager::~QelWindowManager()
{
    eventManager->Subtract(damageTimer);
    DeleteElement(damageTimer);

    while (QelWindowObject* window = First()) {
        const Pin pin(window);
        QelList::Subtract(window);
        window->Send(S_DEINITIALIZE);
        DeleteIfDestroyable(*window);
    }
    if (windowManager == this) {
        windowManager = nullptr;
        // The screen is given up with it: the next window manager's windows count from the start again.
        screenCounter = SCREEN_ID_BACKGROUND;
    }
}

QelWindowObject* QelWindowManager::Add(QelWindowObject* window, QelWindowObject* position)
{
    if (!window || window == Current())
        return window;

    const Pin pin(window);
    const WeakPointer<QelWindowObject> before = position;
    if (!IsTemporary(window)) {
        CloseTemporaryWindows();
    } else {
        while (Contains(window) && First() != window)
            Dismiss(*First());
    }
    if (window == First() || window->Deleted())
        return window;

    if (Contains(window)) {
        BringToFront(*window);
    } else {
        // A window refused inside another may stand on the screen by itself.
        ForgetRefusal(*window);
        Insert(window, Contains(before) ? before.Get() : First());
    }
    Show(*window);
    return window;
}

void QelWindowManager::Show(QelWindowObject& window)
{
    if (window.Shown()) {
        RedisplayRegion(window.Region());
        AssignScreenAreas();
        window.SetFocus(true);
        RepairDamage();
        return;
    }

    // It stays hidden until it is laid out and has the focus, so that it is painted only once.
    const bool wasVisible = window.Visible();
    window.SetVisible(false);
    window.Send(S_CREATE);
    if (wasVisible) {
        window.SetFocus(true);
        window.SetVisible(true);
    }
}

void QelWindowManager::BringToFront(QelWindowObject& window)
{
    if (First() == &window)
        return;

    for (const QelWindowObject* cover = First(); cover != &window; cover = cover->Next()) {
        if (QelRegion hidden; cover->Region().Intersect(window.Region(), hidden))
            RedisplayRegion(hidden);
    }
    Insert(&window, First());
    AssignScreenAreas();
}

QelWindowObject* QelWindowManager::Subtract(QelWindowObject* window)
{
    if (!Contains(window))
        return window;

    const Pin pin(window);
    // The menus and lists that it has dropped down go with it.
    while (TemporaryFront() && First() != window && window->Holds(First()))
        Dismiss(*First());
    if (window->Holds(pointerObject))
        SetPointerObject(nullptr, QelEvent());
    window->Send(QelEvent(S_NON_CURRENT, 0, QelRegion{-1, -1, -1, -1}));

    // A hook may have removed it meanwhile.
    if (!Contains(window))
        return nullptr;
    const WeakPointer<QelWindowObject> following = window->Next();
    QelList::Subtract(window);
    // A field that now loses the focus must see that it goes out of the window, or it would object to its text.
    if (window->Holds(focusObject))
        focusObject = nullptr;
    window->Send(S_DEINITIALIZE);
    ForgetContentsOf(*window);
    RedisplayRegion(window->Region(), Repair::Now);

    if (First() && !focusReserved)
        First()->SetFocus(true);
    if (!focusObject)
        focusObject = FocusObject();
    return following;
}

void QelWindowManager::ForgetContentsOf(const QelWindowObject& window)
{
    for (auto* role : {&dragObject, &helpObject, &focusObject, &menuReturnObject}) {
        if (window.Holds(*role))
            *role = nullptr;
    }
}

void QelWindowManager::Dismiss(QelWindowObject& window)
{
    const Pin pin(&window);
    Subtract(&window);
    DeleteIfDestroyable(window);
}

QelWindow* QelWindowManager::TemporaryFront() const
{
    return IsTemporary(First()) ? ClassCast<QelWindow>(First()) : nullptr;
}

QelWindowObject* QelWindowManager::SkipTemporary(QelWindowObject* window)
{
    while (IsTemporary(window))
        window = window->Next();
    return window;
}

void QelWindowManager::CloseTemporaryWindows(const QelWindowObject* stop)
{
    while (TemporaryFront() && First() != stop)
        Dismiss(*First());
}

QelWindowObject* QelWindowManager::NotifyFocus(QelWindowObject* window, bool gaining)
{
    if (!gaining) {
        focusObject = nullptr;
        QelWindow::NotifyFocus(window, false);
        return nullptr;
    }
    if (!Contains(window))
        return nullptr;

    const Pin pin(window);
    if (Current() && Current() != window) {
        if (QelWindowObject* objector = Current()->NotifyFocus(nullptr, false))
            return objector;
    }

    if (!IsTemporary(window)) {
        // Each of them would otherwise hand the focus to the window behind it.
        const ScopedValue reserved(focusReserved, true);
        CloseTemporaryWindows();
    }
    if (Contains(window)) {
        BringToFront(*window);
        SetCurrent(window);
        focus = true;
    }
    return nullptr;
}

void QelWindowManager::Center(QelWindowObject* object)
{
    if (!object)
        return;

    object->ConvertCoordinates(QEL_PIXEL);
    const int width = std::min(object->Region().Width(), display->width);
    const int height = std::min(object->Region().Height(), display->height);

    // A window that is still to get its frame does not lose the room for it.
    auto* window = ClassCast<QelWindow>(object);
    const bool sizedFromClient = window && window->sizeFromClient;
    object->SetRegion(QelRegion::Sized((display->width - width) / 2, (display->height - height) / 2, width, height));
    if (window)
        window->sizeFromClient = sizedFromClient;
    object->UpdateScreenRegion();
}

QelWindowObject* QelWindowManager::GetObject(QelNumberID number)
{
    for (QelWindowObject* window : *this) {
        if (QelWindowObject* found = window->GetObject(number))
            return found;
    }
    return nullptr;
}

QelWindowObject* QelWindowManager::GetObject(const QelIChar* name)
{
    if (!View(name).starts_with('~'))
        return FindMember(name);

    // After the leading "~", a lone name is that of a top-level window.
    const QelIChar* path = name + 1;
    return View(path).find('~') == QelIStringView::npos ? ClassCast<QelWindowObject>(FindStringID(path))
                                                        : FindMember(path);
}

QelWindowObject* QelWindowManager::FocusObject()
{
    return First() && First()->Focus() ? First()->FocusObject() : nullptr;
}

const OptionRule* QelWindowManager::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::automaticUpdate, true),
        Fixed(option::bordered, false),
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::osDraw, true),
        Fixed(option::parentPalette, false),
        Fixed(option::regionType, QEL_AVAILABLE_REGION),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, QelWindow::RuleFor(option));
}

} // namespace qel
