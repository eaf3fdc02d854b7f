#include "foundation/core/list.hpp"

#include <algorithm>
#include <unordered_map>
#include <vector>

namespace qel {

/// The elements of a long sorted list, in its order, in runs of a few hundred: a new element finds its place by
/// halving instead of by a walk along the list. Each element knows its run, so that the index follows an element
/// that leaves, or one put in at a given place, without asking the compare function.
class SortedIndex {
public:
    explicit SortedIndex(QelCompareFunction compare) : compare(compare) {}

    QelCompareFunction Compare() const { return compare; }

    void Append(QelElement* element)
    {
        if (runs.empty() || runs.back()->elements.size() >= runLength)
            NewRun(runs.size());
        Run& into = *runs.back();
        into.elements.push_back(element);
        places[element] = {&into, checked};
    }

    // Each of these four says where the next `Insert` goes.
    void AtStart() { run = offset = 0; }
    void AtEnd()
    {
        run = runs.empty() ? 0 : runs.size() - 1;
        offset = runs.empty() ? 0 : runs.back()->elements.size();
    }
    /// Before `position`, which is in the index.
    void Before(const QelElement* position)
    {
        const Run& holder = *places.at(position).run;
        run = holder.place;
        offset = OffsetIn(holder, position);
    }
    /// The first element that compares after the new one, where a walk back from the end stops; null when none.
    QelElement* FirstAfter(QelElement* element)
    {
        // The question is the walk's, with the same arguments.
        const auto before = [&](QelElement* node) { return compare(node, element) <= 0; };
        run = std::partition_point(runs.begin(), runs.end(),
                                   [&](const std::unique_ptr<Run>& each) { return before(each->elements.back()); }) -
              runs.begin();
        if (run == runs.size()) {
            AtEnd();
            return nullptr;
        }
        Elements& in = runs[run]->elements;
        offset = std::partition_point(in.begin(), in.end(), before) - in.begin();
        return in[offset];
    }

    /// Puts the element where the last of the four above said. One put in at a given place is not known to be in
    /// order until `Ordered` has looked at it.
    void Insert(QelElement* element, bool placedInOrder)
    {
        if (runs.empty())
            NewRun(0);
        Run& into = *runs[run];
        into.elements.insert(into.elements.begin() + static_cast<std::ptrdiff_t>(offset), element);
        places[element] = {&into, placedInOrder ? checked : unchecked.size()};
        if (!placedInOrder)
            unchecked.push_back(element);
        if (into.elements.size() >= 2 * runLength)
            Split(into);
    }

    void Remove(const QelElement* element)
    {
        const auto found = places.find(element);
        Run& from = *found->second.run;
        Forget(found->second.uncheckedAt);
        places.erase(found);
        from.elements.erase(from.elements.begin() + static_cast<std::ptrdiff_t>(OffsetIn(from, element)));
        const std::size_t place = from.place;
        if (from.elements.empty()) {
            EraseRun(place);
            return;
        }
        MergeWithNext(place);
        if (place > 0)
            MergeWithNext(place - 1);
    }

    /// Whether the elements put in at a given place since the last look are in order with their neighbours. Those
    /// that were placed in order are, with one another.
    bool Ordered()
    {
        const std::vector<QelElement*> looked = std::move(unchecked);
        unchecked.clear();
        for (QelElement* element : looked) {
            places[element].uncheckedAt = checked;
            if ((element->Previous() && compare(element->Previous(), element) > 0) ||
                (element->Next() && compare(element, element->Next()) > 0))
                return false;
        }
        return true;
    }

private:
    using Elements = std::vector<QelElement*>;
    struct Run {
        Elements elements;
        /// Where the run is among the runs.
        std::size_t place;
    };
    struct Place {
        Run* run;
        /// Where the element is among the unchecked ones; `checked` when it is not one.
        std::size_t uncheckedAt;
    };
    static constexpr std::size_t runLength = 128;
    static constexpr std::size_t checked = static_cast<std::size_t>(-1);

    /// Takes an element that leaves off the unchecked ones, so that they are never more than the list holds.
    void Forget(std::size_t uncheckedAt)
    {
        if (uncheckedAt == checked)
            return;
        QelElement* moved = unchecked.back();
        unchecked[uncheckedAt] = moved;
        places[moved].uncheckedAt = uncheckedAt;
        unchecked.pop_back();
    }

    static std::size_t OffsetIn(const Run& holder, const QelElement* element)
    {
        return std::find(holder.elements.begin(), holder.elements.end(), element) - holder.elements.begin();
    }

    Run& NewRun(std::size_t place)
    {
        auto made = std::make_unique<Run>();
        made->elements.reserve(2 * runLength);
        Run& run = *made;
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(place), std::move(made));
        Renumber(place);
        return run;
    }

    void EraseRun(std::size_t place)
    {
        runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(place));
        Renumber(place);
    }

    void Renumber(std::size_t from)
    {
        for (std::size_t place = from; place < runs.size(); ++place)
            runs[place]->place = place;
    }

    void Split(Run& full)
    {
        Run& second = NewRun(full.place + 1);
        second.elements.assign(full.elements.begin() + runLength, full.elements.end());
        full.elements.resize(runLength);
        for (QelElement* element : second.elements)
            places[element].run = &second;
    }

    /// Keeps two neighbouring runs from both being short, so that there are few runs for the halving to pass.
    void MergeWithNext(std::size_t place)
    {
        if (place + 1 >= runs.size())
            return;
        Run& into = *runs[place];
        Run& next = *runs[place + 1];
        if (into.elements.size() + next.elements.size() > runLength)
            return;
        for (QelElement* element : next.elements)
            places[element].run = &into;
        into.elements.insert(into.elements.end(), next.elements.begin(), next.elements.end());
        EraseRun(place + 1);
    }

    QelCompareFunction compare;
    std::vector<std::unique_ptr<Run>> runs;
    std::unordered_map<const QelElement*, Place> places;
    /// Elements of the list put in at a given place since `Ordered` last looked, in no order.
    std::vector<QelElement*> unchecked;
    std::size_t run = 0;
    std::size_t offset = 0;
};

namespace {

/// Below this length a walk along the list costs less than keeping an index.
constexpr int indexedLength = 64;

} // namespace

ListCursor::ListCursor(const QelList& list, Direction direction)
    : list(&list), direction(direction), upcoming(direction == Direction::Forwards ? list.first : list.last),
      outer(list.cursors)
{
    list.cursors = this;
    ++*this;
}

ListCursor::~ListCursor()
{
    if (!list)
        return;
    ListCursor** place = &list->cursors;
    while (*place != this)
        place = &(*place)->outer;
    *place = outer;
}

void ListCursor::operator++()
{
    element = upcoming;
    if (element)
        upcoming = After(*element);
}

QelElement* ListCursor::After(const QelElement& from) const
{
    return direction == Direction::Forwards ? from.Next() : from.Previous();
}

QelList::QelList(QelCompareFunction compareFunction) : compareFunction(compareFunction) {}

QelList::~QelList()
{
    QelList::Destroy();
    for (ListCursor* cursor = cursors; cursor; cursor = cursor->outer)
        cursor->list = nullptr;
}

QelElement* QelList::Add(QelElement* element)
{
    if (!element)
        return nullptr;
    if (element->list)
        element->list->Subtract(element);

    SortedIndex* index = UsableIndex();
    QelElement* position = SortedPosition(element);
    Place(element, position);
    if (index)
        index->Insert(element, true);
    return element;
}

/// The index of a sorted list, made when the list first grows long, and dropped once the list is found out of order
/// or has another compare function: from then on the walk alone places what comes, until `Sort`.
SortedIndex* QelList::UsableIndex()
{
    if (sortedIndex && (sortedIndex->Compare() != compareFunction || !sortedIndex->Ordered())) {
        disorderedUnder = sortedIndex->Compare() == compareFunction ? compareFunction : nullptr;
        sortedIndex.reset();
    }
    if (sortedIndex || !compareFunction || count < indexedLength || disorderedUnder == compareFunction)
        return sortedIndex.get();

    sortedIndex = std::make_unique<SortedIndex>(compareFunction);
    for (QelElement* element = first; element; element = element->next) {
        if (element->previous && compareFunction(element->previous, element) > 0) {
            disorderedUnder = compareFunction;
            sortedIndex.reset();
            return nullptr;
        }
        sortedIndex->Append(element);
    }
    return sortedIndex.get();
}

QelElement* QelList::SortedPosition(QelElement* element)
{
    SortedIndex* index = sortedIndex.get();
    if (!compareFunction || !last || compareFunction(last, element) <= 0) {
        if (index)
            index->AtEnd();
        return nullptr;
    }
    if (compareFunction(first, element) >= 0) {
        if (index)
            index->AtStart();
        return first;
    }
    if (index)
        return index->FirstAfter(element);

    QelElement* position = last;
    while (position->previous && compareFunction(position->previous, element) > 0)
        position = position->previous;
    return position;
}

QelElement* QelList::Insert(QelElement* element, QelElement* position)
{
    if (!element || (element == position && Contains(element)))
        return element;
    if (element->list)
        element->list->Subtract(element);

    if (!Contains(position))
        position = nullptr;
    if (sortedIndex) {
        if (position)
            sortedIndex->Before(position);
        else
            sortedIndex->AtEnd();
    }
    Place(element, position);
    if (sortedIndex)
        sortedIndex->Insert(element, false);
    return element;
}

void QelList::Place(QelElement* element, QelElement* position)
{
    Link(element, Contains(position) ? position : nullptr);
    element->list = this;
    ++count;
}

void QelList::Link(QelElement* element, QelElement* position)
{
    element->next = position;
    element->previous = position ? position->previous : last;
    (element->previous ? element->previous->next : first) = element;
    (position ? position->previous : last) = element;
}

QelElement* QelList::Subtract(QelElement* element)
{
    if (!Contains(element))
        return element;

    // The element may be on its way out of existence, too far gone to be compared: the index knows it by address.
    if (sortedIndex)
        sortedIndex->Remove(element);
    for (ListCursor* cursor = cursors; cursor; cursor = cursor->outer) {
        if (cursor->upcoming == element)
            cursor->upcoming = cursor->After(*element);
    }
    if (current == element)
        current = nullptr;

    QelElement* following = element->next;
    (element->previous ? element->previous->next : first) = following;
    (following ? following->previous : last) = element->previous;
    element->list = nullptr;
    element->previous = element->next = nullptr;
    --count;
    return following;
}

void QelList::Destroy()
{
    sortedIndex.reset();
    disorderedUnder = nullptr;
    while (QelElement* element = first) {
        Subtract(element);
        DeleteElement(element);
    }
}

void QelList::Sort()
{
    if (!compareFunction)
        return;

    sortedIndex.reset();
    std::vector<QelElement*> elements;
    elements.reserve(count);
    for (QelElement* element = first; element; element = element->next)
        elements.push_back(element);
    std::ranges::stable_sort(elements, [this](QelElement* a, QelElement* b) { return compareFunction(b, a) > 0; });

    first = last = nullptr;
    disorderedUnder = nullptr;
    // The order is known now, so a long list has its index without a question to the compare function.
    if (count >= indexedLength)
        sortedIndex = std::make_unique<SortedIndex>(compareFunction);
    for (QelElement* element : elements) {
        Link(element, nullptr);
        if (sortedIndex)
            sortedIndex->Append(element);
    }
}

QelElement* QelList::Get(int index) const
{
    if (index < 0 || index >= count)
        return nullptr;
    QelElement* element = first;
    while (index-- > 0)
        element = element->next;
    return element;
}

int QelList::Index(const QelElement* element) const
{
    return Contains(element) ? element->ListIndex() : -1;
}

QelElement* QelList::FindNumberID(QelNumberID number) const
{
    for (QelElement* element = first; element; element = element->next) {
        if (QelElement* match = element->MatchNumberID(number))
            return match;
    }
    return nullptr;
}

QelElement* QelList::FindStringID(const QelIChar* name) const
{
    for (QelElement* element = first; element; element = element->next) {
        if (QelElement* match = element->MatchStringID(name))
            return match;
    }
    return nullptr;
}

QelElement* QelList::Find(QelFindFunction findFunction, void* data) const
{
    if (current && findFunction(current, data) == 0)
        return current;
    for (QelElement* element = first; element; element = element->next) {
        if (findFunction(element, data) == 0)
            return element;
    }
    return nullptr;
}

} // namespace qel
