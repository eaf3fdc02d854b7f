#pragma once

#include "containers/lists/tree_list.hpp"
#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/shell/browser/browse_item.hpp"
#include "designer/shell/control/resource_window.hpp"

namespace qel::designer {

/// Shows the contents of the open file as a tree: a folder for each class, its objects, and their children.
class QelBrowser final : public ResourceWindow, public BrowserView {
public:
    QelBrowser();

    /// Not owned; null for no file.
    QelDesignerPersistence* File() const { return persistence; }
    void SetPersistence(QelDesignerPersistence* file);
    /// Lists what the file has below the item, or for null at its root.
    void Refill(QelBrowseItem* item);
    QelBrowseItem* FindItem(const StoragePath& path) const;

    void AddPath(const StoragePath& path, const QelIChar* className, bool expandable) override;
    void RemovePath(const StoragePath& path) override;
    void RenamePath(const StoragePath& path, const QelIChar* name, const QelIChar* className) override;
    void RefreshPath(const StoragePath& path) override;
    void SelectPath(const StoragePath& path) override;

    QelEventType Event(const QelEvent& event) override;
    bool DependsOnFile() const override { return false; }

private:
    QelWindow& Owner(QelBrowseItem* item) const;
    QelBrowseItem* ItemIn(QelBrowseItem* owner, const QelIString& name) const;
    bool HoldsListedEntries(const StoragePath& directory) const;
    OwnedText ClassOfEntry(const StoragePath& directory, const StoredEntry& entry) const;
    void ShowEmptiness();
    void DeleteCurrentItem();
    void DeleteDerivedName(const StoragePath& path);

    QelTreeList& treeList;
    QelDesignerPersistence* persistence = nullptr;
    WeakPointer<QelBrowseItem> emptyItem;
};

} // namespace qel::designer
