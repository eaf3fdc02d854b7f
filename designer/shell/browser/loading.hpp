#pragma once

namespace qel::designer {

class QelBrowseItem;

/// Reads the item's object from the open file and shows it for editing, or brings it forward when it is open already.
void LoadForEditing(QelBrowseItem& item);

/// Whether the object cannot be loaded or deleted apart from the one that holds it.
bool IsPartOfOwner(const QelBrowseItem& item);

} // namespace qel::designer
