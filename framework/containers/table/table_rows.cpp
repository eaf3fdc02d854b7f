// A table's record cursor, and the rows through which the records pass.

#include "containers/table/table.hpp"

#include "foundation/core/scoped_value.hpp"

#include <algorithm>
#include <limits>

namespace qel {

// --- The cursor

int QelTable::NextRecord()
{
    if (currentRecord >= lastRecord)
        return refused;
    ++currentRecord;
    return 0;
}

int QelTable::PreviousRecord()
{
    if (currentRecord <= 0)
        return refused;
    --currentRecord;
    return 0;
}

int QelTable::SeekRecord(int offset, int whence)
{
    const std::int64_t origin = whence == FROM_CURRENT ? currentRecord : whence == FROM_LAST ? lastRecord : 0;
    const std::int64_t target = origin + offset;
    if (target < 0 || target > lastRecord)
        return refused;
    currentRecord = static_cast<int>(target);
    return 0;
}

int QelTable::GoToRecord(int record)
{
    switch (std::int64_t{record} - currentRecord) {
    case 0: return 0;
    case 1: return NextRecord();
    case -1: return PreviousRecord();
    default: return SeekRecord(record, FROM_FIRST);
    }
}

// --- Loading and storing

int QelTable::LoadRecord(QelTableRecord* row, QelWindowObject* entry)
{
    const Pin pinRow(row);
    const Pin pinEntry(entry);
    row->SetSelected(false);
    if (entry)
        entry->SetSelected(false);

    const int answer = (this->*loadHook)(row, entry);
    row->SetChanged(false);
    if (entry)
        entry->SetChanged(false);
    return answer;
}

int QelTable::StoreRecord(QelTableRecord* row, QelWindowObject* entry)
{
    const Pin pin(row);
    const int answer = row->Changed() ? (this->*storeHook)(row, entry) : 0;
    row->SetChanged(false);
    return answer;
}

/// Nothing is stored unless the cursor stands on the row's record: it would overwrite another.
int QelTable::StoreRow(QelTableRecord& row)
{
    const int refusal = HasRecord(row.RecordNumber()) ? GoToRecord(row.RecordNumber()) : refused;
    return refusal != 0 ? refusal : StoreRecord(&row, EntryOf(row));
}

int QelTable::StoreRows(int record)
{
    const Pin pin(this);
    int answer = 0;
    for (QelTableRecord* row : Rows()) {
        if (record == allRecords || row->RecordNumber() == record)
            answer = StoreRow(*row);
    }
    return answer;
}

int QelTable::ReloadRows(int record)
{
    if (record == allRecords) {
        const int top = TopRecord();
        for (QelTableRecord* row : Rows())
            row->SetRecordNumber(noRecord);
        FillRows(top);
        return 0;
    }

    QelTableRecord* row = FindRecordRow(record);
    if (!row)
        return 0;
    const int refusal = GoToRecord(record);
    return refusal != 0 ? refusal : LoadRecord(row, EntryOf(*row));
}

// --- Finding rows

int QelTable::TopRecord() const
{
    return Row(0) ? Row(0)->RecordNumber() : noRecord;
}

int QelTable::BottomRecord() const
{
    const auto* row = ClassCast<QelTableRecord>(Last());
    return row ? row->RecordNumber() : noRecord;
}

QelTableRecord* QelTable::FindRecordRow(int record) const
{
    if (lastRecord < 0 || record < 0)
        return nullptr;
    for (QelTableRecord* row : Rows()) {
        if (row->RecordNumber() == record)
            return row;
    }
    return nullptr;
}

QelWindowObject* QelTable::EntryOf(const QelTableRecord& row) const
{
    return RowHeader() ? RowHeader()->Get(Index(&row)) : nullptr;
}

// --- Filling the client area with rows

/// The last row leaves room for the line under it.
int QelTable::RowsThatFit() const
{
    return recordHeight > 0 && RowPitch() > 0 ? std::max(normalRegion.Height() - 1, 0) / RowPitch() : 0;
}

void QelTable::LayoutRow(QelTableRecord* row, QelWindowObject* entry, int& y)
{
    const QelRegion columns = recordTemplate->Region();
    const QelRegion place{columns.left, y, columns.right, y + recordHeight - 1};
    row->SetRegion(place);
    y += RowPitch();
    if (entry)
        entry->SetRegion({0, entry->Previous() ? place.top : 0, RowHeaderWidth() - 1, place.bottom + 1});
}

/// Places the row, and loads the record unless the row has it already.
void QelTable::ShowRecord(QelTableRecord& row, int record, int& y)
{
    const Pin pin(&row);
    const WeakPointer<QelWindowObject> entry = EntryOf(row);
    LayoutRow(&row, entry, y);
    row.UpdateScreenRegion();
    if (entry)
        entry->UpdateScreenRegion();
    if (row.RecordNumber() == record)
        return;

    row.StoreChanges();
    GoToRecord(record);
    row.SetRecordNumber(currentRecord);
    LoadRecord(&row, entry);
}

bool QelTable::AddRow(QelTableRecord& row, QelWindowObject* position)
{
    const Pin pin(this);
    row.SetScreenObject(false);
    row.SetParentDrawFocus(true);
    row.SetParentPalette(true);
    {
        const ScopedValue silently(automaticUpdate, false);
        QelWindowObject* entry = nullptr;
        if (QelTableHeader* header = RowHeader(); header && header->VirtualField())
            entry = header->Add(header->VirtualField()->Duplicate(), header->Get(Index(position)));
        // A row that would nest windows too deep stays out, and so does its entry in the row header.
        if (!QelWindow::Add(&row, position)) {
            DeleteElement(entry);
            return false;
        }
        if (Shown())
            ShowRecordsFrom(row);
    }
    Repaint();
    return true;
}

/// Has this row, and those below it, carry on from the row above.
void QelTable::ShowRecordsFrom(QelTableRecord& row)
{
    const auto* above = ClassCast<QelTableRecord>(row.Previous());
    std::int64_t record = above ? std::int64_t{above->RecordNumber()} + 1 : 0;
    int y = rowSpacing + (above ? above->Region().bottom + 1 : 0);
    for (int index = Index(&row); Row(index); ++index, ++record)
        ShowRecord(*Row(index), static_cast<int>(std::min<std::int64_t>(record, std::numeric_limits<int>::max())), y);
}

void QelTable::RemoveRowsFrom(int index)
{
    while (const WeakPointer<QelTableRecord> row = Count() > index ? Row(Count() - 1) : nullptr) {
        row->StoreChanges();
        if (row)
            DeleteElement(EntryOf(*row));
        DeleteElement(row);
    }
}

void QelTable::FillRows(int firstRecord)
{
    const Pin pin(this);
    {
        const ScopedValue silently(automaticUpdate, false);
        Refill(firstRecord > lastRecord ? TopOfLastPage() : std::max(firstRecord, 0));
        ScrollEvent(QelEvent(S_VSCROLL_COMPUTE));
    }
    Repaint();
}

int QelTable::TopOfLastPage() const
{
    return std::max(lastRecord - std::max(RowsThatFit() - 1, 0), 0);
}

void QelTable::Refill(int firstRecord)
{
    // The first row of a table that had none shows record 0.
    const int top = First() ? firstRecord : 0;
    const int count = static_cast<int>(std::min<std::int64_t>(RowsThatFit(), std::int64_t{lastRecord} - top + 1));

    // The focus stays with its record, not with its row.
    const int index = rememberedRecord - top;
    if (rememberedRecord != noRecord && (index >= count || CurrentRow() != Row(index)))
        LeaveCurrentRow();

    RemoveRowsFrom(std::max(count, 0));
    int y = rowSpacing;
    int shown = 0;
    for (; Row(shown); ++shown)
        ShowRecord(*Row(shown), top + shown, y);
    for (; shown < count && Shown(); ++shown) {
        // A row that would nest windows too deep stays out, and so do those after it.
        QelWindowObject* row = recordTemplate->Duplicate();
        if (!Add(row)) {
            DeleteElement(row);
            break;
        }
    }
    ReturnToRememberedRow();
}

// --- Records that come and go

int QelTable::InsertRecord(int record)
{
    // The last record keeps the highest number that there is.
    if (record < 0 || record - 1 > lastRecord || lastRecord == std::numeric_limits<int>::max())
        return refused;

    const Pin pin(this);
    const int top = record < TopRecord() ? TopRecord() + 1 : TopRecord();
    const bool inView = FindRecordRow(record) != nullptr;
    ++lastRecord;
    RenumberRows(record, 1);
    if (inView || lastRecord == 0)
        rememberedRecord = record;
    FillRows(top);
    return 0;
}

int QelTable::DeleteRecord(int record)
{
    if (!HasRecord(record))
        return refused;

    const Pin pin(this);
    const int top = record < TopRecord() ? TopRecord() - 1 : TopRecord();
    const bool wasLast = record == lastRecord;
    // What was typed into it must not be stored over the record that takes its number.
    if (QelTableRecord* row = FindRecordRow(record))
        row->SetRecordNumber(noRecord);
    --lastRecord;
    RenumberRows(record, -1);

    if (rememberedRecord > lastRecord || (wasLast && FindRecordRow(lastRecord)))
        rememberedRecord = lastRecord;
    FillRows(top);
    return 0;
}

/// The records from that one on have moved by the distance. Their rows are stored under the new numbers, and are then
/// to be loaded afresh.
void QelTable::RenumberRows(int from, int distance)
{
    for (QelTableRecord* row : Rows()) {
        if (row->RecordNumber() >= from)
            row->SetRecordNumber(row->RecordNumber() + distance);
        else if (row->RecordNumber() != noRecord)
            continue;

        const Pin pin(row);
        row->EndEditing();
        row->StoreChanges();
        row->SetRecordNumber(noRecord);
    }
}

} // namespace qel
