// Typing, deleting and the clipboard in the multi-line text.

#include "controls/text/text.hpp"

#include "foundation/text/characters.hpp"
#include "platform/devices/beep.hpp"
#include "windows/core/window_manager.hpp"

#include <utility>

namespace qel {

QelEventType QelText::TypeKey(QelIChar character)
{
    const bool isEnter = character == '\r';
    if (viewOnly || !(isEnter || IsPrint(character)))
        return E_KEY;

    const QelIStringView typed(&character, 1);
    const int offset = buffer->OffsetOf(cursor);
    if (HasRoom(typed, mark))
        Replace(mark.Empty() ? Mark{offset, offset} : std::exchange(mark, {}), typed);
    else
        Beep();
    return isEnter ? S_UNKNOWN : E_KEY;
}

void QelText::DeleteForward()
{
    if (viewOnly)
        return;
    if (mark.Empty())
        DeleteUpTo(buffer->Right(cursor));
    else
        Replace(std::exchange(mark, {}), {});
}

/// Takes one character, even when more are marked.
void QelText::DeleteBackward()
{
    if (viewOnly)
        return;
    SetMark({});
    DeleteUpTo(buffer->Left(cursor));
}

void QelText::DeleteUpTo(TextPosition other)
{
    // Where the line is only wrapped there is nothing to delete, and the cursor passes on to the text beyond.
    const Mark range{buffer->OffsetOf(cursor), buffer->OffsetOf(other)};
    if (range.Empty())
        MoveAlong(other);
    else
        Replace(range, {});
}

void QelText::Copy()
{
    if (!mark.Empty())
        windowManager->clipboardText = MarkedText();
    SetMark({});
}

void QelText::Cut()
{
    if (mark.Empty())
        return;
    windowManager->clipboardText = MarkedText();
    DeleteForward();
}

/// Leaves marked text as it is, and marked.
void QelText::Paste()
{
    const QelIString& pasted = windowManager->clipboardText;
    if (viewOnly || pasted.empty())
        return;
    if (!HasRoom(pasted, {})) {
        Beep();
        return;
    }

    const int offset = buffer->OffsetOf(cursor);
    Replace({offset, offset}, pasted);
}

bool QelText::HasRoom(QelIStringView text, Mark replaced) const
{
    if (!stringData || stringData->MaxLength() < 0)
        return true;
    const int kept = buffer->StoredLength() - buffer->StoredLength(replaced.From(), replaced.To());
    return kept + TextBuffer::StoredLength(text) <= stringData->MaxLength();
}

/// The one way in which the user changes the text. The range must hold no marked text.
void QelText::Replace(Mark range, QelIStringView text)
{
    const int oldLineCount = buffer->LineCount();
    const TextBuffer::Edit edit = buffer->Replace(range.From(), range.To(), text);
    cursor = buffer->PositionOf(edit.endOffset);
    mark = mark.Shifted(range.To(), edit.endOffset - range.To());
    preferredColumn = buffer->DistanceOf(cursor);
    edited = true;

    UpdateScrollRanges();
    RedisplayLines(edit.firstLine, buffer->LineCount() == oldLineCount ? edit.lastLine : toTheBottom);
    ScrollToCursor();
    SetChanged(true);
}

QelText::Mark QelText::Mark::Shifted(int offset, int distance) const
{
    if (Empty())
        return {};
    if (To() <= offset)
        return *this;
    return {anchor < offset ? anchor : anchor + distance, end < offset ? end : end + distance};
}

} // namespace qel
