#include "designer/shell/files/backup_store.hpp"

#include "designer/objects/registry/window_classes.hpp"
#include "designer/shell/control/data_classes.hpp"
#include "windows/core/window_object.hpp"

namespace qel::designer {
namespace {

constexpr const QelIChar* backupDirectory = "BACKUP";
constexpr const QelIChar* undoDirectory = "UNDO";

} // namespace

BackupStore::BackupStore()
    : backupStorage("backup.vdf", FILE_REPLACE),
      backupPersistence(backupStorage, DesignerDataClassTable, DesignerWindowClassTable)
{}

void BackupStore::BackupObject(QelWindowObject& object, const StoragePath& directory)
{
    Keep(object, StoragePath{backupDirectory} / directory);
}

StoragePath BackupStore::UndoPath(const StoragePath& path)
{
    return StoragePath{undoDirectory} / path;
}

void BackupStore::SaveUndo(QelWindowObject& object, const StoragePath& directory)
{
    Keep(object, UndoPath(directory));
}

std::unique_ptr<QelWindowObject> BackupStore::LoadBackup(const StoragePath& path)
{
    return Load(StoragePath{backupDirectory} / path);
}

std::unique_ptr<QelWindowObject> BackupStore::LoadUndo(const StoragePath& path)
{
    return Load(UndoPath(path));
}

// Half a copy would later be taken for a whole one.
void BackupStore::Keep(QelWindowObject& object, const StoragePath& directory)
{
    const StoragePath path = directory / View(object.StringID());
    backupStorage.RemoveEntry(path);
    if (!backupPersistence.WriteObject(object, directory))
        backupStorage.RemoveEntry(path);
}

std::unique_ptr<QelWindowObject> BackupStore::Load(const StoragePath& path)
{
    std::unique_ptr<QelWindowObject> copy = backupPersistence.ReadObject(path);
    return copy && copy->Error() == ERROR_NONE ? std::move(copy) : nullptr;
}

void BackupStore::TakeDerivedClasses(const QelDerivedList& classes)
{
    for (const QelDerivedElement& element : classes)
        backupPersistence.AddDerivedClass(element.derivedName.c_str(), element.baseName.c_str());
    // The storage has one entry for each name, the latest.
    backupPersistence.LoadDerivedClasses();
}

void BackupStore::Clear()
{
    backupStorage.ClearDirectory({});
    backupPersistence.LoadDerivedClasses();
}

} // namespace qel::designer
