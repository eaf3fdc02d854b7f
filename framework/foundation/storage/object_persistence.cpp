#include "foundation/storage/object_persistence.hpp"

namespace qel {

QelObjectPersistence::QelObjectPersistence(QelFileSystem* fileSystem, const QelDataConstructorEntry* dataTable,
                                           const QelObjectConstructorEntry* objectTable,
                                           const QelUserFunctionEntry* userFunctionTable,
                                           const QelCompareFunctionEntry* compareFunctionTable,
                                           const QelUserObjectEntry* userObjectTable)
    : QelDataPersistence(fileSystem, dataTable)
{
    objectConstructors.Set(objectTable);
    userFunctions.Set(userFunctionTable);
    compareFunctions.Set(compareFunctionTable);
    userObjects.Set(userObjectTable);
}

bool QelObjectPersistence::Merge(QelObjectPersistence& other)
{
    objectConstructors.Add(other.objectConstructors);
    userFunctions.Add(other.userFunctions);
    compareFunctions.Add(other.compareFunctions);
    userObjects.Add(other.userObjects);
    return QelDataPersistence::Merge(other);
}

QelObjectPersistence& QelObjectPersistence::PushLevel(const QelIChar* className, QelClassID classID,
                                                      LevelType levelType)
{
    QelDataPersistence::PushLevel(className, classID, levelType);
    return *this;
}

QelObjectPersistence& QelObjectPersistence::PopLevel()
{
    QelDataPersistence::PopLevel();
    return *this;
}

const NamedTable<QelObjectConstructor>::Row&
QelObjectPersistence::AddObjectConstructor(const QelIChar* className, QelClassID classID, QelObjectConstructor read)
{
    return objectConstructors.Add(className, read, classID);
}

QelObjectConstructor QelObjectPersistence::GetObjectConstructor(QelClassID classID, const QelIChar* className)
{
    return objectConstructors.Get(className, classID);
}

bool QelObjectPersistence::SetObjectConstructors(const QelObjectConstructorEntry* table)
{
    objectConstructors.Set(table);
    return true;
}

bool QelObjectPersistence::SubtractObjectConstructor(QelClassID classID, const QelIChar* className)
{
    return objectConstructors.Subtract(className, classID);
}

QelClassID QelObjectPersistence::ConstructorClassID(const QelIChar* className) const
{
    const auto* row = objectConstructors.Find(className);
    return row ? row->classID : QelDataPersistence::ConstructorClassID(className);
}

const QelIChar* QelObjectPersistence::ConstructorClassName(QelClassID classID) const
{
    const auto* row = objectConstructors.Find(nullptr, classID);
    return row ? row->name.c_str() : QelDataPersistence::ConstructorClassName(classID);
}

const NamedTable<QelCompareFunction>::Row& QelObjectPersistence::AddCompareFunction(const QelIChar* name,
                                                                                    QelCompareFunction function)
{
    return compareFunctions.Add(name, function);
}

bool QelObjectPersistence::SetCompareFunctions(const QelCompareFunctionEntry* table)
{
    compareFunctions.Set(table);
    return true;
}

const NamedTable<QelUserFunction>::Row& QelObjectPersistence::AddUserFunction(const QelIChar* name,
                                                                              QelUserFunction function)
{
    return userFunctions.Add(name, function);
}

bool QelObjectPersistence::SetUserFunctions(const QelUserFunctionEntry* table)
{
    userFunctions.Set(table);
    return true;
}

const NamedTable<void*>::Row& QelObjectPersistence::AddUserObject(const QelIChar* name, void* object)
{
    return userObjects.Add(name, object);
}

bool QelObjectPersistence::SetUserObjects(const QelUserObjectEntry* table)
{
    userObjects.Set(table);
    return true;
}

} // namespace qel
