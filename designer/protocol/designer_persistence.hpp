#pragma once

#include "designer/protocol/designer_storage.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

/// A class of the application's, and the class that it derives from.
struct QelDerivedElement {
    QelIString derivedName;
    QelIString baseName;
};

using QelDerivedList = std::vector<QelDerivedElement>;

/// Reads and writes the objects of one data file (not owned). An object that is stored under the name of one of the
/// application's classes is made as the framework class that it derives from.
class QelDesignerPersistence : public QelObjectPersistence {
public:
    /// Where the file lists its derived classes.
    static constexpr const QelIChar* derivedDirectory = "QelDerivedObject";

    explicit QelDesignerPersistence(QelDesignerStorage& storage, const QelDataConstructorEntry* dataTable = nullptr,
                                    const QelObjectConstructorEntry* objectTable = nullptr);

    QelDesignerStorage& Storage() const { return storage; }

    /// Writes the object, under its own name, into the directory, which is made when it is missing. An earlier
    /// entry of that name is replaced, in its place.
    bool WriteObject(QelWindowObject& object, const StoragePath& directory);
    /// Null when there is no such entry or its class is unknown. Otherwise the object's `Error` says how it went.
    std::unique_ptr<QelWindowObject> ReadObject(const StoragePath& path);

    QelObjectConstructor GetObjectConstructor(QelClassID classID, const QelIChar* className) override;

    const QelDerivedList& DerivedClasses() const { return derivedClasses; }
    const QelDerivedElement* FindDerivedClass(const QelIChar* name) const;
    /// Adds the pair to the list and to the storage; the caller sees to it that the name is new.
    void AddDerivedClass(const QelIChar* derivedName, const QelIChar* baseName);
    /// The framework class that a name stands for; a name that is not derived stands for itself.
    QelIString BaseClassName(const QelIChar* name) const;
    /// `ID_DERIVED_CLASS` when that class is unknown.
    QelClassID BaseClassID(const QelIChar* name) const;

    /// Answers whether the storage lists any.
    bool LoadDerivedClasses();
    bool WriteDerivedClasses();

private:
    bool WriteDerivedClass(const QelDerivedElement& element);

    QelDesignerStorage& storage;
    QelDerivedList derivedClasses;
};

} // namespace qel::designer
