#pragma once

#include "foundation/text/ichar.hpp"

#include <initializer_list>
#include <vector>

namespace qel::designer {

inline constexpr std::size_t maxNameLength = 63;

/// Whether a name that the user has typed may become that of a stored object.
bool IsValidName(QelIStringView name, std::size_t maxLength = maxNameLength);

/// The place of an entry in a data file, from the root: its class directory, then the names down to it.
/// Its names are never patterns.
class StoragePath {
public:
    /// The root.
    StoragePath() = default;
    StoragePath(std::initializer_list<QelIStringView> parts) : names(parts.begin(), parts.end()) {}
    /// From "~QelWindow~Main~OK", with or without the leading "~".
    static StoragePath Parse(QelIStringView text);

    /// False when a name is empty, is "." or "..", or holds a "~": such a path would lead somewhere else.
    bool Valid() const;
    bool IsRoot() const { return names.empty(); }
    const std::vector<QelIString>& Names() const { return names; }
    /// The last name; empty for the root.
    const QelIChar* Name() const { return names.empty() ? "" : names.back().c_str(); }
    QelIString Text() const;

    [[nodiscard]] StoragePath Directory() const;
    [[nodiscard]] StoragePath operator/(QelIStringView name) const;
    [[nodiscard]] StoragePath operator/(const StoragePath& below) const;
    bool operator==(const StoragePath&) const = default;

private:
    std::vector<QelIString> names;
};

/// True when `other` is `path` or lies below it.
bool IsPathWithin(const StoragePath& path, const StoragePath& other);

} // namespace qel::designer
