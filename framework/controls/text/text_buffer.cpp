/*
 * Keeps an edited text and divides it into lines, at its line breaks and, where a wrap width is
 * set, between words. Incoming text first has its line breaks turned into single LFs, so an offset
 * counts each break once. Both the full layout and `Replace` ask `BreakAt` for one line after
 * another, but `Replace` stops as soon as the old lines fit again. Lines below the last edit share
 * one pending shift, so their starts must be read through `Start`, not from the spans. The place
 * functions rely on there being at least one line.
 */
#include "controls/text/text_buffer.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr QelIChar lineBreak = '\n';

// `previous` holds the source character, not the converted one, so an LF right behind a CR is
// dropped. CR CR LF gives two breaks, and so does LF CR.
QelIString WithPlainBreaks(QelIStringView source)
{
    QelIString result;
    result.reserve(source.size());
    QelIChar previous = 0;
    for (const QelIChar character : source) {
        if (character != '\n' || previous != '\r')
            result += character == '\r' ? lineBreak : character;
        previous = character;
    }
    return result;
}

int LengthWithCrLf(QelIStringView plain)
{
    // Each LF adds one for the CR it is stored with: "a", LF, "b" has length 3 here and 4 when
    // stored.
    return static_cast<int>(std::ssize(plain) + std::ranges::count(plain, lineBreak));
}

int LineBreaksIn(QelIStringView plain)
{
    return static_cast<int>(std::ranges::count(plain, lineBreak));
}

} // namespace

TextBuffer::TextBuffer(QelIStringView source, const TextMetrics& metrics)
    : text(WithPlainBreaks(source)), metrics(metrics), lineBreaks(LineBreaksIn(text.View(0, text.Length())))
{
    LayOutAll();
}

void TextBuffer::SetMetrics(const TextMetrics& newMetrics)
{
    metrics = newMetrics;
    LayOutAll();
}

void TextBuffer::LayOutAll()
{
    std::vector<LineSpan> laidOut;
    widths.clear();
    // The new spans hold exact starts, so a shift left by earlier edits must not be added to them.
    shiftedFrom = shift = 0;
    for (int start = 0;;) {
        const Break next = BreakAt(start);
        laidOut.push_back(next.line);
        CountWidth(next.line.width, 1);
        // Tested only after the line is added: an empty text still gets one line, and a text
        // ending in a line break gets an empty last one.
        if (next.before == Break::Before::End)
            break;
        start += next.line.length + (next.before == Break::Before::Paragraph ? 1 : 0);
    }
    lines = GapBuffer(std::move(laidOut));
}

/// Whole words go on a line if possible, else as much of one word as fits. Where not even one character fits, the
/// paragraph is not wrapped at all.
TextBuffer::Break TextBuffer::BreakAt(int start) const
{
    const auto lineTo = [start](int end, int width, Break::Before before) {
        return Break{{start, end - start, width}, before};
    };
    bool wrapping = metrics.wrapWidth.has_value();
    std::optional<int> wordStart;
    int widthToWord = 0;
    int width = 0;
    int offset = start;
    for (; offset < Length(); ++offset) {
        const QelIChar character = text[offset];
        if (character == lineBreak)
            return lineTo(offset, width, Break::Before::Paragraph);
        width += Width(character);
        if (!wrapping)
            continue;
        // Spaces are tested before the width, so they never cause a break and may hang over the
        // edge. With characters 10 wide and a wrap width of 45, "abc defg" reaches 40 at the space
        // and 50 at "d", so the line is "abc " with width 40.
        if (character == ' ') {
            wordStart = offset + 1;
            widthToWord = width;
        } else if (width >= *metrics.wrapWidth && offset == start) {
            // A break here would give a line of no characters, and the layout would never advance.
            wrapping = false;
        } else if (width >= *metrics.wrapWidth) {
            // Without a space to break behind, the line ends before the character that is too
            // wide, whose width is taken off again.
            return wordStart ? lineTo(*wordStart, widthToWord, Break::Before::NextLine)
                             : lineTo(offset, width - Width(character), Break::Before::NextLine);
        }
    }
    return lineTo(offset, width, Break::Before::End);
}

void TextBuffer::MoveShiftTo(int line)
{
    const int from = std::min(line, shiftedFrom);
    const int to = std::max(line, shiftedFrom);
    const int change = line > shiftedFrom ? shift : -shift;
    for (int each = from; each < to; ++each)
        lines[each].start += change;
    shiftedFrom = line;
}

void TextBuffer::CountWidth(int width, int count)
{
    // Widths that no line has any more must go, because `WidestLine` takes the last key of the
    // map.
    if ((widths[width] += count) == 0)
        widths.erase(width);
}

QelIString TextBuffer::StoredText(int from, int to) const
{
    QelIString result;
    for (const QelIChar character : text.View(from, to)) {
        if (character == lineBreak)
            result += '\r';
        result += character;
    }
    return result;
}

int TextBuffer::StoredLength(int from, int to) const
{
    return LengthWithCrLf(text.View(from, to));
}

int TextBuffer::StoredLength(QelIStringView source)
{
    return LengthWithCrLf(WithPlainBreaks(source));
}

/// Lays out the lines again from the one above the change, which may now take the first word of the changed line, down
/// to the first line below the change that starts where an old line started: from there on, the lines are the old ones.
TextBuffer::Edit TextBuffer::Replace(int from, int to, QelIStringView source)
{
    const QelIString inserted = WithPlainBreaks(source);
    const int growth = static_cast<int>(inserted.size()) - (to - from);
    // The places and the count of removed breaks are taken before the text changes, while lines
    // and characters still match.
    const int editedLine = FirstLineOfWordAt(PositionOf(from));
    int first = std::max(editedLine - 1, 0);
    int old = PositionOf(to).line;
    lineBreaks += LineBreaksIn(inserted) - LineBreaksIn(text.View(from, to));
    text.Replace(from, to, inserted);
    const int editEnd = from + static_cast<int>(inserted.size());

    std::vector<LineSpan> fresh;
    for (int start = Start(first);;) {
        const Break next = BreakAt(start);
        fresh.push_back(next.line);
        if (next.before == Break::Before::End) {
            old = LineCount();
            break;
        }
        start += next.line.length + (next.before == Break::Before::Paragraph ? 1 : 0);
        // `old` becomes the first old line that, moved by `growth`, does not start before the new
        // line.
        while (old < LineCount() && Start(old) + growth < start)
            ++old;
        // Behind the inserted text the characters are the old ones, so an equal start means equal
        // lines from here on. With lines starting at 0, 3 and 6 and one character inserted at 4,
        // the layout stops at 7, where the third line now starts.
        if (start >= editEnd && old < LineCount() && Start(old) + growth == start)
            break;
    }
    // The line above is redrawn only if it has changed.
    if (first < editedLine && fresh.size() > 1 &&
        fresh.front() == LineSpan{Start(first), lines[first].length, lines[first].width}) {
        fresh.erase(fresh.begin());
        ++first;
    }

    // From `old` on, the lines must carry the whole shift before `growth` is added to it, and
    // those above must carry none.
    MoveShiftTo(old);
    for (int line = first; line < old; ++line)
        CountWidth(lines[line].width, -1);
    for (const LineSpan& line : fresh)
        CountWidth(line.width, 1);
    lines.Replace(first, old, fresh);
    shiftedFrom = first + static_cast<int>(fresh.size());
    shift += growth;
    return {first, shiftedFrom - 1, editEnd};
}

/// A change at the very start of a line reaches back into the word that the line above broke off for want of room:
/// what is left of it, the line above that one may now take. Further in, the word's part before the change is already
/// wider than a line.
int TextBuffer::FirstLineOfWordAt(TextPosition position) const
{
    const int above = position.line - 1;
    if (position.column > 0 || above < 0)
        return position.line;
    const int end = Start(above) + lines[above].length;
    // Equal offsets mean that no LF lies between the two lines. The length is tested before the
    // character in front of `end` is read.
    const bool wordGoesOn = end == Start(position.line) && lines[above].length > 0 && text[end - 1] != ' ';
    return wordGoesOn ? above : position.line;
}

QelIStringView TextBuffer::Line(int line) const
{
    const int start = Start(line);
    return text.View(start, start + lines[line].length);
}

int TextBuffer::Width(QelIStringView run) const
{
    int width = 0;
    for (const QelIChar character : run)
        width += Width(character);
    return width;
}

TextPosition TextBuffer::PositionOf(int offset) const
{
    // The first line that starts behind the offset, found by halves.
    int low = 0;
    int high = LineCount();
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Start(middle) <= offset)
            low = middle + 1;
        else
            high = middle;
    }
    return {low - 1, offset - Start(low - 1)};
}

int TextBuffer::OffsetOfIndex(int index) const
{
    // An index between CR and LF ends up behind the break. An index past the end gives the length,
    // a negative one gives 0.
    int offset = 0;
    for (; offset < Length() && index > 0; ++offset)
        index -= text[offset] == lineBreak ? 2 : 1;
    return offset;
}

TextPosition TextBuffer::Clamped(TextPosition position) const
{
    const int line = std::clamp(position.line, 0, LineCount() - 1);
    return {line, std::clamp(position.column, 0, lines[line].length)};
}

TextPosition TextBuffer::Nearest(int line, int distance) const
{
    TextPosition position = Clamped({line, 0});
    for (const QelIChar character : Line(position.line)) {
        // With a character 10 wide, a distance of 5 stays before it and 6 goes behind it.
        if (distance <= Width(character) / 2)
            break;
        distance -= Width(character);
        ++position.column;
    }
    return position;
}

TextPosition TextBuffer::Left(TextPosition position) const
{
    if (position.column > 0)
        return {position.line, position.column - 1};
    return position.line > 0 ? LineEnd(position.line - 1) : position;
}

TextPosition TextBuffer::Right(TextPosition position) const
{
    // At the end of a wrapped line this moves to the start of the next, which has the same offset.
    if (position != LineEnd(position.line))
        return {position.line, position.column + 1};
    return position == End() ? position : TextPosition{position.line + 1, 0};
}

TextPosition TextBuffer::WordStart(TextPosition position) const
{
    const QelIStringView line = Line(position.line);
    while (position.column > 0 && line[position.column - 1] != ' ')
        --position.column;
    return position;
}

TextPosition TextBuffer::WordRight(TextPosition position) const
{
    const QelIStringView line = Line(position.line);
    while (position.column < std::ssize(line) && line[position.column] != ' ')
        ++position.column;
    return Right(position);
}

} // namespace qel
