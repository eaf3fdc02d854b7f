#pragma once

#include "designer/protocol/names/editors.hpp"
#include "designer/protocol/storage_path.hpp"
#include "designer/shell/control/resource_window.hpp"

namespace qel::designer {

/// The hierarchy editor, as the rest of the shell sees it. There is at most one. It answers the design objects'
/// protocol, so it is asked, stored and discarded with the design windows; but it is never tried out.
class HierarchyView : public ResourceWindow {
public:
    /// Also the name of its window in the resource file.
    static constexpr const QelIChar* className = names::hierarchyEditor;
    const QelIChar* ClassName() const override { return className; }

    /// Null while it is not open.
    static HierarchyView* Open() { return static_cast<HierarchyView*>(Find(className)); }

    /// The object that it edits, which is not on the screen, and where that is stored.
    virtual QelWindowObject* EditedRoot() const = 0;
    virtual StoragePath EditedPath() const = 0;

protected:
    HierarchyView() : ResourceWindow(className) {}
};

} // namespace qel::designer
