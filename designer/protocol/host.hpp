#pragma once

#include "designer/protocol/cpp_names.hpp"
#include "designer/protocol/property.hpp"
#include "designer/protocol/storage_path.hpp"
#include "foundation/images/colors.hpp"

#include <memory>

// The shell, as design objects see it.

namespace qel {
class QelData;
}

namespace qel::designer {

class QelDesignerPersistence;

/// The property sheet.
class SheetView {
public:
    /// The window object or data object that it shows; null when none.
    virtual QelEventTarget* ShownObject() const = 0;
    /// Asked before the sheet turns to another object: false when the user wants to stay with this one.
    virtual bool MayChangeObject() = 0;
    virtual void Clear() = 0;
    virtual void SetProperties(const QelPropertyList& properties) = 0;
    virtual void ShowObject(QelWindowObject* object) = 0;
    virtual void ShowData(QelData* data) = 0;

    /// What a row holds now, which may not have been applied yet; null when there is no such row.
    virtual const QelPropertyValue* PropertyValue(PropertyID id) = 0;
    virtual void SetPropertyValue(PropertyID id, const QelPropertyValue& value) = 0;
    /// Fetches the row anew from the object.
    virtual void RefreshProperty(PropertyID id) = 0;
    virtual void SetPropertyKind(PropertyID id, FieldKind kind) = 0;
    /// A page that is not active cannot be edited and is not stored.
    virtual void SetPageActive(int pageID, bool active) = 0;

    /// Opens the editor of long texts on a row.
    virtual void OpenExtendedEditor(PropertyID id, const QelIChar* text, const QelIChar* title, bool applyOnStore) = 0;

protected:
    ~SheetView() = default;
};

/// The tree of the open file's entries. A path whose item is not there, as in a collapsed folder, is passed over.
class BrowserView {
public:
    virtual void AddPath(const StoragePath& path, const QelIChar* className, bool expandable) = 0;
    virtual void RemovePath(const StoragePath& path) = 0;
    /// Gives the item at `path` another name and class.
    virtual void RenamePath(const StoragePath& path, const QelIChar* name, const QelIChar* className) = 0;
    /// Lists what lies below the item anew, when it is expanded.
    virtual void RefreshPath(const StoragePath& path) = 0;
    virtual void SelectPath(const StoragePath& path) = 0;

    /// Lists an object that has just been stored, at its own path.
    void AddWindowObject(QelWindowObject& object, bool expandable);
    void AddDataObject(QelData& data, bool expandable);

protected:
    ~BrowserView() = default;

private:
    void AddStoredObject(QelEventTarget& object, bool expandable);
};

/// The designer's main window.
class DesignerHost {
public:
    /// Takes the commands, such as `D_MARK_CHANGED` for the open file.
    virtual QelWindowObject& MainWindow() = 0;
    // Each is null while there is none.
    virtual SheetView* Sheet() = 0;
    virtual BrowserView* Browser() = 0;
    virtual QelDesignerPersistence* FilePersistence() = 0;
    /// Lets the user choose a file when none is open.
    virtual QelDesignerPersistence* RequireFile() = 0;
    /// While windows are being tried out, the design classes make plain framework objects.
    virtual bool TestMode() const = 0;

    virtual QelWindowObject* CurrentObject() const = 0;
    virtual void SetCurrentObject(QelWindowObject* object) = 0;
    virtual QelData* CurrentData() const = 0;
    virtual void SetCurrentData(QelData* data) = 0;

    virtual void SaveUndo(QelWindowObject& object) = 0;
    /// Whether a copy of the object of that path was kept, as it was before an apply.
    virtual bool HasUndo(const StoragePath& path) = 0;
    virtual std::unique_ptr<QelWindowObject> LoadUndo(const StoragePath& path) = 0;
    virtual std::unique_ptr<QelWindowObject> LoadBackup(const StoragePath& path) = 0;

    /// Gives the window's entry in the window menu to another window, or just its present title.
    virtual void ReplaceWindowEntry(QelWindowObject& window, QelWindowObject& replacement) = 0;
    /// Closes the editors that work on the object, on what is in it, or on its window. False when the user refuses.
    virtual bool CloseEditorsOf(QelWindowObject& object) = 0;
    /// A top-level design window is about to go: its menu entry goes, and the sheet and the selection let go of it.
    virtual void ForgetWindow(QelWindowObject& window) = 0;

    /// Whether the name may stand for a class derived from `baseName`. A new one is entered in the open file.
    virtual bool AcceptDerivedName(const QelIChar* baseName, const QelIChar* name) = 0;
    /// Whether the framework or the code that the designer generates uses the name already, so that the generated
    /// program could not give it to a class, function or object of its own where it puts that.
    virtual bool NameInUse(const QelIChar* name, NamePlace place) = 0;

    /// `code` is `D_DESIGN_CLICK`, to place what the tool makes, or `D_PASTE`.
    virtual void PlaceObject(QelPosition position, QelEventType code) = 0;
    virtual void SwapTools() = 0;

protected:
    ~DesignerHost() = default;
};

/// Null while there is no main window.
inline DesignerHost* designerHost = nullptr;

/// The colour that marks the current object.
inline QelColor designerColor = GREEN;

inline QelDesignerPersistence* OpenFilePersistence()
{
    return designerHost ? designerHost->FilePersistence() : nullptr;
}

inline BrowserView* OpenBrowser()
{
    return designerHost ? designerHost->Browser() : nullptr;
}

/// The sheet, when it shows that object.
inline SheetView* SheetShowing(const QelEventTarget& object)
{
    SheetView* sheet = designerHost ? designerHost->Sheet() : nullptr;
    return sheet && sheet->ShownObject() == &object ? sheet : nullptr;
}

inline bool InTestMode()
{
    return designerHost && designerHost->TestMode();
}

} // namespace qel::designer
