/*
 * Drives the repeats from a timer among the event manager's devices. `Start` hands over the timer
 * and gives the object the mouse capture; each poll then either ticks, if the time has come, or
 * removes the timer once the object is gone. After a tick the interval changes from the delay to
 * the repeat rate. `runningTimer` is the one link between `Start` and `Stop`.
 */
#include "windows/core/auto_repeat.hpp"

#include "platform/devices/timer.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

class RepeatTimer : public QelTimer {
public:
    RepeatTimer(QelWindowObject& object, const QelIChar* name)
        : QelTimer(D_ON, QelWindowObject::RepeatDelay()), object(&object)
    {
        SetStringID(name);
        notifyList.AddWithValue(&object, N_REPEAT);
    }

    bool Serves(const QelWindowObject& candidate) const { return object == &candidate; }

    // An action that runs a dialog is not repeated on top of itself.
    int TimeUntilDue() const override { return acting ? neverDue : QelTimer::TimeUntilDue(); }

    void Poll() override
    {
        if (!object)
            Remove();
        else if (TimeUntilDue() == 0)
            Tick();
    }

    void Remove()
    {
        // Something else may have taken the capture in the meantime, and that one must keep it.
        if (object && QelGlobals::windowManager->captureObject == object)
            QelGlobals::windowManager->captureObject = nullptr;
        eventManager->Subtract(this);
        DeleteElement(this);
    }

private:
    void Tick()
    {
        // The action may call `Stop`, which removes this timer while it is still ticking. The pin
        // comes before `busy`, so `acting` is restored before the timer is let go.
        const Pin pin(this);
        const ScopedValue<bool> busy(acting, true);
        object->WhilePinned([this] { QelTimer::Poll(); });
        EventType(N_REPEAT_NEXT);
        Interval(QelWindowObject::RepeatRate());
    }

    WeakPointer<QelWindowObject> object;
    bool acting = false;
};

/// The event manager owns it.
WeakPointer<RepeatTimer> runningTimer;

} // namespace

void AutoRepeat::Start(QelWindowObject& object, const QelIChar* timerName)
{
    if (!object.Shown())
        return;
    // Has to come before the new capture is set: when the same object starts again, removing its
    // old timer later would take the capture away from it.
    if (runningTimer)
        runningTimer->Remove();

    runningTimer = new RepeatTimer(object, timerName);
    QelGlobals::eventManager->Add(runningTimer);
    QelGlobals::windowManager->captureObject = &object;
}

void AutoRepeat::Stop(const QelWindowObject& object)
{
    if (runningTimer && runningTimer->Serves(object))
        runningTimer->Remove();
}

} // namespace qel
