/*
 * Builds SDL events by hand, passes them to TranslateSdlEvents and checks the records that come
 * back. A table of strokes covers layouts, modifiers and the keypad, each as key down, optional
 * text and key up. A last test covers modifier keys released just before the focus goes.
 */
#include "host/console/sdl_input.hpp"

#include <SDL.h>
#include <gtest/gtest.h>

namespace qel::host {
namespace {

SDL_Event KeyEvent(SDL_EventType type, SDL_Keycode key, int modifiers, SDL_Scancode place = SDL_SCANCODE_UNKNOWN)
{
    SDL_Event event = {};
    event.key.type = type;
    event.key.keysym = {place, key, static_cast<Uint16>(modifiers), 0};
    return event;
}

SDL_Event TextEvent(const char* text)
{
    SDL_Event event = {};
    event.text.type = SDL_TEXTINPUT;
    // SDL_strlcpy cuts the text to the event's fixed array and ends it with a NUL.
    SDL_strlcpy(event.text.text, text, sizeof event.text.text);
    return event;
}

TEST(SdlInput, EveryStrokeGivesOneRecord)
{
    // Stands for a record that is not of the kind Key; no expected key code is negative.
    constexpr int unknown = -1;
    constexpr SDL_Keycode cyrillicEs = 0x0441;
    const struct {
        const char* name;
        SDL_Keycode key;
        int modifiers;
        // Null where the stroke sends no text event, as with Ctrl+C.
        const char* text;
        // For most strokes the high byte tells the key and the low byte the character: 0x1E41 ends
        // in 0x41, "A", and 0x2E03 in 3, Ctrl+C. Alt+F has no character, so 0x2100 ends in 0.
        int code;
        // Right Alt counts as Alt when the text is the key's own letter, as F is for f. When it
        // makes another character, as "@" from q, the flags stay 0.
        int shiftFlags;
        // The physical key, given where the layout's own key code is not enough: the Cyrillic
        // letter on the C key must still copy.
        SDL_Scancode place = SDL_SCANCODE_UNKNOWN;
    } strokes[] = {
        {"capital", SDLK_a, KMOD_LSHIFT, "A", 0x1E41, SHIFT_LEFT},
        {"Alt chord", SDLK_f, KMOD_LALT, "f", 0x2100, SHIFT_ALT},
        {"right Alt chord", SDLK_f, KMOD_RALT | KMOD_CAPS, "F", 0x2100, SHIFT_ALT | SHIFT_CAPS_LOCK},
        {"AltGr", SDLK_q, KMOD_RALT, "@", 0x0340, 0},
        {"beyond Latin-1", SDLK_e, KMOD_RALT, "€", unknown, 0},
        {"national hot key", 0xF6, KMOD_LALT, "ö", 0x00F6, SHIFT_ALT},
        {"French digit row", SDLK_AMPERSAND, KMOD_LALT, "&", 0x7800, SHIFT_ALT, SDL_SCANCODE_1},
        {"copy", SDLK_c, KMOD_LCTRL, nullptr, 0x2E03, SHIFT_CTRL},
        {"Russian copy", cyrillicEs, KMOD_LCTRL, nullptr, 0x2E03, SHIFT_CTRL, SDL_SCANCODE_C},
        {"Ctrl without a code", SDLK_COMMA, KMOD_LCTRL, ",", unknown, SHIFT_CTRL},
        {"Alt with a media key", SDLK_MUTE, KMOD_LALT, nullptr, unknown, SHIFT_ALT},
        {"keypad digit", SDLK_KP_7, KMOD_NUM, "7", 0x4737, SHIFT_NUM_LOCK},
        {"keypad cursor", SDLK_KP_7, KMOD_NONE, nullptr, 0x4700, 0},
        {"grey cursor", SDLK_UP, KMOD_RCTRL, nullptr, 0x8DE0, SHIFT_CTRL},
        {"break", SDLK_PAUSE, KMOD_LCTRL, nullptr, 0, 0},
    };
    for (const auto& stroke : strokes) {
        SCOPED_TRACE(stroke.name);
        std::vector events = {KeyEvent(SDL_KEYDOWN, stroke.key, stroke.modifiers, stroke.place)};
        if (stroke.text)
            events.push_back(TextEvent(stroke.text));
        events.push_back(KeyEvent(SDL_KEYUP, stroke.key, stroke.modifiers));

        const std::vector<InputRecord> records = TranslateSdlEvents(events, 1);
        // One record for the whole stroke means that neither the text event nor the key up adds a
        // second.
        ASSERT_EQ(records.size(), 1U);
        EXPECT_EQ(records[0].kind == InputKind::Key ? records[0].code : unknown, stroke.code);
        EXPECT_EQ(records[0].shiftFlags, stroke.shiftFlags);
    }
}

TEST(SdlInput, KeysLetGoWithTheFocusAreNoTap)
{
    SDL_Event focusLost = {};
    focusLost.window.type = SDL_WINDOWEVENT;
    focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
    // Alt goes up while Shift is still down, then Shift goes up, and neither may leave a record of
    // its own before the focus loss.
    const SDL_Event events[] = {KeyEvent(SDL_KEYUP, SDLK_LALT, KMOD_RSHIFT), KeyEvent(SDL_KEYUP, SDLK_RSHIFT, 0),
                                focusLost};

    const std::vector<InputRecord> records = TranslateSdlEvents(events, 1);
    ASSERT_EQ(records.size(), 1U);
    EXPECT_EQ(records[0].kind, InputKind::FocusLost);
}

} // namespace
} // namespace qel::host
