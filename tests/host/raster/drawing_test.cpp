/*
 * Draws on small surfaces and compares the pixels with expected ones. Shapes are checked against
 * pictures in text, where a dot is index 0, a hexadecimal digit is an index up to 15 and "?" is a
 * higher one. Fills and copies are checked pixel by pixel against a plain calculation from a copy
 * taken before. Random drawings are checked against themselves, drawn whole and in clipped pieces.
 */
#include "host/raster/pixel_rows.hpp"
#include "host/raster/shapes.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <random>

namespace qel::host {
namespace {

using test::PixelRows;
using test::RowsOf;
using Drawing = std::function<void(Canvas&)>;

constexpr Pen thin{1};
constexpr Pen thick{1, 3};
constexpr Pen dotted{1, 1, true};
// Two rows of two pixels. DrawMasked leaves the background where the transparent one falls, while
// Stretch copies its index like any other, which shows as "?".
constexpr ColorIndex imagePixels[] = {1, transparentIndex, 3, 4};
constexpr ImageView image{imagePixels, 2, 2};
// DrawPolyline leaves the side from the last point back to the first open; FillPolygon closes it
// and fills the inside.
constexpr Point triangle[] = {{0, 0}, {6, 0}, {3, 3}};

TEST(Shapes, LookAsTheyShould)
{
    const std::pair<Drawing, PixelRows> cases[] = {
        {[](Canvas& c) {
             // The row is 2x / 6, rounded: x = 1 gives 0.33 and stays on row 0, x = 2 gives 0.67
             // and moves to row 1.
             DrawLine(c, {0, 0}, {6, 2}, thin);
         },
         {"11.....", "..111..", ".....11"}},
        {[](Canvas& c) {
             DrawLine(c, {0, 3}, {1, 0}, thin);
         },
         {".1", ".1", "1.", "1."}},
        {[](Canvas& c) {
             // Each point of the line becomes a 3 by 3 square. The middle point lies at row 1.5
             // and goes to row 2, so the top row ends at column 2 and the bottom row starts at
             // column 1.
             DrawLine(c, {1, 1}, {3, 2}, thick);
         },
         {"111..", "11111", "11111", ".1111"}},
        {[](Canvas& c) {
             DrawLine(c, {1, 0}, {5, 0}, dotted);
         },
         {".1.1.1"}},
        {[](Canvas& c) {
             // Dots are counted along the line from its start, so the second point, 1, 1, is left
             // out.
             DrawLine(c, {0, 0}, {2, 2}, dotted);
         },
         {"1..", "...", "..1"}},
        {[](Canvas& c) {
             // Right and bottom belong to a rectangle: columns 1 to 4 and rows 0 to 2 are drawn.
             DrawFrame(c, {1, 0, 4, 2}, thin);
         },
         {".1111.", ".1..1.", ".1111.", "......"}},
        {[](Canvas& c) {
             DrawFrame(c, {0, 0, 4, 2}, dotted);
         },
         {"1.1.1", ".....", "1.1.1"}},
        {[](Canvas& c) {
             // The wide pen is centred on the edge. The right edge at 5 covers columns 4 to 6; the
             // left edge at 0 covers -1 to 1, of which two are on the surface.
             DrawFrame(c, {0, 0, 5, 4}, thick);
         },
         {"1111111.", "1111111.", "11..111."}},
        {[](Canvas& c) { DrawPolyline(c, triangle, thin); }, {"1111111", ".....1.", "....1..", "...1..."}},
        {[](Canvas& c) { FillPolygon(c, triangle, thin); }, {"1111111", ".11111.", "..111..", "...1..."}},
        {[](Canvas& c) {
             DrawOval(c, {0, 0, 6, 4}, thin);
         },
         {".11111.", "1.....1", "1.....1", "1.....1", ".11111."}},
        {[](Canvas& c) {
             // A sector is a start and a sweep in degrees, counted anticlockwise from the right.
             // From 180, the left, -90 goes clockwise to the top.
             DrawOval(c, {0, 0, 4, 4}, thin, {180, -90});
         },
         {".11..", "1....", "1....", "....."}},
        {[](Canvas& c) {
             // From the right over the top and the left to the bottom, which leaves out the lower
             // right quarter.
             FillOval(c, {0, 0, 4, 4}, 1, {0, 270});
         },
         {".111.", "11111", "11111", "111..", ".11.."}},
        {[](Canvas& c) {
             c.Fill({1, 0, 4, 1}, {1, checkerPattern, 2});
         },
         {".2121.", ".1212."}},
        {[](Canvas& c) {
             c.DrawMasked({1, 0}, image);
         },
         {".1..", ".34."}},
        {[](Canvas& c) {
             // The target is 6 by 4, so each pixel of the image becomes a block 3 wide and 2 high.
             c.Stretch({0, 0, 5, 3}, image);
         },
         {"111???", "111???", "333444", "333444"}},
    };
    for (const auto& [drawing, expected] : cases) {
        // The expected picture sets the size of the surface, so whatever a shape draws beyond it
        // is clipped.
        Surface surface(static_cast<int>(expected[0].size()), static_cast<int>(expected.size()));
        Canvas canvas(surface);
        drawing(canvas);
        EXPECT_EQ(RowsOf(surface, surface.Bounds()), expected);
    }
}

/// One of each shape, through points that are now and then very far away.
std::vector<Drawing> RandomDrawings(std::mt19937& random)
{
    const auto coordinate = [&] {
        // About one coordinate in eight may lie as far out as the limit; the others stay near the
        // 32 by 32 surfaces of the test.
        const int range = random() % 8 == 0 ? coordinateLimit : 40;
        return std::uniform_int_distribution(-range, range)(random);
    };
    std::vector<Point> points(5);
    for (Point& point : points)
        point = {coordinate(), coordinate()};
    const Rect box = Rect::Spanning(points[0], points[1]);
    const Pen pen{5, static_cast<int>(1 + random() % 4), random() % 3 == 0};
    // The sweep goes up to 499 degrees, so some sectors pass a full turn.
    const Sector sector{static_cast<double>(random() % 360), static_cast<double>(random() % 500)};
    // The drawings capture by value, because they run after this function has returned and must
    // draw the same each time.
    return {
        [=](Canvas& c) { DrawLine(c, points[0], points[1], pen); },
        [=](Canvas& c) { DrawFrame(c, box, pen); },
        [=](Canvas& c) { DrawPolyline(c, points, pen); },
        [=](Canvas& c) { FillPolygon(c, points, pen); },
        [=](Canvas& c) { DrawOval(c, box, pen, sector); },
        [=](Canvas& c) { FillOval(c, box, pen.color, sector); },
        [=](Canvas& c) { c.Stretch(box, image); },
        [=](Canvas& c) { c.DrawMasked(points[0], image); },
    };
}

// On an empty surface exclusive or gives the colour itself, but a pixel drawn twice goes back to
// 0, as 5 ^ 5 does. The test therefore fails if a shape touches a pixel twice, or if the clip
// changes which pixels it draws.
TEST(Shapes, ExclusiveOrInPiecesEqualsReplaceAtOnce)
{
    std::mt19937 random(1);
    for (int round = 0; round < 150; ++round) {
        for (const Drawing& drawing : RandomDrawings(random)) {
            Surface whole(32, 32);
            Surface pieces(32, 32);
            Canvas canvas(whole);
            drawing(canvas);
            // The three clips cover the surface without overlapping: rows 0 to 10, then the rows
            // below, split after column 12.
            for (const Rect& clip : {Rect{-9, -9, 99, 10}, Rect{0, 11, 12, 31}, Rect{13, 11, 99, 99}}) {
                Canvas piece(pieces, clip, RasterOp::Xor);
                drawing(piece);
            }
            ASSERT_EQ(RowsOf(pieces, pieces.Bounds()), RowsOf(whole, whole.Bounds())) << "round " << round;
        }
    }
}

// The ends lie far outside, and clipping must not shift the part that remains: it still runs
// through the points where x equals y.
TEST(Shapes, ALineFromFarAwayKeepsItsSlope)
{
    Surface surface(3, 3);
    Canvas canvas(surface);
    DrawLine(canvas, {-coordinateLimit, -coordinateLimit}, {coordinateLimit, coordinateLimit}, thin);
    EXPECT_EQ(RowsOf(surface, surface.Bounds()), (PixelRows{"1..", ".1.", "..1"}));
}

TEST(Canvas, FillsPatternsAcrossRowsOfAnyStartAndLength)
{
    constexpr int width = 40;
    Surface before(width, 8);
    for (int index = 0; index < width * 8; ++index)
        before.Row(index / width)[index % width] = static_cast<ColorIndex>(index * 7);
    const Pattern diagonal = {0x81, 0x42, 0x24, 0x18, 0x18, 0x24, 0x42, 0x81};

    for (const RasterOp op : {RasterOp::Replace, RasterOp::Xor}) {
        // Without a gap colour the clear bits of the pattern leave the surface as it was.
        for (const std::optional<ColorIndex> gap : {std::optional<ColorIndex>(), std::optional<ColorIndex>(9)}) {
            // Ten starts cover each position within the 8 columns of the pattern; the widths run
            // from one pixel through 8, 9 and 21 to the rest of the row.
            for (int left = 0; left < 10; ++left) {
                for (const int right : {left, left + 7, left + 8, left + 20, width - 1}) {
                    Surface after = before;
                    const Brush brush{5, diagonal, gap};
                    Canvas(after, after.Bounds(), op).Fill({left, 0, right, 7}, brush);
                    for (int y = 0; y < 8; ++y) {
                        for (int x = 0; x < width; ++x) {
                            // The pattern is fixed to the columns of the surface, not to the start
                            // of the fill, and its highest bit is the leftmost: column 3 tests
                            // 0x10 even when the fill starts there.
                            const bool set = diagonal[y] & (0x80 >> (x % 8));
                            const std::optional<ColorIndex> color = set ? brush.color : gap;
                            int expected = before.At(x, y);
                            if (x >= left && x <= right && color)
                                expected = op == RasterOp::Xor ? expected ^ *color : *color;
                            ASSERT_EQ(after.At(x, y), expected)
                                << "at " << x << ", " << y << " filling from " << left << " to " << right;
                        }
                    }
                }
            }
        }
    }
}

TEST(Canvas, CopiesOverlappingAreasInEveryDirection)
{
    Surface before(6, 6);
    // Each pixel holds its own index, so a wrong value tells where it was copied from.
    for (int index = 0; index < 36; ++index)
        before.Row(index / 6)[index % 6] = static_cast<ColorIndex>(index);

    for (const RasterOp op : {RasterOp::Replace, RasterOp::Xor}) {
        for (const Point move : {Point{1, 0}, {-1, 0}, {0, 2}, {0, -2}, {2, -1}, {-2, 1}, {50, 50}}) {
            Surface after = before;
            // The source reaches past the left and bottom of the surface, and what lies outside
            // must not be copied.
            const Rect source{-1, 1, 4, 9};
            Canvas(after, after.Bounds(), op).Copy(source, {source.left + move.x, source.top + move.y});
            for (int index = 0; index < 36; ++index) {
                // Goes back from the target to its source. Moved by 1, 0, pixel 8 comes from pixel
                // 7 and becomes 7, or 7 ^ 8 = 15 with exclusive or; pixel 6 would come from column
                // -1 and keeps its value.
                const Point from{index % 6 - move.x, index / 6 - move.y};
                int expected = index;
                if (source.Contains(from) && before.Bounds().Contains(from))
                    expected = before.At(from.x, from.y) ^ (op == RasterOp::Xor ? index : 0);
                ASSERT_EQ(after.Pixels()[index], expected) << "moved by " << move.x << ", " << move.y;
            }
        }
    }
}

TEST(Surface, AFewDirtyRectanglesCoverEveryChange)
{
    Surface surface(200, 200);
    surface.ClearDirty();
    Canvas(surface).Fill({-5, -5, 2, 2}, {1});
    Canvas(surface).Fill({190, 190, 300, 300}, {1});
    const auto apart = surface.DirtyRects();
    EXPECT_EQ(std::vector(apart.begin(), apart.end()), (std::vector<Rect>{{0, 0, 2, 2}, {190, 190, 199, 199}}));

    // As 37 and 200 share no factor, the 200 dots fall on 200 different rows, far too scattered
    // for a rectangle each.
    for (int x = 0; x < 200; ++x)
        Canvas(surface).Fill(Rect::At({x, x * 37 % 200}, 1, 1), {1});
    EXPECT_LE(surface.DirtyRects().size(), 16U);
    // Merged rectangles may cover more than was changed, but must not lose a dot.
    for (int x = 0; x < 200; ++x) {
        EXPECT_TRUE(std::ranges::any_of(surface.DirtyRects(), [x](const Rect& rect) {
            return rect.Contains(Point{x, x * 37 % 200});
        }));
    }

    // A new colour can change the look of pixels anywhere, so the whole surface becomes dirty.
    surface.SetColor(1, {1, 2, 3});
    EXPECT_EQ(surface.DirtyRects().back(), surface.Bounds());
}

TEST(Palette, TheNearestColorIsTheFirstOfTheBest)
{
    EXPECT_EQ(NearestColor(standardPalette, 16, {0, 0, 100}), 1);
    EXPECT_EQ(NearestColor(standardPalette, 256, {0, 0, 64}), 0);
    // The count limits the search, so with 8 even full white ends within the first eight entries.
    EXPECT_EQ(NearestColor(standardPalette, 8, {255, 255, 255}), 7);
}

} // namespace
} // namespace qel::host
