#include "host/raster/shapes.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace qel::host {

namespace {

/// The columns from `left` to `right` of one row.
struct Span {
    int left = 0;
    int right = -1;

    bool Empty() const { return right < left; }
    Rect OnRow(int y) const { return {left, y, right, y}; }
};

/// The pen as a brush. A dotted one leaves out every other column, every other row, or with both a checker; the
/// pixel at `first` is always drawn.
Brush PenBrush(const Pen& pen, Point first, bool alternateColumns, bool alternateRows)
{
    Brush brush{pen.color};
    if (!pen.dotted)
        return brush;
    const std::uint8_t dots = alternateColumns ? checkerPattern[first.x & 1] : solidPattern[0];
    for (int y = 0; y < std::ssize(brush.pattern); ++y)
        brush.pattern[y] = alternateRows && ((y ^ first.y) & 1) ? ~dots : dots;
    return brush;
}

/// The brush for one span of a path that bends: a span longer than the nib is where the path runs across.
Brush CurveBrush(const Pen& pen, const Span& span)
{
    const bool across = span.right - span.left >= pen.size;
    return PenBrush(pen, {}, across, !across);
}

/// A straight path that can tell which of its pixels lie on any row.
class Segment {
public:
    Segment(Point from, Point to)
        : upper(from.y <= to.y ? from : to), lower(from.y <= to.y ? to : from), run(std::abs(to.x - from.x)),
          rise(lower.y - upper.y)
    {}

    bool Steep() const { return rise > run; }

    /// What the pen leaves on row y.
    Span Stroke(int y, const Pen& pen) const
    {
        const Rect nib = pen.Covering({0, 0, 0, 0});
        const int firstRow = std::max(y - nib.bottom, upper.y) - upper.y;
        const int lastRow = std::min(y - nib.top, lower.y) - upper.y;
        if (firstRow > lastRow)
            return {};
        const int near = FirstStep(firstRow);
        const int far = LastStep(lastRow);
        const Span path =
            lower.x >= upper.x ? Span{upper.x + near, upper.x + far} : Span{upper.x - far, upper.x - near};
        return {path.left + nib.left, path.right + nib.right};
    }

    /// Where the path crosses row y. Its last row does not count, so that a corner is not crossed twice.
    std::optional<int> Crossing(int y) const
    {
        if (y < upper.y || y >= lower.y)
            return std::nullopt;
        return Stroke(y, Pen{}).left;
    }

private:
    /// How many columns from the upper end the pixels of a row begin.
    int FirstStep(std::int64_t row) const
    {
        if (row == 0)
            return 0;
        if (Steep())
            return static_cast<int>((2 * row * run + rise) / (2 * rise));
        return static_cast<int>(((2 * row - 1) * run + 2 * rise - 1) / (2 * rise));
    }

    int LastStep(std::int64_t row) const
    {
        if (row == rise)
            return static_cast<int>(run);
        return Steep() ? FirstStep(row) : FirstStep(row + 1) - 1;
    }

    Point upper;
    Point lower;
    std::int64_t run;
    std::int64_t rise;
};

std::vector<Segment> Segments(std::span<const Point> points, bool closed)
{
    std::vector<Segment> segments;
    for (std::size_t index = 1; index < points.size(); ++index)
        segments.emplace_back(points[index - 1], points[index]);
    if (points.size() == 1 || (closed && !points.empty()))
        segments.emplace_back(points.back(), points.front());
    return segments;
}

/// The part of the clip that the pen can reach on its way through the points.
Rect Reach(const Canvas& canvas, std::span<const Point> points, const Pen& pen)
{
    return pen.Covering(Rect::Around(points)).Intersection(canvas.Clip());
}

/// Adds the spans of row y that lie inside a closed path.
void AddInside(std::vector<Span>& spans, const std::vector<Segment>& edges, int y)
{
    std::vector<int> crossings;
    for (const Segment& edge : edges) {
        if (const std::optional<int> x = edge.Crossing(y))
            crossings.push_back(*x);
    }
    std::ranges::sort(crossings);
    for (std::size_t index = 1; index < crossings.size(); index += 2)
        spans.push_back({crossings[index - 1], crossings[index]});
}

/// Draws spans that may overlap so that no pixel is drawn twice.
void DrawUnion(Canvas& canvas, int y, std::vector<Span>& spans, const Pen& pen)
{
    std::erase_if(spans, [](const Span& span) { return span.Empty(); });
    std::ranges::sort(spans, {}, &Span::left);
    int firstFree = canvas.Clip().left;
    for (const Span& span : spans) {
        canvas.Fill({std::max(span.left, firstFree), y, span.right, y}, CurveBrush(pen, span));
        firstFree = std::max(firstFree, span.right + 1);
    }
}

void DrawPath(Canvas& canvas, std::span<const Point> points, const Pen& pen, bool filled)
{
    const std::vector<Segment> edges = Segments(points, filled);
    const Rect reach = Reach(canvas, points, pen);
    std::vector<Span> spans;
    for (int y = reach.top; y <= reach.bottom; ++y) {
        spans.clear();
        for (const Segment& edge : edges)
            spans.push_back(edge.Stroke(y, pen));
        if (filled)
            AddInside(spans, edges, y);
        DrawUnion(canvas, y, spans, pen);
    }
}

/// Row y of the filled oval in a box.
Span OvalSpan(const Rect& box, int y)
{
    if (box.Empty() || y < box.top || y > box.bottom)
        return {};
    const int halfRowsFromMiddle = std::abs((y - box.top) - (box.bottom - y));
    // The middle rows reach the sides even when the oval is too flat for their centres to do so.
    const double height = halfRowsFromMiddle <= 1 ? 0 : static_cast<double>(halfRowsFromMiddle) / box.Height();
    const auto inset = static_cast<int>(std::lround(box.Width() / 2.0 * (1 - std::sqrt(1 - height * height))));
    const int margin = std::min(inset, (box.Width() - 1) / 2);
    return {box.left + margin, box.right - margin};
}

/// Row y of what an outline `thickness` pixels wide leaves of that oval.
Span OvalHole(const Rect& box, int thickness, int y)
{
    const Span row = OvalSpan(box, y);
    Span hole{row.left + 1, row.right - 1};
    const Span core = thickness > 1 ? OvalSpan(box.Grown(-thickness), y) : hole;
    for (const Span& limit : {OvalSpan(box, y - 1), OvalSpan(box, y + 1), core}) {
        if (limit.Empty())
            return {};
        hole = {std::max(hole.left, limit.left), std::min(hole.right, limit.right)};
    }
    return hole;
}

/// Draws those parts of an oval's spans that lie in a sector.
class SectorPainter {
public:
    SectorPainter(Canvas& canvas, const Rect& box, const Sector& sector)
        : canvas(canvas), box(box), sweep(std::abs(sector.sweep)),
          first(Direction(std::min(sector.start, sector.start + sector.sweep))),
          last(Direction(std::max(sector.start, sector.start + sector.sweep)))
    {}

    void Draw(int y, const Span& span, const Brush& brush)
    {
        if (sweep >= Sector::fullTurn) {
            canvas.Fill(span.OnRow(y), brush);
            return;
        }
        const int right = std::min(span.right, canvas.Clip().right);
        for (int x = std::max(span.left, canvas.Clip().left); x <= right; ++x) {
            const int start = x;
            while (x <= right && Contains(x, y))
                ++x;
            canvas.Fill({start, y, x - 1, y}, brush);
        }
    }

private:
    static constexpr double halfTurn = Sector::fullTurn / 2;

    struct Vector {
        double x;
        double y;
    };

    static Vector Direction(double degrees)
    {
        const double radians = degrees * std::numbers::pi / halfTurn;
        return {std::cos(radians), std::sin(radians)};
    }

    /// Whether `to` lies within half a turn anticlockwise of `from`.
    static bool TurnsLeft(Vector from, Vector to)
    {
        constexpr double roundingError = 1e-12;
        return from.x * to.y - from.y * to.x >= -roundingError;
    }

    bool Contains(int x, int y) const
    {
        const Vector pixel{static_cast<double>((x - box.left) - (box.right - x)) / box.Width(),
                           static_cast<double>((box.bottom - y) - (y - box.top)) / box.Height()};
        if (sweep > halfTurn)
            return TurnsLeft(first, pixel) || TurnsLeft(pixel, last);
        return sweep > 0 && TurnsLeft(first, pixel) && TurnsLeft(pixel, last);
    }

    Canvas& canvas;
    Rect box;
    double sweep;
    Vector first;
    Vector last;
};

} // namespace

void DrawLine(Canvas& canvas, Point from, Point to, const Pen& pen)
{
    const Segment segment(from, to);
    const Brush brush = PenBrush(pen, from, !segment.Steep(), segment.Steep());
    const Rect covered = pen.Covering(Rect::Spanning(from, to));
    if (from.x == to.x || from.y == to.y) {
        canvas.Fill(covered, brush);
        return;
    }
    const Rect reach = covered.Intersection(canvas.Clip());
    for (int y = reach.top; y <= reach.bottom; ++y)
        canvas.Fill(segment.Stroke(y, pen).OnRow(y), brush);
}

void DrawFrame(Canvas& canvas, const Rect& box, const Pen& pen)
{
    if (box.Empty())
        return;
    const Brush brush = PenBrush(pen, box.TopLeft(), true, true);
    const Rect outer = pen.Covering(box);
    const Rect hole = outer.Grown(-pen.size);
    if (hole.Empty()) {
        canvas.Fill(outer, brush);
        return;
    }
    canvas.Fill({outer.left, outer.top, outer.right, hole.top - 1}, brush);
    canvas.Fill({outer.left, hole.top, hole.left - 1, hole.bottom}, brush);
    canvas.Fill({hole.right + 1, hole.top, outer.right, hole.bottom}, brush);
    canvas.Fill({outer.left, hole.bottom + 1, outer.right, outer.bottom}, brush);
}

void DrawPolyline(Canvas& canvas, std::span<const Point> points, const Pen& pen)
{
    DrawPath(canvas, points, pen, false);
}

void FillPolygon(Canvas& canvas, std::span<const Point> points, const Pen& pen)
{
    DrawPath(canvas, points, {pen.color, pen.size}, true);
}

void DrawOval(Canvas& canvas, const Rect& box, const Pen& pen, const Sector& sector)
{
    if (box.Empty())
        return;
    const Rect outer = pen.Covering(box);
    const Rect reach = outer.Intersection(canvas.Clip());
    SectorPainter painter(canvas, outer, sector);
    for (int y = reach.top; y <= reach.bottom; ++y) {
        const Span row = OvalSpan(outer, y);
        const Span hole = OvalHole(outer, pen.size, y);
        if (hole.Empty()) {
            painter.Draw(y, row, CurveBrush(pen, row));
            continue;
        }
        for (const Span& side : {Span{row.left, hole.left - 1}, Span{hole.right + 1, row.right}})
            painter.Draw(y, side, CurveBrush(pen, side));
    }
}

void FillOval(Canvas& canvas, const Rect& box, ColorIndex color, const Sector& sector)
{
    const Rect reach = box.Intersection(canvas.Clip());
    SectorPainter painter(canvas, box, sector);
    for (int y = reach.top; y <= reach.bottom; ++y)
        painter.Draw(y, OvalSpan(box, y), {color});
}

void DrawText(Canvas& canvas, Point corner, std::string_view text, const Font& font, ColorIndex color)
{
    for (const char character : text) {
        const Font::Glyph& glyph = font.GlyphOf(character);
        canvas.Stencil({corner.x + glyph.bearing, corner.y}, glyph.rows, color);
        corner.x += glyph.advance;
    }
}

} // namespace qel::host
