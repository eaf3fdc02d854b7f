#pragma once

#include "designer/protocol/property.hpp"

#include <initializer_list>

namespace qel::designer {

/// Gives back to a class the common rows that a table merged before has marked as not applying.
void ShowAgain(QelPropertyList& list, std::initializer_list<PropertyID> ids);

/// Marks the rows of a top-level window as not applying, for a class that is a window only to hold its parts; the
/// rows of a notebook page's tab stay.
void HideWindowRows(QelPropertyList& list);

} // namespace qel::designer
