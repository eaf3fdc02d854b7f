/*
 * Checks timers against the console's scripted clock: when they fire, whom they tell, and what
 * happens when a listener destroys objects during a firing. Listeners are told directly, and a
 * firing reaches the queue only after QueueEvents(true), which is why some waits must come back
 * empty.
 */
#include "platform/devices/timer.hpp"

#include "platform/events/clock.hpp"
#include "platform/events/event_fixture.hpp"

namespace qel::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pair;

// Logs the elapsed time with the event type before it runs the reaction, so a listener that
// deletes something has already been counted.
struct Listener : QelEventTarget {
    QelEventType Event(const QelEvent& event) override
    {
        heard.emplace_back(ElapsedTime(), event.type);
        if (reaction)
            reaction();
        return event.type;
    }

    std::vector<std::pair<int, QelEventType>> heard;
    std::function<void()> reaction;
};

struct Timer : EventFixture {
    QelTimer* Start(int interval, std::initializer_list<Listener*> listeners)
    {
        auto* timer = new QelTimer(D_ON, interval);
        for (Listener* listener : listeners)
            timer->Event(QelEvent::About(S_ADD_OBJECT, listener));
        events.Add(timer);
        return timer;
    }

    std::vector<int> Wait(int milliseconds)
    {
        console.Pause(milliseconds);
        return PlayCodes();
    }

    Listener first;
    Listener second;
};

TEST_F(Timer, FiresEveryIntervalCountedFromBeingSwitchedOn)
{
    QelTimer* timer = Start(300, {&first});
    timer->notifyList.AddWithValue(&second, N_REPEAT, &first);
    EXPECT_THAT(Wait(700), IsEmpty());

    timer->Event(QelEvent(D_OFF));
    Wait(400);
    // Switched on again at 700 + 400 = 1100 ms, the timer fires at 1400; the old rhythm would have
    // given 1200.
    timer->Event(QelEvent(D_ON));
    timer->EventType(S_CONTINUE);
    timer->QueueEvents(true);
    EXPECT_EQ(timer->notifyList.Subtract(&second), &first);
    EXPECT_THAT(Wait(300), ElementsAre(S_CONTINUE));

    EXPECT_THAT(first.heard, ElementsAre(Pair(300, N_TIMER), Pair(600, N_TIMER), Pair(1400, S_CONTINUE)));
    EXPECT_THAT(second.heard, ElementsAre(Pair(300, N_REPEAT), Pair(600, N_REPEAT)));
}

TEST_F(Timer, AListenerMayDeleteItsTimerAndTheNextOne)
{
    QelTimer* own = Start(10, {&first, &second});
    QelTimer* next = Start(10, {&second});
    // With queueing on, an empty Wait also shows that the deleted timer leaves no event behind.
    own->QueueEvents(true);
    first.reaction = [&] {
        delete own;
        DeleteElement(next);
    };

    EXPECT_THAT(Wait(50), IsEmpty());
    EXPECT_EQ(first.heard.size(), 1U);
    EXPECT_THAT(second.heard, IsEmpty());
}

TEST_F(Timer, AListenerMayDeleteItselfAndAnother)
{
    auto* leaving = new Listener;
    auto* next = new Listener;
    leaving->reaction = [&] {
        DeleteElement(leaving);
        DeleteElement(next);
    };
    const QelTimer* timer = Start(10, {leaving, next, &second});

    // There are two firings, at 10 and 20 ms; the first loses leaving and next on the way and must
    // still go on to second.
    Wait(20);
    EXPECT_EQ(second.heard.size(), 2U);
    EXPECT_EQ(timer->notifyList.Count(), 1);
}

TEST_F(Timer, AQueuedFiringForgetsADeletedTimer)
{
    QelTimer* timer = Start(0, {});
    timer->QueueEvents(true);
    // A peek leaves the firing in the queue, so the timer can be deleted while an event still
    // points to it.
    EXPECT_EQ(Get(Q_NO_DESTROY).object, timer);
    delete timer;
    EXPECT_EQ(Get().object, nullptr);
}

} // namespace
} // namespace qel::test
