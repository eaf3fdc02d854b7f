/*
 * Drives the pointer through a scripted console and checks both directions: the reports that come
 * out of the event loop, and the device requests that change the pointer at once, without a loop.
 */
#include "platform/events/event_fixture.hpp"

namespace qel::test {
namespace {

using host::Point;
using testing::ElementsAre;
using Mouse = EventFixture;

TEST_F(Mouse, ReportsButtonsAndModifiersAndStaysOnTheScreen)
{
    console.HoldModifiers(host::SHIFT_CTRL);
    console.MoveTo({10, 20});
    console.Press();
    console.MoveTo({400, -5});
    // The script does not let the button go; losing the focus must produce the release,
    // reports[3], with the modifiers cleared.
    console.LoseFocus();

    const std::vector<QelEvent> reports = Play();
    ASSERT_EQ(reports.size(), 4U);
    EXPECT_EQ(reports[1].RawCode(), 0x1100);
    EXPECT_EQ(reports[1].modifiers, M_CTRL);
    EXPECT_EQ(reports[1].position, (QelPosition{10, 20}));
    EXPECT_EQ(reports[2].RawCode(), 0x0100);
    EXPECT_EQ(reports[2].rawDeviceType, E_MOUSE);
    EXPECT_EQ((Point{reports[2].rawColumn, reports[2].rawLine}), (Point{319, 0}));
    EXPECT_EQ(reports[3].RawCode(), 0x1000);
    EXPECT_EQ(reports[3].modifiers, 0U);
}

TEST_F(Mouse, ADoubleClickIsCloseToTheLastSinglePressInTimeAndPlace)
{
    // Time counts from the last single press: the third click comes 300 + 199 = 499 ms after the
    // first and is still double, the fourth at 500 ms is single. The fifth follows at once but
    // lies 4 lines away, where 3 were close enough.
    const struct {
        int pause;
        Point place;
        int code;
    } clicks[] = {
        {0, {1, 1}, 0x1100}, {300, {4, 1}, 0x1900}, {199, {1, 4}, 0x1900}, {1, {1, 1}, 0x1100}, {0, {1, 5}, 0x1100}};
    for (const auto& click : clicks) {
        console.Pause(click.pause);
        console.Click(click.place);
        EXPECT_THAT(PlayCodes(), ElementsAre(0, click.code, 0x1000)) << "at " << console.Now();
    }
}

TEST_F(Mouse, ShowsHidesAndMovesThePointer)
{
    EXPECT_EQ(console.PointerImage().height, 27);
    EXPECT_EQ(events.DeviceState(E_MOUSE, DM_EDIT), DM_EDIT);
    EXPECT_EQ(console.PointerImage().width, 5);
    EXPECT_EQ(console.PointerHotSpot(), (Point{2, 6}));

    events.DeviceState(E_MOUSE, D_HIDE);
    events.DevicePosition(E_MOUSE, 30, 900);
    EXPECT_FALSE(console.PointerVisible());
    EXPECT_EQ(console.PointerPosition(), (Point{30, 199}));

    display->Pixel(1, 1, YELLOW);
    // Setting an image undoes D_HIDE and also brings the pending pixel to the screen, with no Get
    // or Flush in between.
    events.DeviceImage(E_MOUSE, DM_WAIT);
    EXPECT_TRUE(console.PointerVisible());
    EXPECT_EQ(console.Screen().At(1, 1), YELLOW);

    events.DeviceState(E_MOUSE, D_OFF);
    EXPECT_EQ(events.DeviceState(E_MOUSE, DM_ARROW), D_OFF);
    console.Click({3, 3});
    EXPECT_TRUE(Play().empty());
}

} // namespace
} // namespace qel::test
