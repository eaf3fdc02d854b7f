#pragma once

#include "containers/lists/scrolling_list.hpp"

namespace qel {

namespace option {
inline constexpr Option cellSize = whileUnshown;
} // namespace option

/// A list whose items lie in cells of one size, column after column, and which scrolls sideways. Otherwise it works
/// like `QelVtList`.
class QelHzList : public ScrollingList {
    QEL_STORED_CLASS(QelHzList, ScrollingList, ID_HZ_LIST)

    /// The size of a cell is in the list's coordinate type.
    QelHzList(int left, int top, int width, int height, int cellWidth, int cellHeight);
    QelHzList(const QelHzList& other) = default;
    QelHzList(const QelIChar* name, QelObjectPersistence& persistence);

    void Write(QelObjectPersistence& persistence) override;

    int CellWidth() const { return cellWidth; }
    int CellHeight() const { return cellHeight; }
    virtual int SetCellWidth(int value) { return Set(option::cellSize, cellWidth, value); }
    virtual int SetCellHeight(int value) { return Set(option::cellSize, cellHeight, value); }

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

protected:
    void PlaceItems() override;
    QelWindowObject* ItemBeyond(QelWindowObject& from, QelEventType code) const override;
    bool FollowsPointer() const override { return focus; }

    int cellWidth = 0;
    int cellHeight = 0;

private:
    QelRegion FirstCell() const;
};

} // namespace qel
