#pragma once

#include "foundation/images/image_data.hpp"
#include "foundation/images/picture.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/storage.hpp"
#include "windows/core/window.hpp"

#include <filesystem>
#include <initializer_list>

namespace qel::designer::resources {

/// The resource file while it is being made. Whatever fails is reported on the standard error, and fails `Save`.
class ResourceFile {
public:
    /// A step of a path from the root. The label is what the directory's entry carries beside its name.
    struct Directory {
        const QelIChar* name;
        const QelIChar* label = nullptr;
    };

    ResourceFile(std::filesystem::path sourceDirectory, const char* path);

    /// These store the object under the name, and delete it.
    void Add(const QelIChar* name, QelWindow* window);
    void Add(QelData* data);

    /// A plain entry that holds the strings, one after the other. Missing directories are made.
    void AddStrings(std::initializer_list<Directory> path, const QelIChar* name,
                    std::initializer_list<QelIString> strings);

    const std::filesystem::path& SourceDirectory() const { return sourceDirectory; }
    /// The whole of a text file below the source directory.
    QelIString ReadSource(const std::filesystem::path& path);

    bool Save();

private:
    void Check(bool succeeded, const char* subject);

    std::filesystem::path sourceDirectory;
    QelStorage storage;
    QelObjectPersistence persistence{&storage};
    bool sound = true;
};

// Pictures are stored by name, whoever shows them: give each a name of its own.
QelBitmapData* NewBitmap(const QelIChar* name, PictureView picture);
QelIconData* NewIconData(const QelIChar* name, PictureView picture);

} // namespace qel::designer::resources
