#pragma once

#include "containers/table/table_record.hpp"
#include "designer/protocol/property.hpp"

namespace qel::designer {

class QelPropertyTable;

/// A visible row of a page: a label and a value, which it draws itself. Only while the value is being edited does it
/// have a child, the editor.
class QelPropertyRecord : public QelTableRecord {
public:
    QelPropertyRecord();
    [[nodiscard]] QelPropertyRecord* Duplicate() const override { return new QelPropertyRecord(*this); }

    /// Null while the row is at rest.
    QelWindowObject* Editor() const { return First(); }
    /// Answers the editor; null when the row cannot be edited.
    QelWindowObject* OpenEditor();
    /// Ends the editing, and gives the table what has been entered.
    bool PrepareRowField(QelWindowObject* field) override;
    /// The same after a check. Answers false when the entry is refused, and the editor stays.
    bool FinishEditing();
    /// Shows the table's cell, in the place of whatever was being entered.
    void ShowCell();

    int SetRecordNumber(int number) override;

    QelEventType Event(const QelEvent& event) override;
    QelEventType PointerEvent(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

private:
    QelPropertyTable& Page() const;
    /// Null for a row that shows no property.
    const QelPropertyDescriptor* Property() const;
    QelRegion LabelArea() const;
    QelRegion ValueArea() const;

    void CloseEditor();
    QelEventType BecomeCurrent(const QelEvent& event);
    QelEventType TakePress(const QelEvent& event);
    QelEventType TakeKey(const QelEvent& event);
    QelEventType Confirm();
    QelEventType RequestEdit();

    void DrawCell(QelRegion area, int indent, const QelIChar* text, QelPaletteState state);

    /// What the editor made of the cell, so that looking at a value never alters it.
    QelPropertyValue asLoaded;
};

} // namespace qel::designer
