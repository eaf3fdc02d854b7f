#pragma once

#include "designer/protocol/designer_persistence.hpp"

namespace qel::designer {

/// Copies of design objects, by their paths: as they were when loaded or saved, and as they were before an apply.
/// They lie in "backup.vdf", which is never saved. When that cannot be made there are no copies.
class BackupStore {
public:
    BackupStore();

    void BackupObject(QelWindowObject& object, const StoragePath& directory);
    void SaveUndo(QelWindowObject& object, const StoragePath& directory);
    bool HasUndo(const StoragePath& path) { return backupStorage.Exists(UndoPath(path)); }
    // Null when there is no copy.
    std::unique_ptr<QelWindowObject> LoadBackup(const StoragePath& path);
    std::unique_ptr<QelWindowObject> LoadUndo(const StoragePath& path);

    /// Lets copies of objects of these classes be read back.
    void TakeDerivedClasses(const QelDerivedList& classes);
    void Clear();

private:
    static StoragePath UndoPath(const StoragePath& path);

    void Keep(QelWindowObject& object, const StoragePath& directory);
    std::unique_ptr<QelWindowObject> Load(const StoragePath& path);

    QelDesignerStorage backupStorage;
    QelDesignerPersistence backupPersistence;
};

} // namespace qel::designer
