// A table's columns, headers and options, and its stored form.

#include "containers/table/table.hpp"

#include "containers/table/table_rules.hpp"
#include "controls/string/string.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "windows/button/button.hpp"

#include <algorithm>

namespace qel {
namespace {

// Keeps a table's columns as the fields of a template record, and the titles in the column header
// in the same order, so that one index finds both. The constructors, the reader and
// SetRecordTemplate put a template in place through ReplaceTemplate, which keeps the pointer from
// being null. Setters that change the layout check Shown() first and leave a shown table as it is.
// ReadFields and WriteFields mirror each other, and both deal with the template apart from the
// window's children.
constexpr std::uint16_t drawGridBit = 0x0001;

/// A title gets its place from its column.
QelString* NewTitle(const QelIChar* text)
{
    return new QelString(0, 0, 1, text);
}

// The answer for a table without support objects. Only the colour is filled in; the caller's mono
// colour keeps its value.
int NoHeaderColor(int* color)
{
    if (color)
        *color = COLOR_DEFAULT;
    return COLOR_DEFAULT;
}

} // namespace

QelTable::QelTable(int left, int top, int width, int height, int rowHeaderWidth, int columnHeaderHeight, int rowHeight)
    : QelWindow(left, top, width, height)
{
    bordered = true;
    destroyable = moveable = sizeable = osDraw = false;
    selectionType = QEL_MULTIPLE_SELECTION;
    ReplaceTemplate(new QelTableRecord(width, rowHeight));

    // The corner exists only where both headers do, since it fills the place where they meet.
    if (rowHeaderWidth != 0 && columnHeaderHeight != 0)
        QelWindow::Add(new QelTableHeader(rowHeaderWidth, columnHeaderHeight, QEL_CORNER_HEADER));
    if (columnHeaderHeight != 0)
        QelWindow::Add(new QelTableHeader(0, columnHeaderHeight, QEL_COLUMN_HEADER));
    if (rowHeaderWidth != 0) {
        auto* label = new QelString(0, 0, rowHeaderWidth, "");
        label->SetHzJustify(HZ_RIGHT);
        QelWindow::Add(new QelTableHeader(rowHeaderWidth, 0, QEL_ROW_HEADER));
        // RowHeader() looks among the table's frame parts, so the header has to be added before
        // its label can be set.
        RowHeader()->SetVirtualField(label);
    }
}

QelTable::QelTable(const QelTable& other)
    : QelWindow(other), lastRecord(other.lastRecord), loadHook(other.loadHook), storeHook(other.storeHook),
      drawGrid(other.drawGrid), rowSpacing(other.rowSpacing), recordWidth(other.recordWidth),
      recordHeight(other.recordHeight), rememberedRecord(other.rememberedRecord), rememberedField(other.rememberedField)
{
    // Rows are not carried over to the copy. Its record cursor is not in the list above either, so
    // it starts at noRecord, while the remembered place is copied.
    QelWindow::Destroy();
    ReplaceTemplate(other.recordTemplate->Duplicate());
}

// --- The stored form

QelTable::QelTable(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelTable>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file);

    // ReadFields must run first: it takes the template out of the children, which are destroyed
    // here. If the file could not be read or the template was not found, the pointer is still null
    // and a default template is made.
    QelWindow::Destroy();
    if (!recordTemplate)
        ReplaceTemplate(nullptr);
}

void QelTable::ReadFields(QelFile& file)
{
    drawGrid = (file.NextUInt16() & drawGridBit) != 0;
    // A stored number below -1 is raised to -1, which stands for no records.
    lastRecord = std::max(file.NextInt32(), noRecord);
    const OwnedText templateName = file.NextString();

    // The window has read the template already, taking it for a child.
    if (auto* record = IsEmpty(templateName) ? nullptr : ClassCast<QelTableRecord>(FindStringID(templateName))) {
        // The record leaves the list of children before recordTemplate takes it over, or it would
        // have two owners.
        QelWindow::Subtract(record);
        ReplaceTemplate(record);
    }
}

void QelTable::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindow::Write(persistence);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        WriteFields(*file, persistence);
}

void QelTable::WriteFields(QelFile& file, QelObjectPersistence& persistence)
{
    // ReadFields finds the template by this name and skips an empty one, so a nameless template
    // would be lost on reading.
    if (IsEmpty(recordTemplate->StringID()))
        recordTemplate->SetStringID("virtualRecord");
    recordTemplate->AssignDefaultIdentifiers();

    // The order and widths here must match ReadFields: 16 bits of flags, 32 bits for the last
    // record, then the name.
    file.WriteUInt16(drawGrid ? drawGridBit : 0);
    file.WriteInt32(lastRecord);
    file.WriteString(recordTemplate->StringID());

    // How far the user has scrolled is no part of the columns' places.
    const int scrolledBy = recordTemplate->First() ? std::max(-recordTemplate->First()->Region().left, 0) : 0;
    // With the first column's left edge at -30, scrolledBy is 30. The columns are moved by 30 for
    // writing and by -30 afterwards, so the user's view stays put. A left edge of 0 or more gives
    // no shift.
    ShiftColumns(scrolledBy);
    WriteMember(*recordTemplate, persistence);
    ShiftColumns(-scrolledBy);
}

// --- Columns

QelWindowObject* QelTable::Add(QelWindowObject* object, QelWindowObject* position)
{
    return AddField(object, nullptr, position);
}

QelWindowObject* QelTable::AddField(QelWindowObject* object, const QelIChar* title, QelWindowObject* position)
{
    // An object that already has a parent is handed back untouched, as is null.
    if (!object || object->Parent())
        return object;

    if (object->SupportObject())
        QelWindow::Add(object, position);
    else if (auto* row = ClassCast<QelTableRecord>(object))
        return AddRow(*row, position) ? object : nullptr;
    else
        AddColumn(*object, title, position);
    return object;
}

void QelTable::AddColumn(QelWindowObject& field, const QelIChar* title, QelWindowObject* position)
{
    // The place of the title is worked out before the field joins the template. Afterwards, a
    // position at index 2 would have moved to 3 and would pick the wrong title.
    if (QelTableHeader* header = ColumnHeader())
        header->Add(NewTitle(title ? title : field.Text()), header->Get(recordTemplate->Index(position)));
    if (drawGrid)
        field.SetBordered(false);
    if (auto* button = ClassCast<QelButton>(&field))
        button->SetAutoSize(false);
    recordTemplate->Add(&field, position);

    // Rows from an earlier showing would lack the column.
    if (!Shown())
        RemoveRowsFrom(0);
}

QelTableRecord* QelTable::SetRecordTemplate(QelTableRecord* record)
{
    // A record that is turned away because the table is shown stays the caller's. Passing the
    // present template again changes nothing, so its titles survive.
    if (Shown() || record == RecordTemplate())
        return RecordTemplate();

    // The rows are copies of the old template and would not fit the new columns.
    RemoveRowsFrom(0);
    ReplaceTemplate(record);
    QelTableHeader* header = ColumnHeader();
    if (header)
        header->Destroy();
    for (QelWindowObject* field : *recordTemplate) {
        if (drawGrid)
            field->SetBordered(false);
        // One title for each field keeps the indices equal, so that ColumnHeaderAt can fill them
        // in later.
        if (header)
            header->Add(NewTitle(nullptr));
    }
    return RecordTemplate();
}

void QelTable::ReplaceTemplate(QelTableRecord* record)
{
    if (!record)
        record = new QelTableRecord(1, 1);
    // Resetting the pointer to the record it already holds would delete that record and leave the
    // pointer dangling.
    if (record != RecordTemplate())
        recordTemplate.reset(record);
    record->SetParent(this);
}

int QelTable::ColumnHeaderAt(int index, const QelIChar* text)
{
    // Both a table without a column header and an index without a title end in `refused`.
    QelWindowObject* title = ColumnHeader() ? ColumnHeader()->Get(index) : nullptr;
    return title ? title->SetText(text) : refused;
}

// --- Appearance

int QelTable::ColumnHeaderHeight() const
{
    return ColumnHeader() ? ColumnHeader()->Region().Height() : 0;
}

int QelTable::RowHeaderWidth() const
{
    return RowHeader() ? RowHeader()->Region().Width() : 0;
}

int QelTable::SetColumnHeaderHeight(int height)
{
    ResizeWithCorner(ColumnHeader(), Axis::Vertical, height);
    return height;
}

int QelTable::SetRowHeaderWidth(int width)
{
    ResizeWithCorner(RowHeader(), Axis::Horizontal, width);
    return width;
}

void QelTable::ResizeWithCorner(QelTableHeader* header, Axis axis, int size)
{
    // The corner shares its height with the column header and its width with the row header, so it
    // is resized along with either. A part that the table lacks is null and is skipped.
    for (QelTableHeader* part : {header, CornerHeader()}) {
        if (!part || Shown())
            continue;
        QelRegion place = part->Region();
        // Ends are inclusive: a start of 0 and a size of 20 give an end of 19.
        place.End(axis) = place.Start(axis) + size - 1;
        part->SetRegion(place);
    }
}

int QelTable::SetRecordHeight(int height, QelCoordinateType type)
{
    if (Shown())
        return height;

    // The region is converted before the height is applied, so that `height` is counted in units
    // of `type`. In cells, a top of 0 and a height of 2 give a bottom of 1.
    QelRegion place = qel::ConvertRegion(recordTemplate->Region(), type);
    place.bottom = place.top + height - 1;
    recordTemplate->SetCoordinateType(type);
    recordTemplate->SetRegion(place);
    return height;
}

bool QelTable::SetDrawGrid(bool on)
{
    return Set(option::drawGrid, drawGrid, on);
}

int QelTable::HeaderBackgroundColor(int* color, int* monoColor) const
{
    // The first support object speaks for all of them, as SetHeaderColors gives each the same
    // colours.
    return supportList.First() ? supportList.First()->BackgroundColor(color, monoColor) : NoHeaderColor(color);
}

int QelTable::HeaderTextColor(int* color, int* monoColor) const
{
    return supportList.First() ? supportList.First()->TextColor(color, monoColor) : NoHeaderColor(color);
}

int QelTable::SetHeaderColors(int color, int monoColor)
{
    for (QelWindowObject* part : supportList)
        part->SetBackgroundColor(color, monoColor);
    return color;
}

int QelTable::SetHeaderAltColors(int color, int monoColor)
{
    for (QelWindowObject* part : supportList)
        part->SetTextColor(color, monoColor);
    return color;
}

QelCoordinateType QelTable::SetCoordinateType(QelCoordinateType type)
{
    // The answer is the type in force, which tells the caller whether the change was made.
    if (type == coordinateType || Shown())
        return coordinateType;

    for (QelWindowObject* part : supportList)
        part->SetCoordinateType(type);
    recordTemplate->SetCoordinateType(type);
    return QelWindow::SetCoordinateType(type);
}

const OptionRule* QelTable::RuleFor(const Option& option) const
{
    return TablePartRule(option, QelWindow::RuleFor(option));
}

} // namespace qel
