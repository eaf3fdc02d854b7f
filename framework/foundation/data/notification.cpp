#include "foundation/data/notification.hpp"

#include "foundation/core/scoped_value.hpp"

#include <algorithm>
#include <list>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace qel {

/// The entries in order of arrival, with an index: one picture may be shared by every row of a long list, and each
/// row finds its own entries at once, however many there are.
struct QelNotification::Observers {
    using Entries = std::list<QelNotifyEntry>;
    /// Each object's entries, in their order of arrival.
    using Index = std::unordered_map<void*, std::vector<Entries::iterator>>;

    /// The object's first entry that passes the test, as its place in the object's row of the index.
    template <class Test>
    std::optional<std::pair<Index::iterator, std::size_t>> Find(void* object, Test test)
    {
        const auto row = index.find(object);
        if (row == index.end())
            return std::nullopt;
        const auto entry = std::ranges::find_if(row->second, [&](Entries::iterator kept) { return test(*kept); });
        if (entry == row->second.end())
            return std::nullopt;
        return std::pair(row, static_cast<std::size_t>(entry - row->second.begin()));
    }

    QelNotifyEntry* First(void* object)
    {
        const auto row = index.find(object);
        return row == index.end() ? nullptr : &*row->second.front();
    }

    QelNotifyEntry* Exact(void* object, QelNotifyFunction function)
    {
        const auto place = Find(object, [&](const QelNotifyEntry& entry) { return entry.function == function; });
        return place ? &*place->first->second[place->second] : nullptr;
    }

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
        observers->index[object].push_back(entry);
    }
    return object;
}

void* QelNotification::Subtract(void* object, QelNotifyFunction function)
{
    if (!observers)
        return nullptr;
    const auto place =
        observers->Find(object, [&](const QelNotifyEntry& entry) { return !function || entry.function == function; });
    if (!place)
        return nullptr;

    auto& [row, at] = *place;
    const auto following = observers->entries.erase(row->second[at]);
    row->second.erase(row->second.begin() + static_cast<std::ptrdiff_t>(at));
    if (row->second.empty())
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
