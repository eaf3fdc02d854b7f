// Who gets an event, and the requests that concern windows as a whole: closing them, and ending the program.

#include "windows/core/window_manager.hpp"

#include "foundation/core/scoped_value.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/help_stub.hpp"

namespace qel {
namespace {

// Routes events through the window manager in stages and carries out requests that concern whole
// windows. Event() maps raw input to a code with the table below, then offers the event to a
// capturing object, to eventObject and to the event's own target before Dispatch() chooses a
// handler. Closing and exiting ask before they take anything down, and an answer other than 0
// refuses. First() is the front window; dismissing or sending can change or empty it, so handlers
// read it again afterwards.
constexpr QelEventMapEntry eventMap[] = {
    OnMouse(L_BEGIN_SELECT, MOUSE_RIGHT_PRESS),
    OnMouse(L_BEGIN_SELECT, MOUSE_LEFT_PRESS, M_CTRL),
    OnMouse(L_CONTINUE_SELECT, MOUSE_RIGHT_DRAG),
    OnMouse(L_END_SELECT, MOUSE_RIGHT_RELEASE),

    OnKey(L_EXIT, KEY_F3, M_SHIFT),
    OnKey(L_EXIT, KEY_CTRL_BREAK),
    OnKey(L_EXIT, KEY_CTRL_C),
    OnKey(S_CLOSE_TEMPORARY, KEY_ESCAPE),
    OnKey(S_CLOSE, KEY_F3),
    OnKey(S_CLOSE, KEY_F4, M_ALT),
    OnKey(S_REDISPLAY, KEY_F5),
    OnKey(L_NEXT_WINDOW, KEY_F6, M_ALT),
    OnKey(L_NEXT_WINDOW, KEY_TAB, M_CTRL),
    OnKey(L_HELP, KEY_F1, M_ALT),
};

/// The key with which a table lets the focus out of it.
constexpr QelEventMapEntry leaveTable[] = {
    OnKey(L_NEXT, KEY_TAB, M_CTRL),
};

bool InTable(const QelWindowObject* object)
{
    while (object && !object->IsAClassID(ID_TABLE))
        object = object->Parent();
    return object != nullptr;
}

// An object that is not a QelWindow is never modal, because the cast then yields null.
bool IsModal(const QelWindowObject* object)
{
    const auto* window = ClassCast<QelWindow>(object);
    return window && window->Modal();
}

/// Whether a modal window lies in front of the window that holds the object, which may then not take the focus.
bool BehindModalWindow(const QelWindowManager& manager, const QelWindowObject* object)
{
    // The walk runs from front to back, and Holds() is tested first so that a modal window does
    // not block its own contents. With modal A before B, an object in A gives false and one in B
    // gives true.
    for (const QelWindowObject* window : manager) {
        if (window->Holds(object))
            return false;
        if (IsModal(window))
            return true;
    }
    return false;
}

} // namespace

QelEventType QelWindowManager::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType QelWindowManager::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // Repaint requests come before the test for an empty manager and before any capture, so they
    // work with no window left or during a drag. S_REDISPLAY only records the damage, while
    // S_REDISPLAY_DATA also repairs it at once.
    if (code == S_REDISPLAY || code == S_REDISPLAY_DATA) {
        RedisplayRegion({}, code == S_REDISPLAY_DATA ? Repair::Now : Repair::Later);
        return code;
    }
    // With no window left, an exit request succeeds without any question, and otherwise only
    // S_ADD_OBJECT goes further.
    if (!First() && code != S_ADD_OBJECT)
        return code == L_EXIT || code == S_EXIT ? S_EXIT : S_NO_OBJECT;

    if (captureObject && event.InputType() == E_MOUSE) {
        const QelEventType answer = captureObject->Send(event);
        // While it was held, the pointer may have left what it entered last.
        if (!captureObject && code == L_END_SELECT)
            FollowPointer(event);
        return answer;
    }
    if (eventObject)
        return eventObject->Send(event);
    // Without the test against this, an event aimed at the manager would be sent back here
    // endlessly.
    if (event.targetObject && event.targetObject != this)
        return event.targetObject->Send(event);
    return Dispatch(event, code);
}

QelEventType QelWindowManager::Dispatch(const QelEvent& event, QelEventType code)
{
    switch (code) {
    // Damage that was recorded with Repair::Later is painted here.
    case S_NO_EVENT: RepairDamage(); return code;
    case S_REDISPLAY_REGION: RedisplayRegion(event.region, Repair::Now); return code;
    case S_CONTINUE: return Current() ? SendToCurrent(event) : S_NO_OBJECT;
    case N_RESET_I18N: BroadcastEvent(event, allDepths); return code;

    case S_ADD_OBJECT:
    case S_SUBTRACT_OBJECT: return QelWindow::Event(event);
    case S_SET_FOCUS: return GrantFocus(event);
    case L_NEXT_WINDOW: return NextWindow(event);
    case E_ALT_ALONE: return LeaveMenus(event);
    case L_HELP:
    case S_HELP: return Help(event);

    case S_CLOSE: return Close(event);
    case S_CLOSE_TEMPORARY: return CloseTemporary(event);
    case L_EXIT:
    case S_EXIT: return Exit(code);
    case N_EXIT: return AskExitFunction();

    case L_MOVE_MODE:
    case S_MOVE_MODE:
    case L_SIZE_MODE:
    case S_SIZE_MODE: return SendToAskingWindow(event);
    case L_RESTORE:
    case L_MINIMIZE:
    case L_MAXIMIZE: CloseTemporaryWindows(); return SendToFront(event);

    case A_OPEN_DOCUMENT:
    case A_PRINT_DOCUMENT:
    case A_OPEN_WINDOW:
    case A_CLOSE_WINDOW:
    case A_RESET_I18N:
    case A_MINIMIZE_WINDOWS:
    case A_RESTORE_WINDOWS:
    case A_DISPLAY_HELP: return ApplicationEvent(event);
    default: return event.InputType() == E_MOUSE ? PointerEvent(event) : SendToFront(event);
    }
}

QelEventType QelWindowManager::SendToFront(const QelEvent& event)
{
    // Callers may have just closed windows, so the manager can be empty by now.
    return First() ? First()->Send(event) : S_NO_OBJECT;
}

// A system menu's item names itself, and the window that it belongs to need not be the front one: it may be a
// document inside it.
QelEventType QelWindowManager::SendToAskingWindow(const QelEvent& event)
{
    auto* asking = ClassCast<QelWindowObject>(event.object);
    // The root is looked up before the menus close, since the asking item may go with its menu;
    // the weak pointer covers the loss of the root itself.
    const WeakPointer<QelWindowObject> window = asking ? asking->RootObject() : nullptr;
    // A menu that asks for itself is closed here, and what it asked for goes to the front window.
    CloseTemporaryWindows();
    return window && window != this && window->Shown() ? window->Send(event) : SendToFront(event);
}

QelEventType QelWindowManager::GrantFocus(const QelEvent& event)
{
    // A field that asks for the focus back from behind a modal window must not bury that window; it gets the focus
    // when the window is gone.
    if (auto* object = ClassCast<QelWindowObject>(event.object); object && !BehindModalWindow(*this, object))
        object->SetFocus(true);
    // The answer is the same whether or not the focus was granted.
    return S_SET_FOCUS;
}

bool QelWindowManager::LeavesTable(const QelEvent& event) const
{
    // Ctrl+Tab also stands for L_NEXT_WINDOW in the main table; this reading wins only while the
    // focus lies in a table.
    return LookupEvent(leaveTable, event) == L_NEXT && InTable(focusObject);
}

QelEventType QelWindowManager::NextWindow(const QelEvent& event)
{
    if (LeavesTable(event)) {
        const QelEventType answer = SendToFront(event);
        if (answer != S_UNKNOWN)
            return answer;
    }

    // The rearmost window comes forward, so repeated presses cycle through all: A B C becomes C A
    // B, then B C A, then A B C.
    const QelWindowObject* front = SkipTemporary(First());
    if (front && !BehindModalWindow(*this, Last()) && Last() != front && !Last()->Disabled())
        Last()->SetFocus(true);
    return L_NEXT_WINDOW;
}

QelEventType QelWindowManager::LeaveMenus(const QelEvent& event)
{
    bool closedAny = false;
    // Each Dismiss() uncovers a new front window; the loop stops at the first one that is locked
    // or no pop-up menu.
    while (TemporaryFront() && First()->IsAClassID(ID_POP_UP_MENU) && !TemporaryFront()->Locked()) {
        Dismiss(*First());
        closedAny = true;
    }
    if (!First())
        return QelWindow::Event(event);
    return SendToFront(closedAny ? QelEvent(L_CANCEL) : event);
}

QelEventType QelWindowManager::Help(const QelEvent& event)
{
    const QelEventType answer = SendToFront(event);
    if (answer == S_UNKNOWN && helpSystem)
        helpSystem->DisplayHelp(helpContext);
    return answer;
}

QelEventType QelWindowManager::CloseTemporary(const QelEvent& event)
{
    // A mapped key keeps its own event type, so any type but S_CLOSE_TEMPORARY means that Escape
    // was pressed rather than a request sent.
    const bool byKey = event.type != S_CLOSE_TEMPORARY;
    if (!TemporaryFront())
        return byKey ? SendToFront(event) : S_CLOSE_TEMPORARY;

    Dismiss(*First());
    if (byKey && First() && !TemporaryFront())
        First()->Send(L_CANCEL);
    return S_CLOSE_TEMPORARY;
}

QelEventType QelWindowManager::Close(const QelEvent& event)
{
    // Only a sent S_CLOSE names its window. F3 and Alt+F4 mean the front one, and a menu open
    // above it is skipped.
    auto* named = event.type == S_CLOSE ? ClassCast<QelWindowObject>(event.object) : nullptr;
    auto* window = ClassCast<QelWindow>(SkipTemporary(named ? named->RootObject() : First()));
    return window ? CloseWindow(*window) : S_CLOSE;
}

QelEventType QelWindowManager::CloseWindow(QelWindow& window)
{
    const Pin pin(&window);
    const bool isMain = window.ScreenID() == screenID;
    // The questions come last because they may run a dialog. A refusal is answered with S_CLOSE,
    // just like an ordinary close.
    if (&window == this || !window.Shown() || window.Locked() || !AgreesToClose(window, isMain))
        return S_CLOSE;

    // Exit() puts N_EXIT again, but AskExitFunction() dropped the function when it agreed, so it
    // is not called twice.
    const QelEventType answer = isMain ? Send(S_EXIT) : S_CLOSE;
    CloseTemporaryWindows(&window);
    if (Contains(&window))
        Dismiss(window);
    else if (auto* container = ClassCast<QelWindow>(window.Parent()))
        container->CloseChild(window);
    return First() ? answer : S_NO_OBJECT;
}

// The questions may run a dialog, whose loop must not put them a second time.
bool QelWindowManager::AgreesToClose(QelWindow& window, bool askExitFunction)
{
    if (window.closing)
        return false;
    // Declared before the flag's guard and so released after it: the window must still exist when
    // its closing flag is restored.
    const Pin pin(&window);
    const ScopedValue asking(window.closing, true);
    return (!askExitFunction || Send(N_EXIT) == 0) && window.Send(N_CLOSE) == 0;
}

QelEventType QelWindowManager::Exit(QelEventType code)
{
    // A refusal hands back the code unchanged, so L_EXIT becomes S_EXIT only on agreement, whereas
    // S_EXIT comes back as S_EXIT either way.
    if (IsModal(First()) || IsModal(SkipTemporary(First())) || Send(N_EXIT) != 0)
        return code;
    // S_EXIT skips this question; CloseWindow() sends it after the main window has agreed.
    if (code == L_EXIT && !MainWindowAgrees())
        return code;
    CloseTemporaryWindows();
    return S_EXIT;
}

bool QelWindowManager::MainWindowAgrees()
{
    for (QelWindowObject* object : *this) {
        if (auto* window = ClassCast<QelWindow>(object); window && window->ScreenID() == screenID)
            return window->Locked() || AgreesToClose(*window, false);
    }
    return true;
}

int QelWindowManager::AskExitFunction()
{
    const int answer = exitFunction ? exitFunction(display, eventManager, this) : 0;
    // Agreement uses the function up; a refusal keeps it for the next attempt.
    if (answer == 0)
        exitFunction = nullptr;
    return answer;
}

} // namespace qel
