// The multi-line text on the screen: its layout, its scrolling, the caret and the drawing.

#include "controls/text/text.hpp"

#include "platform/events/event_manager.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

constexpr int caretHeight = 14;
/// The display draws no more characters than this at a time.
constexpr std::size_t longestPiece = 255;

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, WHITE)},
};

} // namespace

/// Also sets the line height.
TextMetrics QelText::Measure()
{
    // Must come first: it leaves the display set to the text's own font, in which
    // `MeasureCharacters` then measures.
    lineHeight = MeasureLineHeight();
    return MeasureCharacters(normalRegion.Width());
}

// The greater of the dialog font's height with `lineSpacing` and the height of the text's own
// font. If these are 16 and 20, lines are 20 high.
int QelText::MeasureLineHeight() const
{
    constexpr const QelIChar* tallLetters = "Tq";
    display->SetFont(FONT_DIALOG);
    const int usualHeight = display->TextSize(tallLetters).Height() + lineSpacing;
    display->SetAttributes(TextPalette());
    return std::max(usualHeight, display->TextSize(tallLetters).Height());
}

/// In the display's present font, for a client area `width` pixels wide.
TextMetrics QelText::MeasureCharacters(int width) const
{
    TextMetrics metrics;
    // Code 0 is not measured and keeps the width 0.
    for (std::size_t code = 1; code < metrics.characterWidths.size(); ++code) {
        const auto character = static_cast<QelIChar>(code);
        metrics.characterWidths[code] = display->TextSize(&character, 1).Width();
    }
    // Without a wrap width, `BreakAt` ends lines only at line breaks and at the end of the text.
    if (wordWrap)
        metrics.wrapWidth = width;
    return metrics;
}

QelText::Extent QelText::ExtentAt(int width) const
{
    // The height is measured first because this also selects the font for `MeasureCharacters`. The
    // lines are counted in a temporary buffer, so the text's own layout and `lineHeight` stay as
    // they are.
    const int height = MeasureLineHeight();
    const QelIStringView text = buffer ? buffer->Characters() : View(stringData ? stringData->Text() : nullptr);
    return {TextBuffer(text, MeasureCharacters(width)).LineCount(), height};
}

/// Fits the lines to the client area and the font. The top line, the cursor and the mark stay with their characters.
void QelText::LayOut()
{
    // In a minimized window, an existing layout is kept rather than wrapped to the window's
    // present size. A first layout is still made there.
    if (!Shown() || (buffer && InMinimizedWindow()))
        return;

    const TextMetrics metrics = Measure();
    if (!buffer) {
        buffer.emplace(stringData ? stringData->Text() : "", metrics);
    } else if (metrics != buffer->Metrics()) {
        const int topOffset = buffer->OffsetOf({verticalScroll.current, 0});
        const int cursorOffset = buffer->OffsetOf(cursor);
        buffer->SetMetrics(metrics);
        verticalScroll.current = buffer->PositionOf(topOffset).line;
        cursor = buffer->PositionOf(cursorOffset);
    }
    UpdateScrollRanges();
    UpdateCaret();
}

bool QelText::InMinimizedWindow() const
{
    for (QelWindowObject* ancestor = parent; ancestor; ancestor = ancestor->Parent()) {
        if (const auto* window = ClassCast<QelWindow>(ancestor); window && window->Minimized())
            return true;
    }
    return false;
}

int QelText::PaletteChanged(QelPaletteType typeMask, QelPaletteState stateMask)
{
    // The palette also carries the font, so character widths and line height may have changed.
    if (buffer)
        LayOut();
    return QelWindow::PaletteChanged(typeMask, stateMask);
}

int QelText::VisibleLines() const
{
    // Only whole lines count: a height of 100 with lines of 16 gives 6. The least is 1, even where
    // no whole line fits.
    return std::max(normalRegion.Height() / lineHeight, 1);
}

int QelText::StepWidth() const
{
    // Never 0, because others divide by it.
    return std::max(normalRegion.Width() / stepsAcross, 1);
}

QelPosition QelText::CursorPoint() const
{
    int x = buffer->DistanceOf(cursor) - HorizontalOffset();
    // The spaces at the end of a wrapped line may hang over the edge.
    if (wordWrap)
        x = std::min(x, normalRegion.Width() - 1);
    // The point may lie outside the client area; `UpdateCaret` and `ScrollToCursor` test for that.
    return {x, (cursor.line - verticalScroll.current) * lineHeight};
}

void QelText::UpdateScrollRanges()
{
    // The added step covers a remainder, and also the cursor behind a widest line that ends
    // exactly on a step. With steps of 20 pixels, 450 pixels make 22 + 1 = 23 steps.
    const int stepsOfText = wordWrap ? 1 : buffer->WidestLine() / StepWidth() + 1;
    horizontalScroll.maximum = std::max(stepsOfText - stepsAcross, 0);
    verticalScroll.maximum = std::max(buffer->LineCount() - VisibleLines(), 0);
    verticalScroll.showing = VisibleLines();

    // The view may now lie beyond the end of the text.
    ScrollBy(Axis::Horizontal, 0);
    ScrollBy(Axis::Vertical, 0);
}

void QelText::ScrollBy(Axis axis, int steps)
{
    QelScrollStruct& scroll = ScrollAlong(axis);
    // The steps are cut so that the result lies between 0 and the maximum. At 12 with a maximum
    // lowered to 8, even 0 steps become -4 and give 8, which is how `UpdateScrollRanges` pulls the
    // view back.
    const int target = scroll.current + std::clamp(steps, -scroll.current, scroll.maximum - scroll.current);
    if (std::exchange(scroll.current, target) != target) {
        RedisplayRegion({}, Repair::Later, Origin::Client);
        UpdateCaret();
    }

    // Stands outside the test above because the range may change while the place does not. A bar
    // that already has these values is not told again.
    if (QelScrollBar* bar = QelScrollBar::Of(*this, axis); bar && bar->Scroll() != scroll)
        bar->Send(QelEvent(ScrollCodesAlong(axis).set, 0, scroll));
}

QelEventType QelText::ScrollEvent(const QelEvent& event)
{
    if (const std::optional<Axis> axis = ScrollAxis(event.type); axis && buffer) {
        const ScrollCodes codes = ScrollCodesAlong(*axis);
        if (event.type == codes.scroll || event.type == codes.moved)
            ScrollBy(*axis, event.scroll.delta);
    }
    return event.type;
}

void QelText::ScrollToCursor()
{
    const int x = CursorPoint().column;
    // Division rounds towards zero, so one more step is needed to bring the cursor into view. With
    // steps of 20, x = -5 gives -1, and x = -25 gives -2.
    if (x < 0)
        ScrollBy(Axis::Horizontal, x / StepWidth() - 1);
    else if (x >= normalRegion.Width())
        ScrollBy(Axis::Horizontal, (x - normalRegion.Width()) / StepWidth() + 1);

    const int row = cursor.line - verticalScroll.current;
    // Zero while the row is in view. With 10 visible lines, row 12 scrolls by 12 - 9 = 3, and row
    // -3 by -3.
    ScrollBy(Axis::Vertical, row - std::clamp(row, 0, VisibleLines() - 1));
    // Needed even when nothing scrolled, since the cursor itself may have moved.
    UpdateCaret();
}

void QelText::TakeCaret()
{
    eventManager->Event(QelEvent::About(D_SET_OWNER, this), E_CURSOR);
    UpdateCaret();
}

void QelText::ReleaseCaret()
{
    eventManager->Event(QelEvent::About(D_CLEAR_OWNER, this), E_CURSOR);
    eventManager->DeviceState(E_CURSOR, D_OFF);
}

void QelText::UpdateCaret()
{
    if (!focus || !buffer)
        return;

    const QelPosition point = CursorPoint();
    // The caret is shown whole or not at all. At 32 in an area 40 high it would reach 46, so it is
    // turned off.
    if (!ClientArea().Contains(point) || point.line + caretHeight > normalRegion.Height()) {
        eventManager->DeviceState(E_CURSOR, D_OFF);
        return;
    }

    // The caret straddles the boundary between two characters.
    const QelPosition onScreen = ConvertPointToScreen(point);
    eventManager->DeviceState(E_CURSOR, DC_CARET_WIDE);
    eventManager->DevicePosition(E_CURSOR, onScreen.column - 1, onScreen.line);
}

void QelText::RedisplayLines(int first, int last)
{
    QelRegion area = ClientArea();
    area.top = std::max(first - verticalScroll.current, 0) * lineHeight;
    if (last != toTheBottom)
        area.bottom = std::min(area.bottom, (last + 1 - verticalScroll.current) * lineHeight - 1);
    if (!area.Empty())
        RedisplayRegion(area, Repair::Later, Origin::Client);
}

QelEventType QelText::Draw(const QelEvent& event, QelEventType code)
{
    QelWindow::Draw(event, code);
    QelRegion area;
    if (!buffer || !AutomaticUpdate(true) || !ClientArea().Intersect(event.region, area))
        return code;

    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(area);
    const QelPaletteStruct palette = TextPalette();
    const int last = std::min(verticalScroll.current + area.bottom / lineHeight, buffer->LineCount() - 1);
    for (int line = verticalScroll.current + area.top / lineHeight; line <= last; ++line)
        DrawLine(line, palette);
    return code;
}

void QelText::DrawLine(int line, const QelPaletteStruct& palette)
{
    const QelIStringView text = buffer->Line(line);
    const auto columnOf = [&](int offset) {
        // Cuts an offset to this line. For a line from 10 to 20, a mark from 15 to 40 gives the
        // columns 5 and 10, and one wholly above gives 0 twice.
        return buffer->Clamped({line, offset - buffer->OffsetOf({line, 0})}).column;
    };
    const int markFrom = columnOf(mark.From());
    const int markTo = mark.Empty() ? markFrom : columnOf(mark.To());

    QelPaletteStruct markedPalette = markedTextPalette;
    // Marked text keeps the text's font, because the widths were measured in it.
    markedPalette.font = palette.font;

    const int y = (line - verticalScroll.current) * lineHeight;
    display->SetAttributes(palette);
    int x = DrawRun(text.substr(0, markFrom), -HorizontalOffset(), y);
    display->SetAttributes(markedPalette);
    x = DrawRun(text.substr(markFrom, markTo - markFrom), x, y);
    display->SetAttributes(palette);
    DrawRun(text.substr(markTo), x, y);
}

/// Answers where the next run begins, as far as that can be seen.
int QelText::DrawRun(QelIStringView run, int x, int y)
{
    // A run that reaches the right edge is not drawn further; the runs after it then start beyond
    // the edge and draw nothing. A run of 300 characters is drawn as 255 and 45.
    while (!run.empty() && x < normalRegion.Width()) {
        const QelIStringView piece = run.substr(0, longestPiece);
        // The width comes from the same table that wraps lines and places the cursor, so text and
        // caret agree.
        const int width = buffer->Width(piece);
        const QelRegion box = QelRegion::Sized(x, y, width, lineHeight);
        display->Text(box, piece.data(), static_cast<int>(piece.size()), HZ_LEFT, VT_TOP, noHotKey, true);
        x += width;
        run.remove_prefix(piece.size());
    }
    return x;
}

QelPaletteStruct QelText::TextPalette() const
{
    QelPaletteStruct palette = LogicalPalette(PALETTE_TEXT, PaletteState());
    // The background is that of the window's background palette, so the text does not stand out
    // from the area around it.
    palette.background = LogicalPalette(PALETTE_BACKGROUND, PaletteState()).background;
    return palette;
}

const QelPaletteEntry* QelText::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

} // namespace qel
