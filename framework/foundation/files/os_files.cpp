#include "foundation/files/os_files.hpp"

#include "foundation/core/errors.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"

namespace qel {
namespace {

/// Between the names of a path, as the system writes it.
constexpr char separator = '/';
constexpr const QelIChar* currentDirectory = QEL_ITEXT(".");

} // namespace

std::optional<std::string> OsName(const QelIChar* name)
{
    return QelCodeSetData::Current().ConvertToOS(name);
}

QelIString InternalName(const std::string& osName)
{
    return QelCodeSetData::Current().ConvertFromOS(osName.c_str());
}

QelIString InternalEntryName(const std::string& osPath)
{
    const QelIString path = InternalName(osPath);
    return path.substr(path.rfind(separator) + 1);
}

int OsChDir(const QelIChar* name)
{
    const std::optional<std::string> path = OsName(name);
    return StatusCode(path && host::ChangeDirectory(*path));
}

QelIString OsGetCwd()
{
    return InternalName(host::CurrentDirectory());
}

QelIString OsAbsolutePath(const QelIChar* name)
{
    const std::optional<std::string> path = OsName(name);
    const std::string absolute = path ? host::AbsolutePath(*path) : std::string();
    if (!absolute.empty() || IsEmpty(name))
        return InternalName(absolute);
    // A bare name would be looked for along the search path, and so found where the user did not mean.
    return path && DirectoryPart(name).empty() ? AppendPath(currentDirectory, name) : QelIString(View(name));
}

QelIString OsWithExtension(const QelIChar* name, const QelIChar* extension)
{
    QelIString extended = ChangeExtension(name, extension);
    const std::optional<std::string> path = OsName(name);
    if (!path || !extended.starts_with(View(name)))
        return extended;
    // Brought in from the bytes of the name and of what follows it, the text goes back to the system as those bytes.
    if (const std::optional<std::string> added = OsName(extended.c_str() + View(name).size())) {
        if (QelIString known = InternalName(*path + *added); known == extended)
            return known;
    }
    return extended;
}

int OsRename(const QelIChar* oldName, const QelIChar* newName)
{
    const std::optional<std::string> oldPath = OsName(oldName);
    const std::optional<std::string> newPath = OsName(newName);
    return StatusCode(oldPath && newPath && host::RenameFile(*oldPath, *newPath));
}

int OsRemove(const QelIChar* name)
{
    const std::optional<std::string> path = OsName(name);
    return StatusCode(path && (host::RemoveFile(*path) || host::RemoveDirectory(*path)));
}

std::unique_ptr<host::File> OsOpenFile(const QelIChar* name, host::OpenMode mode)
{
    const std::optional<std::string> path = OsName(name);
    return path ? host::File::Open(*path, mode) : nullptr;
}

QelIString OsTempName()
{
    return MakeTempName(InternalName(host::TemporaryDirectory()).c_str());
}

QelIString OsProgramPath()
{
    return InternalName(host::ProgramPath());
}

bool FileExists(const QelIChar* name, bool create)
{
    const std::optional<std::string> path = OsName(name);
    if (!path)
        return false;
    if (host::File::Open(*path, host::OpenMode::Read))
        return true;
    if (!create)
        return false;
    if (host::NameIsTaken(*path))
        return host::MayReplace(*path);
    return host::File::Open(*path, host::OpenMode::CreateNew) && host::RemoveFile(*path);
}

QelIString MakeTempName(const QelIChar* directory)
{
    for (int number = 0;; ++number) {
        QelIString name = AppendPath(directory, TempFileName(number).c_str());
        const std::optional<std::string> path = OsName(name.c_str());
        if (!path || !host::NameIsTaken(*path))
            return name;
    }
}

} // namespace qel
