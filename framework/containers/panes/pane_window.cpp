/*
 * Gives fixed panes their starting options and rules, answers questions about their inner space
 * through the subclass's `Interior`, and offers helpers for converting heights and etching
 * grooves.
 */
#include "containers/panes/pane_window.hpp"

#include "platform/display/display.hpp"

namespace qel {

PaneWindow::PaneWindow(int left, int top, int width, int height) : QelWindow(left, top, width, height)
{
    bordered = true;
    destroyable = moveable = sizeable = false;
}

const OptionRule* PaneWindow::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop),
        Fixed(option::temporary),
    };
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

QelRegion PaneWindow::MaxRegion(QelWindowObject* object, VerticalPreference vertical, HorizontalPreference horizontal)
{
    // Null and the pane itself both ask for the room inside the frame.
    return !object || object == this ? Interior() : QelWindow::MaxRegion(object, vertical, horizontal);
}

const QelPaletteEntry* PaneWindow::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    // Black on grey, whatever the state.
    return QelWindowObject::MapPalette(type, state); // NOLINT(bugprone-parent-virtual-call)
}

void PaneWindow::ConvertWithExtraHeight(QelRegion& area, QelCoordinateType type, int pixels) const
{
    // Kept because the conversion changes the area's own type. The extra pixels come off before a
    // change to cells and go back on after one to pixels: with cells 16 high and 6 extra, 38
    // pixels become 2 cells, and 38 again.
    const QelCoordinateType from = area.coordinateType;
    if (coordinateType == QEL_CELL && from == QEL_PIXEL && type == QEL_CELL)
        area.bottom -= pixels;
    QelWindow::ConvertRegion(area, type);
    if (coordinateType == QEL_CELL && from == QEL_CELL && type == QEL_PIXEL)
        area.bottom += pixels;
}

void PaneWindow::DrawGroove(const QelRegion& band, Axis axis) const
{
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    const Axis across = Across(axis);
    QelRegion line = band;
    line.End(across) = line.Start(across);

    display->SetAttributes(light);
    // One colour for each pixel of `grooveWidth`, so the two must change together: a band that
    // starts at row 10 gets lines at 10, 11, 12 and 13.
    for (const QelColor color : {light.foreground, dark.foreground, light.background, light.foreground}) {
        display->SetForeground(color);
        display->Line(line.left, line.top, line.right, line.bottom);
        line = line.Moved(across, 1);
    }
}

} // namespace qel
