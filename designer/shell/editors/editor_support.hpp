#pragma once

#include "designer/protocol/data_support.hpp"
#include "designer/protocol/storage_path.hpp"
#include "foundation/data/data.hpp"
#include "windows/button/button.hpp"
#include "windows/core/window.hpp"

// What the editors' windows and data objects share.

namespace qel::designer {

/// An entry of a list that an editor fills: flat, its text on the left, and named by it. With a command it sends
/// that when it is chosen.
QelButton* NewListEntry(const QelIChar* text, void* userObject, QelEventType command = 0);
/// Selects the entry and makes it the list's current one; nothing for null.
void Choose(QelWindow& list, QelWindowObject* entry);
/// A field that cannot be edited yet takes the colour of its window.
void EnableField(QelWindowObject& field, bool enabled);

/// A data object that the designer edits in the open file itself: it lives while it is the current data object, and
/// needs no undo copy for an apply.
class FileDataObject : public QelData, public DesignerDataSupport {
public:
    QelEventType Event(const QelEvent& event) override;

protected:
    FileDataObject() : DesignerDataSupport(static_cast<QelData&>(*this)) {}
    FileDataObject(const FileDataObject& other)
        : QelData(other), DesignerDataSupport(static_cast<QelData&>(*this), other.changeCount)
    {}
    FileDataObject(const QelIChar* name, QelDataPersistence& persistence)
        : QelData(name, persistence), DesignerDataSupport(static_cast<QelData&>(*this))
    {}

    /// Gives its entry in the open file, its item in the browser and itself another name. False when the name is not
    /// one that the file may hold, or another entry has it; then nothing changes.
    bool RenameEntry(const QelIChar* name, std::size_t maxLength);
};

} // namespace qel::designer
