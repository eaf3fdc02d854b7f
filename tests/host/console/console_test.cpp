/*
 * Drives the input queue and the headless console by hand and checks what comes out. The queue
 * tests post records and read them back through Drain. The console tests compare Frame, which is
 * drawn on, with Screen, which shows what was presented, and move time on with AdvanceClock and
 * Idle.
 */
#include "host/console/headless_console.hpp"

#include <gtest/gtest.h>

namespace qel::host {
namespace {

// Takes records until Take gives none, so a second call sees just what was posted since the first.
std::vector<InputRecord> Drain(InputQueue& queue)
{
    std::vector<InputRecord> records;
    while (const std::optional<InputRecord> record = queue.Take())
        records.push_back(*record);
    return records;
}

TEST(InputQueue, MergesOnlyConsecutiveMotions)
{
    InputQueue queue;
    queue.Post({.kind = InputKind::Motion, .position = {1, 1}});
    queue.Post({.kind = InputKind::Motion, .position = {5, 6}});
    queue.Post({.kind = InputKind::Press});
    queue.Post({.kind = InputKind::Motion, .position = {7, 8}});
    queue.Post({.kind = InputKind::Key, .code = 'a'});
    // The pointer is already at 7, 8, so this motion adds no record, and six posts leave four.
    queue.Post({.kind = InputKind::Motion, .position = {7, 8}});

    const std::vector<InputRecord> records = Drain(queue);
    ASSERT_EQ(records.size(), 4U);
    EXPECT_EQ(records[0].position, (Point{5, 6}));
    EXPECT_EQ(records[1].kind, InputKind::Press);
    // The press was posted without a position and takes that of the last motion.
    EXPECT_EQ(records[1].position, (Point{5, 6}));
    EXPECT_EQ(records[2].position, (Point{7, 8}));
    EXPECT_EQ(records[3].kind, InputKind::Key);
}

TEST(InputQueue, LosingTheFocusReleasesAHeldButtonOnce)
{
    InputQueue queue;
    queue.Post({.kind = InputKind::Modifiers, .shiftFlags = SHIFT_CTRL});
    queue.Post({.kind = InputKind::Press, .button = Button::Right});
    EXPECT_EQ(Drain(queue).back().shiftFlags, SHIFT_CTRL);

    queue.Post({.kind = InputKind::FocusLost});
    EXPECT_FALSE(queue.ButtonHeld());
    // The focus loss has already let go of the button, so the real release that comes late must
    // not add a third record.
    queue.Post({.kind = InputKind::Release, .button = Button::Right});

    const std::vector<InputRecord> records = Drain(queue);
    ASSERT_EQ(records.size(), 2U);
    EXPECT_EQ(records[1].kind, InputKind::Release);
    EXPECT_EQ(records[1].button, Button::Right);
    EXPECT_EQ(records[1].shiftFlags, 0);
}

TEST(Console, TheCaretIsShownClippedAndNeverEntersTheFrame)
{
    HeadlessConsole console;
    ASSERT_TRUE(console.Open("caret", 8, 8));
    // The sprite is 2 wide and 3 high and starts at row -1, so its middle row, 9 and transparent,
    // lands on row 0. The clip ends at row 0, which cuts off the 9 meant for 6, 1.
    console.ShowCaret({2, 3, {9, 9, 9, Sprite::transparent, 9, 9}}, {6, -1}, {0, 0, 100, 0});
    console.Present();
    EXPECT_EQ(console.Screen().At(6, 0), 9);
    EXPECT_EQ(console.Screen().At(7, 0), 0);
    EXPECT_EQ(console.Screen().At(6, 1), 0);
    EXPECT_EQ(console.Frame().At(6, 0), 0);

    console.HideCaret();
    console.Present();
    EXPECT_EQ(console.Screen().Pixels(), console.Frame().Pixels());
}

TEST(Console, PresentsNeitherAHeldFrameNorTooOften)
{
    HeadlessConsole console;
    console.Open("pace", 4, 4);
    console.Present();
    console.Frame().Row(1)[1] = 5;
    console.Frame().MarkDirty({1, 1, 1, 1});

    // At 15 after the last Present the frame is not due yet. After Idle(1) it would be, but the
    // hold keeps it back, so one check below covers both refusals.
    console.AdvanceClock(15);
    console.PresentIfDue();
    console.HoldFrame(true);
    console.Idle(1);
    EXPECT_EQ(console.Screen().At(1, 1), 0);

    console.HoldFrame(false);
    console.PresentIfDue();
    EXPECT_EQ(console.Screen().At(1, 1), 5);
}

TEST(HeadlessConsole, APauseHoldsTheScriptBackAndTheHookRunsWhenItIsDry)
{
    HeadlessConsole console;
    int idled = 0;
    console.OnIdle([&] { ++idled; });
    console.Pause(300);
    console.Type("é€");

    console.Idle(250);
    EXPECT_FALSE(console.TakeInput());
    // This stops where the pause ends, at 300 and not at 500.
    console.Idle(250);
    EXPECT_EQ(console.Now(), 300);
    EXPECT_EQ(console.TakeInput().value().code, 0xE9);
    EXPECT_EQ(idled, 0);

    console.Idle(250);
    // With the script dry, Idle runs the hook and leaves the clock where it is.
    EXPECT_EQ(idled, 1);
    EXPECT_EQ(console.Now(), 300);
}

} // namespace
} // namespace qel::host
