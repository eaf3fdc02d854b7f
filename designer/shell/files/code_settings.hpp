#pragma once

#include "designer/protocol/designer_persistence.hpp"

#include <functional>

// The settings for code generation that follow from a data file's name.

namespace qel::designer {

/// Gives a file that has no settings its first ones. Null is the name of a file that has none yet.
void EnsureCodeSettings(QelDesignerPersistence& file, const QelIChar* fileName);

/// Fills the settings that are still empty and runs `save`. When that fails they are empty again.
bool SaveWithCodeSettings(QelDesignerPersistence& file, const QelIChar* fileName, const std::function<bool()>& save);

} // namespace qel::designer
