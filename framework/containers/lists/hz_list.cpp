/*
 * Lays items out in equal cells, filling each column from top to bottom before starting the next.
 * Positions are counted from the top item, so scrolling comes down to choosing another top item
 * and placing everything again. Navigation relies on those placed regions to find the neighbour in
 * the same row.
 */
#include "containers/lists/hz_list.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

#include <algorithm>

namespace qel {

QelHzList::QelHzList(int left, int top, int width, int height, int cellWidth, int cellHeight)
    : ScrollingList(Axis::Horizontal, left, top, width, height), cellWidth(cellWidth), cellHeight(cellHeight)
{}

QelHzList::QelHzList(const QelIChar* name, QelObjectPersistence& persistence)
    : ScrollingList(Axis::Horizontal, name, BeginLevel<QelHzList>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        // The two values must be read in the order in which Write stores them.
        cellWidth = ReadCoordinate(*file);
        cellHeight = ReadCoordinate(*file);
    }
}

void QelHzList::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    WriteList(persistence);
    if (QelFile* file = level.File()) {
        file->WriteInt32(cellWidth);
        file->WriteInt32(cellHeight);
    }
}

QelEventType QelHzList::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    return code == L_LEFT || code == L_RIGHT ? Navigate(Retyped(event, code)) : ScrollingList::Event(event);
}

/// The cell in the corner of the client area, in pixels.
QelRegion QelHzList::FirstCell() const
{
    int width = cellWidth;
    int height = cellHeight;
    if (coordinateType != QEL_PIXEL) {
        width *= display->cellWidth;
        height *= display->cellHeight;
    }
    // Minicells are first scaled to cells above, then by the display's fraction. Multiplying
    // before dividing keeps the integer rounding small.
    if (coordinateType == QEL_MINICELL) {
        width = width * display->miniNumeratorX / display->miniDenominatorX;
        height = height * display->miniNumeratorY / display->miniDenominatorY;
    }
    return {0, 0, std::max(width, 0), std::max(height - display->preSpace - display->postSpace, 0)};
}

void QelHzList::PlaceItems()
{
    const QelRegion cell = FirstCell();
    // A row counts only when it ends above the client area's last line of pixels.
    const int rows = std::max(ClientArea().bottom / cell.Height(), 1);

    // The top item's cell is number 0, and those before it have negative numbers.
    int number = -Index(topItem);
    for (QelWindowObject* item : *this) {
        // The remainder of a negative number is negative in C++, so it is shifted into the range
        // from 0 to rows - 1. With 3 rows and number -4, the row is 2 and the column (-4 - 2) / 3
        // = -2, left of the view.
        const int row = (number % rows + rows) % rows;
        const int column = (number - row) / rows;
        // The item computes its own size first, so that the cell's region is the one that stays.
        item->Send(S_COMPUTE_SIZE);
        item->SetRegion(cell.Moved(column * cell.Width(), row * cell.Height()));
        ++number;
    }
}

QelWindowObject* QelHzList::ItemBeyond(QelWindowObject& from, QelEventType code) const
{
    const Direction direction = code == L_RIGHT || code == L_PGDN ? Direction::Forwards : Direction::Backwards;
    QelWindowObject* item = Neighbour(from, direction);
    // Paging goes to the edge of the line that holds the neighbour, not to the same row.
    if (code == L_PGUP || code == L_PGDN)
        return item ? LineEdge(*item, direction) : nullptr;

    // Items follow each other down the columns, so the next one in the same row is found by its
    // equal top. The result is null when the row ends first.
    while (item && item->Region().top != from.Region().top)
        item = Neighbour(*item, direction);
    return item;
}

QelEventType QelHzList::Draw(const QelEvent& event, QelEventType code)
{
    ScrollingList::Draw(event, code);
    DrawItems(event, code);
    return code;
}

} // namespace qel
