/*
 * Checks the pure region arithmetic behind the constraints, without any window or screen:
 * attaching an edge, placing it at a percentage, limiting an extent, and surviving extreme
 * lengths.
 */
#include "windows/geometry/layout_rules.hpp"

#include <gtest/gtest.h>

#include <limits>

namespace qel {
namespace {

// Both ends are inclusive, so this is 50 wide and 20 high, and the client below is 200 by 100.
constexpr QelRegion object{10, 10, 59, 29};
constexpr QelRegion client{0, 0, 199, 99};

TEST(LayoutRules, AttachesAnEdge)
{
    // With an offset of 2, a left edge goes to 0 + 2 and the right follows to 51, or stays at 59
    // when stretched. Opposite measures from the far side: 199 + 2 = 201. An unknown side changes
    // nothing.
    const struct {
        EdgeRule rule;
        QelRegion expected;
    } cases[] = {
        {{.side = QEL_LEFT_SIDE}, {2, 10, 51, 29}},
        {{.side = QEL_LEFT_SIDE, .stretch = true}, {2, 10, 59, 29}},
        {{.side = QEL_LEFT_SIDE, .opposite = true}, {201, 10, 250, 29}},
        {{.side = QEL_RIGHT_SIDE}, {148, 10, 197, 29}},
        {{.side = QEL_RIGHT_SIDE, .opposite = true}, {-51, 10, -2, 29}},
        {{.side = QEL_TOP_SIDE}, {10, 2, 59, 21}},
        {{.side = QEL_BOTTOM_SIDE, .stretch = true}, {10, 10, 59, 97}},
        {{.side = QelConstraintSide{7}}, object},
    };
    for (const auto& each : cases)
        EXPECT_EQ(AttachEdge(object, each.rule, client, 2), each.expected) << "case " << &each - cases;
}

TEST(LayoutRules, PutsAnEdgeAtAPercentage)
{
    // Half of 200 is 100, and centring takes off half the extent of 50, giving 75. A bottom edge
    // at 25 percent lies at 99 - 25 = 74, or at 25 when opposite.
    const struct {
        EdgeRule rule;
        Proportion proportion;
        QelRegion expected;
    } cases[] = {
        {{.side = QEL_LEFT_SIDE}, {50, true, 50}, {75, 10, 124, 29}},
        {{.side = QEL_RIGHT_SIDE}, {50, true, 50}, {75, 10, 124, 29}},
        {{.side = QEL_LEFT_SIDE, .opposite = true}, {10, false, 50}, {179, 10, 228, 29}},
        {{.side = QEL_BOTTOM_SIDE}, {25, false, 20}, {10, 55, 59, 74}},
        {{.side = QEL_BOTTOM_SIDE, .stretch = true, .opposite = true}, {25, false, 20}, {10, 10, 59, 25}},
    };
    for (const auto& each : cases)
        EXPECT_EQ(ProportionEdge(object, each.rule, client, each.proportion), each.expected)
            << "case " << &each - cases;
}

TEST(LayoutRules, LimitsAnExtent)
{
    // A maximum of 0 means no limit.
    EXPECT_EQ(LimitExtent(object, QEL_WIDTH, 80, 0), (QelRegion{10, 10, 89, 29}));
    EXPECT_EQ(LimitExtent(object, QEL_WIDTH, 40, 60), object);
    // When the two limits conflict the maximum wins: 5 rows from 10 end at 14.
    EXPECT_EQ(LimitExtent(object, QEL_HEIGHT, 30, 5), (QelRegion{10, 10, 59, 14}));
}

TEST(LayoutRules, AbsurdLengthsDoNotOverflow)
{
    constexpr int most = std::numeric_limits<int>::max();
    EXPECT_EQ(AttachEdge(object, {}, client, most).Width(), object.Width());
    EXPECT_EQ(ProportionEdge(object, {}, client, {most, true, object.Width()}).Width(), object.Width());
    // Adding this width to a left edge of 10 would pass the largest int, so the result must not
    // wrap to a negative width.
    EXPECT_GT(LimitExtent(object, QEL_WIDTH, most, 0).Width(), 0);
}

} // namespace
} // namespace qel
