#include "foundation/core/list.hpp"

#include <algorithm>
#include <vector>

namespace qel {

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

QelList::~QelList()
{
    QelList::Destroy();
    for (ListCursor* cursor = cursors; cursor; cursor = cursor->outer)
        cursor->list = nullptr;
}

QelElement* QelList::Add(QelElement* element)
{
    if (element && element->list)
        element->list->Subtract(element);
    return element ? Insert(element, SortedPosition(element)) : nullptr;
}

QelElement* QelList::SortedPosition(QelElement* element) const
{
    if (!compareFunction || !last || compareFunction(last, element) <= 0)
        return nullptr;
    if (compareFunction(first, element) >= 0)
        return first;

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

    Link(element, Contains(position) ? position : nullptr);
    element->list = this;
    ++count;
    return element;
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
