#pragma once

#include "foundation/storage/object_persistence.hpp"

// The design classes of the plain window object and of the five windows.

namespace qel::designer {

/// Makes a design object in test mode, too.
QelElement* NewDesignerWindowObject(const QelIChar* name, QelObjectPersistence& persistence);

QelElement* NewDesignerWindow(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerDialogWindow(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerMDIWindow(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerMessageWindow(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerScrolledWindow(const QelIChar* name, QelObjectPersistence& persistence);

} // namespace qel::designer
