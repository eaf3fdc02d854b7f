#pragma once

#include "controls/text/gap_buffer.hpp"
#include "foundation/text/ichar.hpp"

#include <array>
#include <compare>
#include <map>
#include <optional>
#include <vector>

namespace qel {

/// A place between two characters. Where a line is wrapped, its end and the start of the next line are two places
/// with the same offset.
struct TextPosition {
    int line = 0;
    int column = 0;

    auto operator<=>(const TextPosition&) const = default;
};

/// What decides where lines end. Widths are in pixels.
struct TextMetrics {
    std::array<int, 256> characterWidths{};
    /// A line is wrapped so that it is narrower than this, apart from the spaces at its end.
    std::optional<int> wrapWidth;

    bool operator==(const TextMetrics&) const = default;
};

/// Characters with a gap at the place of the last change, so that typing moves none of the characters around it.
class GapText : public GapBuffer<QelIString> {
public:
    using GapBuffer::GapBuffer;

    int Length() const { return Size(); }
    /// The characters from one offset to another. The view is good until the next call.
    QelIStringView View(int from, int to) const { return {Run(from, to), static_cast<std::size_t>(to - from)}; }
};

/// A text that is being edited, and the lines that it falls into. It knows nothing of the screen.
///
/// An *offset* counts a line break as one character. An *index* counts it as two, the CR LF that it is stored as.
/// An edit costs what it changes, however long the text: it lays out only the lines that it reaches, and the lines
/// below it move without being touched.
class TextBuffer {
public:
    /// The lines that look different after an edit. When the number of lines has changed, so do all below them.
    struct Edit {
        int firstLine;
        int lastLine;
        int endOffset; ///< behind the inserted text
    };

    /// Here and in `Replace`, each CR, LF or CR LF is one line break.
    TextBuffer(QelIStringView source, const TextMetrics& metrics);

    const TextMetrics& Metrics() const { return metrics; }
    void SetMetrics(const TextMetrics& newMetrics);

    // --- The text

    int Length() const { return text.Length(); }
    /// The text, with LF for a line break.
    QelIStringView Characters() const { return text.View(0, Length()); }
    /// A part of it, with CR LF for a line break.
    QelIString StoredText(int from, int to) const;
    int StoredLength(int from, int to) const;
    /// How long the whole text is with CR LF for a line break.
    int StoredLength() const { return Length() + lineBreaks; }
    /// How long any text is once its line breaks are CR LF.
    static int StoredLength(QelIStringView source);

    Edit Replace(int from, int to, QelIStringView source);

    // --- Lines

    int LineCount() const { return lines.Size(); }
    /// Without its line break. The view is good until the text is looked at again.
    QelIStringView Line(int line) const;
    int WidestLine() const { return widths.rbegin()->first; }
    int Width(QelIChar character) const { return metrics.characterWidths[CodeOf(character)]; }
    int Width(QelIStringView run) const;

    // --- Places

    int OffsetOf(TextPosition position) const { return Start(position.line) + position.column; }
    /// Where a line is wrapped, the start of the next one.
    TextPosition PositionOf(int offset) const;
    int OffsetOfIndex(int index) const;
    /// The distance from the start of the line, in pixels.
    int DistanceOf(TextPosition position) const { return Width(Line(position.line).substr(0, position.column)); }

    // These answer the nearest place that there is.
    TextPosition Clamped(TextPosition position) const;
    TextPosition Nearest(int line, int distance) const;
    TextPosition Left(TextPosition position) const;
    TextPosition Right(TextPosition position) const;
    TextPosition WordStart(TextPosition position) const;
    /// Behind the rest of the word and the one space or line break that follows it.
    TextPosition WordRight(TextPosition position) const;
    TextPosition LineEnd(int line) const { return {line, lines[line].length}; }
    TextPosition End() const { return LineEnd(LineCount() - 1); }

private:
    struct LineSpan {
        int start;
        int length;
        int width;

        bool operator==(const LineSpan&) const = default;
    };
    /// A line, and what follows it.
    struct Break {
        enum class Before { NextLine, Paragraph, End };

        LineSpan line;
        Before before;
    };

    /// Where the line that starts there ends.
    Break BreakAt(int start) const;
    /// The line from which a change at that place may alter how the words fall, apart from the line above it.
    int FirstLineOfWordAt(TextPosition position) const;
    void LayOutAll();
    int Start(int line) const { return lines[line].start + (line >= shiftedFrom ? shift : 0); }
    /// Makes the lines above that one exact, and lets the shift start there.
    void MoveShiftTo(int line);
    void CountWidth(int width, int count);

    GapText text;
    TextMetrics metrics;
    /// Never empty. A gap where the text was last edited lets a new line in, or an old one out, where it is typed.
    GapBuffer<std::vector<LineSpan>> lines;
    /// The lines from this one on start `shift` characters later than they say.
    int shiftedFrom = 0;
    int shift = 0;
    /// How many lines there are of each width.
    std::map<int, int> widths;
    int lineBreaks = 0;
};

} // namespace qel
