#pragma once

#include "containers/lists/combo_box.hpp"
#include "designer/protocol/property.hpp"

// The controls in which a row's value is edited, and how the value gets in and out.

namespace qel::designer {

/// What a row at rest shows: the cell's text, or else its number.
QelIString ShownText(const QelPropertyDescriptor& property, const QelPropertyValue& cell);

/// A view-only list of a row's choices.
class QelPropertyCombo : public QelComboBox {
public:
    explicit QelPropertyCombo(PropertyChoices choices);
};

/// The empty editor for a row of that kind; null for a removed row.
[[nodiscard]] QelWindowObject* NewPropertyEditor(const QelPropertyDescriptor& property);

void LoadEditor(QelWindowObject& editor, const QelPropertyDescriptor& property, const QelPropertyValue& cell);
/// The cell with what the editor holds. A number, date or time that cannot be read gives way to the one before it.
QelPropertyValue ReadEditor(QelWindowObject& editor, PropertyStyle style, QelPropertyValue cell);
/// Has a number, date or time checked. Answers false when it is refused, which the user has been told.
bool ConfirmEditor(QelWindowObject& editor);

} // namespace qel::designer
