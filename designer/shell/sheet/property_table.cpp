/*
 * Keeps one page's property cells between the shown object and the visible rows. Fetch asks the
 * object for a value and then records the cell as the one last fetched; TakeEntry receives what a
 * row has been given, and StoreProperties sends the cells back. Requests go through the sheet,
 * which drops them when it shows no object. An object may have the pages replaced while it is
 * being told something, so the methods that tell it pin the table first.
 */
#include "designer/shell/sheet/property_table.hpp"

#include "designer/protocol/requests.hpp"
#include "designer/shell/sheet/property_record.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "platform/display/display.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

// The rows take their colours from here too.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_BACKGROUND | PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_BACKGROUND | PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY)},
    {},
};

} // namespace

QelPropertyTable::QelPropertyTable(QelPropertySheet& sheet, int pageID) : QelTable(0, 0, 1, 1), sheet(sheet)
{
    SetNumberID(static_cast<QelNumberID>(pageID));
    regionType = QEL_AVAILABLE_REGION;
    // Draw rules the lines between the rows itself.
    drawGrid = false;
    ReplaceTemplate(new QelPropertyRecord);
    QelTable::Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
}

void QelPropertyTable::AddProperty(const QelPropertyDescriptor& property)
{
    // The cell and the fetched value start out equal, so a new row does not count as an entry. The
    // loops below run up to and including `lastRecord`, which therefore has to grow with the
    // vector.
    properties.push_back({property, {}, {}});
    ++lastRecord;
}

// --- By property

int QelPropertyTable::RowOf(PropertyID id) const
{
    // Should an ID occur twice, the first row answers for it.
    const auto found = std::ranges::find(properties, id, [](const Entry& each) { return each.descriptor.propertyID; });
    return found == properties.end() ? noRecord : static_cast<int>(found - properties.begin());
}

const QelPropertyValue* QelPropertyTable::PropertyValue(PropertyID id) const
{
    const int row = RowOf(id);
    // Points into the vector, so it does not outlast the table or a further AddProperty.
    return row == noRecord ? nullptr : &Cell(row);
}

void QelPropertyTable::SetPropertyValue(PropertyID id, const QelPropertyValue& value)
{
    if (const int row = RowOf(id); row != noRecord) {
        // Unlike TakeEntry, this tells the object nothing. The fetched value stays too: with 3
        // fetched and 5 set here, HoldsEntries answers true until the row is fetched again.
        properties[row].cell = value;
        ShowCell(row);
    }
}

void QelPropertyTable::SetPropertyKind(PropertyID id, FieldKind kind)
{
    // An unchanged kind is passed over, because ShowCell would throw away what is being entered in
    // the row.
    if (const int row = RowOf(id); row != noRecord && Property(row).fieldKind != kind) {
        properties[row].descriptor.fieldKind = kind;
        ShowCell(row);
    }
}

void QelPropertyTable::RefreshProperty(PropertyID id)
{
    if (const int row = RowOf(id); row != noRecord)
        Fetch(row);
}

void QelPropertyTable::RefreshAll()
{
    const Pin pin(this);
    for (int row = 0; row <= lastRecord; ++row)
        Fetch(row);
}

void QelPropertyTable::SetActive(bool value)
{
    if (std::exchange(active, value) == value)
        return;
    // Whether a row can be edited depends on `active`, so the visible ones are shown anew.
    for (int row = 0; row <= lastRecord; ++row)
        ShowCell(row);
}

void QelPropertyTable::StoreProperties()
{
    const Pin pin(this);
    for (int row = 0; row <= lastRecord; ++row) {
        // Asked afresh for each row, so a page that the object makes inactive during the store
        // sends no more. Rows go out whether they were changed or not.
        if (Editable(row))
            Exchange(D_PROPERTY_STORE, row);
    }
}

bool QelPropertyTable::HoldsEntries() const
{
    for (int row = 0; row <= lastRecord; ++row) {
        if (Editable(row) && properties[row].cell != properties[row].fetched)
            return true;
    }
    return false;
}

// --- By row

QelPropertyRecord* QelPropertyTable::CurrentProperty() const
{
    return static_cast<QelPropertyRecord*>(CurrentRow());
}

void QelPropertyTable::Exchange(QelEventType code, int row, QelWindowObject* editor)
{
    const Pin pin(this);
    PropertyRequest request{Property(row).propertyID, properties[row].cell, editor};
    sheet.TellShownObject(Request(code, request));
}

void QelPropertyTable::Fetch(int row)
{
    const Pin pin(this);
    Exchange(D_PROPERTY_FETCH, row);
    // Copied only after the exchange, so that the object's answer is not taken for an entry: if
    // the cell was 5 and the object makes it 4, both become 4.
    properties[row].fetched = properties[row].cell;
    ShowCell(row);
}

void QelPropertyTable::TakeEntry(int row, const QelPropertyValue& value)
{
    const Pin pin(this);
    QelPropertyValue earlier = std::exchange(properties[row].cell, value);
    // The request carries the value from before, while the cell already holds the new one.
    PropertyRequest request{Property(row).propertyID, earlier};
    ShowCell(row);
    // Entering the same value again renews the row but sends nothing.
    if (earlier != value)
        sheet.TellShownObject(Request(D_PROPERTY_CHANGED, request));
}

void QelPropertyTable::ShowCell(int row)
{
    // A row that is scrolled out of view has no record; its cell waits in `properties`. The cast
    // relies on the template set in the constructor.
    if (QelTableRecord* record = FindRecordRow(row))
        static_cast<QelPropertyRecord*>(record)->ShowCell();
}

void QelPropertyTable::ShowHelp(int row)
{
    sheet.SetHelpText(Property(row).help);
}

// --- Events and drawing

QelEventType QelPropertyTable::Event(const QelEvent& event)
{
    return event.type == S_HOT_KEY ? OfferHotKey(event) : QelTable::Event(event);
}

/// Alt+Down comes as a hot key, and opens the current row's list of choices.
QelEventType QelPropertyTable::OfferHotKey(const QelEvent& event)
{
    QelPropertyRecord* row = CurrentProperty();
    const bool hasChoices = row && row->Focus() && Property(row->RecordNumber()).fieldKind == FieldKind::Combo;
    const bool opensList = hasChoices && (event.modifiers & M_ALT) && event.RawCode() == KEY_DOWN;
    // The key that opened the editor is passed on to it, so one press is enough. A row that cannot
    // be edited leaves the key unknown.
    return opensList && row->OpenEditor() ? row->Editor()->Send(event) : S_UNKNOWN;
}

QelEventType QelPropertyTable::Draw(const QelEvent& event, QelEventType code)
{
    QelTable::Draw(event, code);

    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    display->SetAttributes(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ENABLED));
    for (const QelTableRecord* row : Rows())
        display->Line(0, row->Region().bottom + 1, pass.region.right, row->Region().bottom + 1);
    return code;
}

const QelPaletteEntry* QelPropertyTable::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, QelTable::MapPalette(type, state));
}

} // namespace qel::designer
