#pragma once

#include "windows/core/window.hpp"

#include <memory>

namespace qel {

class QelTable;

enum TABLE_HEADER_TYPE : std::uint8_t {
    QEL_CORNER_HEADER = 0, ///< where the other two meet
    QEL_COLUMN_HEADER = 1,
    QEL_ROW_HEADER = 2,
};

namespace option {
inline constexpr Option headerType = whileUnshown;
} // namespace option

/// A part of a table's frame that labels the columns or the rows. Its children, the entries, are the labels.
///
/// A row header owns a virtual field, of which the table makes one copy for each row.
class QelTableHeader : public QelWindow {
    QEL_STORED_CLASS(QelTableHeader, QelWindow, ID_TABLE_HEADER)

    QelTableHeader(int width, int height, TABLE_HEADER_TYPE type);
    QelTableHeader(const QelTableHeader& other);
    QelTableHeader(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;
    QelWindowObject* Add(QelWindowObject* object, QelWindowObject* position = nullptr) override;

    /// Null for a header that belongs to no table.
    QelTable* Table() const;

    // --- Options

    TABLE_HEADER_TYPE HeaderType() const { return headerType; }
    QelWindowObject* VirtualField() const { return virtualField.get(); }

    /// Also gives the header the number and the name by which a table finds it.
    virtual TABLE_HEADER_TYPE SetHeaderType(TABLE_HEADER_TYPE type);
    /// Takes the object over, unless the header is shown. Answers the field that the header has then.
    virtual QelWindowObject* SetVirtualField(QelWindowObject* object);
    QelUserFunction SetUserFunction(QelUserFunction) override { return userFunction = nullptr; }
    const OptionRule* RuleFor(const Option& option) const override;

    // --- Events

    QelEventType Event(const QelEvent& event) override;
    QelEventType PointerEvent(const QelEvent& event) override;
    QelWindowObject* HitTest(const QelEvent& event) override;
    QelWindowObject* NotifySelection(QelWindowObject* object, bool isSelected) override;

    // --- Place and drawing

    void ConvertRegion(QelRegion& area, QelCoordinateType type) const override { area.ConvertCoordinates(type); }
    QelEventType Draw(const QelEvent& event, QelEventType code) override;
    QelEventType DrawBorder(QelRegion& area, QelEventType code) override { return DrawShadow(area, 1, code); }
    QelEventType DrawFocus(const QelRegion&, QelEventType code) override { return code; }
    const QelPaletteEntry* MapPalette(QelPaletteType type, QelPaletteState state) const override;

protected:
    void WriteChildren(QelObjectPersistence& persistence) override;
    /// `SetVirtualField`, also for a header that is shown.
    void ReplaceVirtualField(QelWindowObject* object);

    TABLE_HEADER_TYPE headerType = noType;
    std::unique_ptr<QelWindowObject> virtualField;

private:
    static constexpr auto noType = static_cast<TABLE_HEADER_TYPE>(0xFF);

    void AdoptEntries();

    QelEventType Initialize(const QelEvent& event);
    QelEventType ComputeSize();
    void FollowColumns();
    QelEventType ToggleRowAt(const QelEvent& event, QelEventType code);

    void DrawBehindEntries(const QelRegion& update, QelEventType code);
    void DrawEmptySlots(QelEventType code);
    void DrawTitleGaps(QelEventType code);
};

} // namespace qel
