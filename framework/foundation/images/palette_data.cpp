/*
 * Stores palette rows in a table that is either owned or referred to, and reads, writes and edits
 * it. Every table ends with a closing row, which the walks rely on instead of a length. The static
 * pointer decides which table counts: while it is set, the owned rows are not consulted directly,
 * though it may point at them. TakeTable is where the two modes switch, and SetPalette goes
 * through it to get owned rows before it changes any.
 */
#include "foundation/images/palette_data.hpp"

#include "foundation/storage/persistence_level.hpp"

#include <algorithm>

namespace qel {
namespace {

using Table = std::vector<QelPaletteEntry>;

// This order is the stream format of a palette, shared by ReadRows and Write.
constexpr std::uint8_t QelPaletteStruct::*storedFields[] = {
    &QelPaletteStruct::lineStyle,  &QelPaletteStruct::fillPattern,    &QelPaletteStruct::foreground,
    &QelPaletteStruct::background, &QelPaletteStruct::monoForeground, &QelPaletteStruct::monoBackground,
    &QelPaletteStruct::font,
};
// A row takes 2 + 2 + 7 = 11 bytes. The 64-bit type keeps the product with a large count from
// overflowing.
constexpr std::int64_t storedRowSize = sizeof(QelPaletteType) + sizeof(QelPaletteState) + std::size(storedFields);

std::span<const QelPaletteEntry> RowsOf(const QelPaletteEntry* table)
{
    // The table must not be null and must have a closing row, which the span includes.
    const QelPaletteEntry* last = table;
    while (!last->EndsTable())
        ++last;
    return {table, last + 1};
}

/// Where the row of that key is, or belongs: among those of its part, and ahead of the one for any state.
Table::iterator PlaceOf(Table& table, QelPaletteType objectType, QelPaletteState state)
{
    // The closing row stops both loops. With rows for text disabled, text in any state and the
    // end, a new text focused row lands at index 1, ahead of the general row that MatchPalette
    // would otherwise find first.
    auto row = table.begin();
    while (row->objectType != objectType && row->objectType != PALETTE_ANY && row->objectType != PALETTE_END)
        ++row;
    while (row->objectType == objectType && row->state != state && row->state != STATE_ANY && !row->EndsTable())
        ++row;
    return row;
}

} // namespace

QelPaletteData::QelPaletteData(bool) {}

QelPaletteData::QelPaletteData(const QelPaletteEntry* table, bool staticData)
{
    TakeTable(table, staticData);
}

QelPaletteData::QelPaletteData(const QelPaletteData& other) : QelData(other)
{
    // A static pointer may lead to the other object's own rows, after SetStaticArray(true). Those
    // die with that object, so they are copied rather than referred to.
    TakeTable(other.PaletteTable(), other.StaticData() && other.staticTable != other.ownRows.data());
}

QelPaletteData::QelPaletteData(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<QelPaletteData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        ReadRows(*file);
}

void QelPaletteData::ReadRows(QelFile& file)
{
    const int count = file.NextInt32();
    if (!file.Expect(count * storedRowSize))
        return;

    Table rows(std::max(count, 0));
    for (QelPaletteEntry& row : rows) {
        file.ReadUInt16(row.objectType);
        file.ReadUInt16(row.state);
        for (const auto field : storedFields)
            file.ReadUInt8(row.palette.*field);
    }
    // A table without a closing row would let later walks run past its end. On an error the object
    // keeps its initial single empty row.
    if (rows.empty() || !rows.back().EndsTable())
        file.SetError(ERROR_FILE_READ);
    if (!file.Error())
        ownRows = std::move(rows);
}

void QelPaletteData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelData::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteInt32(static_cast<std::int32_t>(Rows().size()));
        for (const QelPaletteEntry& row : Rows()) {
            file->WriteUInt16(row.objectType);
            file->WriteUInt16(row.state);
            for (const auto field : storedFields)
                file->WriteUInt8(row.palette.*field);
        }
    }
}

QelPaletteStruct QelPaletteData::GetPalette(QelPaletteType objectType, QelPaletteState state) const
{
    for (const QelPaletteEntry& row : Rows()) {
        // Only an exact key counts; unlike MatchPalette, a row for any state does not stand in for
        // a specific one.
        if (row.objectType == objectType && row.state == state)
            return row.palette;
    }
    return unsetPalette;
}

int QelPaletteData::SetPalette(QelPaletteType objectType, QelPaletteState state, const QelPaletteStruct& palette)
{
    const UpdateScope update(*this);
    // The palette is copied before the table changes, as the reference may point into its rows.
    const QelPaletteEntry entry{objectType, state, palette};
    // Must come before PlaceOf, which searches the owned rows.
    SetStaticArray(false);

    const auto row = PlaceOf(ownRows, objectType, state);
    const bool found = row->objectType == objectType && row->state == state;
    if (entry.palette == unsetPalette) {
        // The last row is never erased, because it closes the table.
        if (found && row + 1 != ownRows.end())
            ownRows.erase(row);
    } else if (found) {
        *row = entry;
    } else {
        ownRows.insert(row, entry);
    }
    return ERROR_NONE;
}

std::span<const QelPaletteEntry> QelPaletteData::Rows() const
{
    return staticTable ? RowsOf(staticTable) : std::span(ownRows);
}

int QelPaletteData::SetPaletteTable(const QelPaletteEntry* table)
{
    const UpdateScope update(*this);
    TakeTable(table, StaticData());
    return ERROR_NONE;
}

bool QelPaletteData::SetStaticArray(bool value)
{
    // Turning the flag on for owned rows makes the static pointer refer to this object's own
    // vector.
    if (value != StaticData())
        TakeTable(PaletteTable(), value);
    return value;
}

void QelPaletteData::TakeTable(const QelPaletteEntry* table, bool refer)
{
    if (!table) {
        // One default row is the smallest valid table. The static pointer becomes null below,
        // whatever refer says.
        ownRows = Table(1);
    } else if (!refer) {
        const auto rows = RowsOf(table);
        // The new vector is complete before the old one goes, since the table may lie in ownRows
        // itself.
        ownRows = Table(rows.begin(), rows.end());
    }
    staticTable = refer ? table : nullptr;
}

} // namespace qel
