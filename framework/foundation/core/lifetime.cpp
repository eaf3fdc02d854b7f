#include "foundation/core/lifetime.hpp"

namespace qel {

void ElementLink::Attach(QelElement* target)
{
    Detach();
    if (!target || (target->deleted && kind == Kind::Weak))
        return;

    element = target;
    next = target->links;
    if (next)
        next->previous = this;
    target->links = this;
}

void ElementLink::Detach()
{
    if (!element)
        return;

    (previous ? previous->next : element->links) = next;
    if (next)
        next->previous = previous;
    element = nullptr;
    previous = next = nullptr;
}

bool ElementLink::Pinned(const QelElement& element)
{
    for (const ElementLink* link = element.links; link; link = link->next) {
        if (link->kind == Kind::Pinning)
            return true;
    }
    return false;
}

void ElementLink::DetachWeakPointers(QelElement& element)
{
    for (ElementLink *link = element.links, *following = nullptr; link; link = following) {
        following = link->next;
        if (link->kind == Kind::Weak)
            link->Detach();
    }
}

void ElementLink::Unpin()
{
    QelElement* pinned = element;
    if (!pinned || !pinned->deleted)
        return;

    Detach();
    if (Pinned(*pinned))
        return;

    // A destructor may send its own object events, whose pins must not free it a second time.
    Attach(pinned);
    delete pinned;
}

} // namespace qel
