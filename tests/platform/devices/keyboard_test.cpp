/*
 * Scripts key strokes on a headless console and checks the events that the manager hands out for
 * them. Get takes a single event for a close look at its fields, while PlayCodes runs the loop
 * until the script is done and keeps one number per event.
 */
#include "platform/events/event_fixture.hpp"

namespace qel::test {
namespace {

using namespace host;
using testing::ElementsAre;
using testing::IsEmpty;
using Keyboard = EventFixture;

TEST_F(Keyboard, AKeyArrivesWithItsOwnCodeAndTheModifiersApart)
{
    // An f struck with Alt comes in as 0x2100 and must leave as 0x0066, the plain letter under a
    // zero high byte, with Alt told apart by M_ALT; 0x3920 passes unchanged.
    const struct {
        int struck;
        int shiftFlags;
        int code;
        char character;
        std::uint32_t modifiers;
    } keys[] = {
        {0x2100, SHIFT_ALT, 0x0066, 'f', M_ALT},
        {0x8100, SHIFT_ALT, 0x0030, '0', M_ALT},
        {0x3920, SHIFT_ALT, 0x3920, ' ', M_ALT},
        {0x6B00, SHIFT_ALT, 0x3E00, 0, M_ALT},
        {0x0F00, SHIFT_RIGHT, 0x0F09, 0, M_SHIFT},
        {0x9400, SHIFT_CTRL, 0x0F09, 0, M_CTRL},
        {0x8DE0, SHIFT_CTRL, 0x48E0, 0, M_CTRL},
        {0x00E0, 0, 0x00E0, '\xE0', 0},
        {0x4737, SHIFT_NUM_LOCK, 0x0837, '7', 0},
        {0x532E, SHIFT_NUM_LOCK, 0x0F2E, '.', 0},
        {0x4838, SHIFT_LEFT, 0x4800, '8', M_SHIFT},
        {0x2E03, 0, 0x2E03, 3, 0},
        {0x0000, 0, 0x0000, 0, 0},
    };
    for (const auto& key : keys) {
        SCOPED_TRACE(testing::Message() << std::hex << key.struck);
        console.PressKey(key.struck, key.shiftFlags);
        const QelEvent event = Get();
        EXPECT_EQ(event.type, E_KEY);
        EXPECT_EQ(event.RawCode(), key.code);
        EXPECT_EQ(event.key.character, key.character);
        EXPECT_EQ(event.key.shiftState, key.shiftFlags);
        EXPECT_EQ(event.modifiers, key.modifiers | M_KEY_PRESS);
    }
}

TEST_F(Keyboard, OnlyAltWithNothingBetweenIsATap)
{
    console.HoldModifiers(SHIFT_ALT);
    console.PressKey(0x2100, SHIFT_ALT);
    console.HoldModifiers(0);
    console.HoldModifiers(SHIFT_ALT);
    // Losing the focus while Alt is down ends the tap, so the modifier change after it yields no
    // E_ALT_ALONE.
    console.LoseFocus();
    console.HoldModifiers(SHIFT_LEFT);
    EXPECT_THAT(PlayCodes(), ElementsAre('f'));

    console.HoldModifiers(SHIFT_ALT);
    console.HoldModifiers(0);
    EXPECT_THAT(PlayCodes(), ElementsAre(E_ALT_ALONE));
}

TEST_F(Keyboard, LosesKeysWhileItIsOff)
{
    EXPECT_EQ(events.DeviceState(E_KEY, D_OFF), D_OFF);
    console.Type("lost");
    EXPECT_THAT(PlayCodes(), IsEmpty());
    // The script is already played out here, so a key that showed up now would have been stored
    // while the device was off.
    events.DeviceState(E_KEY, D_ON);
    EXPECT_THAT(PlayCodes(), IsEmpty());
}

} // namespace
} // namespace qel::test
