#pragma once

#include "foundation/text/ichar.hpp"

namespace qel {

/// The value of an environment variable as internal text; none when it is not set.
OwnedText OsGetEnv(const QelIChar* name);

} // namespace qel
