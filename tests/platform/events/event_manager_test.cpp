/*
 * Covers the event queue, the moments at which the manager sleeps, and its list of devices. Input
 * joins the queue as Get polls the devices, and a Get that follows an empty answer may sleep until
 * a device is due. The console's clock is scripted, so a sleep is measured by the time that passes
 * on it.
 */
#include "platform/events/event_fixture.hpp"

#include "platform/devices/timer.hpp"

namespace qel::test {
namespace {

using testing::ElementsAre;
using EventManager = EventFixture;

/// A device of a program's own, which does not say when it is due.
struct OwnDevice : QelDevice {
    explicit OwnDevice(QelEventType type) : QelDevice(type, D_ON) {}
    void Poll() override { ++polls; }
    QelEventType Event(const QelEvent& event) override
    {
        requests.push_back(event.type);
        return deviceType;
    }

    int polls = 0;
    std::vector<QelEventType> requests;
};

TEST_F(EventManager, RequestsJumpTheQueueAndAFullQueueDrops)
{
    events.Put(QelEvent(1), Q_END);
    events.Put(QelEvent(2), Q_END);
    events.Put(QelEvent(3), Q_END);
    events.Put(QelEvent(4));
    events.Put(QelEvent(5));
    // The queue now reads 5, 4, 1, 2, 3: Put adds at the front unless Q_END is given, and with
    // Q_END Get takes from the back.
    EXPECT_EQ(Get(Q_NO_DESTROY).type, 5);
    EXPECT_EQ(Get(Q_END).type, 3);
    EXPECT_THAT(PlayCodes(), ElementsAre(5, 4, 1, 2));

    for (int count = 0; count < 100; ++count)
        ASSERT_TRUE(events.Put(QelEvent(S_CONTINUE)));
    EXPECT_FALSE(events.Put(QelEvent(S_EXIT)));

    // The key is struck while the queue is full and must wait for room, so it comes after the 100
    // queued events instead of being lost.
    console.Type("a");
    const std::vector<int> codes = PlayCodes();
    EXPECT_EQ(codes.size(), 101U);
    EXPECT_EQ(codes.back(), 0x1E61);
}

TEST_F(EventManager, AnEmptyQueueKeepsThePositionAndNothingThatCouldBeGone)
{
    QelEvent event(S_HELP, 0, QelPosition{3, 4});
    event.targetObject = reinterpret_cast<QelWindowObject*>(&event);
    event.text = "topic";
    events.Get(event);
    EXPECT_EQ(event.type, S_NO_EVENT);
    EXPECT_EQ(event.position, (QelPosition{3, 4}));
    EXPECT_EQ(event.targetObject, nullptr);
    EXPECT_EQ(event.text.Get(), nullptr);
}

TEST_F(EventManager, InputKeepsItsOrderAndPeeksDoNotPileItUp)
{
    console.Click({5, 5});
    console.Type("a");
    console.Press(host::Button::Right);
    console.RequestClose();
    for (int peek = 0; peek < 5; ++peek)
        Get(Q_NO_DESTROY);
    // Five peeks have queued just the first report, the move with code 0, so S_CONTINUE comes
    // second and the other input follows.
    events.Put(QelEvent(S_CONTINUE), Q_END);

    EXPECT_THAT(PlayCodes(), ElementsAre(0, S_CONTINUE, 0x1100, 0x1000, 0x1E61, 0x2200, L_EXIT));
}

TEST_F(EventManager, SleepsOnlyAfterAnEmptyAnswerAndUntilADeviceIsDue)
{
    const auto timeSlept = [&](int flags = 0) {
        const host::Milliseconds before = console.Now();
        Get(flags);
        return console.Now() - before;
    };
    EXPECT_EQ(timeSlept(), 0);
    // The answer before was empty, yet neither a peek nor a Get without polling waits.
    EXPECT_EQ(timeSlept(Q_NO_DESTROY), 0);
    EXPECT_EQ(timeSlept(Q_NO_POLL), 0);

    display->Pixel(1, 1, YELLOW);
    EXPECT_EQ(timeSlept(), QelEventManager::longestSleep);
    EXPECT_EQ(console.Screen().At(1, 1), YELLOW);

    events.StayAwake();
    EXPECT_EQ(timeSlept(), 0);

    events.Add(new QelTimer(D_ON, 70));
    EXPECT_EQ(timeSlept(), 70);

    QelDevice* own = events.Add(new OwnDevice(60));
    // A device that does not say when it is due limits the sleep to 10 ms. Switched off it no
    // longer counts, and the timer's remaining 70 - 10 = 60 ms are slept.
    EXPECT_EQ(timeSlept(), 10);
    own->DeviceState(D_OFF);
    EXPECT_EQ(timeSlept(), 60);

    console.Press();
    Play();
    EXPECT_EQ(timeSlept(), 10);
}

TEST_F(EventManager, AddressesDevicesByType)
{
    OwnDevice first(20);
    OwnDevice second(20);
    events.Add(&first);
    events.Add(&second);
    // Adding a device again must not list it twice: it is initialized once, and one Get polls it
    // once.
    events.Add(&first);
    EXPECT_EQ(events.Index(&second), 2);
    EXPECT_EQ(events.GetDeviceByName("QelMouse"), events.Last());
    EXPECT_EQ(events.GetDevice(3002), events.First());

    Get(Q_NO_POLL);
    Get();
    EXPECT_EQ(first.polls, 1);

    events.DeviceState(20, D_HIDE);
    // The image request stops at the first device of the type, whereas the state request before it
    // reaches both.
    events.DeviceImage(20, DM_EDIT);
    events.Event(QelEvent(S_HELP), E_ALL_DEVICES);
    EXPECT_EQ(events.Subtract(&first), &second);
    EXPECT_EQ(events.Subtract(&first), nullptr);
    EXPECT_THAT(first.requests, ElementsAre(D_INITIALIZE, D_HIDE, D_STATE, DM_EDIT, S_HELP, D_DEINITIALIZE));
    EXPECT_THAT(second.requests, ElementsAre(D_INITIALIZE, D_HIDE, D_STATE, S_HELP));

    EXPECT_EQ(events.DeviceState(21, D_ON), D_OFF);
    // With no device of that type, the image asked for is simply answered back.
    EXPECT_EQ(events.DeviceImage(21, DM_EDIT), DM_EDIT);
    EXPECT_EQ(events.Event(QelEvent(D_ON), 21), S_UNKNOWN);
}

TEST_F(EventManager, ForgetsAnObjectThatGoesAway)
{
    QelElement leaving;
    QelElement staying;
    auto* window = reinterpret_cast<QelWindowObject*>(&leaving);
    QelEvent addressed(L_SELECT);
    addressed.targetObject = window;
    QelEvent mentioning = QelEvent::About(S_HELP, &leaving);
    mentioning.boundObject = window;
    for (const QelEvent& event : {addressed, QelEvent::About(S_CLOSE, &leaving), QelEvent::About(S_SET_FOCUS, &leaving),
                                  mentioning, QelEvent::About(S_CLOSE, &staying)})
        events.Put(event, Q_END);

    // Events addressed to the object are dropped, as are S_CLOSE and S_SET_FOCUS about it; S_HELP
    // merely mentions it and stays, with both pointers cleared.
    events.Forget(&leaving, window);

    const std::vector<QelEvent> left = Play();
    ASSERT_EQ(left.size(), 2U);
    EXPECT_EQ(left[0].type, S_HELP);
    EXPECT_EQ(left[0].object, nullptr);
    EXPECT_EQ(left[0].boundObject, nullptr);
    EXPECT_EQ(left[1].object, &staying);
}

} // namespace
} // namespace qel::test
