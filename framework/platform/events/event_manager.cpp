/*
 * Feeds the main loop: each polling `Get` lets the devices turn at most one console input record
 * into queued events, then hands out one event from the queue. When a loop has taken `S_NO_EVENT`
 * and the queue is still empty at its next call, the manager sleeps until a device is due or input
 * arrives. The devices reach the manager, the display and the current record through static
 * members of `QelDevice`, which are set here. Requests travel the other way, from the manager
 * straight to the devices of a type, without passing through the queue.
 */
#include "platform/events/event_manager.hpp"

#include "foundation/core/globals.hpp"
#include "foundation/core/lifetime.hpp"
#include "foundation/core/scoped_value.hpp"
#include "host/console/console.hpp"

#include <algorithm>
#include <utility>

namespace qel {

namespace {

/// The rest of the record stays, as some objects go on following the pointer by it; what it points to may be gone.
void MakeNoEvent(QelEvent& event)
{
    event.type = S_NO_EVENT;
    event.targetObject = nullptr;
    event.boundObject = nullptr;
    event.object = nullptr;
    event.text = nullptr;
}

QelEventType Send(QelDevice& device, const QelEvent& event)
{
    // The pin lasts until the answer is back, since a device may be removed while it handles a
    // request.
    const Pin pin(&device);
    return device.Event(event);
}

} // namespace

QelEventManager::QelEventManager(int queueSize)
    : QelListOf(QelDevice::CompareType), queue(queueSize), queueSize(queueSize)
{
    // Values that are already set stay, so the first manager built is the one that devices use.
    if (!QelDevice::display)
        QelDevice::display = QelGlobals::display;
    if (!QelDevice::eventManager)
        QelDevice::eventManager = this;
}

QelEventManager::~QelEventManager()
{
    // This body runs before the queue and the device list are torn down. A device that is
    // destroyed with the list then finds no manager, and does not call `Forget` on a queue that is
    // gone.
    QelDevice::display = nullptr;
    QelDevice::eventManager = nullptr;
}

bool QelEventManager::Put(const QelEvent& event, int flags)
{
    // A null position means the end. In an empty queue `First` is null too, so both kinds of `Put`
    // come to the same.
    QelQueueElement* element = queue.Insert(flags & Q_END ? nullptr : queue.First());
    if (element)
        element->event = event;
    return element != nullptr;
}

int QelEventManager::Get(QelEvent& event, int flags)
{
    const bool polls = !(flags & Q_NO_POLL);
    const bool takes = !(flags & Q_NO_DESTROY);

    // Sleeping comes before polling, so that what a timer changes is repainted before the next sleep.
    if (polls && takes && std::exchange(drowsy, false) && !queue.First())
        Sleep();
    if (polls)
        PollDevices();

    QelQueueElement* element = flags & Q_END ? queue.Last() : queue.First();
    if (element)
        event = element->event;
    else
        MakeNoEvent(event);
    // The event was copied above, so its element can go back to the queue's block here.
    if (element && takes)
        queue.Subtract(element);
    // Only a call that both polls and takes changes this flag, so peeking neither brings on a
    // sleep nor cancels one. On an idle queue the first such call answers `S_NO_EVENT` at once,
    // and the second sleeps before it polls.
    if (polls && takes)
        drowsy = !element;
    return 0;
}

void QelEventManager::Sleep()
{
    host::Console& console = host::ProcessConsole();
    int limit = console.ButtonHeld() ? QelDevice::dueAnyTime : longestSleep;
    // The most urgent device decides: with devices due in 300 and 40 ms the limit is 40, and a
    // held mouse button lowers it to 10.
    for (const QelDevice* device : *this)
        limit = std::min(limit, device->TimeUntilDue());
    console.Idle(limit);
}

void QelEventManager::PollDevices()
{
    host::Console& console = host::ProcessConsole();
    console.PresentIfDue();

    const std::optional<host::InputRecord> input = ReadyForInput() ? console.TakeInput() : std::nullopt;
    if (input && input->kind == host::InputKind::Close)
        Put(QelEvent(L_EXIT), Q_END);

    // All devices see the same record during one poll. The pointer leads into the local `input`,
    // so it must be reset before that goes out of scope, which the reverse order of destruction
    // ensures.
    const ScopedValue polled(QelDevice::polledInput, input ? &*input : nullptr);
    for (QelDevice* device : *this) {
        const Pin pin(device);
        device->Poll();
    }
}

// Input stays with the console until the input before it has been taken. So a burst of keys cannot overflow the
// queue, nor overtake the requests that an earlier key causes.
bool QelEventManager::ReadyForInput() const
{
    for (const QelQueueElement* element : queue) {
        if (element->event.type == E_KEY || element->event.type == E_MOUSE)
            return false;
    }
    // Even with no key or mouse event waiting, a record is taken only when the queue has a free
    // place.
    return queue.Count() < queueSize;
}

void QelEventManager::Forget(const QelElement* object, const QelWindowObject* window)
{
    for (QelQueueElement* element : queue) {
        QelEvent& event = element->event;
        // Without the null check, a call with no object would match every event that names none.
        const bool named = object && event.object == object;
        const bool addressed = window && event.targetObject == window;
        if (addressed || (named && (event.type == S_CLOSE || event.type == S_SET_FOCUS)))
            queue.Subtract(element);
        if (named)
            event.object = nullptr;
        // When `window` is null this matches only events that are not bound anyway, and changes
        // nothing.
        if (event.boundObject == window)
            event.boundObject = nullptr;
    }
}

QelDevice* QelEventManager::Add(QelDevice* device, QelDevice* position)
{
    // A device that is already in the list is not initialized a second time.
    if (!device || Contains(device))
        return device;
    if (position)
        Insert(device, position);
    else
        QelList::Add(device);
    // The device is in the list by now, so it can be found while it initializes.
    device->Event(QelEvent(D_INITIALIZE));
    return device;
}

QelDevice* QelEventManager::Subtract(QelDevice* device)
{
    if (!Contains(device))
        return nullptr;
    // Sent while the device is still in the list, the reverse of the order in `Add`.
    device->Event(QelEvent(D_DEINITIALIZE));
    return static_cast<QelDevice*>(QelList::Subtract(device));
}

QelDevice* QelEventManager::GetDevice(QelNumberID number)
{
    return ClassCast<QelDevice>(FindNumberID(number));
}

QelDevice* QelEventManager::GetDeviceByName(const QelIChar* name)
{
    return ClassCast<QelDevice>(FindStringID(name));
}

QelEventType QelEventManager::Event(const QelEvent& event, QelEventType deviceType)
{
    QelEventType answer = S_UNKNOWN;
    for (QelDevice* device : *this) {
        if (deviceType == E_ALL_DEVICES || device->DeviceType() == deviceType)
            answer = Send(*device, event);
    }
    return answer;
}

QelEventType QelEventManager::DeviceState(QelEventType deviceType, QelEventType code)
{
    QelEventType state = D_OFF;
    for (QelDevice* device : *this) {
        if (device->DeviceType() != deviceType)
            continue;
        const Pin pin(device);
        // The reply to the code is ignored; the device is asked for its state afterwards, as it
        // may not have followed the request.
        device->Event(QelEvent(code));
        state = device->Event(QelEvent(D_STATE));
    }
    return state;
}

QelEventType QelEventManager::DeviceImage(QelEventType deviceType, QelEventType code)
{
    return SendToFirst(deviceType, QelEvent(code));
}

QelEventType QelEventManager::DevicePosition(QelEventType deviceType, int column, int line)
{
    return SendToFirst(deviceType, QelEvent(D_POSITION, 0, QelPosition{column, line}));
}

QelEventType QelEventManager::SendToFirst(QelEventType deviceType, const QelEvent& request)
{
    for (QelDevice* device : *this) {
        if (device->DeviceType() == deviceType)
            return Send(*device, request);
    }
    // The request's own type comes back when there is no such device, so `DevicePosition` then
    // answers `D_POSITION`.
    return request.type;
}

} // namespace qel
