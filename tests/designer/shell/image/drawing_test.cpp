/*
 * Exercises the picture model without a window: shapes, fills, selections, undo and resizing, and
 * the list of pixels kept in blocks. Pictures are given and compared as rows of text, one
 * character per pixel, with '.' for an empty one. The selection tests depend on order: Select sets
 * the frame, Lift takes up its pixels, and only then are they moved or cut.
 */
#include "designer/shell/image/drawing.hpp"

#include "designer/shell/image/image_rows.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace qel::test {
namespace {

using designer::Drawing;
using designer::Filled;

TEST(Drawing, ALineHasOnePixelForEachStepOfItsLongSideAndIsTheSameFromEitherEnd)
{
    // Ties must not depend on the direction. From 0,2 to 4,0 the exact height is 1.5 at column 1
    // and 0.5 at column 3; both go to the smaller row, 1 and 0, from either end.
    const struct {
        designer::Point from, to;
        Rows rows;
    } cases[] = {
        {{0, 0}, {9, 3}, {"11........", "..111.....", ".....111..", "........11"}},
        {{0, 2}, {4, 0}, {"...11", ".11..", "1...."}},
        {{1, 0}, {0, 3}, {".1", ".1", "1.", "1."}},
        {{1, 0}, {1, 1}, {".1", ".1"}},
        {{0, 0}, {0, 0}, {"1"}},
    };
    for (const auto& [from, to, rows] : cases) {
        Drawing forth(QelImageRecord(static_cast<int>(rows[0].size()), static_cast<int>(rows.size())));
        Drawing back = forth;
        forth.DrawLine(from, to, BLUE);
        back.DrawLine(to, from, BLUE);
        EXPECT_EQ(RowsOf(forth.Image()), rows);
        EXPECT_EQ(RowsOf(back.Image()), rows);
    }
}

TEST(Drawing, ALargeEllipseIsRound)
{
    // The products of its sides do not fit in 32 bits.
    Drawing drawing(QelImageRecord(400, 300));
    drawing.DrawEllipse({0, 0, 399, 299}, Filled::No, BLUE);
    drawing.FloodFill({200, 150}, RED);

    // The fill covers the inside without the outline, hence half axes of about 199 and 149. The
    // empty pixel at 30, 30 shows that it did not leak out.
    EXPECT_NEAR(std::ranges::count(drawing.Image().Pixels(), RED), 3.1416 * 199 * 149, 400);
    EXPECT_EQ(drawing.At(0, 150), BLUE);
    EXPECT_EQ(drawing.At(200, 299), BLUE);
    EXPECT_EQ(drawing.At(30, 30), TRANSPARENT);
}

TEST(Drawing, AWalkOverPixelsMeetsABlockBegunWhileItStoodAtTheEndOfAFullOne)
{
    designer::PixelList pixels;
    constexpr int blockSize = designer::PixelList::PixelBlock::capacity;
    for (int x = 0; x < blockSize; ++x)
        pixels.Append(x, 0, BLUE);

    int walked = 0;
    for (const designer::Pixel* pixel = pixels.First(); pixel; pixel = pixels.Next(), ++walked) {
        // The list itself keeps the place of the walk, so Next has to look for a following block
        // when it is called, not when the last pixel was handed out.
        if (pixel->x == blockSize - 1 && pixel->y == 0)
            pixels.Append(0, 1, RED);
    }
    EXPECT_EQ(walked, blockSize + 1);
    EXPECT_EQ(std::distance(pixels.begin(), pixels.end()), blockSize + 1);
    EXPECT_EQ(std::next(pixels.begin(), blockSize)->value, RED);

    designer::PixelList copy;
    copy.CopyFrom(pixels);
    pixels.Clear();
    EXPECT_EQ(pixels.First(), nullptr);
    EXPECT_EQ(std::distance(copy.begin(), copy.end()), blockSize + 1);
}

TEST(Drawing, AFillStopsAtCornersAndRepeatingItAddsNothingToUndo)
{
    const Rows before{"..1.", ".1..", "1..."};
    Drawing drawing(ImageOf(before));
    // The fill spreads to the four direct neighbours only: from 1, 0 it does not slip diagonally
    // to 2, 1. The second fill finds red already there, so a single Undo restores the start.
    drawing.FloodFill({0, 0}, RED);
    drawing.FloodFill({0, 0}, RED);
    EXPECT_EQ(RowsOf(drawing.Image()), (Rows{"441.", "41..", "1..."}));
    drawing.Undo();
    EXPECT_EQ(RowsOf(drawing.Image()), before);
}

TEST(Drawing, ASelectionPassesOverOtherPixelsAndTheEdgeUnharmed)
{
    Drawing drawing(ImageOf({"1.33", "2233"}));
    drawing.Select({0, 0, 1, 1});
    drawing.Lift();
    drawing.MoveSelection({2, 0, 3, 1});
    // The empty pixel of the selection lands on 3, 0 and lets the 3 there show through.
    EXPECT_EQ(RowsOf(drawing.Image()), (Rows{"..13", "..22"}));
    drawing.MoveSelection({3, 1, 4, 2});
    EXPECT_EQ(RowsOf(drawing.Image()), (Rows{"..33", "..31"}));
    drawing.MoveSelection({-1, -1, 0, 0});
    EXPECT_EQ(RowsOf(drawing.Image()), (Rows{"2.33", "..33"}));
}

TEST(Drawing, MovingTheFrameBringsNothingBackThatWasCut)
{
    Drawing drawing(ImageOf({"12.."}));
    drawing.Select({0, 0, 1, 0});
    drawing.Lift();
    drawing.Cut();
    drawing.MoveSelection({2, 0, 3, 0});
    EXPECT_EQ(RowsOf(drawing.Image()), Rows{"...."});

    // Without a selection the clipboard keeps what it has, and it may be larger than the picture.
    Drawing other(ImageOf({"."}));
    // Drawings share one clipboard: it still holds the "12" cut above, of which only the 1 fits
    // here.
    other.Copy();
    other.Paste();
    EXPECT_EQ(RowsOf(other.Image()), Rows{"1"});
}

TEST(Drawing, ResizingKeepsThePictureInTheMiddle)
{
    const Drawing drawing(ImageOf({"1234"}));
    // The margin is half the difference, rounded toward zero: (7 - 4) / 2 puts one empty column on
    // the left, and (1 - 4) / 2 = -1 drops one pixel, leaving the 2.
    EXPECT_EQ(RowsOf(*drawing.Resized(7, 1)), Rows{".1234.."});
    EXPECT_EQ(RowsOf(*drawing.Resized(1, 3)), (Rows{".", "2", "."}));
    EXPECT_FALSE(drawing.Resized(0, 1));
    EXPECT_FALSE(drawing.Resized(-2, -2));
    EXPECT_FALSE(drawing.Resized(65536, 65536));
}

} // namespace
} // namespace qel::test
