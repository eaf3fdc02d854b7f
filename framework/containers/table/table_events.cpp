// What a table does with keys and the pointer, and how the focus moves among its rows.

#include "containers/table/table.hpp"

#include "platform/events/input_codes.hpp"

#include <algorithm>

namespace qel {
namespace {

/// A row that is measured in cells is this many pixels lower than they are.
constexpr int cellPadding = 4;

// The window's map has Enter, Tab, the arrows and the page keys.
constexpr QelEventMapEntry eventMap[] = {
    OnKey(L_BOL, KEY_HOME),
    OnKey(L_BOL, KEY_PAD_HOME),
    OnKey(L_EOL, KEY_END),
    OnKey(L_EOL, KEY_PAD_END),

    OnKey(L_TOP, KEY_HOME, M_CTRL),
    OnKey(L_TOP, KEY_PAD_HOME, M_CTRL),
    OnKey(L_BOTTOM, KEY_END, M_CTRL),
    OnKey(L_BOTTOM, KEY_PAD_END, M_CTRL),
    OnKey(L_NEXT, KEY_TAB, M_CTRL),
    OnKey(L_PREVIOUS, KEY_TAB, M_CTRL | M_SHIFT),
};

bool LeadsUp(QelEventType code)
{
    return code == L_UP || code == L_PREVIOUS || code == L_PGUP || code == L_TOP;
}

bool LeadsDown(QelEventType code)
{
    return code == L_DOWN || code == L_NEXT || code == L_PGDN || code == L_BOTTOM;
}

/// The first object after `from` among its window's children that can take the focus, from the start again past the
/// last; null when none but `from` can.
QelWindowObject* NextToTakeFocus(const QelWindow& window, QelWindowObject& from)
{
    QelWindowObject* sibling = &from;
    do
        sibling = sibling->Next() ? sibling->Next() : window.First();
    while (sibling != &from && (sibling->Disabled() || sibling->Noncurrent() || !sibling->Visible()));
    return sibling != &from ? sibling : nullptr;
}

} // namespace

QelEventType QelTable::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, QelWindow::MapEvent(event));
}

QelEventType QelTable::Event(const QelEvent& event)
{
    if (editMode && event.InputType() == E_MOUSE)
        return QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)

    const Pin pin(this);
    switch (MapEvent(event)) {
    case S_INITIALIZE: return Initialize(event);
    case S_DEINITIALIZE: return Deinitialize(event);
    case N_SIZE: return FitRows();
    case S_REDISPLAY_DATA: return RedisplayData(event);
    case S_HOT_KEY: return S_UNKNOWN;

    case L_BEGIN_SELECT: return Press(event);
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return editMode ? QelWindow::Event(event) : SendToCurrent(event);

    case L_TOP:
    case L_BOTTOM: return Navigate(event);
    case L_NEXT: return event.modifiers & M_CTRL ? FocusNextSibling() : OfferToRow(event);
    case L_PREVIOUS: return event.modifiers & M_CTRL ? Navigate(event) : OfferToRow(event);
    case L_SELECT:
    case L_UP:
    case L_DOWN:
    case L_LEFT:
    case L_RIGHT:
    case L_PGUP:
    case L_PGDN:
    case L_BOL:
    case L_EOL: return OfferToRow(event);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelTable::Initialize(const QelEvent& event)
{
    QelWindow::Event(event);
    if (recordTemplate->Region().coordinateType != QEL_PIXEL) {
        QelRegion place = qel::ConvertRegion(recordTemplate->Region(), QEL_PIXEL);
        if (recordTemplate->CoordinateType() == QEL_CELL)
            place.bottom -= cellPadding;
        recordTemplate->SetRegion(place);
    }
    return recordTemplate->Send(event);
}

QelEventType QelTable::Deinitialize(const QelEvent& event)
{
    QelWindow::Event(event);
    recordTemplate->Send(event);
    StoreRows();
    return S_DEINITIALIZE;
}

QelEventType QelTable::FitRows()
{
    recordWidth = normalRegion.Width();
    recordHeight = RecordHeight();
    QelRegion place = recordTemplate->Region();
    place.right = recordWidth - 1;
    recordTemplate->SetRegion(place);

    FillRows(TopRecord());
    ScrollEvent(QelEvent(S_HSCROLL_COMPUTE));
    return N_SIZE;
}

QelEventType QelTable::RedisplayData(const QelEvent& event)
{
    RedisplayRegion({}, Repair::Now, Origin::Client);
    if (QelTableHeader* header = RowHeader())
        header->Send(event);
    return S_REDISPLAY_DATA;
}

QelEventType QelTable::Press(const QelEvent& event)
{
    const QelPosition position = PointerPosition(event);
    if (!normalRegion.Contains(position))
        return L_BEGIN_SELECT;

    QelEventType answer = L_BEGIN_SELECT;
    if (const WeakPointer<QelWindowObject> row = MemberAt(position)) {
        if (row->Disabled(true))
            return S_ERROR;
        if (row->SetFocus(true) && row)
            answer = row->Send(event);
    }
    if (!focus)
        SetFocus(true);
    return answer;
}

QelEventType QelTable::OfferToRow(const QelEvent& event)
{
    const QelEventType answer = SendToCurrent(event);
    return answer == S_ERROR || answer == S_UNKNOWN ? Navigate(event) : answer;
}

// --- Moving from row to row

QelEventType QelTable::Navigate(const QelEvent& event)
{
    if (!First())
        return S_ERROR;
    const QelEventType code = MapEvent(event);
    if (!LeadsUp(code) && !LeadsDown(code))
        return code;

    const Pin pin(this);
    const QelTableRecord* row = CurrentRow();
    const Cell target = row ? StepFromRow(*row, code) : StepFromMemory(code);
    if (row && target.record == row->RecordNumber())
        return code;

    if (row && FindRecordRow(target.record)) {
        FocusCell(target);
    } else if (LeaveCurrentRow()) {
        rememberedRecord = target.record;
        rememberedField = target.field;
        Scroll(Axis::Vertical, target.record - (LeadsUp(code) ? TopRecord() : BottomRecord()));
        FocusCell(target);
    }
    ScrollEvent(QelEvent(S_HSCROLL_CHECK));
    return code;
}

/// The record that the key leads to from another.
int QelTable::RecordAfter(int record, QelEventType code) const
{
    if (code == L_TOP || code == L_BOTTOM)
        return code == L_TOP ? 0 : lastRecord;
    const std::int64_t distance = code == L_PGUP || code == L_PGDN ? std::max(Count() - 1, 1) : 1;
    const std::int64_t target = LeadsUp(code) ? record - distance : record + distance;
    return static_cast<int>(std::max<std::int64_t>(std::min<std::int64_t>(target, lastRecord), 0));
}

QelTable::Cell QelTable::StepFromRow(const QelTableRecord& row, QelEventType code) const
{
    Cell cell{RecordAfter(row.RecordNumber(), code), row.Index(row.Current())};
    // A page key goes to the edge of the page first.
    if (code == L_PGUP && row.Previous())
        cell.record = TopRecord();
    else if (code == L_PGDN && row.Next())
        cell.record = BottomRecord();
    else if (code == L_PREVIOUS || code == L_NEXT)
        cell.field = code == L_NEXT ? 0 : row.Count() - 1;
    return cell;
}

/// The same while the user's place is scrolled out of view.
QelTable::Cell QelTable::StepFromMemory(QelEventType code) const
{
    if (code != L_PREVIOUS && code != L_NEXT)
        return {RecordAfter(rememberedRecord, code), rememberedField};

    const int record = std::max(std::min(rememberedRecord, lastRecord), 0);
    const int lastField = Row(0)->Count() - 1;
    if (code == L_NEXT)
        return {record, rememberedField < lastField ? rememberedField + 1 : 0};
    return {record, rememberedField > 0 ? rememberedField - 1 : lastField};
}

void QelTable::FocusCell(Cell cell)
{
    QelTableRecord* row = FindRecordRow(cell.record);
    if (!row)
        return;
    QelWindowObject* field = row->Get(cell.field);
    if (field && !field->Disabled() && !field->Noncurrent())
        field->SetFocus(true);
    else
        row->SetFocus(true);
}

/// Takes the focus from the current row, which stores it. Answers false when one of its fields refuses.
bool QelTable::LeaveCurrentRow()
{
    const WeakPointer<QelTableRecord> row = CurrentRow();
    if (row && row->SetFocus(false))
        return false;
    if (row)
        row->EndEditing();
    SetCurrent(nullptr);
    return true;
}

/// Makes the remembered record's row the current one, or none while that record is out of view.
void QelTable::ReturnToRememberedRow()
{
    if (rememberedRecord == noRecord || (CurrentRow() && CurrentRow()->Focus()))
        return;

    QelTableRecord* row = FindRecordRow(rememberedRecord);
    SetCurrent(row);
    if (!row)
        return;
    if (QelWindowObject* field = row->Get(rememberedField))
        row->SetCurrent(field);
    if (focus)
        row->SetFocus(true);
}

// Where the table has no sibling to take the focus, as alone on a notebook's page, the focus goes on to what follows
// the window that holds it, one window further out at a time. It stays within its document, whose neighbours the
// document keys reach.
QelEventType QelTable::FocusNextSibling()
{
    QelWindowObject* from = this;
    while (const auto* window = ClassCast<QelWindow>(from->Parent())) {
        if (!window->Contains(from))
            break;
        if (QelWindowObject* next = NextToTakeFocus(*window, *from)) {
            next->SetFocus(true);
            break;
        }
        if (window->IsAClassID(ID_MDI_WINDOW))
            break;
        from = from->Parent();
    }
    return L_NEXT;
}

// --- Notifications

QelWindowObject* QelTable::NotifyFocus(QelWindowObject* object, bool gaining)
{
    const Pin pin(this);
    const WeakPointer<QelTableRecord> previous = CurrentRow();
    QelWindowObject* objector = QelWindow::NotifyFocus(object, gaining);
    if (const QelTableRecord* row = CurrentRow(); row && Shown()) {
        if (row->RecordNumber() != noRecord)
            rememberedRecord = row->RecordNumber();
        if (previous != row)
            RepaintMark(previous);
        RepaintMark(row);
    }
    return objector;
}

QelWindowObject* QelTable::NotifySelection(QelWindowObject* object, bool isSelected)
{
    QelWindow::NotifySelection(object, isSelected);
    auto* row = ClassCast<QelTableRecord>(object);
    if (QelWindowObject* entry = row ? EntryOf(*row) : nullptr)
        entry->SetSelected(row->Selected());
    if (object && object->Selected() == isSelected)
        object->Send(S_REDISPLAY_DATA);
    return object;
}

} // namespace qel
