#pragma once

#include "foundation/core/class_ids.hpp"
#include "foundation/text/ichar.hpp"

/// Gives a class its identity: `classID`, `className`, and the four operations that report and test them.
/// It opens the class's public section.
// NOLINTBEGIN(bugprone-macro-parentheses): the arguments are types
#define QEL_CLASS(Class, Base, id)                                                                                     \
public:                                                                                                                \
    using IdentifiedClass = Class;                                                                                     \
    static constexpr ::qel::QelClassID classID = id;                                                                   \
    static constexpr const ::qel::QelIChar* className = QEL_ITEXT(#Class);                                             \
    ::qel::QelClassID ClassID() const override                                                                         \
    {                                                                                                                  \
        return classID;                                                                                                \
    }                                                                                                                  \
    const ::qel::QelIChar* ClassName() const override                                                                  \
    {                                                                                                                  \
        return className;                                                                                              \
    }                                                                                                                  \
    bool IsAClassID(::qel::QelClassID other) const override                                                            \
    {                                                                                                                  \
        return other == classID || Base::IsAClassID(other);                                                            \
    }                                                                                                                  \
    bool IsAClassName(const ::qel::QelIChar* other) const override                                                     \
    {                                                                                                                  \
        return ::qel::View(other) == className || Base::IsAClassName(other);                                           \
    }

/// `QEL_CLASS` for a class that is copied and stored: adds `Duplicate`, `Read` and `ReadFunction`. The class has a
/// copy constructor and a constructor (name, persistence). The caller owns what `Duplicate` and `Read` answer. `Read`
/// names the class by its alias, which a parameter of the class's own name does not hide.
#define QEL_STORED_CLASS(Class, Base, id)                                                                              \
    QEL_CLASS(Class, Base, id)                                                                                         \
    [[nodiscard]] Class* Duplicate() const override                                                                    \
    {                                                                                                                  \
        return new Class(*this);                                                                                       \
    }                                                                                                                  \
    [[nodiscard]] static ::qel::QelElement* Read(const ::qel::QelIChar* name, typename Base::Persistence& persistence) \
    {                                                                                                                  \
        return new IdentifiedClass(name, persistence);                                                                 \
    }                                                                                                                  \
    ::qel::QelReadFunction<typename Base::Persistence> ReadFunction() const override                                   \
    {                                                                                                                  \
        return Read;                                                                                                   \
    }
// NOLINTEND(bugprone-macro-parentheses)

namespace qel {

class ElementLink;
class QelElement;
class QelList;

/// Makes an object from the stored entry of that name. The caller owns it.
template <class Persistence>
using QelReadFunction = QelElement* (*)(const QelIChar* name, Persistence& persistence);

/// The root of every object that can be listed, found by number or name, or asked for its class.
/// An element is in at most one list, and leaves it when it is destroyed.
class QelElement {
public:
    using IdentifiedClass = QelElement;
    static constexpr QelClassID classID = ID_ELEMENT;
    static constexpr const QelIChar* className = QEL_ITEXT("QelElement");

    QelElement() = default;
    /// The copy has the same identifiers and is in no list.
    QelElement(const QelElement& other) : numberID(other.numberID), stringID(other.stringID) {}
    QelElement& operator=(const QelElement&) = delete;
    virtual ~QelElement();

    virtual QelClassID ClassID() const { return classID; }
    virtual const QelIChar* ClassName() const { return className; }
    virtual bool IsAClassID(QelClassID other) const { return other == classID; }
    virtual bool IsAClassName(const QelIChar* other) const { return View(other) == className; }

    QelNumberID NumberID() const { return numberID; }
    QelNumberID SetNumberID(QelNumberID number) { return numberID = number; }
    const QelIChar* StringID() const { return stringID; }
    const QelIChar* SetStringID(const QelIChar* name) { return stringID = name; }

    virtual QelElement* MatchNumberID(QelNumberID number);
    virtual QelElement* MatchStringID(const QelIChar* name);

    QelList* List() const { return list; }
    QelElement* Previous() const { return previous; }
    QelElement* Next() const { return next; }
    /// How many elements come before this one.
    int ListIndex() const;

    /// True between `DeleteElement` and the moment when the last pin drops.
    bool Deleted() const { return deleted; }

protected:
    /// Called by `DeleteElement` while the object is still whole, to let go of whatever refers to it.
    virtual void Retire() {}

private:
    friend class ElementLink;
    friend class QelList;
    friend void DeleteElement(QelElement* element);

    QelList* list = nullptr;
    QelElement* previous = nullptr;
    QelElement* next = nullptr;
    ElementLink* links = nullptr;
    bool deleted = false;
    QelNumberID numberID = 0;
    OwnedText stringID;
};

/// The framework's one way to delete an element (null is accepted). It leaves its list and every `WeakPointer`
/// forgets it at once; its memory is freed as soon as no `Pin` holds it.
void DeleteElement(QelElement* element);

/// The object when it is of that class or of one derived from it, else null.
inline QelElement* ClassCast(QelElement* object, QelClassID classID)
{
    return object && object->IsAClassID(classID) ? object : nullptr;
}

template <class Class>
Class* ClassCast(QelElement* object)
{
    static_assert(std::is_same_v<typename Class::IdentifiedClass, Class>, "the class has no identity of its own");
    return static_cast<Class*>(ClassCast(object, Class::classID));
}

template <class Class>
const Class* ClassCast(const QelElement* object)
{
    return ClassCast<Class>(const_cast<QelElement*>(object));
}

} // namespace qel
