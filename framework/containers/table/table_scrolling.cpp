// Scrolling a table by records and by columns.

#include "containers/table/table.hpp"

#include "foundation/core/scoped_value.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>
#include <cstdlib>

namespace qel {
namespace {

/// Moves the first element to the end, or the last to the front. The current element stays so.
void Rotate(QelWindow& window, Direction direction)
{
    QelWindowObject* current = window.Current();
    if (direction == Direction::Forwards)
        window.Insert(window.First(), nullptr);
    else
        window.Insert(window.Last(), window.First());
    window.SetCurrent(current);
}

} // namespace

QelEventType QelTable::ScrollEvent(const QelEvent& event)
{
    const Pin pin(this);
    switch (event.type) {
    case S_VSCROLL:
    case N_VSCROLL: ScrollRecords(event.scroll.delta); break;
    case S_HSCROLL:
    case N_HSCROLL: ScrollColumns(event.scroll.delta); break;
    case S_VSCROLL_COMPUTE: UpdateScrollBar(Axis::Vertical); break;
    case S_HSCROLL_COMPUTE: UpdateScrollBar(Axis::Horizontal); break;
    case S_HSCROLL_CHECK: ShowCurrentField(); break;
    case S_VSCROLL_CHECK: break;
    default: return S_ERROR;
    }
    return event.type;
}

void QelTable::Scroll(Axis axis, int delta)
{
    if (delta != 0)
        Send(QelEvent(ScrollCodesAlong(axis).scroll, 0, QelScrollStruct{.delta = delta}));
}

void QelTable::UpdateScrollBar(Axis axis)
{
    const QelScrollBar* bar = QelScrollBar::Of(*this, axis);
    if (!bar || !bar->ScrollData())
        return;

    QelScrollStruct range{.showing = 1, .delta = 1};
    if (axis == Axis::Horizontal) {
        range.current = ColumnsOutOfView();
        range.maximum = std::max(recordTemplate->Count() - 1, 0);
    } else if (First()) {
        range.current = TopRecord();
        range.maximum = lastRecord - Count() + 1;
        range.showing = Count();
    }
    bar->ScrollData()->SetScrollStruct(range);
}

// --- By records

int QelTable::SetTopRecord(int record)
{
    const Pin pin(this);
    if (First() && record <= lastRecord)
        Scroll(Axis::Vertical, std::max(record, 0) - TopRecord());
    return TopRecord();
}

int QelTable::SetBottomRecord(int record)
{
    const Pin pin(this);
    if (First() && record <= lastRecord)
        Scroll(Axis::Vertical, std::max(record, 0) - BottomRecord());
    return BottomRecord();
}

int QelTable::ScrollToRecord(int record)
{
    const Pin pin(this);
    if (First() && HasRecord(record)) {
        const int nearest = std::max(std::min(record, BottomRecord()), TopRecord());
        Scroll(Axis::Vertical, record - nearest);
        FocusCell({record, rememberedField});
    }
    return rememberedRecord;
}

int QelTable::SetCurrentRecord(int record)
{
    const Pin pin(this);
    if (!Shown()) {
        currentRecord = record;
    } else if (QelTableRecord* row = FindRecordRow(record)) {
        row->SetFocus(true);
    } else if (HasRecord(record) && LeaveCurrentRow()) {
        rememberedRecord = record;
        FillRows(std::min(record, TopOfLastPage()));
    }
    return currentRecord;
}

void QelTable::ScrollRecords(int delta)
{
    if (delta == 0 || !First())
        return;

    const int top = TopRecord();
    delta = std::max(std::min(delta, lastRecord - BottomRecord()), -top);
    if (QelTableRecord* row = CurrentRow()) {
        const bool staysInView = Row(Index(row) - delta) != nullptr;
        if (staysInView)
            row->EndEditing();
        else if (!LeaveCurrentRow())
            delta = 0;
    }

    if (std::abs(delta) < Count())
        RecycleRows(delta);
    FillRows(top + delta);
}

/// The rows that leave at one end come in again at the other, so that those between keep their records.
void QelTable::RecycleRows(int delta)
{
    const Direction direction = delta > 0 ? Direction::Forwards : Direction::Backwards;
    for (int remaining = std::abs(delta); remaining > 0 && First(); --remaining) {
        StoreRow(*Row(delta > 0 ? 0 : Count() - 1));
        Rotate(*this, direction);
        if (QelTableHeader* header = RowHeader())
            Rotate(*header, direction);
    }
}

// --- By columns

int QelTable::ColumnsOutOfView() const
{
    int count = 0;
    for (const QelWindowObject* column : *recordTemplate)
        count += column->Region().left < 0 ? 1 : 0;
    return count;
}

void QelTable::ShiftColumns(int distance)
{
    for (QelWindowObject* column : *recordTemplate)
        column->SetRegion(column->Region().Moved(distance, 0));
}

void QelTable::ScrollColumns(int delta)
{
    const int count = recordTemplate->Count();
    if (delta == 0 || count == 0)
        return;

    const int leftmost = std::clamp(ColumnsOutOfView() + std::clamp(delta, -count, count), 0, count - 1);
    ShiftColumns(-recordTemplate->Get(leftmost)->Region().left);
    {
        const ScopedValue silently(automaticUpdate, false);
        if (QelTableHeader* header = ColumnHeader())
            header->Send(N_SIZE);
        for (QelTableRecord* row : Rows())
            row->Send(N_SIZE);
        ScrollEvent(QelEvent(S_HSCROLL_COMPUTE));
    }
    Repaint();
}

void QelTable::ShowCurrentField()
{
    const QelTableRecord* row = CurrentRow();
    const QelWindowObject* field = row ? row->Current() : nullptr;
    if (!field)
        return;

    const int wanted = row->Index(field);
    const int hidden = ColumnsOutOfView();
    int leftmost = std::min(hidden, wanted);
    const auto overflows = [&](const QelWindowObject* column) {
        return column && field->Region().right - column->Region().left > ClientArea().right;
    };
    while (leftmost < wanted && overflows(recordTemplate->Get(leftmost)))
        ++leftmost;
    Scroll(Axis::Horizontal, leftmost - hidden);
}

} // namespace qel
