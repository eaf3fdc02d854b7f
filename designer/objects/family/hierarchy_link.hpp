#pragma once

#include "windows/core/window_object.hpp"

#include <optional>

// A tree or a menu that the hierarchy editor shows has an item there, which `D_SET_HIERARCHY_ITEM` announces with
// itself as the event's object. What the user changes in the sheet shows in that item too.

namespace qel::designer {

/// For `DesignRules::ownEvent` of a tree list or a menu bar: a new name or derived class shows in the item.
std::optional<QelEventType> ShowNameInHierarchy(QelWindowObject& object, const QelEvent& event, QelEventType code);
/// For a tree item or a menu item: a new text shows in the item.
std::optional<QelEventType> ShowTextInHierarchy(QelWindowObject& object, const QelEvent& event, QelEventType code);

/// The item that the object has last been announced by; null when none, or when either has gone since.
QelWindowObject* HierarchyItemOf(const QelWindowObject& object);

} // namespace qel::designer
