#pragma once

#include "designer/protocol/object_support.hpp"

namespace qel::designer {

/// A framed window that shows, and owns, one stored object that is not a top-level window. It stands in for the
/// object's stored parents, whose top-level window it is named after: the object keeps its path, and is stored and
/// discarded as if it lay there. The container itself is never selected or stored.
///
/// It is the contained object that is backed up.
class ObjectContainer : public QelWindow, public DesignerObjectSupport {
public:
    static constexpr const QelIChar* className = "ObjectContainer";

    /// `directory` holds the object in the file. The object comes with the region that it has there, and is moved
    /// into view. The size is the least one, in the object's units: the container grows to leave a cell beside and
    /// above the object and to show its name whole.
    ObjectContainer(int left, int top, int width, int height, QelWindowObject* object, const StoragePath& directory);

    /// Null once it has been deleted.
    QelWindowObject* ContainedObject() const { return containedObject; }

    const QelIChar* ClassName() const override { return className; }
    QelClassID BaseClassID() const override { return classID; }
    const QelIChar* BaseClassName() const override { return className; }
    const QelPropertyList& Properties() const override;

    QelEventType Event(const QelEvent& event) override;
    using QelWindow::GetObject;
    /// Goes by the names that lead to the object from its top-level window.
    QelWindowObject* GetObject(const QelIChar* name) override;

    void Select() override {}
    void NoteKeptInFile() override;
    void ForgetFile() override;
    std::optional<StoragePath> StandsInFor() const override { return directory; }
    QelRegion* StoredRegionOf(const QelWindowObject& child) override;

protected:
    QelEventType FrameworkEvent(const QelEvent& event) override { return QelWindow::Event(event); }
    bool Store(QelDesignerPersistence& file) override;
    void Discard(QelDesignerPersistence& file) override;

private:
    bool StoreDefaultButton(QelDesignerPersistence& file);

    WeakPointer<QelWindowObject> containedObject;
    QelRegion storedRegion;
    StoragePath directory;
};

/// Null for any other object.
ObjectContainer* AsContainer(QelWindowObject* object);

} // namespace qel::designer
