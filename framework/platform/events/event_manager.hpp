#pragma once

#include "foundation/core/list_block.hpp"
#include "platform/events/device.hpp"

namespace qel {

/// The flags of `QelEventManager::Put` and `Get`.
enum : int {
    Q_END = 0x02,        ///< at the end of the queue, not at its front
    Q_NO_DESTROY = 0x04, ///< look at the event and leave it queued
    Q_NO_POLL = 0x08,    ///< do not poll the devices first
};

/// One place in the event queue.
class QelQueueElement : public QelElement {
public:
    QelEvent event;
};

using QelQueueBlock = QelListBlock<QelQueueElement>;

/// Owns the input devices, in the order of their types, and the queue through which every event reaches the
/// main loop. It is also the one place where a program that has nothing to do goes to sleep.
class QelEventManager : public QelListOf<QelDevice> {
public:
    static constexpr int defaultQueueSize = 100;
    /// Every device says when it is next due, and input ends a sleep; only an interrupt from the terminal waits for
    /// the end of one. Each wake-up of an idle program costs it processor time.
    static constexpr int longestSleep = 1000;

    explicit QelEventManager(int queueSize = defaultQueueSize);
    ~QelEventManager() override;

    /// Queues a copy of the event: before everything else, or last with `Q_END`. A full queue drops it and
    /// answers false.
    virtual bool Put(const QelEvent& event, int flags = 0);

    /// Polls the devices and hands out the next event, or `S_NO_EVENT`; the answer is always 0.
    ///
    /// `S_NO_EVENT` is the caller's chance to repaint. When nothing is queued after that either, the next call
    /// shows the screen and sleeps until there is input or a device is due. A call with `Q_NO_DESTROY` or
    /// `Q_NO_POLL` never sleeps.
    virtual int Get(QelEvent& event, int flags = 0);

    /// Keeps the next `Get` from sleeping, because there is work for another `S_NO_EVENT`.
    void StayAwake() { drowsy = false; }

    /// Rids the queue of an object that is going away; `window` is the same object, when it is a window object.
    /// Events addressed to it, and requests to close it or give it the focus, are dropped; others stop naming it.
    /// Timers and the caret let go of a deleted object by themselves.
    void Forget(const QelElement* object, const QelWindowObject* window = nullptr);

    /// Takes the device over, before `position` or else by its type, and sends it `D_INITIALIZE`.
    virtual QelDevice* Add(QelDevice* device, QelDevice* position = nullptr);

    /// Sends the device `D_DEINITIALIZE` and hands it back to the caller. Answers the device after it.
    virtual QelDevice* Subtract(QelDevice* device);

    virtual QelDevice* GetDevice(QelNumberID number);
    virtual QelDevice* GetDeviceByName(const QelIChar* name);

    /// Sends the event to every device of that type and answers the last reply; `S_UNKNOWN` without one.
    virtual QelEventType Event(const QelEvent& event, QelEventType deviceType = E_ALL_DEVICES);

    /// Sends a state or an image to every device of that type and answers what the last one has then; `D_OFF`
    /// without one.
    QelEventType DeviceState(QelEventType deviceType, QelEventType code);

    // These two address only the first device of that type; the position is in pixels.
    QelEventType DeviceImage(QelEventType deviceType, QelEventType code);
    QelEventType DevicePosition(QelEventType deviceType, int column, int line);

private:
    void Sleep();
    void PollDevices();
    bool ReadyForInput() const;
    QelEventType SendToFirst(QelEventType deviceType, const QelEvent& request);

    QelQueueBlock queue;
    int queueSize;
    bool drowsy = false; ///< the last event that a loop took was `S_NO_EVENT`
};

} // namespace qel
