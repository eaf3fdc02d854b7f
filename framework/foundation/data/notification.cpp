#include "foundation/data/notification.hpp"

#include "foundation/core/scoped_value.hpp"

#include <list>
#include <map>
#include <vector>

namespace qel {

/// The entries in order of arrival, with an index: one picture may be shared by every row of a long list.
struct QelNotification::Observers {
    using Entries = std::list<QelNotifyEntry>;
    using Index = std::multimap<void*, Entries::iterator>;

    /// The object's first entry that passes the test.
    template <class Test>
    Index::iterator Find(void* object, Test test)
    {
        for (auto [row, end] = index.equal_range(object); row != end; ++row) {
            if (test(*row->second))
                return row;
        }
        return index.end();
    }

    QelNotifyEntry* First(void* object)
    {
        return EntryAt(Find(object, [](const QelNotifyEntry&) { return true; }));
    }

    QelNotifyEntry* Exact(void* object, QelNotifyFunction function)
    {
        return EntryAt(Find(object, [&](const QelNotifyEntry& entry) { return entry.function == function; }));
    }

    QelNotifyEntry* EntryAt(Index::iterator row) { return row == index.end() ? nullptr : &*row->second; }

    Entries entries;
    Index index;
    int noticesUnderWay = NOTIFY_NONE;
};

void* QelNotification::Add(void* object, QelNotifyFunction function, int mask)
{
    if (!observers)
        observers = std::make_shared<Observers>();
    if (object && !observers->Exact(object, function)) {
        const auto entry = observers->entries.insert(observers->entries.end(), {object, function, mask});
        observers->index.emplace(object, entry);
    }
    return object;
}

void* QelNotification::Subtract(void* object, QelNotifyFunction function)
{
    if (!observers)
        return nullptr;
    const auto row =
        observers->Find(object, [&](const QelNotifyEntry& entry) { return !function || entry.function == function; });
    if (row == observers->index.end())
        return nullptr;

    const auto following = observers->entries.erase(row->second);
    observers->index.erase(row);
    return following == observers->entries.end() ? nullptr : following->object;
}

void QelNotification::ClearEntries()
{
    if (observers) {
        observers->index.clear();
        observers->entries.clear();
    }
}

int QelNotification::Count() const
{
    return observers ? static_cast<int>(observers->entries.size()) : 0;
}

int QelNotification::GetEntryMask(void* object) const
{
    const QelNotifyEntry* entry = observers ? observers->First(object) : nullptr;
    return entry ? entry->mask : NOTIFY_NONE;
}

int QelNotification::SetEntryMask(void* object, int mask)
{
    QelNotifyEntry* entry = observers ? observers->First(object) : nullptr;
    if (!entry)
        return NOTIFY_NONE;
    return entry->mask = mask;
}

int QelNotification::Notify(QelNotice notice, void* only)
{
    if (Count() == 0 || !(notifyMask & notice) || (observers->noticesUnderWay & notice))
        return 1;

    const std::shared_ptr<Observers> audience = observers;
    const ScopedValue underWay(audience->noticesUnderWay, audience->noticesUnderWay | notice);
    for (const QelNotifyEntry& invited : std::vector(audience->entries.begin(), audience->entries.end())) {
        if (!invited.function || (only && invited.object != only))
            continue;
        const QelNotifyEntry* present = audience->Exact(invited.object, invited.function);
        if (present && (present->mask & notice))
            invited.function(invited.object, notice);
    }
    return 0;
}

} // namespace qel
