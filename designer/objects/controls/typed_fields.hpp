#pragma once

#include "foundation/storage/object_persistence.hpp"

namespace qel {
class QelWindowObject;
}

namespace qel::designer {

extern const QelObjectConstructor NewDesignerBignum;
extern const QelObjectConstructor NewDesignerDate;
extern const QelObjectConstructor NewDesignerInteger;
extern const QelObjectConstructor NewDesignerReal;
extern const QelObjectConstructor NewDesignerTime;
extern const QelObjectConstructor NewDesignerUTime;

/// A design field of that framework class, at the top left corner, with no width and a fresh value: zero, or the
/// present day or moment. Null for a class that is no typed field.
[[nodiscard]] QelWindowObject* NewTypedDesignField(QelClassID classID);

} // namespace qel::designer
