#include "foundation/data/data_handle.hpp"

namespace qel {

void DataObserver::Observe(QelData* replacement)
{
    QelData* previous = data;
    if (replacement == previous)
        return;

    // The replacement is held first: it may be a member of the data that is about to go.
    data = replacement;
    if (data)
        data->Add(this, owner ? Receive : nullptr);
    if (previous)
        previous->Subtract(this);
    DeleteIfUnobserved(previous);
}

void DataObserver::Receive(void* observer, QelNotice notice)
{
    const auto& self = *static_cast<DataObserver*>(observer);
    const Listener listener = notice == NOTIFY_UPDATE ? self.onUpdate : self.onChange;
    if (!listener || self.muted || self.owner->Deleted())
        return;

    const Pin pin(self.owner);
    (self.owner->*listener)();
}

} // namespace qel
