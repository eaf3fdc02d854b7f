#pragma once

#include "windows/core/window.hpp"

namespace qel {

class QelTable;

/// A row of a table, whose children are its fields from left to right. A table's template is one too.
///
/// A field at rest is drawn by the row. While it is being edited it is a screen object, and works like any control.
class QelTableRecord : public QelWindow {
    QEL_STORED_CLASS(QelTableRecord, QelWindow, ID_TABLE_RECORD)

    /// The number of a template, and of a row that has yet to be loaded.
    static constexpr int noRecord = -1;

    QelTableRecord(int width, int height);
    QelTableRecord(const QelTableRecord& other);
    QelTableRecord(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    QelWindowObject* Subtract(QelWindowObject* object) override;

    /// Null for a record that belongs to no table.
    QelTable* Table() const;
    int RecordNumber() const { return recordNumber; }
    virtual int SetRecordNumber(int number) { return recordNumber = number; }

    // --- Editing. Both hooks answer whether the field is being edited now.

    /// Begins the editing of a field.
    virtual bool PrepareTemplateField(QelWindowObject* field);
    /// Ends it.
    virtual bool PrepareRowField(QelWindowObject* field);
    /// The current field, while it is being edited.
    QelWindowObject* EditedField() const;
    void EndEditing();

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;
    /// Moves among the fields. Answers `S_ERROR` for a move that is the table's to make.
    QelEventType Navigate(const QelEvent& event) override;
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;

    // --- Options

    bool SetFocus(bool value) override;
    bool SetSelected(bool value) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Place and drawing

    void ConvertRegion(QelRegion& area, QelCoordinateType type) const override { area.ConvertCoordinates(type); }
    int ScreenID() const override { return parent ? parent->ScreenID() : screenID; }
    void AssignScreenID() override {}
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    /// Draws nothing: the table marks its current row.
    QelEventType DrawFocus(const QelRegion&, QelEventType code) override { return code; }
    void MapDefaultPalette(QelPaletteStruct& palette, QelPaletteType type, QelPaletteState state) const override;

protected:
    int recordNumber = noRecord;

private:
    friend class QelTable; // stores the row, and repaints the field that is being edited

    void LeaveRoomForGrid(bool on);
    static void MakeRoomForGrid(QelWindowObject& field, bool on);
    void FollowColumns();

    void StoreChanges();
    QelEventType Press(const QelEvent& event);
    QelEventType Enter(const QelEvent& event);
    bool BeginEditing(QelWindowObject& field);
    QelWindowObject* Neighbor(Direction direction) const;
    QelEventType MoveTo(QelWindowObject* field, QelEventType code);
    void ShowCurrentField();

    void Erase(QelRegion area, const QelRegion& update, QelEventType code);
    void DrawField(QelWindowObject& field, const QelEvent& event, QelEventType code);

    /// Each field has given its last column of pixels to a grid line.
    bool roomForGrid = false;
};

} // namespace qel
