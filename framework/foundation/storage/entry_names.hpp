#pragma once

#include "foundation/files/file.hpp"

// The names that paths inside a storage are made of.

namespace qel {

inline constexpr QelIChar entrySeparator = '~';
inline constexpr const QelIChar* rootDirectory = QEL_ITEXT("~");
inline constexpr const QelIChar* sameDirectory = QEL_ITEXT(".");
inline constexpr const QelIChar* parentDirectory = QEL_ITEXT("..");
/// The entry in an object's directory that holds its own fields.
inline constexpr const QelIChar* objectStream = QEL_ITEXT("objectData");
// Those beside it that name its hooks
inline constexpr const QelIChar* userFunctionEntry = QEL_ITEXT("userFunction");
inline constexpr const QelIChar* userObjectEntry = QEL_ITEXT("userObject");
inline constexpr const QelIChar* compareFunctionEntry = QEL_ITEXT("compareFunction");

/// True for a name that can be stored and denotes one entry of a directory: not empty, not "." or "..", without "~".
constexpr bool IsEntryName(QelIStringView name)
{
    return !name.empty() && name.size() <= QelFile::maxStringLength && name != sameDirectory &&
           name != parentDirectory && name.find(entrySeparator) == name.npos;
}

} // namespace qel
