/*
 * Walks a data file and collects rows of C++ source for the classes and hooks it meets.
 * Directories in the root are sorted by name: a data class gives a row at once, while a window
 * class is searched for objects, level by level. DefineTables hands over the rows gathered so far,
 * so it belongs after the walk.
 */
#include "designer/shell/codegen/stored_classes.hpp"

#include "application/built_in_classes.hpp"
#include "designer/protocol/cpp_names.hpp"
#include "designer/shell/codegen/symbols.hpp"
#include "foundation/storage/entry_names.hpp"
#include "foundation/text/text.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/relative_constraint.hpp"

namespace qel::designer {
namespace {

bool IsWindowClass(const QelIString& name)
{
    return WildcardCompare(name.c_str(), "Qel*Window") == 0;
}

bool IsDataClass(const QelIString& name)
{
    return WildcardCompare(name.c_str(), "Qel*Data") == 0;
}

bool IsConstraintClass(const QelIString& name)
{
    return name == QelAttachment::className || name == QelRelativeConstraint::className ||
           name == QelDimensionConstraint::className;
}

/// A directory in the root is named after a class, but seldom carries its ID.
QelClassID DataClassID(const StoredEntry& directory)
{
    // The built-in table ends at the row with ID_END. A name it lacks falls back on the ID stored
    // with the directory.
    for (const QelDataConstructorEntry* row = builtInDataClasses; row->classID != ID_END; ++row) {
        if (directory.name == row->className)
            return row->classID;
    }
    return directory.classID;
}

} // namespace

bool StoredClasses::RegisterStoredClasses(QelDesignerStorage& file)
{
    for (const StoredEntry& entry : file.Entries({})) {
        if (!entry.isDirectory)
            continue;
        if (IsDataClass(entry.name))
            dataClasses.AddClass(entry.name, DataClassID(entry));
        else if (IsWindowClass(entry.name) && !RegisterStoredObjects(file, {entry.name}))
            return false;
    }
    return true;
}

bool StoredClasses::RegisterStoredObjects(QelDesignerStorage& file, const StoragePath& directory)
{
    // The extra level is the window class's own directory in the root, which holds objects but is
    // none itself. The limit also bounds the recursion.
    if (directory.Names().size() > QelDataPersistence::maxLevels + 1)
        return false;

    for (const StoredEntry& entry : file.Entries(directory)) {
        if (IsEmpty(entry.className))
            continue;
        if (!entry.isDirectory) {
            RegisterPlainEntry(entry);
            continue;
        }
        objectClasses.AddClass(entry.className.Get(), entry.classID);
        if (!RegisterStoredObjects(file, directory / entry.name))
            return false;
    }
    return true;
}

void StoredClasses::RegisterPlainEntry(const StoredEntry& entry)
{
    // The entry of a hook carries the hook's name in place of a class's.
    const QelIString label = entry.className.Get();
    // The entry's name is tested before its label, so a function called QelMyData lands among the
    // hooks and not the data classes. A label that fits no test adds no row.
    if (entry.name == userFunctionEntry)
        userFunctions.AddName(label);
    else if (entry.name == userObjectEntry)
        userObjects.AddName(label);
    else if (entry.name == compareFunctionEntry)
        compareFunctions.AddName(label);
    else if (IsDataClass(label))
        dataClasses.AddClass(label, entry.classID);
    else if (IsConstraintClass(label))
        objectClasses.AddClass(label, entry.classID);
}

void StoredClasses::DefineTables(QelSymbolTable& symbols) const
{
    for (const Table* table : {&objectClasses, &dataClasses, &userFunctions, &userObjects, &compareFunctions}) {
        if (!table->rows.empty())
            symbols.AddMacro(table->macro, table->rows.c_str());
    }
}

void StoredClasses::Table::AddClass(const QelIString& name, QelClassID classID)
{
    // Only the first arrival of a name writes a row, so its ID is the one that stays.
    // QelListWindow with ID 12 gives "{ 12, QelListWindow::className, QelListWindow::Read },".
    if (names.insert(name).second)
        rows += indent + ("{ " + IntegerToText(classID) + ", " + name + "::className, " + name + "::Read },\r\n");
}

void StoredClasses::Table::AddName(const QelIString& name)
{
    // The name appears twice, escaped inside the literal and bare as the C++ name behind the
    // scope: a user object "list" gives "::list".
    if (names.insert(name).second)
        rows += indent + ("{ QEL_ITEXT(\"" + CppStringContent(name) + "\"), " + scope + name + " },\r\n");
}

} // namespace qel::designer
