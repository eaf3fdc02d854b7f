#pragma once

#include "foundation/data/data.hpp"
#include "windows/core/window.hpp"

namespace qel::designer {

class DesignerControl;

/// What the user is working on: a window object or a data object, never both. It keeps the browser and the commands
/// that act on an object in step.
class Selection {
public:
    explicit Selection(DesignerControl& control);

    QelWindowObject* Object() const { return currentObject; }
    QelData* Data() const { return currentData; }
    void SetCurrentObject(QelWindowObject* object);
    /// The previous one is deleted when it asks for that.
    void SetCurrentData(QelData* data);

    /// Selects nothing, and clears the sheet. False when the user wants to stay with the sheet's object.
    bool Release();
    /// Lets go of the object and of all in it, before it is deleted.
    void Forget(const QelWindowObject& object);

private:
    void UpdateCommands();

    DesignerControl& control;
    WeakPointer<QelWindowObject> currentObject;
    WeakPointer<QelData> currentData;
};

/// The window whose constraints place the object, or the object itself when it is such a window; else null.
QelWindow* GeometryContainerOf(QelWindowObject* object);
/// The top-level window whose hierarchy holds the object; null for what is shown in an object container.
QelWindow* HierarchyWindowOf(QelWindowObject* object);
/// It comes and goes with its spin control.
bool IsSpinField(const QelWindowObject& object);

} // namespace qel::designer
