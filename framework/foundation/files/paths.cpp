/*
 * Cuts and joins path text, using the current code set's separator. FileNameStart decides where
 * the directory ends and the name begins, and the functions that split a path or look for its
 * extension build on it, so that they agree. Joining goes the other way, and AppendPath leaves a
 * new extension to ChangeExtension.
 */
#include "foundation/files/paths.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/text/text.hpp"

namespace qel {
namespace {

constexpr std::size_t none = QelIStringView::npos;
constexpr std::size_t driveLength = 2;

QelIChar Separator()
{
    return QelCodeSetData::Current().Separator();
}

/// A colon anywhere else than after a leading letter is an ordinary character.
bool StartsWithDrive(QelIStringView path)
{
    const auto isLetter = [](QelIChar c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); };
    return path.size() >= driveLength && isLetter(path[0]) && path[1] == ':';
}

std::size_t FileNameStart(QelIStringView path)
{
    // A separator outranks the drive: with "/" as separator, "C:dir/x" is cut at 6 and "C:x" at 2.
    if (const std::size_t separator = path.rfind(Separator()); separator != none)
        return separator + 1;
    return StartsWithDrive(path) ? driveLength : 0;
}

std::size_t ExtensionStart(QelIStringView path)
{
    const std::size_t dot = path.rfind('.');
    // A dot in a directory does not count: in "a.b/c" it lies at 1, before the name at 4. A
    // leading dot does, so ".rc" is all extension.
    return dot != none && dot >= FileNameStart(path) ? dot : none;
}

} // namespace

PathParts SplitPath(const QelIChar* path)
{
    const QelIStringView whole = View(path);
    const QelIStringView tail = whole.substr(FileNameStart(whole));
    // A path that is a bare name starting with "~" is taken as a plain file, so "~tmp~A" is not
    // divided.
    const std::size_t objectPath = whole.starts_with('~') && tail == whole ? none : tail.find('~');
    if (objectPath == none)
        return {DirectoryPart(path), QelIString(tail), {}, {}};

    // With a single "~" both searches meet: "f.vdf~A" has an empty object path and the name "~A".
    // "f~A~B~C" gives "~A~B" and "~C".
    const std::size_t objectName = tail.rfind('~');
    return {DirectoryPart(path), QelIString(tail.substr(0, objectPath)),
            QelIString(tail.substr(objectPath, objectName - objectPath)), QelIString(tail.substr(objectName))};
}

QelIString DirectoryPart(const QelIChar* path)
{
    QelIString directory(View(path).substr(0, FileNameStart(View(path))));
    // The root is one character long, or three with a drive. "/" and "C:/" therefore stay whole,
    // as does the "C:" of "C:x", while "dir/" loses its separator.
    const std::size_t rootLength = (StartsWithDrive(directory) ? driveLength : 0) + 1;
    if (directory.size() > rootLength)
        directory.pop_back();
    return directory;
}

QelIString FileNamePart(const QelIChar* path)
{
    return QelIString(View(path).substr(FileNameStart(View(path))));
}

bool HasExtension(const QelIChar* path)
{
    return ExtensionStart(View(path)) != none;
}

QelIString ChangeExtension(const QelIChar* path, const QelIChar* extension)
{
    QelIString result(View(path).substr(0, ExtensionStart(View(path))));
    if (!extension)
        return result;
    // An empty extension is not a null one: "a.txt" becomes "a." with the first and "a" with the
    // second.
    if (*extension != '.' && !result.ends_with('.'))
        result += '.';
    return result + extension;
}

QelIString AppendPath(const QelIChar* directory, const QelIChar* name, const QelIChar* extension)
{
    QelIString path(View(directory));
    // "C:" joined to "x" must stay "C:x", since a separator would move it to the root of the
    // drive. An empty directory gets none for the same reason.
    const bool bareDrive = path.size() == driveLength && StartsWithDrive(path);
    if (!path.empty() && !path.ends_with(Separator()) && !bareDrive)
        path += Separator();
    path += View(name);
    return extension ? ChangeExtension(path.c_str(), extension) : path;
}

QelIString TempFileName(int number)
{
    return QEL_ITEXT("KTMP") + IntegerToText(number) + QEL_ITEXT(".$$$");
}

} // namespace qel
