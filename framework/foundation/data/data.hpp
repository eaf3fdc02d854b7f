#pragma once

#include "foundation/core/errors.hpp"
#include "foundation/core/event.hpp"
#include "foundation/data/notification.hpp"

namespace qel {

class QelDataPersistence;

/// The base of every value that objects show, edit and share. Its observers hear of each change, and the last one
/// to let go deletes it, unless it is marked as not destroyable.
class QelData : public QelEventTarget, public QelNotification {
    QEL_CLASS(QelData, QelEventTarget, ID_DATA)
    using Persistence = QelDataPersistence;

    /// A new object, like a copy, gets a name that no other has: "QelData" and a number.
    QelData();
    QelData(const QelData& other);
    /// Opens the stream that the derived class then reads.
    QelData(const QelIChar* name, QelDataPersistence& persistence);

    [[nodiscard]] virtual QelData* Duplicate() const = 0;
    virtual QelReadFunction<QelDataPersistence> ReadFunction() const = 0;
    /// Opens the stream that the derived class then fills. A failure is left in `Error`.
    virtual void Write(QelDataPersistence& persistence);
    virtual void Clear() = 0;

    virtual QelData* FindNumberID(QelNumberID number);
    virtual QelData* FindStringID(const QelIChar* name);
    QelEventType Event(const QelEvent& event) override { return event.type; }

    /// Changes between these two are announced once, when the outermost pair ends. Both answer the new depth.
    int BeginUpdate() { return ++updateLevel; }
    int EndUpdate(bool notify = true);

    int Error() const { return error; }
    int SetError(int code) { return error = code; }
    bool Destroyable() const { return destroyable; }
    bool SetDestroyable(bool value) { return destroyable = value; }

    /// Takes a fresh default name, for when its own is already in use where it is to be stored.
    void TakeDefaultName();

protected:
    int error = ERROR_NONE;

private:
    int updateLevel = 0;
    bool destroyable = true;
};

/// One update of a data object, announced at the end of the scope.
class UpdateScope {
public:
    explicit UpdateScope(QelData& data, bool notify = true) : data(data), notify(notify) { data.BeginUpdate(); }
    UpdateScope(const UpdateScope&) = delete;
    UpdateScope& operator=(const UpdateScope&) = delete;
    ~UpdateScope() { data.EndUpdate(notify); }

private:
    QelData& data;
    bool notify;
};

/// Deletes data (null is accepted) that is destroyable and has no observer, and answers whether it did.
bool DeleteIfUnobserved(QelData* data);

} // namespace qel
