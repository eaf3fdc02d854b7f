#include "platform/devices/timer.hpp"

#include "platform/events/clock.hpp"
#include "platform/events/event_manager.hpp"

namespace qel {

using NotifyElement = QelTimer::QelNotifyList::QelNotifyElement;

QelEventTarget* QelTimer::QelNotifyList::Add(QelEventTarget* object, QelEventTarget* before)
{
    return AddWithValue(object, 0, before);
}

QelEventTarget* QelTimer::QelNotifyList::AddWithValue(QelEventTarget* object, QelEventType value,
                                                      QelEventTarget* before)
{
    if (object)
        Insert(new NotifyElement(object, value), ElementOf(before));
    return object;
}

QelEventTarget* QelTimer::QelNotifyList::Subtract(QelEventTarget* object)
{
    NotifyElement* element = ElementOf(object);
    const auto* following = static_cast<NotifyElement*>(QelList::Subtract(element));
    DeleteElement(element);
    return following ? following->object.Get() : nullptr;
}

NotifyElement* QelTimer::QelNotifyList::ElementOf(const QelEventTarget* object) const
{
    for (NotifyElement* element : Elements<NotifyElement>()) {
        if (object && element->object == object)
            return element;
    }
    return nullptr;
}

QelTimer::QelTimer(QelEventType state, int interval) : QelDevice(E_TIMER, state), interval(interval)
{
    SetStringID(className);
    SetNumberID(classID);
}

QelTimer::QelTimer(const QelTimer& other)
    : QelDevice(other), interval(other.interval), queueEvents(other.queueEvents), eventType(other.eventType)
{
    SetStringID(nullptr);
}

QelEventType QelTimer::Event(const QelEvent& event)
{
    switch (event.type) {
    case D_INITIALIZE: lastTime = ElapsedTime(); break;
    case D_ON:
        lastTime = ElapsedTime();
        deviceState = D_ON;
        break;
    case D_OFF: deviceState = D_OFF; break;
    case D_STATE: return deviceState;
    case S_ADD_OBJECT: notifyList.Add(dynamic_cast<QelEventTarget*>(event.object)); break;
    case S_SUBTRACT_OBJECT: notifyList.Subtract(dynamic_cast<QelEventTarget*>(event.object)); break;
    default: return S_UNKNOWN;
    }
    return event.type;
}

void QelTimer::Poll()
{
    if (deviceState != D_OFF && TimeLeft(lastTime, interval) == 0)
        Fire();
}

int QelTimer::TimeUntilDue() const
{
    return deviceState == D_OFF ? neverDue : TimeLeft(lastTime, interval);
}

void QelTimer::Fire()
{
    lastTime = ElapsedTime();

    const WeakPointer<QelTimer> self(this);
    for (NotifyElement* element : notifyList.Elements<NotifyElement>()) {
        if (QelEventTarget* listener = element->object) {
            const Pin pin(listener);
            listener->Event(QelEvent::About(element->value != 0 ? element->value : eventType, this));
        } else {
            DeleteElement(element);
        }
        if (!self)
            return;
    }
    if (queueEvents)
        eventManager->Put(QelEvent::About(eventType, this), Q_END);
}

} // namespace qel
