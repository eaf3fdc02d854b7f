#pragma once

#include "foundation/storage/object_persistence.hpp"

#include <span>

// What a window and a geometry manager have in common: each stores its members as the entries of its directory.

namespace qel {

/// The first to bear a name keeps it; the others get "_2", "_3" and so on after it. So do members with the name of one
/// of their owner's own entries.
void MakeNamesUnique(std::span<QelElement* const> members);

/// Makes the objects in the current level's directory that lie in levels of that type, as far as their classes are
/// known. The persistence is left with the first error. The caller owns the objects.
std::vector<QelElement*> ReadMembers(QelObjectPersistence& persistence, LevelType levelType);

} // namespace qel
