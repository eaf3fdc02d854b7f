#pragma once

#include "containers/lists/tree_item.hpp"
#include "designer/shell/control/hierarchy_view.hpp"

#include <memory>

namespace qel {
class QelTreeList;
}

namespace qel::designer {

class QelDesignerPersistence;

/// The commands of the hierarchy editor's window.
enum : QelEventType {
    D_HIERARCHY_ITEM = -5100,
    D_HIERARCHY_DELETE = -5101,
    D_HIERARCHY_MOVE_UP = -5102,
    D_HIERARCHY_MOVE_DOWN = -5103,
    D_HIERARCHY_STORE = -5104,
    D_HIERARCHY_CLOSE = -5105,
};

/// An item of the hierarchy editor's tree, which stands for a design object. The object is not the item's.
class QelHierarchyItem : public QelTreeItem {
public:
    QelHierarchyItem(QelBitmapData* picture, QelWindowObject& designObject);

    QelWindowObject& DesignObject() const { return designObject; }
    QelHierarchyItem* ParentItem() const { return static_cast<QelHierarchyItem*>(QelTreeItem::ParentItem()); }

    /// Puts the child before `before`, or last; with `withObject` its object goes into this item's object likewise.
    void AddItem(QelHierarchyItem* child, bool withObject, QelHierarchyItem* before = nullptr);
    /// Takes the child out, and its object out of this item's object.
    void RemoveItem(QelHierarchyItem& child);

private:
    QelWindowObject& designObject;
};

/// Shows a design object and all that it holds as a tree, and lets the user reorder them: in *window mode* the
/// children of a copy of a design window, whose order then goes into the window on the screen; in *content mode* the
/// items of a stored tree list or menu bar, which may also be added and deleted. It owns the object that it edits.
class QelHierarchyEditor : public HierarchyView {
public:
    QelHierarchyEditor(const StoragePath& path, std::unique_ptr<QelWindowObject> root, bool contentMode,
                       QelDesignerPersistence& persistence);
    ~QelHierarchyEditor() override;

    QelEventType Event(const QelEvent& event) override;
    QelWindowObject* EditedRoot() const override { return root.get(); }
    StoragePath EditedPath() const override { return path; }
    bool DependsOnFile() const override { return true; }

    QelTreeList& Tree() const { return tree; }
    int ChangeCount() const { return changeCount; }
    bool ContentMode() const { return contentMode; }

private:
    void BuildItems(QelHierarchyItem* parent);
    QelHierarchyItem* NewItem(QelWindowObject& object);
    QelHierarchyItem* CurrentItem() const;
    void SelectItem(QelHierarchyItem& item);
    void SetExpandable(QelHierarchyItem& item, bool expandable);

    void AddChild();
    void DeleteChild();
    void Move(bool up);
    bool Store();
    int StoredLevels() const;
    bool StoreContents();
    void ReplaceShown(QelWindowObject& shown);
    void ShowStoredInBrowser() const;
    bool StoreOrder();
    void QueueClose();
    QelEventType KeyPress(const QelEvent& event);

    StoragePath path;
    QelIString openedClassName;
    std::unique_ptr<QelWindowObject> root;
    bool contentMode;
    QelDesignerPersistence& persistence;
    QelTreeList& tree;
    int changeCount = 0;
    bool reordered = false; ///< since the last store
};

/// Opens the editor on the window of the current object, or brings forward the one that is open on it.
void EditHierarchyOf(QelWindowObject* current);
/// Whether objects of the class, tree lists and menu bars, are edited item by item in the editor.
bool IsEditedItemByItem(QelDesignerPersistence& file, const QelIChar* className);
/// Opens the editor on a stored tree list or menu bar. Answers false for an object of another class, which it leaves.
bool EditContents(const StoragePath& path, std::unique_ptr<QelWindowObject>& object);

} // namespace qel::designer
