#include "foundation/core/list.hpp"

#include <algorithm>
#include <vector>

namespace qel {

/// The elements of a long sorted list, in its order, in runs of a few hundred: a new element finds its place by
/// halving instead of by a walk along the list.
class SortedIndex {
public:
    explicit SortedIndex(QelCompareFunction compare) : compare(compare) {}

    QelCompareFunction Compare() const { return compare; }
    std::size_t Size() const { return size; }

    void Append(QelElement* element)
    {
        if (runs.empty() || runs.back().size() >= runLength)
            runs.emplace_back().reserve(2 * runLength);
        runs.back().push_back(element);
        ++size;
    }

    // Each of these three says where the next `Insert` goes.
    void AtStart() { run = offset = 0; }
    void AtEnd()
    {
        run = runs.size() - 1;
        offset = runs.back().size();
    }
    /// The first element that compares after the new one, where a walk back from the end stops; null when none.
    QelElement* FirstAfter(QelElement* element)
    {
        // The question is the walk's, with the same arguments.
        const auto before = [&](QelElement* node) { return compare(node, element) <= 0; };
        run = std::partition_point(runs.begin(), runs.end(), [&](const Run& each) { return before(each.back()); }) -
              runs.begin();
        if (run == runs.size()) {
            AtEnd();
            return nullptr;
        }
        offset = std::partition_point(runs[run].begin(), runs[run].end(), before) - runs[run].begin();
        return runs[run][offset];
    }

    void Insert(QelElement* element)
    {
        Run& into = runs[run];
        into.insert(into.begin() + static_cast<std::ptrdiff_t>(offset), element);
        ++size;
        if (into.size() < 2 * runLength)
            return;
        Run second(into.begin() + runLength, into.end());
        into.resize(runLength);
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(run) + 1, std::move(second));
    }

private:
    using Run = std::vector<QelElement*>;
    static constexpr std::size_t runLength = 128;

    QelCompareFunction compare;
    std::vector<Run> runs;
    std::size_t size = 0;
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
        index->Insert(element);
    return element;
}

/// The index when the list is long and sorted, made afresh when something else than `Add` has changed the list.
SortedIndex* QelList::UsableIndex()
{
    if (!compareFunction || count < indexedLength) {
        sortedIndex.reset();
        return nullptr;
    }
    const bool current = sortedIndex && sortedIndex->Compare() == compareFunction &&
                         sortedIndex->Size() == static_cast<std::size_t>(count);
    if (current)
        return sortedIndex.get();

    sortedIndex = std::make_unique<SortedIndex>(compareFunction);
    for (QelElement* element = first; element; element = element->next) {
        // A list out of order has its new elements placed by the walk alone.
        if (element->previous && compareFunction(element->previous, element) > 0) {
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

    sortedIndex.reset();
    Place(element, position);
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

    // The element may be on its way out of existence, too far gone to be compared.
    sortedIndex.reset();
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
    for (QelElement* element : elements)
        Link(element, nullptr);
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
