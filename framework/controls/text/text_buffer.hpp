#pragma once

#include "foundation/text/ichar.hpp"

#include <array>
#include <compare>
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

/// A text that is being edited, and the lines that it falls into. It knows nothing of the screen.
///
/// An *offset* counts a line break as one character. An *index* counts it as two, the CR LF that it is stored as.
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

    int Length() const { return static_cast<int>(text.size()); }
    /// The text, with LF for a line break.
    const QelIString& Characters() const { return text; }
    /// A part of it, with CR LF for a line break.
    QelIString StoredText(int from, int to) const;
    int StoredLength(int from, int to) const;
    /// How long any text is once its line breaks are CR LF.
    static int StoredLength(QelIStringView source);

    Edit Replace(int from, int to, QelIStringView source);

    // --- Lines

    int LineCount() const { return static_cast<int>(lines.size()); }
    /// Without its line break.
    QelIStringView Line(int line) const;
    int WidestLine() const;
    int Width(QelIChar character) const { return metrics.characterWidths[CodeOf(character)]; }
    int Width(QelIStringView run) const;

    // --- Places

    int OffsetOf(TextPosition position) const { return lines[position.line].start + position.column; }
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
    };

    /// The lines of whole paragraphs.
    std::vector<LineSpan> BreakIntoLines(int from, int to) const;
    bool IsWrapped(int line) const;

    QelIString text;
    TextMetrics metrics;
    std::vector<LineSpan> lines; ///< never empty
};

} // namespace qel
