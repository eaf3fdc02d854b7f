/*
 * Fills the list of search directories in a fixed order: the current one, the program's, then
 * those of an environment variable. Each element is allocated here and handed to the list, tagged
 * with its source as string ID. The additions name the base's Add outright, which passes by the
 * virtual Add of this class.
 */
#include "foundation/files/search_path.hpp"

#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/i18n/environment.hpp"

namespace qel {

QelPathElement::QelPathElement(const QelIChar* path, const QelIChar* source) : path(View(path))
{
    SetStringID(source);
}

QelPath::QelPath(const QelIChar* programPath, bool addCurrentDirectory)
{
    if (const QelIString current = addCurrentDirectory ? OsGetCwd() : QelIString(); !current.empty())
        QelList::Add(new QelPathElement(current.c_str(), QEL_ITEXT("cwd")));
    if (programPath) {
        const QelIString directory = OsNameMadeOf(programPath, DirectoryPart(programPath));
        QelList::Add(new QelPathElement(directory.empty() ? programPath : directory.c_str(), QEL_ITEXT("pwd")));
    }
    AddEnvironmentPath(QEL_ITEXT("QEL_PATH"));
}

bool QelPath::AddEnvironmentPath(const QelIChar* variable)
{
    const OwnedText value = OsGetEnv(variable);
    if (!value)
        return false;

    const QelIString directories = value.Get();
    // One semicolon anywhere makes it the delimiter, so "C:/a;D:/b" keeps its drive colons;
    // "/a:/b" is divided at the colon.
    const QelIChar delimiter = directories.find(';') != QelIString::npos ? ';' : ':';
    for (std::size_t start = 0; start <= directories.size();) {
        // For the last directory find gives npos, and substr cuts the huge count down to what is
        // left. Empty items are kept: "/a::/b" adds three elements.
        const QelIString directory = directories.substr(start, directories.find(delimiter, start) - start);
        QelList::Add(new QelPathElement(directory.c_str(), variable));
        start += directory.size() + 1;
    }
    return true;
}

QelPathElement* QelPath::Add(QelPathElement* element, QelPathElement* position)
{
    // The cast relies on the list holding nothing but path elements.
    return static_cast<QelPathElement*>(Insert(element, position));
}

QelPathElement* QelPath::Subtract(QelPathElement* element)
{
    return static_cast<QelPathElement*>(QelList::Subtract(element));
}

} // namespace qel
