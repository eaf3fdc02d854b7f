#pragma once

#include "designer/protocol/property.hpp"

#include <initializer_list>

namespace qel::designer {

/// Gives back to a class the common rows that a table merged before has marked as not applying.
void ShowAgain(QelPropertyList& list, std::initializer_list<PropertyID> ids);

} // namespace qel::designer
