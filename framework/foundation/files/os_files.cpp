/*
 * Takes names in the internal code set to the host's file calls and brings the host's names back.
 * Outgoing names pass through OsName first; when that yields nothing, the host is not called with
 * the name, and a status function answers the same failure as for a refused call. Incoming names
 * pass through InternalName. OsNameMadeOf uses both directions, changing the system's bytes in
 * step with the text.
 */
#include "foundation/files/os_files.hpp"

#include "foundation/core/errors.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"

#include <algorithm>

namespace qel {
namespace {

/// Between the names of a path, as the system writes it.
constexpr char separator = '/';
constexpr const QelIChar* currentDirectory = QEL_ITEXT(".");

/// Where the separator of that number, from 1, lies in the bytes.
std::size_t SeparatorAt(const std::string& bytes, std::ptrdiff_t number)
{
    // Here npos also means that no search has run yet, so the first one starts at 0 and later ones
    // just past the last hit. In "a/b/c" number 2 lies at 3; number 0, or one beyond the last
    // separator, gives npos.
    std::size_t at = std::string::npos;
    for (; number > 0; --number) {
        at = bytes.find(separator, at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos)
            break;
    }
    return at;
}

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
    // Without a separator, rfind gives npos, and adding 1 wraps it to 0, so the whole path is the
    // name.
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
    // An empty result for a name that is not empty means that the conversion or the host failed,
    // and the fallback below takes over.
    if (!absolute.empty() || IsEmpty(name))
        return InternalName(absolute);
    // A bare name would be looked for along the search path, and so found where the user did not mean.
    return path && DirectoryPart(name).empty() ? AppendPath(currentDirectory, name) : QelIString(View(name));
}

QelIString OsNameMadeOf(const QelIChar* name, QelIString made)
{
    const QelIStringView from = View(name);
    const std::optional<std::string> bytes = OsName(name);
    if (!bytes)
        return made;

    // Stays empty unless the bytes can be changed just as the text was. For "dir" made into
    // "dir/a", only "/a" is converted and added to the bytes of "dir".
    std::optional<std::string> madeBytes;
    if (made.starts_with(from)) {
        if (const std::optional<std::string> added = OsName(made.c_str() + from.size()))
            madeBytes = *bytes + *added;
    } else if (from.starts_with(made) && !made.empty()) {
        // Whole names only, which the text and the system's bytes divide at the same separators.
        const bool keepsSeparator = made.back() == separator;
        // Text and bytes may differ in length, so the cut is found by counting separators. For
        // "a/b/c" made into "a/b", one separator is counted and the bytes end before the second. A
        // root such as "/" ends with its separator, so the bytes are cut just after that one.
        const auto separators = std::count(made.begin(), made.end(), separator);
        // The first branch has taken equal texts, so the made one is shorter here and the index is
        // in range. "a/b" out of "a/bc" is turned down, as "c" follows and not a separator.
        if (keepsSeparator || from[made.size()] == separator) {
            if (const std::size_t end = SeparatorAt(*bytes, keepsSeparator ? separators : separators + 1);
                end != std::string::npos)
                madeBytes = bytes->substr(0, keepsSeparator ? end + 1 : end);
        }
    }
    if (madeBytes) {
        // Brought in from those bytes, the text goes back to the system as them.
        if (QelIString known = InternalName(*madeBytes); known == made)
            return known;
    }
    // Reached also when neither text begins the other, or when the bytes read back as a different
    // text; the caller then gets its own text unchanged.
    return made;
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
    // The directory call runs only after the file call has failed, and either success is enough.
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
    // The opened file is a temporary, dropped once the test is done. A readable file answers true
    // whatever `create` says.
    if (host::File::Open(*path, host::OpenMode::Read))
        return true;
    if (!create)
        return false;
    return host::NameIsTaken(*path) ? host::MayReplace(*path) : host::MayCreate(*path);
}

QelIString MakeTempName(const QelIChar* directory)
{
    for (int number = 0;; ++number) {
        QelIString name = AppendPath(directory, TempFileName(number).c_str());
        const std::optional<std::string> path = OsName(name.c_str());
        // A directory that cannot be converted would fail for every number, so the name is
        // answered as it is instead of looping for ever; opening it then fails.
        if (!path || !host::NameIsTaken(*path))
            return name;
    }
}

} // namespace qel
