// What lies under a scroll bar's buttons: the track, the groove or the ridges of the grip.

#include "windows/scroll/scroll_bar.hpp"

#include "platform/display/display.hpp"

namespace qel {
namespace {

// The inset that `Draw` puts between the edges of a slider and its groove.
constexpr int grooveMargin = 4;
constexpr int grooveThickness = 4;
constexpr int gripRidges = 3;

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, {LINE_SOLID, PATTERN_CHECKER, WHITE, LIGHT_GRAY, MONO_BLACK, MONO_WHITE, FONT_DIALOG}},
};

} // namespace

const QelPaletteEntry* QelScrollBar::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state, QelWindow::MapPalette(type, state));
}

QelEventType QelScrollBar::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);

    // Only a bar with arrows keeps the palette's own fill pattern. A slider, a corner and a size
    // grip are filled solid.
    QelPaletteStruct palette = LogicalPalette(PALETTE_BACKGROUND, PaletteState());
    if (!HasArrows())
        palette.fillPattern = PATTERN_SOLID;
    display->SetAttributes(palette);
    display->Rectangle(pass.region, noOutline, true);

    if (IsSlider())
        DrawGroove(pass.region.Inset(grooveMargin), code);
    else if (scrollType == QEL_SIZE_GRIP)
        DrawGrip(pass.region);
    return code;
}

void QelScrollBar::DrawGroove(QelRegion area, QelEventType code)
{
    const Axis across = Across(Direction());
    // Centers the groove across the slider. An area of 9 pixels, 0 to 8, gives a start of 2 and an
    // end of 5, as ends are inclusive.
    area.Start(across) += (area.Extent(across) - grooveThickness) / 2;
    area.End(across) = area.Start(across) + grooveThickness - 1;
    DrawBorder(area, code);
    // The bar's own focus shows as a mark on the thumb, which is why `ChangeFocus` redraws the
    // bar.
    if (focus && thumb)
        thumb->DrawFocus(thumb->Region(), code);
}

void QelScrollBar::DrawGrip(const QelRegion& area)
{
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    int distance = 0;
    // `distance` runs on from ridge to ridge, so the three ridges take the diagonals 1 to 4, 5 to
    // 8 and 9 to 12, counted from the bottom right corner. Within each, two dark lines come first,
    // then two light ones.
    for (int ridge = 0; ridge < gripRidges; ++ridge) {
        for (const QelColor color : {dark.foreground, dark.foreground, light.background, light.foreground}) {
            ++distance;
            display->SetForeground(color);
            display->Line(area.right, area.bottom - distance, area.right - distance, area.bottom);
        }
    }
}

} // namespace qel
