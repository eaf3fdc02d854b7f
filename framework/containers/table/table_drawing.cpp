// Painting a table's rows, its grid and the mark of its current row.

#include "containers/table/table.hpp"

#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Paints in layers: the window itself, the rows that touch the area to be repainted, the grid
// lines, and last the mark of the current row. Rows work in their own coordinates, so areas are
// converted before they are passed down. The mark is taken away by drawing its two lines again in
// the grid's palette, which is why DrawFocus and DrawGridLines share GridPalette.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_BACKGROUND, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE)},
    {PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, WHITE)},
};

// For a row at left 0 and top 40, an area whose top is 50 in the table gets a top of 10.
QelRegion InCoordinatesOf(const QelWindowObject& row, const QelRegion& area)
{
    return area.Moved(-row.Region().left, -row.Region().top);
}

} // namespace

QelEventType QelTable::Draw(const QelEvent& event, QelEventType code)
{
    QelWindow::Draw(event, code);
    for (QelTableRecord* row : Rows()) {
        if (row->Region().Overlap(event.region))
            row->Draw(QelEvent(event.type, event.data, InCoordinatesOf(*row, event.region)), code);
    }

    // Without a grid, the gaps between rows still have to be painted, as no row covers them.
    if (drawGrid || rowSpacing > 0)
        DrawGridLines(event.region);
    // The mark comes last, or the grid lines could paint over it.
    if (focus && CurrentRow())
        DrawFocus(CurrentRow()->Region(), S_CURRENT);
    return code;
}

void QelTable::RedisplayChildren(const QelRegion& area, Repair when)
{
    for (QelTableRecord* row : Rows())
        row->RedisplayChildren(InCoordinatesOf(*row, area), when);
}

void QelTable::DrawGridLines(const QelRegion& update)
{
    const DrawingPass pass(BeginDraw());
    // The lines run across the whole drawing area; the clip keeps them within the part being
    // updated.
    DrawingPass::NarrowClip(update);
    display->SetAttributes(GridPalette());

    const QelRegion area = pass.region;
    for (const QelWindowObject* column : *recordTemplate) {
        // The line takes the pixel after the column: a right edge of 79 puts it at 80. The last
        // column has no neighbour and gets none.
        if (const int x = column->Region().right + 1; column->Next())
            display->Line(x, area.top, x, area.bottom);
    }
    // With a pitch of 21, lines fall at 0, 21 and 42 below the top, and go on past the last row. A
    // pitch of 0 would never end the loop.
    for (int y = area.top; RowPitch() > 0 && y <= area.bottom; y += RowPitch())
        display->Line(area.left, y, area.right, y);
}

/// Without a grid, its lines are drawn in the colour of the background.
QelPaletteStruct QelTable::GridPalette() const
{
    if (drawGrid)
        return LogicalPalette(PALETTE_DARK_EDGE, STATE_UNFOCUSED);

    QelPaletteStruct palette = LogicalPalette(PALETTE_BACKGROUND, STATE_UNFOCUSED);
    palette.foreground = palette.background;
    palette.monoForeground = palette.monoBackground;
    return palette;
}

QelEventType QelTable::DrawFocus(const QelRegion& area, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    display->SetAttributes(code == S_CURRENT ? LogicalPalette(PALETTE_OUTLINE, STATE_FOCUSED) : GridPalette());
    // The lines lie just outside the row: one that covers 21 to 40 is marked at 20 and 41.
    for (const int y : {area.top - 1, area.bottom + 1})
        display->Line(0, y, pass.region.right, y);
    return code;
}

void QelTable::RepaintMark(const QelTableRecord* row)
{
    // A negative inset widens the region by a pixel on each side, to take in the mark's lines.
    if (row)
        RedisplayRegion(row->Region().Inset(-1), Repair::Later, Origin::Client);
}

/// Shows what has been changed without drawing.
void QelTable::Repaint()
{
    if (!Drawable())
        return;
    Send(S_REDISPLAY);
    // The caret is restored after the repaint, which may have painted over it.
    if (Holds(windowManager->cursorObject))
        windowManager->cursorObject->Send(S_RESTORE_CARET);
}

const QelPaletteEntry* QelTable::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

} // namespace qel
