#pragma once

#include "foundation/core/event.hpp"

namespace qel {

namespace host {
struct InputRecord;
}

class QelDisplay;
class QelEventManager;

/// A source of events. The event manager owns its devices, polls them whenever it is asked for an event, and
/// passes them the `D_*` requests.
class QelDevice : public QelEventTarget {
    QEL_CLASS(QelDevice, QelEventTarget, ID_DEVICE)

    /// Two answers of `TimeUntilDue`.
    static constexpr int neverDue = INT32_MAX;
    static constexpr int dueAnyTime = 10;

    QelDevice(QelEventType deviceType, QelEventType state) : deviceType(deviceType), deviceState(state) {}
    ~QelDevice() override;

    /// Puts what has happened since the last call at the end of the queue.
    virtual void Poll() = 0;

    /// For how many milliseconds an idle program may sleep before it polls this device again. Input from the
    /// console ends the sleep in any case.
    virtual int TimeUntilDue() const { return deviceState == D_OFF ? neverDue : dueAnyTime; }

    bool Installed() const { return installed; }
    QelEventType DeviceType() const { return deviceType; }
    QelEventType DeviceState() const { return deviceState; }

    /// Only stores the state; a request through `Event` also acts on it.
    virtual QelEventType DeviceState(QelEventType state) { return deviceState = state; }

    /// Orders devices by their type.
    static int CompareType(QelElement* a, QelElement* b);

    // Both are set for as long as an event manager exists.
    static inline QelDisplay* display = nullptr;
    static inline QelEventManager* eventManager = nullptr;

protected:
    /// The one thing that the user did which the poll under way is about; null when there is none.
    static const host::InputRecord* PolledInput() { return polledInput; }

    /// `M_SHIFT`, `M_CTRL` and `M_ALT`, as the keyboard's shift flags have them.
    static std::uint32_t Modifiers(int shiftFlags);

    /// What is left of a period that began when `ElapsedTime` was `start`; 0 when it is over.
    static int TimeLeft(std::uint32_t start, std::int64_t period);

    bool installed = false;
    QelEventType deviceType;
    QelEventType deviceState;

private:
    friend class QelEventManager;

    static inline const host::InputRecord* polledInput = nullptr;
};

} // namespace qel
