// Lines, rectangles, ellipses and polygons, and moving and outlining parts of the screen.

#include "platform/display/screen_display.hpp"

#include <algorithm>
#include <cmath>

namespace qel {

namespace {

// Numbers in neither list fall back to solid, so an unknown pattern still fills.
const host::Pattern& PatternOf(int fillPattern)
{
    constexpr int emptyPatterns[] = {2, 3};
    constexpr int checkerPatterns[] = {PATTERN_CHECKER, 13};
    if (std::ranges::count(emptyPatterns, fillPattern) > 0)
        return host::emptyPattern;
    return std::ranges::count(checkerPatterns, fillPattern) > 0 ? host::checkerPattern : host::solidPattern;
}

/// Angles count in whole tenths of a degree.
host::Sector SectorBetween(double startAngle, double endAngle)
{
    constexpr double tenths = 10;
    // The length of the arc is cut to tenths, not its end. From 30.27 to 90.5 the sweep is 60.23,
    // so the sector starts at 30.2 and spans 60.2. An infinite angle or NaN makes the sweep
    // non-finite and is caught here too.
    const double sweep = endAngle - startAngle;
    if (sweep == 0 || !std::isfinite(sweep))
        return {};
    return {std::trunc(startAngle * tenths) / tenths, std::trunc(sweep * tenths) / tenths};
}

} // namespace

// The hairline is one pixel at every scale, and other widths below 1 give 0, which Rectangle and
// Ellipse take as no outline. Real widths never shrink away: width 1 in pixels at scale 1/2 comes
// to 0 and is raised to 1.
int QelScreenDisplay::PenSize(int lineWidth) const
{
    if (lineWidth < 1)
        return lineWidth == hairline ? 1 : 0;
    return std::max(ApplyScale(ConvertXValue(lineWidth, coordinateType, QEL_PIXEL)), 1);
}

// Raises size 0 to 1, so callers for whom 0 means "no outline" must test the size before they ask
// for a pen.
host::Pen QelScreenDisplay::MakePen(int size) const
{
    return {attributes.foreground, std::max(size, 1), attributes.lineStyle == LINE_DOTTED};
}

int QelScreenDisplay::Line(int x1, int y1, int x2, int y2, int lineWidth)
{
    const host::Point from = ToPixels(x1, y1);
    const host::Point to = ToPixels(x2, y2);
    const host::Pen pen = MakePen(PenSize(lineWidth));
    // Half the pen lies on either side of the line, so a pen of 5 adds 2 pixels all round. Paint
    // takes its box in pass coordinates, while the canvas calls need OnScreen.
    return Paint(host::Rect::Spanning(from, to).Grown(pen.size / 2),
                 [&](host::Canvas& canvas) { host::DrawLine(canvas, OnScreen(from), OnScreen(to), pen); });
}

int QelScreenDisplay::Pixel(int x, int y, int color, int monoColor)
{
    // Both colours stay set after the call, so later drawing uses them too.
    SetForeground(color);
    SetMonoForeground(monoColor);
    return Paint(host::Rect::At(ToPixels(x, y), 1, 1),
                 [&](host::Canvas& canvas) { canvas.Fill(canvas.Clip(), {attributes.foreground}); });
}

int QelScreenDisplay::Rectangle(int left, int top, int right, int bottom, int lineWidth, bool fill)
{
    const host::Rect box = ToPixels(left, top, right, bottom);
    const int penSize = PenSize(lineWidth);
    return Paint(box.Grown(penSize / 2), [&](host::Canvas& canvas) {
        // The fill goes first so that the outline lies on top of it.
        if (fill)
            canvas.Fill(OnScreen(box),
                        {attributes.background, PatternOf(attributes.fillPattern), attributes.foreground});
        if (penSize > 0 && OutlineShows(fill))
            host::DrawFrame(canvas, OnScreen(box), MakePen(penSize));
    });
}

int QelScreenDisplay::Ellipse(int left, int top, int right, int bottom, double startAngle, double endAngle,
                              int lineWidth, bool fill)
{
    const host::Rect box = ToPixels(left, top, right, bottom);
    // Edges are inclusive, so this turns away ovals one pixel wide or high as well as reversed
    // boxes: left 10 and right 10 is one pixel.
    if (box.right <= box.left || box.bottom <= box.top)
        return DISPLAY_EMPTY_SHAPE;
    const host::Sector sector = SectorBetween(startAngle, endAngle);
    const int penSize = PenSize(lineWidth);
    return Paint(box.Grown(penSize / 2), [&](host::Canvas& canvas) {
        if (fill)
            host::FillOval(canvas, OnScreen(box), attributes.background, sector);
        if (penSize > 0 && OutlineShows(fill))
            host::DrawOval(canvas, OnScreen(box), MakePen(penSize), sector);
    });
}

int QelScreenDisplay::Polygon(int count, const int* points, int lineWidth, bool fill)
{
    if (count <= 0 || !points)
        return DISPLAY_NOTHING_DONE;
    std::vector<host::Point> path;
    path.reserve(count + 1);
    // The array holds count pairs, so it must have 2 * count values: x at 2 * index and y right
    // after it.
    for (int index = 0; index < count; ++index)
        path.push_back(ToPixels(points[2 * index], points[2 * index + 1]));
    // A filled shape is closed by repeating its first point; an unfilled one stays an open line.
    // The reserve above leaves room for this point.
    if (fill)
        path.push_back(path.front());

    const host::Pen pen = MakePen(PenSize(lineWidth));
    // Must be worked out before the loop below, which turns the path into screen coordinates,
    // while Paint expects pass coordinates.
    const host::Rect box = pen.Covering(host::Rect::Around(path));
    for (host::Point& point : path)
        point = OnScreen(point);
    return Paint(box, [&](host::Canvas& canvas) {
        if (fill)
            host::FillPolygon(canvas, path, {attributes.background, pen.size});
        if (OutlineShows(fill))
            host::DrawPolyline(canvas, path, pen);
    });
}

int QelScreenDisplay::RegionMove(const QelRegion& region, int newLeft, int newTop)
{
    // The pass takes the drag frame off first; otherwise its inverted pixels would be copied along
    // with the picture.
    const DisplayPass pass(*this, SCREEN_ID_DIRECT);
    // Goes through a one-pixel region so that ToRect clamps the corner to the coordinate limit.
    const host::Point destination = ToRect({newLeft, newTop, newLeft, newTop, QEL_PIXEL}).TopLeft();
    host::Canvas canvas(console.Frame(), OnScreen(ToRect(screenRegion)), Operation());
    canvas.Copy(OnScreen(ToRect(region)), OnScreen(destination));
    return DISPLAY_OK;
}

int QelScreenDisplay::DragFrame(const QelRegion* oldRegion, const QelRegion* newRegion)
{
    const host::Rect erased = oldRegion ? ToRect(*oldRegion) : host::Rect{};
    const host::Rect drawn = newRegion ? ToRect(*newRegion) : host::Rect{};
    // The same frame in the same place is left alone, which saves taking it off and laying it
    // again.
    if (oldRegion && newRegion && erased == drawn)
        return DISPLAY_NOTHING_DONE;

    // This and the visible part below must be worked out before the pass begins, because an
    // outermost pass sets the clip to the whole screen region and the caller's clip would be lost.
    const bool seen = !VisiblePart(erased.Union(drawn)).Empty();
    std::optional<LaidFrame> moved;
    if (newRegion)
        moved = LaidFrame{OnScreen(drawn), OnScreen(VisiblePart(drawn))};
    // The pass takes the frame that lies on the screen off, and lays the new one when it ends.
    const DisplayPass pass(*this, SCREEN_ID_DIRECT);
    // Set after the pass has begun, so that BeginDraw still finds the old frame to take off. What
    // comes off is this remembered frame, not oldRegion.
    dragFrame = moved;
    return seen ? DISPLAY_OK : DISPLAY_NOTHING_DONE;
}

// Inverting the same pixels twice restores them, so one routine both lays the frame and takes it
// off.
void QelScreenDisplay::InvertDragFrame()
{
    if (!dragFrame || dragFrame->visible.Empty())
        return;
    // Uses the visible part stored with the frame, not the present clip, so that both inversions
    // touch the same pixels.
    host::Canvas canvas(console.Frame(), dragFrame->visible, host::RasterOp::Xor);
    host::DrawFrame(canvas, dragFrame->frame, {WHITE});
}

} // namespace qel
