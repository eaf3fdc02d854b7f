#pragma once

#include "containers/lists/tree_item.hpp"
#include "designer/protocol/storage_path.hpp"

namespace qel::designer {

class QelBrowser;

/// An entry of the open file in the browser's tree. It is named as the entry is, and has children only while it is
/// expanded. A double click loads it for editing.
class QelBrowseItem : public QelTreeItem {
public:
    /// A directory without a class name is a folder; an entry that is no directory and has no class is a mere text.
    /// Only a directory that holds entries to show can be expanded.
    QelBrowseItem(QelBrowser& browser, const QelIChar* name, const QelIChar* storedClass, bool isDirectory,
                  bool holdsEntries = true);

    StoragePath Path() const;
    QelBrowseItem* Above() const { return static_cast<QelBrowseItem*>(ParentItem()); }
    /// The class under which the entry is stored; empty for a folder.
    const QelIString& StoredClass() const { return storedClass; }
    /// The framework class that this stands for.
    QelIString BaseClass() const;
    /// Folders and stored objects are directories; derived class names and texts are not.
    bool IsDirectory() const { return directory; }
    /// Gives a directory the means to expand, once an entry to show has been stored in it.
    void ExpectEntries();

    void SetName(const QelIChar* name);
    void SetClassName(const QelIChar* name);
    bool SetExpanded(bool value) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

private:
    void SetPictures(const QelIString& normal, const QelIString& whileExpanded);
    void LayOutAgain();

    QelBrowser& browser;
    bool directory;
    QelIString storedClass;
    /// Shown beside the name of an object of a derived class.
    QelIString derivedLabel;
};

} // namespace qel::designer
