#pragma once

#include "foundation/core/event_codes.hpp"
#include "foundation/core/list.hpp"
#include "foundation/storage/data_persistence.hpp"

namespace qel {

class QelObjectPersistence;
class QelWindowObject;
struct QelEvent;

/// An application's hook on a window object; `code` says why it is called.
using QelUserFunction = QelEventType (*)(QelWindowObject* object, QelEvent& event, QelEventType code);

using QelObjectConstructor = QelReadFunction<QelObjectPersistence>;
using QelObjectConstructorEntry = QelConstructorEntry<QelObjectPersistence>;
using QelCompareFunctionEntry = QelNamedEntry<QelCompareFunction>;
using QelUserFunctionEntry = QelNamedEntry<QelUserFunction>;
using QelUserObjectEntry = QelNamedEntry<void*>;

/// The context through which window objects read and write themselves. It also knows the application's functions
/// and objects, which stored windows refer to by name.
class QelObjectPersistence : public QelDataPersistence {
public:
    explicit QelObjectPersistence(QelFileSystem* fileSystem = nullptr,
                                  const QelDataConstructorEntry* dataTable = nullptr,
                                  const QelObjectConstructorEntry* objectTable = nullptr,
                                  const QelUserFunctionEntry* userFunctionTable = nullptr,
                                  const QelCompareFunctionEntry* compareFunctionTable = nullptr,
                                  const QelUserObjectEntry* userObjectTable = nullptr);

    using QelDataPersistence::Merge;
    bool Merge(QelObjectPersistence& other);

    QelObjectPersistence& PushLevel(const QelIChar* className, QelClassID classID, LevelType levelType);
    QelObjectPersistence& PopLevel();

    virtual const NamedTable<QelObjectConstructor>::Row&
    AddObjectConstructor(const QelIChar* className, QelClassID classID, QelObjectConstructor read);
    virtual QelObjectConstructor GetObjectConstructor(QelClassID classID, const QelIChar* className);
    virtual bool SetObjectConstructors(const QelObjectConstructorEntry* table);
    virtual bool SubtractObjectConstructor(QelClassID classID, const QelIChar* className);
    virtual void ClearObjectConstructors() { objectConstructors.Clear(); }
    const QelIChar* ConstructorClassName(QelClassID classID) const override;

    virtual const NamedTable<QelCompareFunction>::Row& AddCompareFunction(const QelIChar* name,
                                                                          QelCompareFunction function);
    virtual QelCompareFunction GetCompareFunction(const QelIChar* name) { return compareFunctions.Get(name); }
    virtual const QelIChar* CompareFunctionName(QelCompareFunction function)
    {
        return compareFunctions.NameOf(function);
    }
    virtual bool SetCompareFunctions(const QelCompareFunctionEntry* table);
    virtual bool SubtractCompareFunction(const QelIChar* name) { return compareFunctions.Subtract(name); }
    virtual void ClearCompareFunctions() { compareFunctions.Clear(); }

    virtual const NamedTable<QelUserFunction>::Row& AddUserFunction(const QelIChar* name, QelUserFunction function);
    virtual QelUserFunction GetUserFunction(const QelIChar* name) { return userFunctions.Get(name); }
    virtual const QelIChar* UserFunctionName(QelUserFunction function) { return userFunctions.NameOf(function); }
    virtual bool SetUserFunctions(const QelUserFunctionEntry* table);
    virtual bool SubtractUserFunction(const QelIChar* name) { return userFunctions.Subtract(name); }
    virtual void ClearUserFunctions() { userFunctions.Clear(); }

    virtual const NamedTable<void*>::Row& AddUserObject(const QelIChar* name, void* object);
    virtual void* GetUserObject(const QelIChar* name) { return userObjects.Get(name); }
    virtual const QelIChar* UserObjectName(void* object) { return userObjects.NameOf(object); }
    virtual bool SetUserObjects(const QelUserObjectEntry* table);
    virtual bool SubtractUserObject(const QelIChar* name) { return userObjects.Subtract(name); }
    virtual void ClearUserObjects() { userObjects.Clear(); }

protected:
    QelClassID ConstructorClassID(const QelIChar* className) const override;

private:
    NamedTable<QelObjectConstructor> objectConstructors;
    NamedTable<QelCompareFunction> compareFunctions;
    NamedTable<QelUserFunction> userFunctions;
    NamedTable<void*> userObjects;
};

} // namespace qel
