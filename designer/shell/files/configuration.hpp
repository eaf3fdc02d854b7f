#pragma once

#include "foundation/core/region.hpp"
#include "foundation/text/ichar.hpp"

#include <optional>
#include <vector>

namespace qel::designer {

/// What the designer remembers from one run to the next, in "velform.cfg" of the directory that it was started in.
/// The file is opened anew for each operation. When it cannot be, nothing is remembered and nobody is told.
class Configuration {
public:
    /// Makes the file when it is missing.
    Configuration();

    std::optional<QelRegion> ReadWindowPosition(const QelIChar* name) const;
    void SaveWindowPosition(const QelIChar* name, const QelRegion& region);

    /// Full names, each in the one spelling of its path, the latest first.
    std::vector<QelIString> RecentFiles() const;
    /// Puts the name first or, without `add`, drops it, however it is spelt.
    void UpdateRecentFiles(const QelIString& name, bool add);

private:
    QelIString configPath;
};

} // namespace qel::designer
