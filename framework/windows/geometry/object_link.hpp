#pragma once

#include "windows/core/window_object.hpp"

#include <unordered_map>

namespace qel {

/// Finds the objects of one window by number, walking the window at most once.
class ObjectIndex {
public:
    /// Without a window it finds nothing.
    explicit ObjectIndex(QelWindowObject* window) : window(window) {}

    QelWindowObject* Find(QelNumberID number);

private:
    void EnterMembers(QelWindowObject& object);

    QelWindowObject* window;
    std::unordered_map<QelNumberID, QelWindowObject*> objects;
};

/// How a constraint names an object: by pointer while it is bound, and by number in a copy, in a file and after the
/// object has gone.
class ObjectLink {
public:
    static constexpr QelNumberID noNumber = -1;

    explicit ObjectLink(QelWindowObject* target = nullptr) : object(target) {}
    /// The copy has the number alone.
    ObjectLink(const ObjectLink& other) : number(other.NumberToStore()) {}
    ObjectLink& operator=(const ObjectLink&) = delete;

    QelWindowObject* Object() const { return object; }
    QelNumberID Number() const { return object ? object->NumberID() : number; }
    /// The same, but an object that has never been shown is given its number first.
    QelNumberID NumberToStore() const;

    /// Null forgets the number too.
    void SetObject(QelWindowObject* target);
    /// Lets go of the object until `Bind` finds one of that number.
    void SetNumber(QelNumberID value);
    /// Looks for the object when there is none, and notes the number of the one that there is.
    void Bind(ObjectIndex& index);
    void NoteNumber() { number = Number(); }

private:
    WeakPointer<QelWindowObject> object;
    QelNumberID number = noNumber;
};

} // namespace qel
