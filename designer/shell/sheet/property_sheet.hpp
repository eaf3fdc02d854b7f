#pragma once

#include "designer/protocol/host.hpp"
#include "designer/shell/control/resource_window.hpp"

namespace qel::designer {

class QelExtendedEditor;
class QelPropertyNotebook;
class QelPropertyRecord;
class QelPropertyTable;

/// The window in which the current window object or data object shows its properties. What is entered stays in the
/// sheet's cells until `D_SHEET_APPLY` hands all of them to the object; `D_SHEET_UNDO` takes the latest apply back.
class QelPropertySheet final : public ResourceWindow, public SheetView {
public:
    /// Empty, and at its saved place. The caller gives it to the window manager.
    QelPropertySheet();
    ~QelPropertySheet() override;

    QelEventType Event(const QelEvent& event) override;
    bool DependsOnFile() const override { return false; }

    QelPropertyNotebook& Notebook() const { return *notebook; }
    /// Null when there is no such page.
    QelPropertyTable* PageTable(int pageID) const;
    void SetHelpText(const QelIChar* text);
    void TellShownObject(const QelEvent& event);
    /// Whether a row holds a value that the object has not been given yet. One that is refused, or changed back, goes
    /// back to what the object has.
    bool HoldsEntries();

    // --- `SheetView`

    QelEventTarget* ShownObject() const override { return shown; }
    bool MayChangeObject() override;
    void Clear() override;
    void SetProperties(const QelPropertyList& properties) override;
    void ShowObject(QelWindowObject* object) override;
    void ShowData(QelData* data) override;

    const QelPropertyValue* PropertyValue(PropertyID id) override;
    void SetPropertyValue(PropertyID id, const QelPropertyValue& value) override;
    void RefreshProperty(PropertyID id) override;
    void SetPropertyKind(PropertyID id, FieldKind kind) override;
    void SetPageActive(int pageID, bool active) override;
    void OpenExtendedEditor(PropertyID id, const QelIChar* text, const QelIChar* title, bool applyOnStore) override;

private:
    QelPropertyRecord* CurrentRow() const;
    void TakeDefaultPlace();
    void ReplaceNotebook(QelPropertyNotebook* replacement);
    void Show(QelEventTarget* object);
    void EnableUndo(bool enabled);
    template <class Action>
    void ForEachTable(const Action& action);

    QelEventType ChangeObject(QelEventType code);
    void Apply();
    void Undo();
    QelEventType Enter(const QelEvent& event);

    QelWindowObject& helpLine;
    QelWindowObject& applyButton;
    QelWindowObject& undoButton;
    /// The first child.
    QelPropertyNotebook* notebook = nullptr;

    WeakPointer<QelEventTarget> shown;
    WeakPointer<QelExtendedEditor> extendedEditor;
    int applyCount = 0;
};

} // namespace qel::designer
