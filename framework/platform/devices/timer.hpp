#pragma once

#include "foundation/core/lifetime.hpp"
#include "foundation/core/list.hpp"
#include "platform/events/device.hpp"

namespace qel {

/// Tells its listeners, and the queue if it is asked to, each time its interval has passed. The events name the
/// timer as their object. A listener may delete the timer, itself or another listener while it is being told.
class QelTimer : public QelDevice {
    QEL_CLASS(QelTimer, QelDevice, ID_TIMER)

    /// The listeners of a timer. It does not own them, and one that is deleted is told no more.
    class QelNotifyList : public QelList {
    public:
        /// One listener, and what it is sent.
        class QelNotifyElement : public QelElement {
        public:
            QelNotifyElement(QelEventTarget* object, QelEventType value) : object(object), value(value) {}

            WeakPointer<QelEventTarget> object;
            QelEventType value; ///< what it is sent; 0 for the timer's event type
        };

        /// Adds the object before a listed one, or else last, and answers it.
        virtual QelEventTarget* Add(QelEventTarget* object, QelEventTarget* before = nullptr);
        virtual QelEventTarget* AddWithValue(QelEventTarget* object, QelEventType value,
                                             QelEventTarget* before = nullptr);

        /// Answers the object that followed it.
        virtual QelEventTarget* Subtract(QelEventTarget* object);

    private:
        QelNotifyElement* ElementOf(const QelEventTarget* object) const;
    };

    /// With an interval of 0 it fires at every poll.
    QelTimer(QelEventType state, int interval);
    /// The copy has no name and no listeners.
    QelTimer(const QelTimer& other);

    QelEventType Event(const QelEvent& event) override;
    void Poll() override;
    int TimeUntilDue() const override;

    /// In milliseconds, counted from the last firing or from `D_ON`.
    int Interval() const { return interval; }
    virtual int Interval(int milliseconds) { return interval = milliseconds; }

    bool QueueEvents() const { return queueEvents; }
    virtual bool QueueEvents(bool queue) { return queueEvents = queue; }

    QelEventType EventType() const { return eventType; }
    QelEventType EventType(QelEventType code) { return eventType = code; }

    QelNotifyList notifyList;

private:
    void Fire();

    int interval;
    bool queueEvents = false;
    QelEventType eventType = N_TIMER;
    std::uint32_t lastTime = 0;
};

} // namespace qel
