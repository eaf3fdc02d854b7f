/*
 * Checks the arithmetic and the lookups behind the geometry handles without opening a designer. A
 * table compares distances and percentages for every side, and a manager filled by hand shows
 * which rule a handle stands for.
 */
#include "designer/shell/editors/geometry_handles.hpp"
#include "windows/button/button.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/relative_constraint.hpp"

#include <gtest/gtest.h>

namespace qel::designer {
namespace {

// Both ends belong to the region, so 0 to 199 is 200 pixels wide, and 0 to -1 is empty.
QelRegion Pixels(int left, int top, int right, int bottom)
{
    return {left, top, right, bottom, QEL_PIXEL};
}

TEST(GeometryHandles, StartANewRuleWhereTheObjectIs)
{
    const QelRegion client = Pixels(0, 0, 199, 99);
    const QelRegion object = Pixels(50, 10, 149, 80);
    struct Case {
        QelConstraintSide side;
        bool opposite;
        int distance;
        int percent;
    };
    // Distances to the opposite edge are negative. The object's left side at 50 is 50 from the
    // client's left edge and 50 - 199 = -149 from its right one; its bottom at 80 is 99 - 80 = 19
    // from the bottom.
    constexpr Case cases[] = {
        {QEL_LEFT_SIDE, false, 50, 25},   {QEL_LEFT_SIDE, true, -149, 75},  {QEL_RIGHT_SIDE, false, 50, 26},
        {QEL_RIGHT_SIDE, true, -149, 74}, {QEL_TOP_SIDE, false, 10, 10},    {QEL_TOP_SIDE, true, -89, 91},
        {QEL_BOTTOM_SIDE, false, 19, 21}, {QEL_BOTTOM_SIDE, true, -80, 80},
    };
    for (const Case& row : cases) {
        const EdgeRule edge{row.side, false, row.opposite};
        EXPECT_EQ(DistanceToEdge(object, edge, client), row.distance) << int(row.side) << row.opposite;
        EXPECT_EQ(ShareOfArea(object, edge, client), row.percent) << int(row.side) << row.opposite;
    }
    // A window that has no room yet gives no share, rather than a division by zero.
    EXPECT_EQ(ShareOfArea(object, {QEL_LEFT_SIDE}, Pixels(0, 0, -1, -1)), 0);
}

TEST(GeometryHandles, TheFirstRuleOfAHandleInTheManagersOrderCounts)
{
    // The buttons are declared before the manager, so they outlive it and the rules that point to
    // them.
    QelButton object(0, 0, 10, 1);
    QelButton other(0, 2, 10, 1);
    QelGeometryManager manager;
    // A rule for the same side of another object comes first and has to be passed over.
    manager.Add(new QelAttachment(&other, QEL_LEFT_SIDE));
    auto* soft = manager.Add(new QelRelativeConstraint(&object, QEL_LEFT_SIDE));
    // The object now has two rules for its left side; the relative one was added earlier and so
    // counts.
    manager.Add(new QelAttachment(&object, QEL_LEFT_SIDE));
    auto* height = manager.Add(new QelDimensionConstraint(&object, QEL_HEIGHT));

    EXPECT_EQ(FirstConstraint(manager, &object, Handle::Left), soft);
    EXPECT_EQ(HoldOf(*soft), Hold::Soft);
    EXPECT_EQ(HoldOf(*manager.First()), Hold::Hard);
    EXPECT_EQ(FirstConstraint(manager, &object, Handle::Height), height);
    EXPECT_EQ(HandleOf(*height), Handle::Height);
    EXPECT_EQ(FirstConstraint(manager, &object, Handle::Right), nullptr);
    EXPECT_EQ(FirstConstraint(manager, nullptr, Handle::Left), nullptr);
}

} // namespace
} // namespace qel::designer
