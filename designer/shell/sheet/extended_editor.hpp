#pragma once

#include "designer/protocol/property.hpp"
#include "designer/shell/control/resource_window.hpp"

namespace qel::designer {

class QelPropertySheet;

/// A window for one long text of the object that the sheet shows. It hands the text to that row of the sheet.
class QelExtendedEditor : public ResourceWindow {
public:
    /// With `applyOnStore`, the sheet applies its values as soon as it has the text.
    QelExtendedEditor(QelPropertySheet& sheet, PropertyID propertyID, const QelIChar* text, const QelIChar* title,
                      bool applyOnStore);

    PropertyID EditedProperty() const { return propertyID; }

    QelEventType Event(const QelEvent& event) override;
    bool DependsOn(QelWindowObject& object) const override;

private:
    void Store(bool apply);
    void QueueClose();
    QelEventType AskBeforeClosing(bool objectIsLeaving);

    WeakPointer<QelPropertySheet> sheet;
    PropertyID propertyID;
    QelWindowObject& textField;
    bool applyOnStore;
};

} // namespace qel::designer
