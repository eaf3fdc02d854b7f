#pragma once

#include "foundation/core/element.hpp"

// An event handler may close the very window that it runs in. Two small types make that harmless:
// a `WeakPointer` forgets an element that goes away, and a `Pin` keeps its memory until the handler has returned.

namespace qel {

/// A reference to an element that the element knows about.
class ElementLink {
public:
    ElementLink(const ElementLink&) = delete;
    ElementLink& operator=(const ElementLink&) = delete;

protected:
    enum class Kind : bool { Weak, Pinning };

    ElementLink(Kind kind, QelElement* target) : kind(kind) { Attach(target); }
    ~ElementLink() { Detach(); }

    QelElement* Element() const { return element; }
    void Attach(QelElement* target);
    /// Frees the element when it was deleted and this was its last pin.
    void Unpin();

private:
    friend class QelElement;
    friend void DeleteElement(QelElement* element);

    void Detach();
    static bool Pinned(const QelElement& element);
    static void DetachWeakPointers(QelElement& element);

    QelElement* element = nullptr;
    ElementLink* previous = nullptr;
    ElementLink* next = nullptr;
    Kind kind;
};

/// A pointer that owns nothing and becomes null when its element is deleted.
template <class Class>
class WeakPointer : ElementLink {
public:
    WeakPointer() : ElementLink(Kind::Weak, nullptr) {}
    WeakPointer(Class* target) : ElementLink(Kind::Weak, target) {}
    WeakPointer(const WeakPointer& other) : ElementLink(Kind::Weak, other.Element()) {}

    WeakPointer& operator=(const WeakPointer& other)
    {
        if (this != &other)
            Attach(other.Element());
        return *this;
    }

    WeakPointer& operator=(Class* target)
    {
        Attach(target);
        return *this;
    }

    Class* Get() const { return static_cast<Class*>(Element()); }
    operator Class*() const { return Get(); }
    Class* operator->() const { return Get(); }
};

/// Postpones the freeing of an element (null is accepted) by `DeleteElement` to the end of the scope.
class Pin : ElementLink {
public:
    Pin() : ElementLink(Kind::Pinning, nullptr) {}
    explicit Pin(QelElement* target) : ElementLink(Kind::Pinning, target) {}
    ~Pin() { Unpin(); }

    /// Null once the element has been destroyed, as a container destroys what it holds.
    QelElement* Held() const { return Element(); }
    /// Lets go of the element held before, if any.
    void Hold(QelElement* target)
    {
        Unpin();
        Attach(target);
    }
};

} // namespace qel
