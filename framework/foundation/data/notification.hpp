#pragma once

#include <memory>

namespace qel {

/// The two kinds of notice; each is also its bit in a mask.
enum QelNotice : int { NOTIFY_NONE = 0, NOTIFY_CHANGE = 1, NOTIFY_UPDATE = 2, NOTIFY_ALL = 3 };

using QelNotifyFunction = void (*)(void* object, QelNotice notice);

/// One observer. Without a function it is never called and only counts as a holder.
struct QelNotifyEntry {
    void* object;
    QelNotifyFunction function;
    int mask;
};

/// The observers of a data object. While it is being told, an observer may add or remove observers, and may even
/// delete the data. Owners of data do not call this themselves: they hold a `DataHandle`.
class QelNotification {
public:
    QelNotification() = default;
    QelNotification(const QelNotification&) = delete;
    QelNotification& operator=(const QelNotification&) = delete;
    virtual ~QelNotification() { ClearEntries(); }

    /// The same object with the same function is entered only once.
    void* Add(void* object, QelNotifyFunction function = nullptr, int mask = NOTIFY_ALL);
    /// Removes the object's first entry with that function (with any, for null) and answers the next observer.
    void* Subtract(void* object, QelNotifyFunction function = nullptr);
    void ClearEntries();
    int Count() const;

    int GetEntryMask(void* object) const;
    virtual int SetEntryMask(void* object, int mask);
    int NotifyMask() const { return notifyMask; }
    virtual int SetNotifyMask(int mask) { return notifyMask = mask; }

    // Tell one observer, or all. The answer is 0 when that was done, and 1 when there is nobody to tell, the kind
    // is masked, or such a notice is already under way.
    int NotifyChange(void* object = nullptr) { return Notify(NOTIFY_CHANGE, object); }
    int NotifyUpdate(void* object = nullptr) { return Notify(NOTIFY_UPDATE, object); }

private:
    struct Observers;
    int Notify(QelNotice notice, void* only);

    int notifyMask = NOTIFY_ALL;
    std::shared_ptr<Observers> observers; // shared with a notice under way, which may outlive this object
};

} // namespace qel
