/*
 * Plays pauses and device commands to a text cursor and checks the caret area that the console
 * shows. Pauses add up from one ShownAfter call to the next, so their order matters.
 */
#include "platform/devices/cursor.hpp"

#include "platform/events/event_fixture.hpp"

namespace qel::test {
namespace {

using host::Rect;

struct Cursor : EventFixture {
    Cursor()
    {
        events.Add(new QelCursor);
        events.DevicePosition(E_CURSOR, 10, 20);
    }

    bool ShownAfter(int milliseconds)
    {
        console.Pause(milliseconds);
        Play();
        return !console.CaretArea().Empty();
    }
};

TEST_F(Cursor, BlinksUntilItIsSwitchedOff)
{
    EXPECT_TRUE(ShownAfter(400));
    // The caret changes after 401 milliseconds: shown at 400, hidden at 401 and 801, shown again
    // at 802.
    EXPECT_FALSE(ShownAfter(1));
    EXPECT_EQ(events.DeviceState(E_CURSOR, D_STATE), DC_CARET_WIDE);
    EXPECT_FALSE(ShownAfter(400));
    EXPECT_TRUE(ShownAfter(1));

    EXPECT_EQ(events.DeviceState(E_CURSOR, D_OFF), D_OFF);
    events.DevicePosition(E_CURSOR, 11, 20);
    EXPECT_FALSE(ShownAfter(0));
    EXPECT_FALSE(ShownAfter(401));
}

TEST_F(Cursor, TakesItsShapeAndStaysInsideItsOwner)
{
    struct Field : QelEventTarget {
        QelEventType Event(const QelEvent&) override { return S_UNKNOWN; }
        QelRegion CaretClip(const QelRegion&) const override { return {0, 0, 100, 25}; }
    };

    EXPECT_EQ(console.CaretArea(), (Rect{10, 20, 11, 33}));
    events.DeviceImage(E_CURSOR, DC_CARET_NARROW);
    EXPECT_EQ(console.CaretArea(), (Rect{11, 20, 11, 33}));

    auto field = std::make_unique<Field>();
    events.Event(QelEvent::About(D_SET_OWNER, field.get()), E_CURSOR);
    // The owner's clip ends at 25, which cuts the caret's bottom from 33.
    EXPECT_EQ(console.CaretArea(), (Rect{11, 20, 11, 25}));

    // The cursor must forget an owner that is destroyed, and go on blinking without it.
    field.reset();
    EXPECT_TRUE(ShownAfter(802));
}

} // namespace
} // namespace qel::test
