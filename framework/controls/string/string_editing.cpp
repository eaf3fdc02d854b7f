// The string field as a line editor.

#include "controls/string/string.hpp"

#include "foundation/text/characters.hpp"
#include "platform/devices/beep.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

// Only the space character divides words: tabs and punctuation belong to the word they touch.
enum class Run : bool { Word, Spaces };

bool Belongs(QelIChar character, Run run)
{
    return (character == ' ') == (run == Run::Spaces);
}

// Returns the start of the run that ends just before `position`, or `position` itself when the
// character before it is of the other kind. It reads `position - 1`, so the position must not lie
// beyond the text.
int SkipBack(QelIStringView text, int position, Run run)
{
    while (position > 0 && Belongs(text[position - 1], run))
        --position;
    return position;
}

int SkipForward(QelIStringView text, int position, Run run)
{
    while (position < std::ssize(text) && Belongs(text[position], run))
        ++position;
    return position;
}

// In "ab  cd", position 4 goes back over the two spaces to 2 and then over the word to 0. From 5
// there are no spaces to skip, so it stops at 4, the start of the word it is in.
int PreviousWord(QelIStringView text, int position)
{
    return SkipBack(text, SkipBack(text, position, Run::Spaces), Run::Word);
}

// In "ab  cd", 0 leads to 2 and on to 4, the start of the next word. From 4 it runs to 6, the end
// of the text.
int NextWord(QelIStringView text, int position)
{
    return SkipForward(text, SkipForward(text, position, Run::Word), Run::Spaces);
}

/// Takes the event off the front of the queue, if it is there once more.
bool TakeRepeat(QelEventManager& queue, const QelEvent& event)
{
    QelEvent next;
    queue.Get(next, Q_NO_DESTROY);
    const bool repeats = next.type == event.type && next.data == event.data && next.modifiers == event.modifiers &&
                         next.targetObject == event.targetObject;
    // The first `Get` only looked. An event that differs stays in the queue for its ordinary turn.
    if (repeats)
        queue.Get(next, Q_NO_POLL);
    return repeats;
}

} // namespace

// Brings the cursor and the mark back inside the text before any handler indexes it, then sends
// the mapped code to its handler. Codes that the editor has no use for go to the base class.
QelEventType QelString::Event(const QelEvent& event)
{
    // The data can be cut short without a notice.
    cursor = std::min(cursor, Length());
    // In a text cut to 5 characters, a mark from 3 to 8 becomes 3 to 5. Cut to 2, it would run
    // from 3 to 2, which `SetMark` treats as no mark.
    SetMark({markStart, std::min(markEnd, Length())});

    switch (const QelEventType code = MapEvent(event)) {
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: TrackPointer(event, code); return code;
    case L_DOUBLE_CLICK: MarkWord(); return code;
    case N_MOUSE_ENTER: return PointerEntered(event);

    case L_LEFT:
    case L_RIGHT:
    case L_WORD_LEFT:
    case L_WORD_RIGHT:
    case L_BOL:
    case L_EOL: MoveCursor(CursorTarget(code), /*marking=*/false); return code;
    case L_MARK_LEFT:
    case L_MARK_RIGHT:
    case L_MARK_WORD_LEFT:
    case L_MARK_WORD_RIGHT:
    case L_MARK_BOL:
    case L_MARK_EOL: MoveCursor(CursorTarget(code), /*marking=*/true); return code;

    case E_KEY: TypeCharacter(event.key.character); return code;
    case L_BACKSPACE: Backspace(); return code;
    case L_DELETE:
    case L_DELETE_WORD:
    case L_DELETE_EOL: Delete(event, code); return code;
    case L_CUT:
    // Both codes go on as S_CUT, the one code for which `Delete` fills the clipboard.
    case S_CUT: Delete(event, S_CUT); return S_CUT;
    case L_COPY:
    case S_COPY: Copy(); return code;
    case L_PASTE:
    case S_PASTE: Paste(); return code;

    case L_SELECT:
    case N_NON_CURRENT: return Confirm(event, code);
    case S_QUERY_INVALID: return QueryInvalid();
    case S_COPY_DATA:
    case S_SET_DATA: return TakeData(event, code);

    case S_CURRENT: return BecomeCurrent(event);
    case S_NON_CURRENT: return BecomeNonCurrent(event);
    case S_RESTORE_CARET: RestoreCaret(); return code;
    case S_REDISPLAY: return Redisplay(event);
    case S_REDISPLAY_DATA: DataChanged(); return code;
    case S_DEINITIALIZE: return LeaveScreen(event);
    default: return QelWindowObject::Event(event);
    }
}

// --- The cursor and the mark

bool QelString::CursorMoves() const
{
    return !Disabled() && !Noncurrent() && osDraw && screenObject && Visible();
}

// Works out where a move leads without making it, so `Backspace` and `DeletionSpan` can use it
// too. At either end of the text the target is the cursor's own place.
int QelString::CursorTarget(QelEventType move) const
{
    switch (move) {
    case L_LEFT:
    case L_MARK_LEFT: return std::max(cursor - 1, 0);
    case L_RIGHT:
    case L_MARK_RIGHT: return std::min(cursor + 1, Length());
    // A password is shown as one word, so these do not give its spaces away.
    case L_WORD_LEFT:
    case L_MARK_WORD_LEFT: return PreviousWord(DisplayedText(), cursor);
    case L_WORD_RIGHT:
    case L_MARK_WORD_RIGHT: return NextWord(DisplayedText(), cursor);
    case L_BOL:
    case L_MARK_BOL: return 0;
    default: return Length();
    }
}

void QelString::MoveCursor(int position, bool marking)
{
    if (!CursorMoves())
        return;

    // The anchor is the end of the mark that stays put. With 2 to 5 marked and the cursor at 5, a
    // marking step left keeps 2 and gives 2 to 4; with the cursor at 2, a step right keeps 5 and
    // gives 3 to 5. Without marking, the anchor equals the position, and the empty span drops the
    // mark.
    int anchor = marking ? cursor : position;
    if (marking && HasMark())
        anchor = markStart == cursor ? markEnd : markStart;
    ChangeMark({std::min(anchor, position), std::max(anchor, position)});
    PlaceCursor(position);
}

void QelString::PlaceCursor(int position)
{
    // The index is kept even while the field is not shown; only a shown field passes it on to the
    // display.
    cursor = std::min(position, Length());
    if (Shown())
        SetCursorPosition(cursor);
}

void QelString::SetMark(Span span)
{
    // A mark that is set holds at least one character; an empty or reversed span clears it.
    if (span.start >= span.end)
        return ClearMark();
    markStart = span.start;
    markEnd = span.end;
}

/// Sets the mark, and repaints the characters that come into it or leave it.
void QelString::ChangeMark(Span span)
{
    // Taken before `SetMark` overwrites the old ends, which the repaint needs.
    const Span before{markStart, markEnd};
    SetMark(span);
    if (before.start == noMark || !HasMark()) {
        RepaintCharacters(HasMark() ? span : before);
    } else {
        // Only the strips that the two ends have crossed change their look. From 2 to 5 down to 2
        // to 4, the first strip is empty and the second covers just 4 to 5.
        RepaintCharacters({std::min(before.start, markStart), std::max(before.start, markStart)});
        RepaintCharacters({std::min(before.end, markEnd), std::max(before.end, markEnd)});
    }
}

void QelString::MarkWord()
{
    const QelIString text = DisplayedText();
    // The search starts one character on, so that a cursor on the first letter of a word finds
    // that word and not the one before. In "ab cd" with the cursor at 3, it starts from 4 and gets
    // 3.
    const int start = PreviousWord(text, std::min(cursor + 1, Length()));
    MoveCursor(start, /*marking=*/false);
    // Extends from where the first move left the cursor. The spaces behind the word are marked
    // with it.
    MoveCursor(NextWord(text, start), /*marking=*/true);
}

// --- The pointer

void QelString::TrackPointer(const QelEvent& event, QelEventType code)
{
    const bool notForEditor = EditMode() || (windowManager && windowManager->dragObject);
    if (notForEditor || Draggable())
        QelWindowObject::Event(event);
    if (notForEditor || Noncurrent() || !Shown())
        return;

    // The press claims the marking for this field and the release gives it up, so a pointer
    // dragged in from another field marks nothing here.
    if (code != L_CONTINUE_SELECT)
        markingString = code == L_BEGIN_SELECT ? this : nullptr;
    // The press drops the old mark and sets the cursor; the movements after it extend the mark
    // from there. A release moves nothing, since the claim is already gone.
    if (markingString == this)
        MoveCursor(PositionAt(PointerPosition(event).column), code == L_CONTINUE_SELECT);
}

QelEventType QelString::PointerEntered(const QelEvent& event)
{
    QelWindowObject::Event(event);
    if (!screenObject || Noncurrent())
        return S_UNKNOWN;
    eventManager->DeviceState(E_MOUSE, DM_EDIT);
    return N_MOUSE_ENTER;
}

// --- Changing the text

void QelString::TypeCharacter(QelIChar character)
{
    // These cases are dropped silently; only a full field beeps.
    if (viewOnly || Disabled() || Noncurrent() || !osDraw || !IsPrint(character))
        return;
    if (HasRoomFor(1)) {
        Replace(InsertionSpan(), {character});
        return;
    }
    SetChanged(true);
    Beep();
}

void QelString::Backspace()
{
    // At the start of the text the target is 0, the span is empty, and `Replace` does nothing.
    if (!viewOnly)
        Replace(HasMark() ? InsertionSpan() : Span{CursorTarget(L_LEFT), cursor}, {});
}

void QelString::Delete(const QelEvent& event, QelEventType code)
{
    if (viewOnly)
        return;

    Span span = DeletionSpan(code);
    // The characters must be copied before `Replace` removes them.
    if (code == S_CUT)
        CopyToClipboard(span);
    // A held key must not run ahead of the screen.
    while (code == L_DELETE && eventManager && TakeRepeat(*eventManager, event))
        span.end = std::min(span.end + 1, Length());
    // One call removes the characters of all the repeats. With the cursor at 2 and two more
    // presses queued, the span has grown from 2 to 3 into 2 to 5.
    Replace(span, {});
}

QelString::Span QelString::DeletionSpan(QelEventType code) const
{
    // A mark takes precedence, whichever way of deleting was asked for.
    if (HasMark())
        return InsertionSpan();

    switch (code) {
    case L_DELETE: return {cursor, CursorTarget(L_RIGHT)};
    case L_DELETE_EOL: return {cursor, Length()};
    // Takes the whole word around the cursor and the spaces behind it: in "ab cd ef" with the
    // cursor at 4, the span is 3 to 6.
    case L_DELETE_WORD: return {SkipBack(Characters(), cursor, Run::Word), NextWord(Characters(), cursor)};
    // A cut without a mark ends here, with an empty span that neither fills the clipboard nor
    // changes the text.
    default: return {cursor, cursor};
    }
}

void QelString::CopyToClipboard(Span span) const
{
    span.end = std::min(span.end, Length());
    // An empty span leaves the clipboard as it was. The text is taken as displayed, so a password
    // is copied only in its shown form.
    if (windowManager && span.start < span.end)
        windowManager->clipboardText = DisplayedText().substr(span.start, span.end - span.start);
}

void QelString::Copy()
{
    CopyToClipboard(InsertionSpan());
    ChangeMark({cursor, cursor});
}

void QelString::Paste()
{
    if (viewOnly || !windowManager)
        return;
    // A paste is all or nothing: text that does not fit as a whole is refused, not cut short.
    if (!HasRoomFor(static_cast<int>(windowManager->clipboardText.size()))) {
        Beep();
        return;
    }
    Replace(InsertionSpan(), windowManager->clipboardText);

    const auto muted = stringData.Mute();
    Present(stringData).NotifyChange();
}

/// The marked characters count as gone.
bool QelString::HasRoomFor(int count) const
{
    const int limit = stringData ? stringData->MaxLength() : QelStringData::noLimit;
    // A negative limit means no limit. With a limit of 10, a full text and 3 to 5 marked, one more
    // character gives 10 - 2 + 1 = 9 and fits.
    return limit < 0 || Length() - (markEnd - markStart) + count <= limit;
}

// Typing, deleting and pasting all change the text through here. The text comes by value because
// its characters are converted in place.
void QelString::Replace(Span span, QelIString text)
{
    if (span.start == span.end && text.empty())
        return;

    for (QelIChar& character : text)
        character = Converted(character);
    // The mark's offsets belong to the old text and would be wrong after the change.
    ClearMark();
    {
        // The inner block ends the muting as soon as the data has changed, before the field
        // repaints itself.
        const auto muted = stringData.Mute();
        Present(stringData).Replace(span.start, span.end - span.start, text.c_str());
    }
    SetChanged(true);
    RepaintFrom(span.start);
    // The cursor ends up behind the new text: "xy" put in place of 2 to 5 leaves it at 4.
    PlaceCursor(span.start + static_cast<int>(text.size()));
}

// --- The focus and the caret

QelEventType QelString::BecomeCurrent(const QelEvent& event)
{
    // With everything marked, the first character typed replaces the old text. A field that
    // already has the focus keeps its cursor and mark.
    if (autoClear && screenObject && !focus) {
        SetMark({0, Length()});
        // Either place is an end of the mark, so `MoveCursor` can find the other end as its
        // anchor.
        cursor = hzJustify == HZ_LEFT && Overflows() ? 0 : Length();
    }
    QelWindowObject::Event(event);
    TakeCaret();
    Send(S_REDISPLAY);
    if (windowManager)
        windowManager->cursorObject = this;
    return S_CURRENT;
}

QelEventType QelString::BecomeNonCurrent(const QelEvent& event)
{
    const QelEventType answer = QelWindowObject::Event(event);
    ClearMark();
    ReleaseCaret();
    if (windowManager)
        windowManager->cursorObject = nullptr;
    // At once, even where the owner draws the field.
    if (Drawable())
        Draw(QelEvent(S_REDISPLAY_REGION, 0, DrawRegion(this)), S_REDISPLAY_REGION);
    return answer;
}

QelEventType QelString::Redisplay(const QelEvent& event)
{
    const QelEventType answer = QelWindowObject::Event(event);
    // The caret is placed again once the base class has dealt with the redisplay.
    if (focus)
        PlaceCursor(cursor);
    return answer;
}

QelEventType QelString::LeaveScreen(const QelEvent& event)
{
    // Without the focus, the caret may belong to another field and is left alone.
    if (focus)
        ReleaseCaret();
    return QelWindowObject::Event(event);
}

void QelString::TakeCaret()
{
    // Only claims and places the caret; `RestoreCaret` is what also switches it on.
    if (eventManager)
        eventManager->Event(QelEvent::About(D_SET_OWNER, this), E_CURSOR);
    PlaceCursor(cursor);
}

void QelString::RestoreCaret()
{
    // A field that its owner draws has no place for the caret.
    if (eventManager && screenObject)
        eventManager->DeviceState(E_CURSOR, D_ON);
    TakeCaret();
}

void QelString::ReleaseCaret()
{
    if (eventManager) {
        eventManager->Event(QelEvent(D_CLEAR_OWNER), E_CURSOR);
        eventManager->DeviceState(E_CURSOR, D_OFF);
    }
}

} // namespace qel
