#pragma once

#include "designer/protocol/designer_storage.hpp"

#include <unordered_set>

namespace qel::designer {

class QelSymbolTable;

/// The classes, functions and objects that a data file uses: what a program must know in order to read it.
class StoredClasses {
public:
    /// False when objects lie deeper than any program could read them.
    bool RegisterStoredClasses(QelDesignerStorage& file);

    /// Defines OBJECT_TABLE, DATA_TABLE, USER_FUNCTION_TABLE, USER_OBJECT_TABLE and COMPARE_FUNCTION_TABLE as rows
    /// of C++; a table without rows stays undefined.
    void DefineTables(QelSymbolTable& symbols) const;

private:
    /// Lists each name once, in the order of their arrival.
    struct Table {
        void AddClass(const QelIString& name, QelClassID classID);
        void AddName(const QelIString& name);

        const QelIChar* macro;
        /// What each row begins with: a tab at namespace scope, two in a function's body.
        const QelIChar* indent = "\t";
        /// What names each hook: within the persistence's constructor its members would hide the user's globals.
        const QelIChar* scope = "";
        QelIString rows{};
        std::unordered_set<QelIString> names{};
    };

    bool RegisterStoredObjects(QelDesignerStorage& file, const StoragePath& directory);
    void RegisterPlainEntry(const StoredEntry& entry);

    Table objectClasses{"OBJECT_TABLE"};
    Table dataClasses{"DATA_TABLE"};
    Table userFunctions{"USER_FUNCTION_TABLE"};
    /// The program reads its user objects when it makes its persistence, in the constructor.
    Table userObjects{"USER_OBJECT_TABLE", "\t\t", "::"};
    Table compareFunctions{"COMPARE_FUNCTION_TABLE"};
};

} // namespace qel::designer
