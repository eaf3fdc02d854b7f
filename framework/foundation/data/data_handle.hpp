#pragma once

#include "foundation/core/lifetime.hpp"
#include "foundation/core/scoped_value.hpp"
#include "foundation/data/data.hpp"

namespace qel {

/// What every `DataHandle` does, whatever the class of its data.
class DataObserver {
public:
    DataObserver(const DataObserver&) = delete;
    DataObserver& operator=(const DataObserver&) = delete;

protected:
    using Listener = void (QelElement::*)();

    DataObserver(QelElement* owner, Listener onUpdate, Listener onChange)
        : owner(owner), onUpdate(onUpdate), onChange(onChange)
    {}
    ~DataObserver() { Observe(nullptr); }

    QelData* Observed() const { return data; }
    void Observe(QelData* replacement);

    bool muted = false;

private:
    static void Receive(void* observer, QelNotice notice);

    WeakPointer<QelData> data;
    QelElement* owner;
    Listener onUpdate;
    Listener onChange;
};

/// An owner's hold on shared data, kept as a member. It observes the data, and on letting go deletes data that is
/// destroyable and has no other observer. It becomes null when the data is deleted by someone else.
///
///     DataHandle<QelStringData> text{this, &QelPrompt::TextUpdated};
template <class Data>
class DataHandle : DataObserver {
public:
    /// Holds without listening.
    DataHandle() : DataObserver(nullptr, nullptr, nullptr) {}
    explicit DataHandle(Data* data) : DataHandle() { Reset(data); }

    /// Calls the owner's member after each update of the data, and `onChange` when the data asks its observers to
    /// write back what they have changed.
    template <class Owner>
    DataHandle(std::type_identity_t<Owner>* owner, void (Owner::*onUpdate)(),
               std::type_identity_t<void (Owner::*)()> onChange = nullptr)
        : DataObserver(owner, static_cast<Listener>(onUpdate), static_cast<Listener>(onChange))
    {}

    Data* Reset(Data* data = nullptr)
    {
        Observe(data);
        return data;
    }

    /// For a copied owner: takes a duplicate of destroyable data, and shares any other.
    Data* CopyOrShare(Data* data)
    {
        return Reset(data && data->Destroyable() ? static_cast<Data*>(data->Duplicate()) : data);
    }

    /// While the answer lives, the owner does not hear of updates: it is making them itself.
    [[nodiscard]] ScopedValue<bool> Mute() { return {muted, true}; }

    Data* Get() const { return static_cast<Data*>(Observed()); }
    operator Data*() const { return Get(); }
    Data* operator->() const { return Get(); }
};

} // namespace qel
