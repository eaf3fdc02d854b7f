#pragma once

#include "foundation/text/ichar.hpp"
#include "host/system/file.hpp"

#include <optional>

// The operating system's file services, for names in the internal code set. An `int` is 0 on success, else -1. A name
// that the code set has no bytes for names no file, and every operation on it fails.

namespace qel {

// A name on its way through the current code set, out and in. Nothing when it has no bytes for the system.
std::optional<std::string> OsName(const QelIChar* name);
QelIString InternalName(const std::string& osName);
/// The last name of the path, brought in as part of the whole, so that the path's directory is where it is known.
QelIString InternalEntryName(const std::string& osPath);

int OsChDir(const QelIChar* name);
/// Empty when the current directory cannot be found.
QelIString OsGetCwd();
/// The one spelling of the name as seen from the root, by which two spellings of one path compare equal (see
/// `host::AbsolutePath`). When the current directory is needed and cannot be found, the name as it is given, seen from
/// the current directory ("./" before a bare name). A name that has no bytes for the system stays as it is.
QelIString OsAbsolutePath(const QelIChar* name);
/// A text made of a name by adding to its end, such as an extension or a name inside it, or by taking names from its
/// end, such as its directory. It goes to the system as the name's own bytes changed alike, so that what is made of a
/// name that the system gave keeps them also where another entry of a directory on the way looks like it.
QelIString OsNameMadeOf(const QelIChar* name, QelIString made);
int OsRename(const QelIChar* oldName, const QelIChar* newName);
/// Removes a file or an empty directory.
int OsRemove(const QelIChar* name);
/// Null when it cannot be opened.
std::unique_ptr<host::File> OsOpenFile(const QelIChar* name, host::OpenMode mode);
/// A free name in the system's directory for temporary files.
QelIString OsTempName();
/// The running executable, with links resolved.
QelIString OsProgramPath();

/// Whether the file can be read or, with `create`, could be written. Nothing is left changed.
bool FileExists(const QelIChar* name, bool create = false);
/// The first `TempFileName` that is free in the directory, joined to it.
QelIString MakeTempName(const QelIChar* directory);

} // namespace qel
