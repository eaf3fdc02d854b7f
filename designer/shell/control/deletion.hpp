#pragma once

#include "designer/protocol/storage_path.hpp"

namespace qel::designer {

/// Deletes an entry of the open file, and whatever shows it or a part of it: on the screen, in the sheet and in the
/// browser.
void DeleteObject(const StoragePath& path, bool ask);

} // namespace qel::designer
