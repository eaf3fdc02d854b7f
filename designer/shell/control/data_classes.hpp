#pragma once

#include "foundation/storage/data_persistence.hpp"

namespace qel::designer {

/// The data objects as the designer reads them: by a design class where it edits them, else as the framework does.
extern const QelDataConstructorEntry DesignerDataClassTable[];

} // namespace qel::designer
