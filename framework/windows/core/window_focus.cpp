// The focus within a window: its current child, the keys that move it, the menus, and the default button.

#include "windows/core/window.hpp"

#include "platform/devices/beep.hpp"
#include "windows/core/window_manager.hpp"

#include <vector>

namespace qel {
namespace {

// Moves the focus among a window's members and keeps what depends on it in step. SetFocus goes
// down the chain of current children, while NotifyFocus asks whoever must give way and, if nobody
// refuses, records the new current member. The handlers for Tab, arrows and menu keys choose a
// target and leave the change to these two. Two pieces of state are shared beyond the window: the
// window manager's menuReturnObject, which remembers who had the focus before the menus, and the
// default buttons, which are kept on the root window.
bool CanTakeFocus(const QelWindowObject& object)
{
    return !object.Disabled(true) && !object.Noncurrent();
}

// Null is allowed and is no menu part, so a weak pointer whose object has gone can be passed.
bool IsMenuPart(const QelWindowObject* object)
{
    return object && (object->IsAClassID(ID_PULL_DOWN_MENU) || object->IsAClassID(ID_SYSTEM_BUTTON));
}

WeakPointer<QelWindowObject> TakeMenuReturnObject()
{
    // Copied before it is cleared, so the object can be returned to only once. If it stayed set,
    // NotifyFocus, which fills it only when it is empty, would keep an outdated one for the next
    // visit to the menus.
    const WeakPointer<QelWindowObject> object = QelGlobals::windowManager->menuReturnObject;
    QelGlobals::windowManager->menuReturnObject = nullptr;
    return object;
}

/// A frame shows whether its root window is the active one: those of the child windows inside it, too.
void RedisplayFrames(const QelWindow& root)
{
    // Windows may nest deeper than the stack would allow.
    std::vector<const QelWindow*> waiting{&root};
    while (!waiting.empty()) {
        const QelWindow& window = *waiting.back();
        waiting.pop_back();
        for (const QelNumberID number :
             {QEL_NUMID_SYSTEM, QEL_NUMID_MINIMIZE, QEL_NUMID_MAXIMIZE, QEL_NUMID_CLOSE, QEL_NUMID_TITLE}) {
            // A window need not have all these parts; absent ones are skipped.
            if (QelWindowObject* part = window.FramePart(number))
                part->RedisplayRegion({}, Repair::Now);
        }
        for (QelWindowObject* child : window) {
            if (const auto* inner = ClassCast<QelWindow>(child))
                waiting.push_back(inner);
        }
    }
}

/// The way that an arrow key points.
struct Heading {
    Axis axis;
    bool forwards;

    // Codes other than left and right count as vertical, so only the four arrow codes make sense
    // here. FocusNeighbor gets no others from Event.
    explicit Heading(QelEventType code)
        : axis(code == L_LEFT || code == L_RIGHT ? Axis::Horizontal : Axis::Vertical),
          forwards(code == L_RIGHT || code == L_DOWN)
    {}

    /// How far along the way a region begins.
    int Distance(const QelRegion& area) const { return forwards ? area.Start(axis) : -area.End(axis); }

    bool InLine(const QelRegion& a, const QelRegion& b) const
    {
        // Two regions are in line if their extents across the way meet, ends included. For
        // L_RIGHT, rows 10 to 20 and 20 to 30 are in line, but 10 to 20 and 21 to 30 are not.
        const Axis across = Across(axis);
        return a.Start(across) <= b.End(across) && a.End(across) >= b.Start(across);
    }
};

/// The nearest child ahead of `from`; past the last one, the way begins anew.
QelWindowObject* FindNeighbor(const QelWindow& window, const QelWindowObject& from, Heading heading)
{
    QelWindowObject* ahead = nullptr;
    QelWindowObject* behind = nullptr;
    for (QelWindowObject* child : window) {
        if (child == &from || !CanTakeFocus(*child) || !heading.InLine(child->ScreenRegion(), from.ScreenRegion()))
            continue;
        // A smaller distance means earlier along the way, in either direction. For L_LEFT the end
        // is negated: seen from a child that ends at 60 (-60), those ending at 40 and 10 give -40
        // and -10. Both are ahead, and -40 is the nearer.
        const int distance = heading.Distance(child->ScreenRegion());
        // The reference picks which of the two candidates this child competes for. A child at the
        // same distance as `from` counts as behind. On a tie the child that comes first in the
        // list stays.
        QelWindowObject*& best = distance > heading.Distance(from.ScreenRegion()) ? ahead : behind;
        if (!best || distance < heading.Distance(best->ScreenRegion()))
            best = child;
    }
    // The smallest distance behind is the one farthest back, which makes the way begin anew. For
    // L_RIGHT from a child starting at 50, with others at 10 and 30 and none ahead, the one at 10
    // is chosen.
    return ahead ? ahead : behind;
}

/// The child that Tab or Shift+Tab leads to, going round the end of the list.
QelWindowObject* FindTabStop(const QelWindow& window, QelWindowObject& from, Direction direction)
{
    const auto after = [&](const QelWindowObject* child) {
        if (direction == Direction::Forwards)
            return child->Next() ? child->Next() : window.First();
        return child->Previous() ? child->Previous() : window.Last();
    };
    // The loop ends on coming back to `from`, so `from` must be a child of this window, or it
    // would go round forever. FocusNext checks that beforehand.
    for (QelWindowObject* child = after(&from); child != &from; child = after(child)) {
        if (CanTakeFocus(*child) && child->Visible(true))
            return child;
    }
    return nullptr;
}

/// The control that gets the window's keys, at the end of the chain of current children.
const QelWindowObject* CurrentControl(const QelWindow& window)
{
    const QelWindowObject* child = window.Current();
    const auto* inner = ClassCast<QelWindow>(child);
    // Texts and combo boxes count as controls although they may be windows, so the search does not
    // go into them. Without a current child the answer is null.
    const bool isControl = !inner || child->IsAClassID(ID_TEXT) || child->IsAClassID(ID_COMBO_BOX);
    return isControl ? child : CurrentControl(*inner);
}

} // namespace

QelWindowObject* QelWindow::FocusObject()
{
    QelWindowObject* child = Current();
    // Goes down only as long as the current child has the focus; otherwise the base class answers
    // for this window.
    return child && child->Focus() ? child->FocusObject() : QelWindowObject::FocusObject();
}

bool QelWindow::SetFocus(bool value)
{
    const Pin pin(this);
    QelWindowObject* child = Current();
    // Gaining the focus is passed on to the current child if that one can take it; in other cases,
    // and when losing it, the window acts for itself.
    if (value && Shown() && child && CanTakeFocus(*child) && !IsFixed(option::focus))
        child->SetFocus(true);
    else
        QelWindowObject::SetFocus(value);

    if (value && Shown() && !parent && visible)
        windowManager->RepairDamage();
    // The flag as it stands after the attempt, which can differ from `value` if someone refused.
    return focus;
}

// The answer is the object that refuses the change, or null if nobody does.
QelWindowObject* QelWindow::NotifyFocus(QelWindowObject* object, bool gaining)
{
    const Pin pin(this);
    if (object == this)
        return QelWindowObject::NotifyFocus(this, gaining);
    if (!gaining) {
        // The member is asked before the window itself, and the first refusal ends the matter.
        QelWindowObject* objector = Current() ? Current()->NotifyFocus(object, false) : nullptr;
        return objector ? objector : QelWindowObject::NotifyFocus(object, false);
    }

    // Held weakly, because the questions asked below run other objects' code, and either object
    // may be gone afterwards.
    const WeakPointer<QelWindowObject> previous = Current();
    const WeakPointer<QelWindowObject> newcomer = object;
    QelWindowObject* objector = AskToLeaveCurrent(object);
    if (!objector)
        SetCurrent(newcomer);

    // Only the current default changes here, not the designated one: a newcomer that allows it
    // takes over, and any other gives the role back. With OK designated, focus on such a button
    // makes that button the default, and focus on a text field restores OK.
    if (QelWindowObject* designated = DefaultButton())
        SetDefaultButton(AllowsDefault(newcomer) ? newcomer.Get() : designated, false);
    // Filled only when empty, so that going from the menu bar to the system button does not
    // replace the field the user came from by the menu bar.
    if (IsMenuPart(newcomer) && !windowManager->menuReturnObject && previous != newcomer)
        windowManager->menuReturnObject = previous;
    return objector;
}

/// Clears the way for another member to get the focus. Answers whoever refuses.
QelWindowObject* QelWindow::AskToLeaveCurrent(QelWindowObject* newcomer)
{
    // The focus is already inside this window, so only the current member has to agree, and not
    // even that one if it is the newcomer itself.
    if (focus)
        return Current() && Current() != newcomer ? Current()->NotifyFocus(this, false) : nullptr;
    if (QelWindowObject* objector = QelWindowObject::NotifyFocus(newcomer, true))
        return objector;
    // Without a current child SendToCurrent answers S_UNKNOWN, which lets the newcomer in.
    if (SendToCurrent(QelEvent(S_QUERY_INVALID)) != S_ERROR)
        return nullptr;

    // The window was left with an invalid value in its current child, which gets the focus back first.
    Send(S_SET_FOCUS);
    return this;
}

QelEventType QelWindow::ShowActivation(const QelEvent& event, QelEventType code)
{
    // A window that loses its activation while a menu part is current goes back to the earlier
    // child. It is only made current, not given the focus. If it has gone or is not a child of
    // this window, nobody is current.
    if (code == S_NON_CURRENT && IsMenuPart(currentPart)) {
        const WeakPointer<QelWindowObject> returnObject = TakeMenuReturnObject();
        currentPart->NotifyFocus(nullptr, false);
        SetCurrent(Contains(returnObject) ? returnObject.Get() : nullptr);
    }

    QelWindowObject::Event(event);
    RedisplayFrames(*this);
    return code;
}

QelEventType QelWindow::FocusNext(const QelEvent& event, QelEventType code)
{
    // The current child has the first go, so an inner window moves the focus among its own
    // children before this one does.
    if (SendToCurrent(event) != S_UNKNOWN)
        return code;
    // The current member may be a frame part, or there may be none. FindTabStop needs a real child
    // to start from.
    if (!Contains(Current())) {
        if (Current() && code == L_NEXT)
            Beep();
        return S_UNKNOWN;
    }

    QelWindowObject* next = FindTabStop(*this, *Current(), code == L_NEXT ? Direction::Forwards : Direction::Backwards);
    if (next)
        next->SetFocus(true);
    // Read again, since the focus may have moved. A disabled child that is still current, for
    // example because there was no other stop, must not keep the focus.
    if (QelWindowObject* child = Current(); child && child->Disabled(true)) {
        child->SetFocus(false);
        SetCurrent(nullptr);
    }
    return next ? code : S_UNKNOWN;
}

QelEventType QelWindow::FocusNeighbor(const QelEvent& event, QelEventType code)
{
    if (SendToCurrent(event) != S_UNKNOWN || !Current())
        return code;

    QelWindowObject* neighbor = FindNeighbor(*this, *Current(), Heading(code));
    // S_UNKNOWN lets an enclosing window look for a neighbor among its own children.
    if (!neighbor)
        return S_UNKNOWN;
    neighbor->SetFocus(true);
    return 0;
}

QelEventType QelWindow::ToggleMenuFocus(QelEventType code)
{
    QelWindowObject* menuBar = FramePart(QEL_NUMID_PULL_DOWN_MENU);
    QelWindowObject* systemButton = FramePart(QEL_NUMID_SYSTEM);
    if (menuBar && menuBar->Focus()) {
        // Leaving the menu bar has no fallback, whereas leaving the system button can lead on to
        // the menu bar.
        LeaveMenuPart(*menuBar, nullptr);
        return code;
    }
    if (systemButton && systemButton->Focus()) {
        LeaveMenuPart(*systemButton, menuBar);
        return code;
    }

    // The system button stands in when the menu bar is absent or disabled. L_CANCEL can only leave
    // the menus, so it gets no further than the next test.
    QelWindowObject* part = menuBar && !menuBar->Disabled(true) ? menuBar : systemButton;
    if (code != E_ALT_ALONE || !part)
        return S_UNKNOWN;
    // Set before the focus moves, and also over an older value: NotifyFocus would not replace one
    // that is already there.
    windowManager->menuReturnObject = Current();
    part->SetFocus(true);
    return code;
}

/// Gives the focus back to whoever had it before the menus, or else to `fallback`, or else to nobody.
void QelWindow::LeaveMenuPart(QelWindowObject& part, QelWindowObject* fallback)
{
    const WeakPointer<QelWindowObject> returnObject = TakeMenuReturnObject();
    // A return object that has been destroyed meanwhile reads as null and gives way to the
    // fallback.
    if (QelWindowObject* next = returnObject ? returnObject.Get() : fallback) {
        next->SetFocus(true);
    } else {
        part.NotifyFocus(nullptr, false);
        SetCurrent(nullptr);
    }
}

QelEventType QelWindow::Enter(const QelEvent& event)
{
    if (minimized) {
        if (QelWindowObject* button = FramePart(QEL_NUMID_MINIMIZE))
            button->Send(event);
        return L_SELECT;
    }
    // SetDefaultButton keeps the buttons on the root, so an inner window gets here and hands Enter
    // on to its current child.
    if (!Holds(currentDefaultButton))
        return Current() ? SendToCurrent(event) : L_SELECT;

    // A multi-line text keeps Enter, and a button that has the focus is asked before the default one.
    const QelWindowObject* control = CurrentControl(*this);
    if (control && control->IsAClassID(ID_TEXT))
        return SendToCurrent(event);
    if (control && control->IsAClassID(ID_BUTTON)) {
        // Any other answer from the focused button lets Enter go on to the default button.
        if (const QelEventType answer = SendToCurrent(event); answer == L_SELECT || answer == S_ERROR)
            return answer;
    }

    // Tested again because asking the focused button may have changed the default. If it is
    // disabled, Enter has no effect but still counts as handled.
    const bool usable = currentDefaultButton && !currentDefaultButton->Disabled(true);
    return usable ? currentDefaultButton->Send(L_SELECT) : L_SELECT;
}

// The designated button is the window's lasting choice; the current one is what Enter presses now
// and may follow the focus. The answer is null if the root is no window.
QelWindowObject* QelWindow::DefaultButton(bool designated)
{
    const auto* root = ClassCast<QelWindow>(RootObject());
    if (!root)
        return nullptr;
    return designated ? root->defaultButton : root->currentDefaultButton;
}

QelWindowObject* QelWindow::SetDefaultButton(QelWindowObject* button, bool designated)
{
    if (auto* root = ClassCast<QelWindow>(RootObject()); root != this)
        return root ? root->SetDefaultButton(button, designated) : nullptr;

    if (!designated) {
        MakeCurrentDefault(button);
    } else if (button != defaultButton) {
        // Worked out before defaultButton is overwritten, because it compares the old values. The
        // new button also becomes current if there was none, or if the old designated one was
        // current without having the focus. A button that is current for another reason keeps its
        // role.
        const bool takesOver =
            !currentDefaultButton || (currentDefaultButton == defaultButton && !defaultButton->Focus());
        defaultButton = button;
        if (takesOver)
            MakeCurrentDefault(button);
    }
    return button;
}

void QelWindow::MakeCurrentDefault(QelWindowObject* button)
{
    const WeakPointer<QelWindowObject> previous = currentDefaultButton;
    // Without a change, no button is notified.
    if (button == previous)
        return;

    // Changed before either button is told, so that both already find the new state when they
    // handle S_DEFAULT_BUTTON. The pointers are tested again before each message, since the first
    // handler may alter things.
    currentDefaultButton = button;
    if (previous)
        previous->Send(S_DEFAULT_BUTTON);
    if (currentDefaultButton)
        currentDefaultButton->Send(S_DEFAULT_BUTTON);
}

void QelWindow::DesignateButtonNamed(const QelIChar* name)
{
    QelWindowObject* object = IsEmpty(name) ? nullptr : FindMember(name);
    // An empty or unknown name, or one that belongs to something other than a button, leaves the
    // default as it was.
    if (object && object->IsAClassID(ID_BUTTON))
        SetDefaultButton(object);
}

} // namespace qel
