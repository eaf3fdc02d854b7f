// The picture as a whole, and the shapes.

#include "designer/shell/image/drawing.hpp"

#include <algorithm>
#include <cstdlib>

namespace qel::designer {
namespace {

/// The ellipse in a box of that size. Points count from the box's corner.
struct Ellipse {
    // The ellipse equation, multiplied through by the width and the height so that it needs no
    // fractions. Coordinates are doubled because the centre may lie between two pixels. The
    // products grow with the fourth power of the size, hence 64 bits.
    bool Holds(std::int64_t x, std::int64_t y) const
    {
        const std::int64_t across = (2 * x - width) * height;
        const std::int64_t down = (2 * y - height) * width;
        return across * across + down * down <= width * height * width * height;
    }

    /// How far below the box's top the outline lies in a column.
    int OutlineDepth(int x) const
    {
        // Goes down to the first point inside and answers the one above it. In a box of 10 by 10,
        // column 1 first holds at y = 2, so the depth is 1.
        int y = 1;
        while (y < height && !Holds(x, y))
            ++y;
        return y - 1;
    }

    Ellipse Transposed() const { return {height, width}; }

    std::int64_t width;
    std::int64_t height;
};

/// How far a line has gone along its short side after that many steps along the long one.
int LineOffset(int step, int longSide, int shortSide)
{
    // Covers horizontal and vertical lines and single points, and keeps the next line from
    // dividing by zero.
    if (shortSide == 0)
        return 0;
    // Half a run is added so that the steps lie evenly about the line: with sides 10 and 3 it is
    // 1, the first step comes at 3 instead of 4, and step 10 still ends at exactly 3.
    const std::int64_t halfRun = longSide / shortSide / 2;
    return static_cast<int>((halfRun + step) * shortSide / longSide);
}

} // namespace

QelRegion Spanned(Point a, Point b)
{
    return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
}

Drawing::Drawing(const QelImageRecord& picture) : image(picture) {}

std::optional<QelImageRecord> Drawing::Resized(int width, int height) const
{
    if (width < 1 || height < 1 || std::int64_t{width} * height > mostPixels)
        return std::nullopt;

    Drawing sheet(QelImageRecord(width, height));
    // The offset is negative for a smaller sheet, and Store drops what falls outside: going from 8
    // to 4 pixels cuts 2 from each side.
    sheet.PastePixels(GatherVisible(Bounds()), {(width - Width()) / 2, (height - Height()) / 2});
    return sheet.image;
}

// Every write to the picture's pixels ends here, which is how the list of changes stays complete.
// It records nothing for Undo; strokes must use SetPixel.
void Drawing::Store(int x, int y, QelColor value)
{
    if (!Holds(x, y) || At(x, y) == value)
        return;
    image.EditPixels()[Index(x, y)] = value;
    changes.Append(x, y, value);
}

void Drawing::SetPixel(int x, int y, QelColor value)
{
    // The old value has to be noted before Store overwrites it.
    if (Holds(x, y) && At(x, y) != value)
        undoList.Append(x, y, At(x, y));
    Store(x, y, value);
}

void Drawing::Undo()
{
    // Written through Store, so the restored pixels are repainted but do not become a new stroke.
    // The list is then emptied, and a second Undo restores nothing.
    PastePixels(undoList);
    undoList.Clear();
    PickUpSelection();
}

void Drawing::Clear()
{
    for (const Pixel& pixel : GatherVisible(Bounds()))
        Store(pixel.x, pixel.y, TRANSPARENT);
    PickUpSelection();
}

void Drawing::DrawLine(Point from, Point to, QelColor color)
{
    const QelRegion box = Spanned(from, to);
    const int dx = box.right - box.left;
    const int dy = box.bottom - box.top;
    // Also true from bottom right to top left, which is the same line. In a straight line the
    // offset is 0 and the two opposite sides coincide, so either answer works.
    const bool fromTopLeft = (from.x < to.x) == (from.y < to.y);

    for (int step = 0; step <= std::max(dx, dy); ++step) {
        const int offset = LineOffset(step, std::max(dx, dy), std::min(dx, dy));
        if (dx >= dy)
            SetPixel(box.left + step, fromTopLeft ? box.top + offset : box.bottom - offset, color);
        else
            SetPixel(fromTopLeft ? box.left + offset : box.right - offset, box.top + step, color);
    }
}

void Drawing::DrawRectangle(const QelRegion& box, Filled filled, QelColor color)
{
    for (int y = box.top; y <= box.bottom; ++y) {
        if (filled == Filled::Yes || y == box.top || y == box.bottom) {
            DrawLine({box.left, y}, {box.right, y}, color);
        } else {
            SetPixel(box.left, y, color);
            SetPixel(box.right, y, color);
        }
    }
}

void Drawing::DrawEllipse(const QelRegion& box, Filled filled, QelColor color)
{
    // Columns alone would leave gaps where the outline is steep, and rows alone where it is flat.
    const Ellipse ellipse{box.Width(), box.Height()};
    for (int x = 1; x <= box.Width() / 2; ++x)
        SetMirrored(box, x, ellipse.OutlineDepth(x), color);
    // Swapping the axes lets the same search tell how far in the outline lies in a row.
    for (int y = 1; y <= box.Height() / 2; ++y)
        SetMirrored(box, ellipse.Transposed().OutlineDepth(y), y, color);

    if (filled == Filled::No)
        return;
    // One quarter is tested and mirrored to the others. Where the quarters meet a pixel is set
    // twice, and the second time changes nothing.
    for (int y = 0; y <= box.Height() / 2; ++y) {
        for (int x = 0; x <= box.Width() / 2; ++x) {
            if (ellipse.Holds(x, y))
                SetMirrored(box, x, y, color);
        }
    }
}

/// Sets the pixel that lies so far in from each of the box's four corners.
void Drawing::SetMirrored(const QelRegion& box, int dx, int dy, QelColor color)
{
    for (const int y : {box.top + dy, box.bottom - dy}) {
        SetPixel(box.left + dx, y, color);
        SetPixel(box.right - dx, y, color);
    }
}

void Drawing::FloodFill(Point start, QelColor color)
{
    const QelColor old = At(start.x, start.y);
    // Needed for the fill to end: with equal colours, a filled pixel would still count as unfilled
    // and be queued again and again.
    if (old == color)
        return;

    PixelList queue;
    const auto reach = [&](int x, int y) {
        if (Holds(x, y) && At(x, y) == old) {
            // Coloured before it is queued, so that no neighbour can queue it a second time.
            SetPixel(x, y, color);
            queue.Append(x, y, color);
        }
    };
    reach(start.x, start.y);
    // The queue grows while it is walked; the loop ends when the last pixel has added no
    // neighbours.
    for (const Pixel* pixel = queue.First(); pixel; pixel = queue.Next()) {
        reach(pixel->x - 1, pixel->y);
        reach(pixel->x, pixel->y - 1);
        reach(pixel->x + 1, pixel->y);
        reach(pixel->x, pixel->y + 1);
    }
}

} // namespace qel::designer
