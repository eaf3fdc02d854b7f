#pragma once

#include "foundation/storage/data_persistence.hpp"

namespace qel {

/// Begins a class's level in the initialiser of its persistent constructor, before the base class reads.
template <class Class, class Persistence>
Persistence& BeginLevel(Persistence& persistence, LevelType levelType)
{
    persistence.PushLevel(Class::className, Class::classID, levelType);
    return persistence;
}

/// Ends a class's level at the end of the scope, and gives the object the error if there was one.
///
///     Thing::Thing(const QelIChar* name, QelDataPersistence& persistence)
///         : QelData(name, BeginLevel<Thing>(persistence, LevelType::Stream))
///     {
///         const PersistenceLevel level(persistence, *this);
///         if (QelFile* file = level.File())
///             ...
///     }
template <class Class>
class PersistenceLevel {
public:
    /// For a persistent constructor: takes over the level that `BeginLevel` began.
    PersistenceLevel(QelDataPersistence& persistence, Class& object) : persistence(persistence), object(object) {}

    /// For `Write`: begins the level too.
    PersistenceLevel(QelDataPersistence& persistence, Class& object, LevelType levelType)
        : PersistenceLevel(BeginLevel<Class>(persistence, levelType), object)
    {}

    PersistenceLevel(const PersistenceLevel&) = delete;
    PersistenceLevel& operator=(const PersistenceLevel&) = delete;

    ~PersistenceLevel()
    {
        if (const int error = persistence.PopLevel().Error())
            object.SetError(error);
    }

    /// The object's stream; null when it did not open or has failed since.
    QelFile* File() const { return persistence.CurrentFile(); }

private:
    QelDataPersistence& persistence;
    Class& object;
};

} // namespace qel
