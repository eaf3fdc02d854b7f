// What the multi-line text does with events, and how its cursor and its mark move.

#include "controls/text/text.hpp"

#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/window_manager.hpp"

#include <utility>

namespace qel {
namespace {

/// Where the keys mean something else than in a one-line field.
constexpr QelEventMapEntry eventMap[] = {
    OnKey(E_KEY, KEY_ENTER),
    OnKey(E_KEY, KEY_PAD_ENTER),
    OnKey(L_TOP, KEY_HOME, M_CTRL),
    OnKey(L_TOP, KEY_PAD_HOME, M_CTRL),
    OnKey(L_TOP, KEY_PAGE_UP, M_CTRL),
    OnKey(L_TOP, KEY_PAD_PAGE_UP, M_CTRL),
    OnKey(L_BOTTOM, KEY_END, M_CTRL),
    OnKey(L_BOTTOM, KEY_PAD_END, M_CTRL),
    OnKey(L_BOTTOM, KEY_PAGE_DOWN, M_CTRL),
    OnKey(L_BOTTOM, KEY_PAD_PAGE_DOWN, M_CTRL),
};

/// The plain move that a marking code makes; any other code as it is.
QelEventType WithoutMarking(QelEventType code)
{
    // `MoveByKey` takes a code to be a marking one when this table changes it, so a marking move
    // missing here would not reach it.
    constexpr std::pair<QelEventType, QelEventType> moves[] = {
        {L_MARK_LEFT, L_LEFT},
        {L_MARK_RIGHT, L_RIGHT},
        {L_MARK_UP, L_UP},
        {L_MARK_DOWN, L_DOWN},
        {L_MARK_BOL, L_BOL},
        {L_MARK_EOL, L_EOL},
        {L_MARK_PGUP, L_PGUP},
        {L_MARK_PGDN, L_PGDN},
        {L_MARK_WORD_LEFT, L_WORD_LEFT},
        {L_MARK_WORD_RIGHT, L_WORD_RIGHT},
    };
    for (const auto& [marking, plain] : moves) {
        if (code == marking)
            return plain;
    }
    return code;
}

} // namespace

QelEventType QelText::MapEvent(const QelEvent& event)
{
    return LookupEvent(eventMap, event, MapEditingEvent(event));
}

// The editing methods use `buffer` without testing it, so they are reached only through the test
// in the default case. While the window is being moved or sized, those events go to the base class
// instead.
QelEventType QelText::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    switch (code) {
    case S_INITIALIZE: return EnterScreen(event);
    case S_DEINITIALIZE: return LeaveScreen(event);
    case S_CURRENT: return BecomeCurrent(event);
    case S_NON_CURRENT: return BecomeNoncurrent(event);
    case S_RESTORE_CARET: TakeCaret(); return code;
    case S_COPY_DATA:
    case S_SET_DATA: return TakeData(event, code);
    case N_SIZE: LayOut(); return QelWindow::Event(event);
    default: return buffer && moveSizeMode == 0 ? EditorEvent(event, code) : QelWindow::Event(event);
    }
}

QelEventType QelText::EditorEvent(const QelEvent& event, QelEventType code)
{
    // The plain move picks the case, but `MoveByKey` is given the code itself, from which it
    // learns whether to mark.
    switch (WithoutMarking(code)) {
    case L_LEFT:
    case L_RIGHT:
    case L_UP:
    case L_DOWN:
    case L_PGUP:
    case L_PGDN:
    case L_WORD_LEFT:
    case L_WORD_RIGHT:
    case L_BOL:
    case L_EOL:
    case L_TOP:
    case L_BOTTOM: return MoveByKey(code);
    case L_NEXT:
    case L_PREVIOUS: SetMark({}); return S_UNKNOWN;

    case E_KEY: return TypeKey(event.key.character);
    case L_INSERT_TOGGLE: UpdateCaret(); return code;
    case L_DELETE: DeleteForward(); return code;
    case L_BACKSPACE: DeleteBackward(); return code;
    case L_COPY:
    case S_COPY: Copy(); return code;
    case L_CUT:
    case S_CUT: Cut(); return S_CUT;
    case L_PASTE:
    case S_PASTE: Paste(); return code;

    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);
    case L_DOUBLE_CLICK: MarkWord(); return code;
    default: return QelWindow::Event(event);
    }
}

QelEventType QelText::EnterScreen(const QelEvent& event)
{
    UpdateData();
    // Cleared after `UpdateData`, so that what was typed before does not end up in the data again.
    if (unanswered && stringData)
        stringData->Clear();
    const QelEventType answer = QelWindow::Event(event);
    DataChanged();
    return answer;
}

QelEventType QelText::LeaveScreen(const QelEvent& event)
{
    UpdateData();
    // `focus` is read before the base class gets the event, which may take the focus away.
    if (focus)
        ReleaseCaret();
    const QelEventType answer = QelWindow::Event(event);

    // Losing the focus runs the application's hook, which may have edited once more.
    UpdateData();
    DataChanged();
    return answer;
}

QelEventType QelText::BecomeCurrent(const QelEvent& event)
{
    // Read before the base class handles the event. With `autoClear` the whole text is marked only
    // on gaining the focus, so that the first character typed replaces it; a second S_CURRENT
    // leaves the mark alone.
    const bool hadFocus = focus;
    const QelEventType answer = QelWindow::Event(event);
    if (autoClear && !hadFocus && buffer)
        SetMark({0, buffer->Length()});
    if (Shown()) {
        windowManager->cursorObject = this;
        TakeCaret();
    }
    return answer;
}

QelEventType QelText::BecomeNoncurrent(const QelEvent& event)
{
    // What the user typed reaches the data before another of its fields is edited, or a program reads it.
    UpdateData();
    const QelEventType answer = QelWindow::Event(event);
    SetMark({});
    ReleaseCaret();
    windowManager->cursorObject = nullptr;
    return answer;
}

QelEventType QelText::TrackPointer(const QelEvent& event, QelEventType code)
{
    if (editMode || windowManager->dragObject)
        return QelWindowObject::Event(event);
    // The base class gets the event first, and `dragObject` is then looked at again, since that
    // call may have changed it.
    if (Draggable() && code != L_MOUSE_MOVE)
        QelWindowObject::Event(event);
    if (Noncurrent() || windowManager->dragObject || !buffer)
        return code;

    const QelPosition pointer = ToChildCoordinates(PointerPosition(event));
    if (!ClientArea().Contains(pointer))
        return QelWindow::Event(event);

    if (code == L_MOUSE_MOVE) {
        eventManager->DeviceState(E_MOUSE, DM_EDIT);
    } else if (code != L_END_SELECT && focus) {
        const int line = verticalScroll.current + pointer.line / lineHeight;
        PlaceCursor(buffer->Nearest(line, pointer.column + HorizontalOffset()),
                    code == L_BEGIN_SELECT ? Marking::Drop : Marking::Extend);
        // `MoveAlong` is not used here, since it would also scroll the view. The column and the
        // caret are therefore brought up to date by hand.
        preferredColumn = buffer->DistanceOf(cursor);
        UpdateCaret();
    }
    return code;
}

QelEventType QelText::MoveByKey(QelEventType code)
{
    const QelEventType move = WithoutMarking(code);
    const Marking marking = move == code ? Marking::Drop : Marking::Extend;
    // Taken before the cursor moves. Only a move to the left from the very start of the text is
    // answered with S_UNKNOWN.
    const bool atStart = cursor == TextPosition{};

    switch (move) {
    case L_LEFT: MoveAlong(buffer->Left(cursor), marking); return atStart ? S_UNKNOWN : code;
    case L_RIGHT: MoveAlong(buffer->Right(cursor), marking); break;
    // The step to the left comes first, because at the start of a word `WordStart` alone would not
    // move.
    case L_WORD_LEFT: MoveAlong(buffer->WordStart(buffer->Left(cursor)), marking); break;
    case L_WORD_RIGHT: MoveAlong(buffer->WordRight(cursor), marking); break;
    case L_BOL: MoveAlong({cursor.line, 0}, marking); break;
    case L_EOL: MoveAlong(buffer->LineEnd(cursor.line), marking); break;
    case L_TOP: MoveAlong({}); break;
    case L_BOTTOM: MoveAlong(buffer->End()); break;
    case L_UP: MoveByLines(-1, marking); break;
    case L_DOWN: MoveByLines(1, marking); break;
    case L_PGUP: MoveByPage(-1, marking); break;
    case L_PGDN: MoveByPage(1, marking); break;
    default: break;
    }
    return code;
}

/// A move that also chooses the column for later moves up and down.
void QelText::MoveAlong(TextPosition target, Marking marking)
{
    PlaceCursor(target, marking);
    preferredColumn = buffer->DistanceOf(cursor);
    ScrollToCursor();
}

void QelText::MoveByLines(int distance, Marking marking)
{
    PlaceCursor(buffer->Nearest(cursor.line + distance, preferredColumn), marking);
    ScrollToCursor();
}

void QelText::MoveByPage(int direction, Marking marking)
{
    // One line of the old page stays in view: 10 visible lines move by 9. View and cursor go the
    // same distance, so the cursor keeps its row unless the scrolling reaches its limit.
    const int distance = direction * (VisibleLines() - 1);
    ScrollBy(Axis::Vertical, distance);
    MoveByLines(distance, marking);
}

void QelText::PlaceCursor(TextPosition target, Marking marking)
{
    // The anchor must be read before the cursor moves. From offset 5, extending to 8 marks {5, 8},
    // and extending on to 3 gives {5, 3}: the end may lie before the anchor. Scrolling, caret and
    // preferred column are left to the caller.
    const int anchor = mark.Empty() ? buffer->OffsetOf(cursor) : mark.anchor;
    cursor = target;
    SetMark(marking == Marking::Extend ? Mark{anchor, buffer->OffsetOf(cursor)} : Mark{});
}

void QelText::MarkWord()
{
    if (editMode || Noncurrent())
        return;
    // The word is found from the cursor, not from the event. Dropping the mark first makes the
    // word's start the new anchor, and the space behind the word is marked too.
    PlaceCursor(buffer->WordStart(cursor), Marking::Drop);
    MoveAlong(buffer->WordRight(cursor), Marking::Extend);
}

void QelText::SetMark(Mark newMark)
{
    const Mark oldMark = std::exchange(mark, newMark);
    const auto redisplay = [&](Mark range) {
        if (!range.Empty())
            RedisplayLines(buffer->PositionOf(range.From()).line, buffer->PositionOf(range.To()).line);
    };

    // With the same anchor, only the text between the two ends changes its look: from {5, 20} to
    // {5, 30}, only the lines of 20 to 30 are redrawn. An empty range never touches `buffer`, so
    // clearing an empty mark also works before there is one.
    if (oldMark.anchor == newMark.anchor) {
        redisplay({oldMark.end, newMark.end});
    } else {
        redisplay(oldMark);
        redisplay(newMark);
    }
}

QelIString QelText::MarkedText() const
{
    return buffer ? buffer->StoredText(mark.From(), mark.To()) : QelIString();
}

int QelText::CursorPosition() const
{
    // Counts a line break as two. In "ab", LF, "cd" the cursor before "c" has offset 3 and
    // position 4, which `SetCursorPosition` turns back into 3.
    return buffer ? buffer->StoredLength(0, buffer->OffsetOf(cursor)) : 0;
}

int QelText::SetCursorPosition(int index)
{
    if (buffer)
        MoveAlong(buffer->PositionOf(buffer->OffsetOfIndex(index)));
    return ERROR_NONE;
}

int QelText::SetCursorLineColumn(int column, int line)
{
    // The arguments come as column and line, but a `TextPosition` takes the line first. Values out
    // of range are brought to the nearest place.
    if (buffer)
        MoveAlong(buffer->Clamped({line, column}));
    return ERROR_NONE;
}

} // namespace qel
