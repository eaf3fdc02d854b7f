#include "foundation/files/disk_file_system.hpp"

#include "foundation/files/disk_file.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/text/text.hpp"
#include "host/system/directories.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr const QelIChar* onlyDrive = QEL_ITEXT("/");
constexpr char separator = '/';

/// Holds the directory as it was when the search began, so that entries may be removed on the way.
struct DiskSearch : QelFindInfo::Search {
    DiskSearch(const QelIChar* path, bool literal) : pattern(FileNamePart(path)), literal(literal)
    {
        const QelIString directory = DirectoryPart(path);
        const std::optional<std::string> osDirectory = directory.empty() ? "." : OsName(directory.c_str());
        if (osDirectory)
            entries = host::ListDirectory(*osDirectory);
        if (osDirectory && !directory.empty())
            prefix = osDirectory->ends_with(separator) ? *osDirectory : *osDirectory + separator;
    }

    /// The name comes in as part of the directory's path, so that a path that joins the two reaches that entry.
    QelIString NameOf(const host::DirectoryEntry& entry) const { return InternalEntryName(prefix + entry.name); }

    bool Matches(const QelIString& name) const
    {
        if (name.starts_with('.'))
            return false;
        if (literal)
            return name == pattern;
        return pattern == QEL_ITEXT("*.*") || WildcardCompare(name.c_str(), pattern.c_str()) == 0;
    }

    QelIString pattern;
    bool literal;
    /// The directory's bytes and a separator; empty for the current directory.
    std::string prefix;
    std::vector<host::DirectoryEntry> entries;
    std::size_t next = 0;
};

} // namespace

int QelDiskFileSystem::ChDir(const QelIChar* path, QelEntryTag)
{
    return OsChDir(path);
}

QelIString QelDiskFileSystem::GetCWD()
{
    return OsGetCwd();
}

int QelDiskFileSystem::MkDir(const QelIChar* path, QelEntryTag)
{
    const std::optional<std::string> directory = OsName(path);
    return StatusCode(directory && host::MakeDirectory(*directory));
}

int QelDiskFileSystem::RmDir(const QelIChar* path, bool recursive)
{
    const std::optional<std::string> directory = OsName(path);
    return StatusCode(directory && (recursive ? host::RemoveTree(*directory) : host::RemoveDirectory(*directory)));
}

int QelDiskFileSystem::Remove(const QelIChar* path)
{
    return OsRemove(path);
}

int QelDiskFileSystem::Rename(const QelIChar* oldPath, const QelIChar* newPath, QelEntryTag)
{
    return OsRename(oldPath, newPath);
}

int QelDiskFileSystem::FindFirst(QelFindInfo& info, const QelIChar* pattern, QelEntryTag tag)
{
    info = {};
    return FindNext(info, pattern, tag);
}

int QelDiskFileSystem::FindNext(QelFindInfo& info, const QelIChar* pattern, QelEntryTag)
{
    if (!dynamic_cast<DiskSearch*>(info.handle.get()))
        info.handle = std::make_unique<DiskSearch>(pattern, literalNames);
    auto& search = static_cast<DiskSearch&>(*info.handle);

    info.ClearEntry();
    while (search.next < search.entries.size()) {
        const host::DirectoryEntry& entry = search.entries[search.next++];
        QelIString name = search.NameOf(entry);
        if (!search.Matches(name))
            continue;
        info.name = std::move(name);
        info.length = static_cast<int>(std::min<std::int64_t>(entry.length, QelFile::maxLength));
        info.attributes = (entry.directory ? ATTRIBUTE_DIRECTORY : 0) | (entry.readOnly ? ATTRIBUTE_READ_ONLY : 0);
        return ERROR_NONE;
    }
    return ERROR_FAILED;
}

int QelDiskFileSystem::FindClose(QelFindInfo& info)
{
    return StatusCode(std::exchange(info.handle, nullptr) != nullptr);
}

std::unique_ptr<QelFile> QelDiskFileSystem::Open(const QelIChar* name, QelFileMode mode, QelEntryTag)
{
    return std::make_unique<QelDiskFile>(name, mode);
}

int QelDiskFileSystem::Close(std::unique_ptr<QelFile> file)
{
    auto* diskFile = dynamic_cast<QelDiskFile*>(file.get());
    return StatusCode(!diskFile || diskFile->Close() != ERROR_FILE_WRITE);
}

int QelDiskFileSystem::DriveList(std::vector<QelIString>* list)
{
    if (list)
        *list = {onlyDrive};
    return 1;
}

int QelDiskFileSystem::ChangeDrive(const QelIChar* name)
{
    return StatusCode(View(name).starts_with(onlyDrive));
}

} // namespace qel
