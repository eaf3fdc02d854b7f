/*
 * Runs a dialog as a loop inside the caller's own call. `Control` adds the window, fetches events
 * and splits them: those in the dialog range go straight to the dialog, the others to the window
 * manager. `Event` ends the loop by answering a closing code with that same code, which `Control`
 * returns after taking the window away.
 */
#include "windows/core/dialog_window.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {

QelDialogWindow::QelDialogWindow(int left, int top, int width, int height) : QelWindow(left, top, width, height)
{
    destroyable = false;
    modal = true;
    sizeable = false;
}

QelDialogWindow::QelDialogWindow(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelDialogWindow>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
}

void QelDialogWindow::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
}

QelEventType QelDialogWindow::Event(const QelEvent& event)
{
    const bool endsDialog = S_DLG_OK <= event.type && event.type <= S_DLG_CANCEL;
    return endsDialog ? event.type : QelWindow::Event(event);
}

QelEventType QelDialogWindow::Control(int getFlags)
{
    // The constructor clears this flag; if it has been set since, the dialog is refused before it
    // is added or waits for anything.
    if (destroyable)
        return S_ERROR;

    const Pin pin(this);
    windowManager->Add(this);

    QelEventType answer = S_NO_OBJECT;
    QelEvent event;
    // `S_NO_OBJECT` stands for no answer yet. `S_EXIT` is still passed to the window manager
    // before this test ends the loop, so the answer is then `S_NO_OBJECT`.
    while (Shown() && answer == S_NO_OBJECT && event.type != S_EXIT) {
        eventManager->Get(event, getFlags);
        if (firstDialogEvent <= event.type && event.type <= lastDialogEvent)
            answer = Send(event);
        else
            windowManager->Event(event);
    }

    windowManager->Subtract(this);
    return answer;
}

// The fixed rules are looked up first, with the window's own rule as the fallback for any other
// option.
const OptionRule* QelDialogWindow::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),    Fixed(option::bordered, false),
        Fixed(option::disabled, false),      Fixed(option::noncurrent, false),
        Fixed(option::parentPalette, false), Fixed(option::regionType, QEL_INSIDE_REGION),
        Fixed(option::sizeable, false),      Fixed(option::temporary, false),
    };
    return FindRule(rules, option, QelWindow::RuleFor(option));
}

} // namespace qel
