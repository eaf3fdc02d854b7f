#pragma once

#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

/// The window objects as the designer reads and places them. A row's function reads the named object, or without a
/// name makes what the tool of that name places: a design object, or in test mode a plain one. Frame parts and
/// constraints, which are never edited by themselves, keep the framework's function, which can only read.
extern const QelObjectConstructorEntry DesignerWindowClassTable[];

} // namespace qel::designer
