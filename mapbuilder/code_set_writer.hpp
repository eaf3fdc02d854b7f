#pragma once

#include "mapbuilder/definition.hpp"

namespace qel {
class QelFileSystem;
}

namespace qel::mapbuilder {

/// False for a name that a storage would take for a path or a pattern.
bool IsCodeSetName(QelIStringView name);

/// Stores the definition's two tables as the code set of that name, and goes into its directory. Whatever else such a
/// code set holds already, it keeps.
bool WriteCodeSet(QelFileSystem& storage, const QelIChar* name, const Definition& definition);

} // namespace qel::mapbuilder
