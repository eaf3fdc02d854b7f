/*
 * Matches elements by identifier, finds their place in a list and takes them out of use:
 * DeleteElement cuts the ties first, and the destructor cuts those that remain.
 */
#include "foundation/core/element.hpp"

#include "foundation/core/lifetime.hpp"
#include "foundation/core/list.hpp"
#include "foundation/text/text.hpp"

namespace qel {

QelElement::~QelElement()
{
    if (list)
        list->Subtract(this);
    while (links)
        links->Detach();
}

QelElement* QelElement::MatchNumberID(QelNumberID number)
{
    return number == numberID ? this : nullptr;
}

QelElement* QelElement::MatchStringID(const QelIChar* name)
{
    return StringCompare(name, stringID) == 0 ? this : nullptr;
}

int QelElement::ListIndex() const
{
    int index = 0;
    for (const QelElement* element = previous; element; element = element->previous)
        ++index;
    return index;
}

void DeleteElement(QelElement* element)
{
    if (!element || element->deleted)
        return;

    // Pinned first, so that the element stays valid through Retire and the steps after it,
    // whatever they release.
    const Pin freesOnLeaving(element);
    element->deleted = true;
    element->Retire();
    if (element->list)
        element->list->Subtract(element);
    ElementLink::DetachWeakPointers(*element);
}

} // namespace qel
