#include "foundation/core/list.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace qel {

/// The elements of a long sorted list, in its order, in a balanced tree: a new element finds its place in a few
/// comparisons instead of a walk along the list.
struct SortedIndex {
    struct Before {
        QelCompareFunction compare;
        // As the walk does, the search asks whether an element compares after the new one.
        bool operator()(QelElement* a, QelElement* b) const { return compare(b, a) > 0; }
    };
    using Elements = std::multiset<QelElement*, Before>;

    explicit SortedIndex(QelCompareFunction compare) : elements(Before{compare}) {}
    QelCompareFunction Compare() const { return elements.key_comp().compare; }

    Elements elements;
    /// Where the element that `SortedPosition` placed goes in `elements`.
    Elements::iterator hint;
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
        index->elements.insert(index->hint, element);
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
                         sortedIndex->elements.size() == static_cast<std::size_t>(count);
    if (current)
        return sortedIndex.get();

    sortedIndex = std::make_unique<SortedIndex>(compareFunction);
    for (QelElement* element = first; element; element = element->next) {
        // A list out of order has its new elements placed by the walk alone.
        if (element->previous && compareFunction(element->previous, element) > 0) {
            sortedIndex.reset();
            return nullptr;
        }
        sortedIndex->elements.insert(sortedIndex->elements.end(), element);
    }
    return sortedIndex.get();
}

QelElement* QelList::SortedPosition(QelElement* element)
{
    SortedIndex* index = sortedIndex.get();
    if (index)
        index->hint = index->elements.end();
    if (!compareFunction || !last || compareFunction(last, element) <= 0)
        return nullptr;
    if (index)
        index->hint = index->elements.begin();
    if (compareFunction(first, element) >= 0)
        return first;

    if (index) {
        index->hint = index->elements.upper_bound(element);
        return index->hint != index->elements.end() ? *index->hint : nullptr;
    }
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
