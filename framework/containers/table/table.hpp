#pragma once

#include "containers/table/table_header.hpp"
#include "containers/table/table_record.hpp"

#include <algorithm>
#include <memory>

namespace qel {

namespace option {
inline constexpr Option drawGrid = whileUnshown;
} // namespace option

/// Shows any number of records through the few rows that fit. It holds no data: a derived class serves the records,
/// through `loadHook` and `storeHook` or by overriding `LoadRecord` and `StoreRecord`.
///
/// The columns are the fields of a template record, which the table owns and never shows. Its children, the rows, are
/// copies of the template and are used again for other records as the table scrolls.
class QelTable : public QelWindow {
    QEL_STORED_CLASS(QelTable, QelWindow, ID_TABLE)

    /// Moves a record between a row and its store. `entry` is the row's label in the row header, or null.
    using RecordHook = int (QelTable::*)(QelTableRecord* row, QelWindowObject* entry);

    /// What `SeekRecord` counts from.
    enum : int { FROM_FIRST = 0, FROM_CURRENT = 1, FROM_LAST = 2 };

    static constexpr int noRecord = QelTableRecord::noRecord;
    static constexpr int noField = -1;
    static constexpr int allRecords = -1;
    /// The answer to a request about a record that does not exist; success is 0.
    static constexpr int refused = 1;

    /// A header whose size is 0 is left out.
    QelTable(int left, int top, int width, int height, int rowHeaderWidth = 0, int columnHeaderHeight = 0,
             int rowHeight = 1);
    QelTable(const QelTable& other);
    QelTable(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    // --- Columns and headers

    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;
    /// Takes over a support object, a row, or else a column. A column's title is its text, unless one is given. Answers
    /// null for a row that would nest windows deeper than the limit, which then stays the caller's.
    virtual QelWindowObject* AddField(QelWindowObject* object, const QelIChar* title = nullptr,
                                      QelWindowObject* position = nullptr);

    QelTableRecord* RecordTemplate() const { return recordTemplate.get(); }
    /// Takes the record over, unless the table is shown, and gives its fields empty titles. Answers the template.
    virtual QelTableRecord* SetRecordTemplate(QelTableRecord* record);

    QelTableHeader* ColumnHeader() const { return FramePart<QelTableHeader>(QEL_NUMID_COLUMN_HEADER); }
    QelTableHeader* RowHeader() const { return FramePart<QelTableHeader>(QEL_NUMID_ROW_HEADER); }
    QelTableHeader* CornerHeader() const { return FramePart<QelTableHeader>(QEL_NUMID_CORNER_HEADER); }
    /// Sets a column's title. Answers 0 when it was taken.
    int ColumnHeaderAt(int index, const QelIChar* text);

    // --- The record cursor, which stands on a row's record while that is loaded or stored.

    virtual int CurrentRecord() const { return currentRecord; }
    virtual int NextRecord();
    virtual int PreviousRecord();
    virtual int SeekRecord(int offset, int whence = FROM_FIRST);
    /// Moves by a single step where one will do.
    int GoToRecord(int record);

    // --- Records

    /// The highest record number; -1 when there are no records.
    int LastRecord() const { return lastRecord; }
    /// Takes the highest record number, not the count; any number below -1 also leaves no records.
    virtual int SetMaxRecords(int last) { return lastRecord = std::max(last, noRecord); }
    // These tell the table of what has been done to the data.
    virtual int InsertRecord(int record);
    virtual int DeleteRecord(int record);

    virtual int LoadRecord(QelTableRecord* row, QelWindowObject* entry);
    /// Does nothing with a row that has not changed.
    virtual int StoreRecord(QelTableRecord* row, QelWindowObject* entry);
    int StoreRows(int record = allRecords);
    int ReloadRows(int record = allRecords);

    // --- Rows

    ListRange<QelTableRecord> Rows() const { return Elements<QelTableRecord>(); }
    QelTableRecord* CurrentRow() const { return ClassCast<QelTableRecord>(Current()); }
    /// Null for a record that is not in view.
    QelTableRecord* FindRecordRow(int record) const;
    /// The row's label in the row header, or null.
    QelWindowObject* EntryOf(const QelTableRecord& row) const;
    /// From the top of one row to the top of the next, in pixels.
    int RowPitch() const { return recordHeight + rowSpacing; }

    /// Places the row and its entry at `y`, and moves `y` on to the next row's place.
    void LayoutRow(QelTableRecord* row, QelWindowObject* entry, int& y);
    /// Shows as many records as fit, from this one on. Only rows that get another record are loaded.
    void FillRows(int firstRecord);

    // These two scroll, and answer the record that the row shows then; -1 without rows.
    virtual int SetTopRecord(int record);
    virtual int SetBottomRecord(int record);
    /// Scrolls just far enough to show the record, and gives it the focus.
    virtual int ScrollToRecord(int record);
    /// Makes the record's row the current one. In a table that is not shown, it moves the cursor.
    virtual int SetCurrentRecord(int record);

    // --- Appearance. Only the colours can be changed while the table is shown.

    bool DrawGrid() const { return drawGrid; }
    int ColumnHeaderHeight() const;
    int RowHeaderWidth() const;
    int RecordHeight() const { return recordTemplate->Region().Height(); }
    int HeaderBackgroundColor(int* color = nullptr, int* monoColor = nullptr) const;
    int HeaderTextColor(int* color = nullptr, int* monoColor = nullptr) const;

    virtual bool SetDrawGrid(bool on);
    virtual int SetColumnHeaderHeight(int height);
    virtual int SetRowHeaderWidth(int width);
    virtual int SetRecordHeight(int height, QelCoordinateType type = QEL_CELL);
    /// The background of the headers and the scroll bars.
    virtual int SetHeaderColors(int color, int monoColor = MONO_WHITE);
    /// Their text.
    virtual int SetHeaderAltColors(int color, int monoColor = MONO_BLACK);
    QelCoordinateType SetCoordinateType(QelCoordinateType type) override;
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    static QelEventType MapEvent(const QelEvent& event);
    /// Moves from row to row.
    QelEventType Navigate(const QelEvent& event) override;
    /// A vertical delta counts records, a horizontal one columns.
    QelEventType ScrollEvent(const QelEvent& event) override;
    QelWindowObject* NotifyFocus(QelWindowObject* object, bool gaining) override;
    QelWindowObject* NotifySelection(QelWindowObject* object, bool isSelected) override;

    // --- Drawing

    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    /// Marks the row at `area` with a line above and one below for `S_CURRENT`; any other code takes the mark away.
    QelEventType DrawFocus(const QelRegion& area, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    /// Takes the record over as the template, at any time, and leaves the titles and the rows as they are.
    void ReplaceTemplate(QelTableRecord* record);
    /// What both hooks are until a derived class puts in its own.
    int NoRecordHook(QelTableRecord*, QelWindowObject*) { return refused; }

    /// The rows are not stored.
    void WriteChildren(QelObjectPersistence&) override {}
    void RedisplayChildren(const QelRegion& area, Repair when) override;

    /// Never null.
    std::unique_ptr<QelTableRecord> recordTemplate;
    int currentRecord = noRecord;
    int lastRecord = noRecord;
    RecordHook loadHook = &QelTable::NoRecordHook;
    RecordHook storeHook = &QelTable::NoRecordHook;
    bool drawGrid = true;

    // In pixels. The width and the height are taken anew whenever the table is sized.
    int rowSpacing = 1;
    int recordWidth = 0;
    int recordHeight = 0;

    // Where the user is, even while that row is scrolled out of view.
    int rememberedRecord = noRecord;
    int rememberedField = noField;

private:
    friend class QelTableRecord; // keeps `rememberedField`, and has itself stored

    struct Cell {
        int record;
        int field;
    };

    // Storing
    void ReadFields(QelFile& file);
    void WriteFields(QelFile& file, QelObjectPersistence& persistence);

    // Columns
    void AddColumn(QelWindowObject& field, const QelIChar* title, QelWindowObject* position);
    void ResizeWithCorner(QelTableHeader* header, Axis axis, int size);
    int ColumnsOutOfView() const;
    void ShiftColumns(int distance);

    // Rows
    QelTableRecord* Row(int index) const { return ClassCast<QelTableRecord>(Get(index)); }
    int TopRecord() const;
    int BottomRecord() const;
    bool HasRecord(int record) const { return 0 <= record && record <= lastRecord; }
    int RowsThatFit() const;
    int TopOfLastPage() const;
    bool AddRow(QelTableRecord& row, QelWindowObject* position);
    void ShowRecord(QelTableRecord& row, int record, int& y);
    void ShowRecordsFrom(QelTableRecord& row);
    int StoreRow(QelTableRecord& row);
    void RemoveRowsFrom(int index);
    void RenumberRows(int from, int distance);
    void Refill(int firstRecord);

    // The focus
    bool LeaveCurrentRow();
    void ReturnToRememberedRow();
    void FocusCell(Cell cell);
    int RecordAfter(int record, QelEventType code) const;
    Cell StepFromRow(const QelTableRecord& row, QelEventType code) const;
    Cell StepFromMemory(QelEventType code) const;
    QelEventType FocusNextSibling();

    // Events
    QelEventType Initialize(const QelEvent& event);
    QelEventType Deinitialize(const QelEvent& event);
    QelEventType FitRows();
    QelEventType Press(const QelEvent& event);
    QelEventType OfferToRow(const QelEvent& event);
    QelEventType RedisplayData(const QelEvent& event);

    // Scrolling
    void Scroll(Axis axis, int delta);
    void ScrollRecords(int delta);
    void RecycleRows(int delta);
    void ScrollColumns(int delta);
    void ShowCurrentField();
    void UpdateScrollBar(Axis axis);

    // Drawing
    void Repaint();
    void RepaintMark(const QelTableRecord* row);
    void DrawGridLines(const QelRegion& update);
    QelPaletteStruct GridPalette() const;
};

} // namespace qel
