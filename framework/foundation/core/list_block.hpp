#pragma once

#include "foundation/core/list.hpp"

#include <vector>

namespace qel {

/// A list that never allocates after its construction: its elements lie in one block, which it owns, and move
/// between this list, where they are in use, and a free list.
template <class Class>
class QelListBlock : public QelListOf<Class> {
public:
    explicit QelListBlock(int elementCount, QelCompareFunction compareFunction = nullptr)
        : QelListOf<Class>(compareFunction), elementArray(elementCount > 0 ? elementCount : 0)
    {
        for (Class& element : elementArray)
            freeList.Add(&element);
    }

    /// Takes a free element into use; null when there is none.
    Class* Add() { return static_cast<Class*>(QelList::Add(freeList.First())); }
    Class* Insert(Class* position) { return static_cast<Class*>(QelList::Insert(freeList.First(), position)); }

    /// Frees an element in use and answers the one after it.
    Class* Subtract(Class* element)
    {
        auto* following = static_cast<Class*>(QelList::Subtract(element));
        freeList.Add(element);
        return following;
    }

    /// Frees every element.
    void Destroy() override
    {
        while (Class* element = this->First())
            Subtract(element);
    }

private:
    QelList freeList;
    // Destroyed first, so that each element has left its list before the lists would delete it.
    std::vector<Class> elementArray;
};

} // namespace qel
