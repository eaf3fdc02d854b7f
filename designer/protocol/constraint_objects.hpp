#pragma once

namespace qel {
class QelWindow;
}

namespace qel::designer {

/// Binds each constraint of the window's geometry that has lost its object to the window's object of that number, and
/// deletes those for which there is none.
void ResolveConstraintObjects(QelWindow& window);

} // namespace qel::designer
