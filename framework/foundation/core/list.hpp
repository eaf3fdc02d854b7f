#pragma once

#include "foundation/core/element.hpp"

#include <memory>

namespace qel {

/// Negative, zero or positive as `a` sorts before, with or after `b`.
using QelCompareFunction = int (*)(QelElement* a, QelElement* b);
/// Zero for the element that is looked for.
using QelFindFunction = int (*)(QelElement* element, void* data);

enum class Direction : bool { Forwards, Backwards };

class SortedIndex;

/// A place in a walk over a list. The list keeps it valid, whatever is removed or deleted on the way.
class ListCursor {
public:
    struct End {};

    ListCursor(const QelList& list, Direction direction);
    ListCursor(const ListCursor&) = delete;
    ListCursor& operator=(const ListCursor&) = delete;
    ~ListCursor();

    void operator++();
    bool operator==(End) const { return !element; }

protected:
    QelElement* element = nullptr;

private:
    friend class QelList;
    QelElement* After(const QelElement& from) const;

    const QelList* list;
    Direction direction;
    QelElement* upcoming;
    ListCursor* outer;
};

/// The elements of a list, as `Class`, for a range-based `for`. The loop's body may remove or delete any of them.
template <class Class>
struct ListRange {
    struct Iterator : ListCursor {
        using ListCursor::ListCursor;
        Class* operator*() const { return static_cast<Class*>(element); }
    };

    Iterator begin() const { return Iterator(list, direction); }
    ListCursor::End end() const { return {}; }

    const QelList& list;
    Direction direction;
};

/// An intrusive doubly linked list, kept in order when it has a compare function.
/// It owns its elements: `Destroy` and the destructor delete them, `Subtract` hands one back.
class QelList {
public:
    explicit QelList(QelCompareFunction compareFunction = nullptr);
    QelList(const QelList&) = delete;
    QelList& operator=(const QelList&) = delete;
    virtual ~QelList();

    /// Appends the element, or puts it in its place in a sorted list. It leaves any list that it was in.
    QelElement* Add(QelElement* element);
    /// Puts the element before `position`, or at the end when that is null.
    QelElement* Insert(QelElement* element, QelElement* position);
    /// Unlinks the element and answers the one after it. An element of another list is answered itself.
    QelElement* Subtract(QelElement* element);
    virtual void Destroy();
    /// Equal elements keep their order.
    virtual void Sort();

    virtual QelCompareFunction CompareFunction() const { return compareFunction; }
    virtual QelCompareFunction SetCompareFunction(QelCompareFunction function) { return compareFunction = function; }

    QelElement* First() const { return first; }
    QelElement* Last() const { return last; }
    int Count() const { return count; }
    bool Contains(const QelElement* element) const { return element && element->list == this; }

    /// The element that the list's owner has marked; null once it has left the list.
    QelElement* Current() const { return current; }
    void SetCurrent(QelElement* element) { current = Contains(element) ? element : nullptr; }

    QelElement* Get(int index) const;
    /// -1 for an element that is not in the list.
    int Index(const QelElement* element) const;
    QelElement* FindNumberID(QelNumberID number) const;
    QelElement* FindStringID(const QelIChar* name) const;
    /// Tries the current element first.
    QelElement* Find(QelFindFunction findFunction, void* data) const;

    template <class Class = QelElement>
    ListRange<Class> Elements(Direction direction = Direction::Forwards) const
    {
        return {*this, direction};
    }

private:
    friend class ListCursor;
    QelElement* SortedPosition(QelElement* element);
    SortedIndex* UsableIndex();
    void Place(QelElement* element, QelElement* position);
    void Link(QelElement* element, QelElement* position);

    QelCompareFunction compareFunction;
    QelElement* first = nullptr;
    QelElement* last = nullptr;
    QelElement* current = nullptr;
    int count = 0;
    mutable ListCursor* cursors = nullptr;
    /// Beside a long sorted list, while it is known to be in order.
    std::unique_ptr<SortedIndex> sortedIndex;
    /// The compare function under which the list was last found out of order, if it has not been sorted since.
    QelCompareFunction disorderedUnder = nullptr;
};

/// A list whose elements are all of one class.
template <class Class>
class QelListOf : public QelList {
public:
    using QelList::QelList;

    Class* First() const { return static_cast<Class*>(QelList::First()); }
    Class* Last() const { return static_cast<Class*>(QelList::Last()); }
    Class* Current() const { return static_cast<Class*>(QelList::Current()); }
    Class* Get(int index) const { return static_cast<Class*>(QelList::Get(index)); }

    auto begin() const { return Elements<Class>().begin(); }
    auto end() const { return ListCursor::End(); }
    ListRange<Class> Backwards() const { return Elements<Class>(Direction::Backwards); }
};

} // namespace qel
