#pragma once

#include "containers/table/table.hpp"
#include "designer/protocol/property.hpp"

namespace qel::designer {

class QelPropertyRecord;
class QelPropertySheet;

/// The rows of one page of the sheet. It keeps a copy of each descriptor and the cell that goes with it; its number
/// ID is that of the page. An ID that is not on this page is passed over.
class QelPropertyTable : public QelTable {
public:
    QelPropertyTable(QelPropertySheet& sheet, int pageID);

    /// All rows are added before the table is shown.
    void AddProperty(const QelPropertyDescriptor& property);

    // --- By property

    const QelPropertyValue* PropertyValue(PropertyID id) const;
    void SetPropertyValue(PropertyID id, const QelPropertyValue& value);
    void SetPropertyKind(PropertyID id, FieldKind kind);
    // These fetch from the object.
    void RefreshProperty(PropertyID id);
    void RefreshAll();

    /// A table that is not active cannot be edited and stores nothing.
    void SetActive(bool value);
    void StoreProperties();
    /// Whether a row that is stored holds another value than the object last gave it.
    bool HoldsEntries() const;

    // --- By row

    const QelPropertyDescriptor& Property(int row) const { return properties[row].descriptor; }
    const QelPropertyValue& Cell(int row) const { return properties[row].cell; }
    bool Editable(int row) const { return active && Property(row).fieldKind != FieldKind::Removed; }
    /// The visible row that has the focus, or will get it with the table.
    QelPropertyRecord* CurrentProperty() const;

    /// Sends the shown object a `D_PROPERTY_*` event about the row's cell.
    void Exchange(QelEventType code, int row, QelWindowObject* editor = nullptr);
    /// Puts what the user has entered into the cell, and tells the object if that makes a difference.
    void TakeEntry(int row, const QelPropertyValue& value);
    void ShowHelp(int row);

    QelEventType Event(const QelEvent& event) override;
    /// Draws nothing: the current row shows in the colours of its label.
    QelEventType DrawFocus(const QelRegion&, QelEventType code) override { return code; }
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

private:
    struct Entry {
        QelPropertyDescriptor descriptor;
        QelPropertyValue cell;
        QelPropertyValue fetched;
    };

    int RowOf(PropertyID id) const;
    void Fetch(int row);
    void ShowCell(int row);
    QelEventType OfferHotKey(const QelEvent& event);

    QelPropertySheet& sheet;
    std::vector<Entry> properties;
    bool active = true;
};

} // namespace qel::designer
