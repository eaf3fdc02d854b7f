#pragma once

#include "foundation/text/ichar.hpp"

// Taking disk paths apart and putting them together. None of this looks at the disk.

namespace qel {

/// "dir/file.vdf~A~B" is the directory "dir", the file "file.vdf", the object path "~A" and the object name "~B".
struct PathParts {
    QelIString directory;
    QelIString fileName;
    QelIString objectPath;
    QelIString objectName;
};

/// For a path that may lead on into a data file. A plain disk name may hold "~", so it is taken apart with
/// `DirectoryPart` and `FileNamePart` instead.
[[nodiscard]] PathParts SplitPath(const QelIChar* path);

/// Empty when the path names no directory. Only a root keeps its separator.
[[nodiscard]] QelIString DirectoryPart(const QelIChar* path);
[[nodiscard]] QelIString FileNamePart(const QelIChar* path);
[[nodiscard]] bool HasExtension(const QelIChar* path);

/// The extension may come with or without its dot; a null one only strips.
[[nodiscard]] QelIString ChangeExtension(const QelIChar* path, const QelIChar* extension);
/// The name inside the directory, with its extension changed if one is given.
[[nodiscard]] QelIString AppendPath(const QelIChar* directory, const QelIChar* name,
                                    const QelIChar* extension = nullptr);

/// The names that scratch files take: "KTMP0.$$$", "KTMP1.$$$" and so on.
[[nodiscard]] QelIString TempFileName(int number);

} // namespace qel
