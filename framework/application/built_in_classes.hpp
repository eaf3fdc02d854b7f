#pragma once

#include "foundation/storage/object_persistence.hpp"

// Every class that the framework stores. With these two tables a persistence reads whatever the designer has made:
//
//     QelObjectPersistence persistence(&storage, builtInDataClasses, builtInObjectClasses);

namespace qel {

extern const QelDataConstructorEntry builtInDataClasses[];
extern const QelObjectConstructorEntry builtInObjectClasses[];

} // namespace qel
