#pragma once

#include "foundation/storage/object_persistence.hpp"

namespace qel {
class QelWindowObject;
}

namespace qel::designer {

QelElement* NewDesignerBignum(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerDate(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerInteger(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerReal(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerTime(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerUTime(const QelIChar* name, QelObjectPersistence& persistence);

/// A design field of that framework class, at the top left corner, with no width and a fresh value: zero, or the
/// present day or moment. Null for a class that is no typed field.
[[nodiscard]] QelWindowObject* NewTypedDesignField(QelClassID classID);

} // namespace qel::designer
