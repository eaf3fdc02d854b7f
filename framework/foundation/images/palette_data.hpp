#pragma once

#include "foundation/data/data.hpp"
#include "foundation/images/palette.hpp"

#include <span>
#include <vector>

namespace qel {

class QelFile;

/// An object's own palettes, by part and state. It owns its table, or refers to a static one until its first change.
class QelPaletteData : public QelData {
    QEL_STORED_CLASS(QelPaletteData, QelData, ID_PALETTE_DATA)

    /// An empty table is always the object's own, whatever the flag says.
    explicit QelPaletteData(bool staticData = false);
    QelPaletteData(const QelPaletteEntry* table, bool staticData);
    QelPaletteData(const QelPaletteData& other);
    QelPaletteData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override { SetPaletteTable(nullptr); }

    /// The palette of exactly that part and state, else the unset one.
    QelPaletteStruct GetPalette(QelPaletteType objectType, QelPaletteState state) const;
    /// The unset palette removes the row. A new row goes ahead of the more general rows that would hide it.
    int SetPalette(QelPaletteType objectType, QelPaletteState state, const QelPaletteStruct& palette);

    /// The rows, the end row included; valid until the next change.
    std::span<const QelPaletteEntry> Rows() const;
    const QelPaletteEntry* PaletteTable() const { return staticTable ? staticTable : ownRows.data(); }
    /// Refers to the table while the object is static, and copies it otherwise. Null empties the object.
    virtual int SetPaletteTable(const QelPaletteEntry* table);

    bool StaticData() const { return staticTable != nullptr; }
    virtual bool SetStaticArray(bool value);

private:
    void TakeTable(const QelPaletteEntry* table, bool refer);
    void ReadRows(QelFile& file);

    std::vector<QelPaletteEntry> ownRows{QelPaletteEntry()};
    const QelPaletteEntry* staticTable = nullptr;
};

} // namespace qel
