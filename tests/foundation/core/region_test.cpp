/*
 * Checks the arithmetic of regions, whose edges are inclusive: cutting one out of another,
 * converting to cells, and growing or shrinking by one on each side.
 */
#include "foundation/core/region_list.hpp"

#include <gmock/gmock.h>

#include <climits>

namespace qel {
namespace {

using testing::ElementsAre;

std::vector<QelRegion> SquareWithout(const QelRegion& cut)
{
    QelRegionList list;
    list.Add(new QelRegionElement(1, {0, 0, 99, 99}));
    list.Split(2, cut, true);

    std::vector<QelRegion> regions;
    for (const QelRegionElement* element : list)
        regions.push_back(element->region);
    return regions;
}

TEST(Region, SplitLeavesWhatLiesOutsideTheCut)
{
    // Strips above and below the cut keep the full width; the pieces left and right of it span
    // just the rows 40 to 59.
    EXPECT_THAT(SquareWithout({40, 40, 59, 59}), ElementsAre(QelRegion{0, 0, 99, 39}, QelRegion{0, 60, 99, 99},
                                                             QelRegion{0, 40, 39, 59}, QelRegion{60, 40, 99, 59}));
    EXPECT_THAT(SquareWithout({99, -5, 200, 200}), ElementsAre(QelRegion{0, 0, 98, 99}));
    // Nothing of the square is left, yet the list holds one region: as wide as the cut and
    // beginning ten rows under its bottom edge of 100.
    EXPECT_THAT(SquareWithout({-1, -1, 100, 100}), ElementsAre(QelRegion{-1, 110, 100, 120}));
}

TEST(Region, ConvertsItsSizeApartFromItsPlace)
{
    struct ToCells : QelCoordinateConverter {
        int ConvertXValue(int value, QelCoordinateType, QelCoordinateType) const override { return (value + 4) / 8; }
        int ConvertYValue(int value, QelCoordinateType, QelCoordinateType) const override { return (value + 8) / 16; }
    } display;

    QelRegion region{5, 0, 12, 15};
    // The left edge becomes (5 + 4) / 8 = 1, and the width of 8 becomes (8 + 4) / 8 = 1, so right
    // is 1 too. Converting the right edge by itself would give (12 + 4) / 8 = 2, a cell too many.
    region.ConvertCoordinates(QEL_CELL, &display);
    EXPECT_EQ(region, (QelRegion{1, 0, 1, 0, QEL_CELL}));
}

TEST(Region, SizesAndStepsStopAtTheLimitsOfAnInt)
{
    const QelRegion whole{INT_MIN, INT_MIN, INT_MAX, INT_MAX};
    EXPECT_EQ(whole.Width(), INT_MAX);
    EXPECT_EQ(whole.Height(), INT_MAX);
    EXPECT_EQ(whole.Extent(Axis::Vertical), INT_MAX);
    // Edges the wrong way round give a negative width, which stops at the lower limit.
    EXPECT_EQ((QelRegion{INT_MAX, INT_MAX, INT_MIN, INT_MIN}.Width()), INT_MIN);
    EXPECT_EQ((QelRegion{0, 0, INT_MAX - 1, 9}.Width()), INT_MAX);

    QelRegion grown = whole;
    EXPECT_EQ(grown++, whole);
    EXPECT_EQ(++grown, whole);
    QelRegion shrunk{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    EXPECT_EQ(--shrunk, (QelRegion{INT_MAX, INT_MAX, INT_MIN, INT_MIN}));

    QelRegion stepped{0, 0, 9, 9};
    EXPECT_EQ(stepped--, (QelRegion{0, 0, 9, 9}));
    EXPECT_EQ(stepped, (QelRegion{1, 1, 8, 8}));
}

} // namespace
} // namespace qel
