#include "designer/shell/browser/loading.hpp"

#include "containers/lists/combo_box.hpp"
#include "containers/lists/tree_list.hpp"
#include "containers/menus/pull_down_item.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "controls/spin/spin_control.hpp"
#include "designer/objects/windows/object_container.hpp"
#include "designer/shell/browser/browse_item.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "designer/shell/control/hierarchy_view.hpp"
#include "designer/shell/editors/hierarchy_editor.hpp"
#include "designer/shell/files/backup_store.hpp"
#include "dialogs/message_window.hpp"
#include "platform/devices/beep.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/geometry_manager.hpp"
#include "windows/geometry/relative_constraint.hpp"
#include "windows/popup/pop_up_item.hpp"
#include "windows/scroll/mdi_window.hpp"

namespace qel::designer {
namespace {

bool IsOneOf(const QelBrowseItem* item, std::initializer_list<QelIStringView> classes)
{
    return item && std::ranges::count(classes, item->BaseClass()) != 0;
}

bool IsConstraint(const QelBrowseItem& item)
{
    return IsOneOf(&item, {QelGeometryManager::className, QelAttachment::className, QelDimensionConstraint::className,
                           QelRelativeConstraint::className});
}

const QelBrowseItem& Enclosing(const QelBrowseItem& start, QelIStringView baseClass)
{
    const QelBrowseItem* item = &start;
    while (item && item->BaseClass() != baseClass)
        item = item->Above();
    return item ? *item : start;
}

/// Menus, trees and nested MDI windows are edited as a whole.
const QelBrowseItem& WholeOf(const QelBrowseItem& item)
{
    if (IsOneOf(&item, {QelPopUpItem::className, QelPullDownItem::className}))
        return Enclosing(item, QelPullDownMenu::className);
    if (IsOneOf(&item, {QelTreeItem::className}))
        return Enclosing(item, QelTreeList::className);
    return IsOneOf(&item, {QelMDIWindow::className}) && IsOneOf(item.Above(), {QelMDIWindow::className})
               ? WholeOf(*item.Above())
               : item;
}

void LoadData(QelDesignerPersistence& file, const StoragePath& path, const QelIChar* className)
{
    QelData* current = designerControl->CurrentData();
    const QelDataConstructor read = file.GetDataConstructor(0, className);
    if (!read || (current && PathOf(*current) == path))
        return;

    WeakPointer<QelData> data;
    if (const DirectoryScope restore(file.Storage()); file.Storage().Enter(path.Directory())) {
        file.PushLevel(className, 0, LevelType::Child);
        data = ClassCast<QelData>(read(path.Name(), file));
        file.PopLevel();
    }
    if (data)
        Tell(*data, QelEvent(D_SELECT));
    // Not every class has an editor that takes it over.
    if (data != designerControl->CurrentData())
        DeleteElement(data);
}

void BringForward(QelWindowObject& object)
{
    if (auto* window = ClassCast<QelWindow>(object.RootObject()); window && window->Minimized())
        window->Send(S_RESTORE);
    object.RootObject()->SetFocus(true);
    object.SetFocus(true);
    object.Send(D_SELECT);
}

/// Only one copy of an object may be edited at a time. True when what is open already takes the place of a new one.
bool RedirectToOpenCopy(const StoragePath& path)
{
    if (QelWindowObject* shown = FindShownObject(path)) {
        BringForward(*shown);
        return true;
    }
    for (QelWindow* window : DesignWindows()) {
        const StoragePath edited = EditedPath(*window);
        if (IsPathWithin(edited, path)) {
            window->SetFocus(true);
            return true;
        }
        if (IsPathWithin(path, edited)) {
            Beep();
            QelMessageWindow("Load", QEL_ASTERISK_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK,
                             "Only one instance of an object may be loaded for editing.  A child of this\n"
                             "object is already loaded.  Close any children before loading this object.")
                .Control();
            return true;
        }
    }
    return false;
}

QelWindow* WindowFor(QelWindowObject* object, const StoragePath& path)
{
    const bool topLevel = path.Directory().Directory().IsRoot();
    if (topLevel && IsWindowClass(*object))
        return static_cast<QelWindow*>(object);

    const QelRegion size = object->Region();
    auto* container = new ObjectContainer(0, 0, size.Width() + 2, size.Height() + 1, object, path.Directory());
    QelWindowManager::Center(container);
    return container;
}

void LoadWindowObject(QelDesignerPersistence& file, const StoragePath& path, const QelIChar* className)
{
    // A tree list and a menu bar are edited item by item, in an editor of their own, also while a window shows them:
    // there is no other way to their nested items. The editor then takes them as the window has them, so that what
    // the user has changed there is not lost when it puts them back.
    const bool byItems = IsEditedItemByItem(file, className);
    QelWindowObject* shown = byItems ? FindShownObject(path) : nullptr;
    if (!byItems && RedirectToOpenCopy(path))
        return;
    std::unique_ptr<QelWindowObject> loaded(shown ? shown->Duplicate() : file.ReadObject(path).release());
    DesignerObjectSupport* support = SupportOf(loaded.get());
    // Storing what was read only in part would lose the rest.
    if (!support || loaded->Error() != ERROR_NONE)
        return;
    support->NoteReadFrom(path);
    // A tree list and a menu bar are edited item by item.
    if (EditContents(path, loaded))
        return;

    designerControl->Backups().BackupObject(*loaded, path.Directory());
    QelWindowObject* object = loaded.release();
    ShowDesignWindow(*WindowFor(object, path));
    object->Send(D_SELECT);
}

} // namespace

void LoadForEditing(QelBrowseItem& item)
{
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file || !item.IsDirectory() || item.StoredClass().empty() || IsConstraint(item))
        return;

    if (IsPartOfOwner(item)) {
        QelWindowObject* field =
            IsOneOf(item.Above(), {QelSpinControl::className}) ? FindShownObject(item.Path()) : nullptr;
        if (field)
            BringForward(*field);
        return;
    }

    // Selecting an object may refill the tree, so the item is not used from here on.
    const StoragePath path = WholeOf(item).Path();
    const QelIString className = WholeOf(item).StoredClass();
    if (file->GetObjectConstructor(0, className.c_str()))
        LoadWindowObject(*file, path, className.c_str());
    else
        LoadData(*file, path, className.c_str());
}

bool IsPartOfOwner(const QelBrowseItem& item)
{
    return IsOneOf(item.Above(), {QelComboBox::className, QelSpinControl::className, QelPopUpItem::className,
                                  QelPullDownItem::className});
}

} // namespace qel::designer
