#include "designer/shell/control/deletion.hpp"

#include "designer/protocol/questions.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/selection.hpp"
#include "foundation/format/format.hpp"
#include "platform/devices/beep.hpp"

namespace qel::designer {
namespace {

/// The current object may lie in the hierarchy editor, where it is not on the screen.
QelWindowObject* FindEditedObject(const StoragePath& path)
{
    QelWindowObject* current = designerControl->CurrentObject();
    return current && PathOf(*current) == path ? current : FindShownObject(path);
}

bool ReleaseSheet(const StoragePath& path)
{
    const SheetView* sheet = designerControl->Sheet();
    QelEventTarget* shown = sheet && sheet->ShownObject() ? sheet->ShownObject() : designerControl->CurrentData();
    return !shown || !IsPathWithin(path, PathOf(*shown)) || designerControl->Selected().Release();
}

bool CloseWindowsWithin(const StoragePath& path)
{
    return std::ranges::all_of(DesignWindows(), [&](QelWindow* window) {
        return !window || !IsPathWithin(path, EditedPath(*window)) || CloseDesignWindow(*window);
    });
}

bool DeleteChild(const WeakPointer<QelWindowObject>& child)
{
    if (child && !designerControl->CloseEditorsOf(*child))
        return false;
    if (!child || !child->Parent())
        return true;

    QelWindowObject& parent = *child->Parent();
    designerControl->Selected().Forget(*child);
    parent.RootObject()->Send(D_MARK_CHANGED);
    if (auto* window = ClassCast<QelWindow>(&parent))
        window->Subtract(child);
    else
        parent.Send(QelEvent::About(S_SUBTRACT_OBJECT, child));
    DeleteElement(child);
    return true;
}

bool ConfirmDeletion(const QelIChar* name)
{
    const QelIString question = Sprintf("About to delete object %s and all of its subobjects, if any.\n"
                                        "Are you sure you want to delete the object?",
                                        name);
    Beep();
    return AskYesNo("Delete", question.c_str());
}

/// A class's folder goes with the last entry in it.
void RemoveEmptyFolder(QelDesignerStorage& storage, const StoragePath& folder)
{
    if (folder.Names().size() != 1 || !storage.Entries(folder).empty() || !storage.RemoveEntry(folder))
        return;
    if (BrowserView* browser = OpenBrowser())
        browser->RemovePath(folder);
}

} // namespace

void DeleteObject(const StoragePath& path, bool ask)
{
    if (!OpenFilePersistence() || path.IsRoot())
        return;
    const WeakPointer<QelWindowObject> object = FindEditedObject(path);
    if ((object && IsSpinField(*object)) || (ask && !ConfirmDeletion(path.Name())))
        return;
    // While the question was open the user may have closed the file, or the designer.
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file)
        return;

    // Data that writes itself back as it is let go does so before its entry is removed.
    if (!ReleaseSheet(path) || !CloseWindowsWithin(path) || !DeleteChild(object))
        return;
    if (file->Storage().RemoveEntry(path))
        designerControl->Send(D_MARK_CHANGED);
    if (BrowserView* browser = OpenBrowser())
        browser->RemovePath(path);
    RemoveEmptyFolder(file->Storage(), path.Directory());
}

} // namespace qel::designer
