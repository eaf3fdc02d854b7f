#include "controls/text/text_buffer.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr QelIChar lineBreak = '\n';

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
    return static_cast<int>(std::ssize(plain) + std::ranges::count(plain, lineBreak));
}

/// How many characters of a paragraph go on its first line: whole words if possible, else as much of one word as
/// fits. Where not even one character fits, wrapping is given up.
std::size_t FirstLineLength(QelIStringView paragraph, const TextMetrics& metrics)
{
    if (!metrics.wrapWidth)
        return paragraph.size();

    std::size_t wordStart = 0;
    int width = 0;
    for (std::size_t column = 0; column < paragraph.size(); ++column) {
        width += metrics.characterWidths[CodeOf(paragraph[column])];
        if (paragraph[column] == ' ')
            wordStart = column + 1;
        else if (width >= *metrics.wrapWidth && column == 0)
            break;
        else if (width >= *metrics.wrapWidth)
            return wordStart > 0 ? wordStart : column;
    }
    return paragraph.size();
}

} // namespace

TextBuffer::TextBuffer(QelIStringView source, const TextMetrics& metrics)
    : text(WithPlainBreaks(source)), metrics(metrics), lines(BreakIntoLines(0, Length()))
{}

void TextBuffer::SetMetrics(const TextMetrics& newMetrics)
{
    metrics = newMetrics;
    lines = BreakIntoLines(0, Length());
}

QelIString TextBuffer::StoredText(int from, int to) const
{
    QelIString result;
    for (const QelIChar character : QelIStringView(text).substr(from, to - from)) {
        if (character == lineBreak)
            result += '\r';
        result += character;
    }
    return result;
}

int TextBuffer::StoredLength(int from, int to) const
{
    return LengthWithCrLf(QelIStringView(text).substr(from, to - from));
}

int TextBuffer::StoredLength(QelIStringView source)
{
    return LengthWithCrLf(WithPlainBreaks(source));
}

TextBuffer::Edit TextBuffer::Replace(int from, int to, QelIStringView source)
{
    int first = PositionOf(from).line;
    while (first > 0 && IsWrapped(first - 1))
        --first;
    int last = PositionOf(to).line;
    while (IsWrapped(last))
        ++last;

    const QelIString inserted = WithPlainBreaks(source);
    const int insertedLength = static_cast<int>(inserted.size());
    const int growth = insertedLength - (to - from);
    text.replace(from, to - from, inserted);

    const std::vector<LineSpan> fresh = BreakIntoLines(lines[first].start, OffsetOf(LineEnd(last)) + growth);
    for (int line = last + 1; line < LineCount(); ++line)
        lines[line].start += growth;
    lines.insert(lines.erase(lines.begin() + first, lines.begin() + last + 1), fresh.begin(), fresh.end());
    return {first, first + static_cast<int>(fresh.size()) - 1, from + insertedLength};
}

std::vector<TextBuffer::LineSpan> TextBuffer::BreakIntoLines(int from, int to) const
{
    std::vector<LineSpan> result;
    for (int start = from; start <= to; ++start) {
        QelIStringView paragraph = QelIStringView(text).substr(start);
        paragraph = paragraph.substr(0, paragraph.find(lineBreak));
        do {
            const QelIStringView line = paragraph.substr(0, FirstLineLength(paragraph, metrics));
            result.push_back({start, static_cast<int>(line.size()), Width(line)});
            start += result.back().length;
            paragraph.remove_prefix(line.size());
        } while (!paragraph.empty());
    }
    return result;
}

bool TextBuffer::IsWrapped(int line) const
{
    return line + 1 < LineCount() && lines[line + 1].start == OffsetOf(LineEnd(line));
}

QelIStringView TextBuffer::Line(int line) const
{
    return QelIStringView(text).substr(lines[line].start, lines[line].length);
}

int TextBuffer::WidestLine() const
{
    return std::ranges::max(lines, {}, &LineSpan::width).width;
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
    const auto line = std::ranges::upper_bound(lines, offset, {}, &LineSpan::start) - 1;
    return {static_cast<int>(line - lines.begin()), offset - line->start};
}

int TextBuffer::OffsetOfIndex(int index) const
{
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
