/*
 * Writes windows, data and strings into one storage and remembers whether all went well. Failures
 * go through Check, which reports them and clears sound but lets the run go on, so one run can
 * show several. Nothing here sets sound back to true, and once it is false Save leaves the storage
 * unsaved and returns false.
 */
#include "designer/resources/resource_file.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/storage/entry_names.hpp"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace qel::designer::resources {

ResourceFile::ResourceFile(std::filesystem::path sourceDirectory, const char* path)
    : sourceDirectory(std::move(sourceDirectory)),
      storage(QelCodeSetData::Current().ConvertFromOS(path).c_str(), FILE_REPLACE)
{}

void ResourceFile::Add(const QelIChar* name, QelWindow* window)
{
    window->SetStringID(name);
    window->Write(persistence);
    Check(window->Error() == ERROR_NONE, name);
    DeleteElement(window);
}

void ResourceFile::Add(QelData* data)
{
    data->Write(persistence);
    Check(data->Error() == ERROR_NONE, data->StringID());
    DeleteElement(data);
}

void ResourceFile::AddStrings(std::initializer_list<Directory> path, const QelIChar* name,
                              std::initializer_list<QelIString> strings)
{
    storage.ChDir(rootDirectory);
    for (const Directory& directory : path) {
        // The result of MkDir is not looked at, as the ChDir after it shows whether the directory
        // is there, be it new or made by an earlier call.
        storage.MkDir(directory.name, {directory.label});
        Check(storage.ChDir(directory.name) == ERROR_NONE, directory.name);
    }

    std::unique_ptr<QelFile> entry = storage.Open(name, FILE_REPLACE);
    if (entry) {
        for (const QelIString& text : strings)
            entry->WriteString(text.c_str());
    }
    // The order counts: a null entry stops the chain before it is used, and Error is read before
    // the move gives the entry away.
    Check(entry && entry->Error() == ERROR_NONE && storage.Close(std::move(entry)) == ERROR_NONE, name);
    storage.ChDir(rootDirectory);
}

QelIString ResourceFile::ReadSource(const std::filesystem::path& path)
{
    const std::ifstream source(sourceDirectory / path);
    std::ostringstream text;
    text << source.rdbuf();
    // Inserting a buffer that yields no character sets the failbit, so a source that is missing or
    // empty counts as a failure.
    Check(!text.fail(), path.c_str());
    return text.str();
}

bool ResourceFile::Save()
{
    if (sound)
        Check(storage.Save() == ERROR_NONE, storage.Name());
    return sound;
}

void ResourceFile::Check(bool succeeded, const char* subject)
{
    if (!succeeded) {
        std::fprintf(stderr, "velform_writer: cannot store %s\n", subject);
        sound = false;
    }
}

QelBitmapData* NewBitmap(const QelIChar* name, PictureView picture)
{
    auto* data = new QelBitmapData(QelBitmapRecord(picture));
    data->SetStringID(name);
    return data;
}

QelIconData* NewIconData(const QelIChar* name, PictureView picture)
{
    auto* data = new QelIconData(QelIconStruct(picture));
    data->SetStringID(name);
    return data;
}

} // namespace qel::designer::resources
