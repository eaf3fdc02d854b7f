/*
 * Stores and reads window objects by whole path, and keeps the file's list of derived classes,
 * which is loaded at construction. Constructors are looked up through that list, so an object
 * stored under a derived name is made by its framework class. Reading and writing enter the
 * object's directory and set a level around the object's own work.
 */
#include "designer/protocol/designer_persistence.hpp"

#include "designer/protocol/codes.hpp"
#include "windows/core/window_object.hpp"

#include <algorithm>

namespace qel::designer {

QelDesignerPersistence::QelDesignerPersistence(QelDesignerStorage& storage, const QelDataConstructorEntry* dataTable,
                                               const QelObjectConstructorEntry* objectTable)
    : QelObjectPersistence(&storage, dataTable, objectTable), storage(storage)
{
    LoadDerivedClasses();
}

bool QelDesignerPersistence::WriteObject(QelWindowObject& object, const StoragePath& directory)
{
    const DirectoryScope restore(storage);
    if (!storage.MakePath(directory) || !storage.Enter(directory))
        return false;

    // This has to stand before the write, because it notes which entries follow the old one. Its
    // destructor runs after the level is popped and puts them behind the new entry.
    const QelDesignerStorage::KeptPlace place(storage, directory / View(object.StringID()));
    PushLevel(object.ClassName(), object.ClassID(), LevelType::Child);
    object.Write(*this);
    return PopLevel().Error() == ERROR_NONE;
}

std::unique_ptr<QelWindowObject> QelDesignerPersistence::ReadObject(const StoragePath& path)
{
    const DirectoryScope restore(storage);
    const std::optional<StoredEntry> entry = storage.Entry(path);
    // With no entry or no known constructor the method ends here, before it enters a directory or
    // pushes a level.
    const QelObjectConstructor read = entry ? GetObjectConstructor(0, entry->className) : nullptr;
    if (!read || !storage.Enter(path.Directory()))
        return nullptr;

    PushLevel(entry->className, entry->classID, LevelType::Child);
    std::unique_ptr<QelElement> object(read(path.Name(), *this));
    PopLevel();
    // An object of another kind is deleted with `object`; ownership is released only once the
    // class has been checked.
    if (!ClassCast<QelWindowObject>(object.get()))
        return nullptr;
    return std::unique_ptr<QelWindowObject>(static_cast<QelWindowObject*>(object.release()));
}

QelObjectConstructor QelDesignerPersistence::GetObjectConstructor(QelClassID classID, const QelIChar* className)
{
    // The temporary string lives until the call returns, so its pointer may be passed on but not
    // kept.
    return QelObjectPersistence::GetObjectConstructor(classID, className ? BaseClassName(className).c_str() : nullptr);
}

const QelDerivedElement* QelDesignerPersistence::FindDerivedClass(const QelIChar* name) const
{
    // The result points into the vector, so it is good only until the list grows or is loaded
    // anew.
    const auto element = std::ranges::find(derivedClasses, View(name), &QelDerivedElement::derivedName);
    return element == derivedClasses.end() ? nullptr : &*element;
}

void QelDesignerPersistence::AddDerivedClass(const QelIChar* derivedName, const QelIChar* baseName)
{
    if (derivedName && baseName)
        WriteDerivedClass(derivedClasses.emplace_back(QelDerivedElement{derivedName, baseName}));
}

QelIString QelDesignerPersistence::BaseClassName(const QelIChar* name) const
{
    // A chain that runs in a circle ends where it comes back to a name that it has passed.
    std::vector<QelIStringView> passed{View(name)};
    // With A from B and B from C, `passed` becomes A, B, C, and C is the answer as nothing lists
    // it. With A from B and B from A it becomes A, B, A and stops with A.
    while (const QelDerivedElement* element = FindDerivedClass(passed.back().data())) {
        passed.push_back(element->baseName);
        if (std::ranges::count(passed, passed.back()) > 1)
            break;
    }
    return QelIString(passed.back());
}

QelClassID QelDesignerPersistence::BaseClassID(const QelIChar* name) const
{
    const QelClassID classID = ConstructorClassID(BaseClassName(name).c_str());
    return classID != 0 ? classID : QelClassID{ID_DERIVED_CLASS};
}

bool QelDesignerPersistence::LoadDerivedClasses()
{
    derivedClasses.clear();
    for (const StoredEntry& entry : storage.Entries({derivedDirectory})) {
        QelIString baseName;
        std::unique_ptr<QelFile> file = storage.OpenEntry({derivedDirectory, entry.name}, FILE_READ);
        if (file)
            file->ReadString(baseName);
        // `CloseEntry` answers false for a null file, so an entry that could not be opened or read
        // is left out of the list.
        if (storage.CloseEntry(std::move(file)))
            derivedClasses.push_back({entry.name, baseName});
    }
    return !derivedClasses.empty();
}

bool QelDesignerPersistence::WriteDerivedClasses()
{
    // Stops at the first class that cannot be written.
    return std::ranges::all_of(derivedClasses, [&](const auto& element) { return WriteDerivedClass(element); });
}

bool QelDesignerPersistence::WriteDerivedClass(const QelDerivedElement& element)
{
    std::unique_ptr<QelFile> file = storage.OpenEntry({derivedDirectory, element.derivedName}, FILE_REPLACE);
    if (file) {
        file->WriteString(element.baseName.c_str());
        // `LoadDerivedClasses` reads the base name only and leaves this number unread.
        file->WriteInt32(0);
    }
    return storage.CloseEntry(std::move(file));
}

} // namespace qel::designer
