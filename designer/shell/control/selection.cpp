#include "designer/shell/control/selection.hpp"

#include "designer/objects/windows/object_container.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/hierarchy_view.hpp"

namespace qel::designer {
namespace {

constexpr names::Name copyCommands[] = {names::deleteItem, names::copyItem, names::copyButton};
constexpr names::Name cutCommands[] = {names::cutItem, names::cutButton};
constexpr names::Name hierarchyCommands[] = {names::hierarchyItem};
constexpr names::Name geometryCommands[] = {names::geometryItem};

bool HoldsConstraints(QelWindowObject& object)
{
    const QelClassID classID = BaseClassOf(object);
    return classID == ID_GROUP || classID == ID_STATUS_BAR || (IsWindowClass(object) && classID != ID_MESSAGE_WINDOW);
}

/// The editor lasts only while the user works in it. One whose work cannot be stored stays.
void LeaveHierarchyEditor(QelWindowObject* destination)
{
    const WeakPointer<HierarchyView> editor = HierarchyView::Open();
    if (!editor || (destination && (destination == editor || destination->RootObject() == editor->EditedRoot())))
        return;
    if (editor->Send(D_STORE_OBJECT) != S_ERROR && editor)
        CloseDesignWindow(*editor);
}

void ShowInBrowser(QelEventTarget* object)
{
    if (BrowserView* browser = OpenBrowser(); browser && object)
        browser->SelectPath(PathOf(*object));
}

} // namespace

Selection::Selection(DesignerControl& control) : control(control)
{
    UpdateCommands();
}

void Selection::SetCurrentObject(QelWindowObject* object)
{
    const WeakPointer<QelWindowObject> newcomer = object;
    if (newcomer) {
        SetCurrentData(nullptr);
        // The data object that was let go may have taken the newcomer with it.
        if (newcomer)
            LeaveHierarchyEditor(newcomer);
    }

    if (currentObject)
        currentObject->Send(D_DESELECT);
    currentObject = newcomer;
    ShowInBrowser(currentObject);
    UpdateCommands();
}

void Selection::SetCurrentData(QelData* data)
{
    if (data == currentData)
        return;
    if (data) {
        SetCurrentObject(nullptr);
        LeaveHierarchyEditor(nullptr);
    }

    const WeakPointer<QelData> previous = currentData;
    currentData = nullptr;
    if (previous && Tell(*previous, QelEvent(D_DESELECT)) == D_DESTROY_OBJECT)
        DeleteElement(previous);
    currentData = data;
    ShowInBrowser(currentData);
}

bool Selection::Release()
{
    SheetView* sheet = control.Sheet();
    if (sheet && !sheet->MayChangeObject())
        return false;

    const Pin stillInSheet(currentData);
    SetCurrentObject(nullptr);
    SetCurrentData(nullptr);
    if (sheet)
        sheet->Clear();
    return true;
}

void Selection::Forget(const QelWindowObject& object)
{
    if (SheetView* sheet = control.Sheet(); sheet && object.Holds(ClassCast<QelWindowObject>(sheet->ShownObject())))
        sheet->Clear();
    if (object.Holds(currentObject))
        SetCurrentObject(nullptr);
}

void Selection::UpdateCommands()
{
    QelWindowObject* object = currentObject;
    const bool inEditor = HierarchyView::Open() != nullptr;
    const bool separable = object && (inEditor || !IsSpinField(*object));
    const bool removable = separable && (object->Parent() ? !AsContainer(object->Parent()) : !inEditor);

    control.Enable(copyCommands, separable);
    control.Enable(cutCommands, removable);
    control.Enable(hierarchyCommands, HierarchyWindowOf(object) != nullptr);
    control.Enable(geometryCommands, GeometryContainerOf(object) != nullptr);
}

QelWindow* GeometryContainerOf(QelWindowObject* object)
{
    while (object && !HoldsConstraints(*object))
        object = object->Parent();
    const bool isMdiParent = object && BaseClassOf(*object) == ID_MDI_WINDOW && !object->Parent();
    return isMdiParent ? nullptr : ClassCast<QelWindow>(object);
}

QelWindow* HierarchyWindowOf(QelWindowObject* object)
{
    while (object && object->Parent())
        object = object->Parent();
    return object && IsWindowClass(*object) ? ClassCast<QelWindow>(object) : nullptr;
}

bool IsSpinField(const QelWindowObject& object)
{
    return ClassCast(object.Parent(), ID_SPIN_CONTROL) != nullptr;
}

} // namespace qel::designer
