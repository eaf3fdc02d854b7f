#include "foundation/core/region_list.hpp"

#include <gmock/gmock.h>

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
    EXPECT_THAT(SquareWithout({40, 40, 59, 59}), ElementsAre(QelRegion{0, 0, 99, 39}, QelRegion{0, 60, 99, 99},
                                                             QelRegion{0, 40, 39, 59}, QelRegion{60, 40, 99, 59}));
    EXPECT_THAT(SquareWithout({99, -5, 200, 200}), ElementsAre(QelRegion{0, 0, 98, 99}));
    EXPECT_THAT(SquareWithout({-1, -1, 100, 100}), ElementsAre(QelRegion{-1, 110, 100, 120}));
}

TEST(Region, ConvertsItsSizeApartFromItsPlace)
{
    struct ToCells : QelCoordinateConverter {
        int ConvertXValue(int value, QelCoordinateType, QelCoordinateType) const override { return (value + 4) / 8; }
        int ConvertYValue(int value, QelCoordinateType, QelCoordinateType) const override { return (value + 8) / 16; }
    } display;

    QelRegion region{5, 0, 12, 15};
    region.ConvertCoordinates(QEL_CELL, &display);
    EXPECT_EQ(region, (QelRegion{1, 0, 1, 0, QEL_CELL}));
}

} // namespace
} // namespace qel
