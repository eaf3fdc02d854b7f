#pragma once

#include "containers/lists/tree_item.hpp"
#include "designer/protocol/storage_path.hpp"

namespace qel::designer {

class QelBrowser;

/// An entry of the open file in the browser's tree. It is named as the entry is, and has children only while it is
/// expanded. A double click loads it for editing.
class QelBrowseItem : public QelTreeItem {
public:
    /// Without a class name it is a folder, or if it is not expandable a mere text.
    QelBrowseItem(QelBrowser& browser, const QelIChar* name, const QelIChar* storedClass, bool canExpand);

    StoragePath Path() const;
    QelBrowseItem* Above() const { return static_cast<QelBrowseItem*>(ParentItem()); }
    /// The class under which the entry is stored; empty for a folder.
    const QelIString& StoredClass() const { return storedClass; }
    /// The framework class that this stands for.
    QelIString BaseClass() const;

    void SetName(const QelIChar* name);
    void SetClassName(const QelIChar* name);
    bool SetExpanded(bool value) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

private:
    void SetPictures(const QelIString& normal, const QelIString& whileExpanded);

    QelBrowser& browser;
    QelIString storedClass;
    /// Shown beside the name of an object of a derived class.
    QelIString derivedLabel;
};

} // namespace qel::designer
