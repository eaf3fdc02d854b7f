#include "host/console/sdl_input.hpp"

#include "host/console/pc_keyboard.hpp"

#include <SDL.h>

#include <algorithm>
#include <utility>

namespace qel::host {

namespace {

constexpr int noCode = -1;

/// The codes of a key that means the same on every layout.
struct FixedKey {
    SDL_Keycode key;
    int plain;
    int shift;
    int ctrl;
    int alt;
};

// clang-format off
constexpr FixedKey fixedKeys[] = {
    {SDLK_ESCAPE,      0x011B, 0x011B, 0x011B, 0x0100},
    {SDLK_BACKSPACE,   0x0E08, 0x0E08, 0x0E7F, 0x0E00},
    {SDLK_TAB,         0x0F09, 0x0F00, 0x9400, 0xA500},
    {SDLK_RETURN,      0x1C0D, 0x1C0D, 0x1C0A, 0x1C00},
    {SDLK_F1,          0x3B00, 0x5400, 0x5E00, 0x6800},
    {SDLK_F2,          0x3C00, 0x5500, 0x5F00, 0x6900},
    {SDLK_F3,          0x3D00, 0x5600, 0x6000, 0x6A00},
    {SDLK_F4,          0x3E00, 0x5700, 0x6100, 0x6B00},
    {SDLK_F5,          0x3F00, 0x5800, 0x6200, 0x6C00},
    {SDLK_F6,          0x4000, 0x5900, 0x6300, 0x6D00},
    {SDLK_F7,          0x4100, 0x5A00, 0x6400, 0x6E00},
    {SDLK_F8,          0x4200, 0x5B00, 0x6500, 0x6F00},
    {SDLK_F9,          0x4300, 0x5C00, 0x6600, 0x7000},
    {SDLK_F10,         0x4400, 0x5D00, 0x6700, 0x7100},
    {SDLK_F11,         0x8500, 0x8700, 0x8900, 0x8B00},
    {SDLK_F12,         0x8600, 0x8800, 0x8A00, 0x8C00},
    {SDLK_HOME,        0x47E0, 0x47E0, 0x77E0, 0x9700},
    {SDLK_UP,          0x48E0, 0x48E0, 0x8DE0, 0x9800},
    {SDLK_PAGEUP,      0x49E0, 0x49E0, 0x84E0, 0x9900},
    {SDLK_LEFT,        0x4BE0, 0x4BE0, 0x73E0, 0x9B00},
    {SDLK_RIGHT,       0x4DE0, 0x4DE0, 0x74E0, 0x9D00},
    {SDLK_END,         0x4FE0, 0x4FE0, 0x75E0, 0x9F00},
    {SDLK_DOWN,        0x50E0, 0x50E0, 0x91E0, 0xA000},
    {SDLK_PAGEDOWN,    0x51E0, 0x51E0, 0x76E0, 0xA100},
    {SDLK_INSERT,      0x52E0, 0x52E0, 0x92E0, 0xA200},
    {SDLK_DELETE,      0x53E0, 0x53E0, 0x93E0, 0xA300},
    {SDLK_KP_ENTER,    0xE00D, 0xE00D, 0xE00A, 0xA600},
    {SDLK_KP_DIVIDE,   0xE02F, 0xE02F, 0x9500, 0xA400},
    {SDLK_KP_MULTIPLY, 0x372A, 0x372A, 0x9600, 0x3700},
    {SDLK_KP_MINUS,    0x4A2D, 0x4A2D, 0x8E00, 0x4A00},
    {SDLK_KP_PLUS,     0x4E2B, 0x4E2B, 0x9000, 0x4E00},
    {SDLK_KP_7,        0x4700, 0x4700, 0x7700, noCode},
    {SDLK_KP_8,        0x4800, 0x4800, 0x8D00, noCode},
    {SDLK_KP_9,        0x4900, 0x4900, 0x8400, noCode},
    {SDLK_KP_4,        0x4B00, 0x4B00, 0x7300, noCode},
    {SDLK_KP_5,        0x4C00, 0x4C00, 0x8F00, noCode},
    {SDLK_KP_6,        0x4D00, 0x4D00, 0x7400, noCode},
    {SDLK_KP_1,        0x4F00, 0x4F00, 0x7500, noCode},
    {SDLK_KP_2,        0x5000, 0x5000, 0x9100, noCode},
    {SDLK_KP_3,        0x5100, 0x5100, 0x7600, noCode},
    {SDLK_KP_0,        0x5200, 0x5200, 0x9200, noCode},
    {SDLK_KP_PERIOD,   0x5300, 0x5300, 0x9300, noCode},
};
// clang-format on

constexpr std::pair<int, int> shiftFlagOfModifier[] = {
    {KMOD_RSHIFT, SHIFT_RIGHT},       {KMOD_LSHIFT, SHIFT_LEFT},  {KMOD_CTRL, SHIFT_CTRL},      {KMOD_ALT, SHIFT_ALT},
    {KMOD_SCROLL, SHIFT_SCROLL_LOCK}, {KMOD_NUM, SHIFT_NUM_LOCK}, {KMOD_CAPS, SHIFT_CAPS_LOCK},
};

int ShiftFlags(int modifiers)
{
    int flags = 0;
    for (const auto& [modifier, flag] : shiftFlagOfModifier) {
        if (modifiers & modifier)
            flags |= flag;
    }
    return flags;
}

bool IsModifier(SDL_Keycode key)
{
    return (SDLK_LCTRL <= key && key <= SDLK_RGUI) || key == SDLK_MODE || key == SDLK_CAPSLOCK ||
           key == SDLK_NUMLOCKCLEAR || key == SDLK_SCROLLLOCK;
}

/// The character on a key. The digit row is digits on every layout, and the letters of another alphabet
/// stand for the Latin ones in their place, so that Ctrl+C copies everywhere.
char32_t KeyLabel(const SDL_Keysym& key)
{
    constexpr SDL_Keycode lastOfLatin1 = 0xFF;
    if (SDL_SCANCODE_1 <= key.scancode && key.scancode <= SDL_SCANCODE_0)
        return U"1234567890"[key.scancode - SDL_SCANCODE_1];
    if (key.sym > lastOfLatin1 && SDL_SCANCODE_A <= key.scancode && key.scancode <= SDL_SCANCODE_Z)
        return U'a' + (key.scancode - SDL_SCANCODE_A);
    return key.sym;
}

/// The right Alt key is AltGr when it makes the key type something else than its label.
bool TypedWithAltGr(const SDL_Keysym& key, const std::u32string& typed)
{
    if (!(key.mod & KMOD_RALT) || (key.mod & KMOD_LALT) || typed.empty())
        return false;
    const char32_t character = typed.front();
    const bool capital = U'A' <= character && character <= U'Z';
    return (capital ? character - U'A' + U'a' : character) != static_cast<char32_t>(key.sym);
}

std::optional<int> FixedKeyCode(const FixedKey& key, int flags, const std::u32string& typed)
{
    if (flags & SHIFT_ALT)
        return key.alt == noCode ? std::nullopt : std::optional(key.alt);
    if (flags & SHIFT_CTRL)
        return key.ctrl;
    // Whether a key of the keypad types, and which decimal point, is for the layout to say.
    if (const std::optional<int> typedCode = typed.empty() ? std::nullopt : CharacterKeyCode(typed.front()))
        return KeyCode(ScanCodeOf(key.plain), CharacterOf(*typedCode));
    return flags & (SHIFT_LEFT | SHIFT_RIGHT) ? key.shift : key.plain;
}

/// Rounds down, so that a pointer left of the window is left of the frame.
int Unzoomed(int value, int zoom)
{
    return (value < 0 ? value - zoom + 1 : value) / zoom;
}

bool LosesFocus(const SDL_Event& event)
{
    return event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_FOCUS_LOST;
}

/// Reads the events in order, and looks ahead where one explains another.
class Translator {
public:
    Translator(std::span<const SDL_Event> events, int zoom) : unread(events), zoom(zoom) {}

    std::vector<InputRecord> Run()
    {
        while (!unread.empty())
            Translate(Next());
        return std::move(records);
    }

private:
    const SDL_Event& Next()
    {
        const SDL_Event& event = unread.front();
        unread = unread.subspan(1);
        return event;
    }

    void Translate(const SDL_Event& event);
    void KeyDown(const SDL_Keysym& key);
    void KeyUp(const SDL_Keysym& key);
    void ButtonChange(const SDL_MouseButtonEvent& change);
    std::u32string TakeTypedText();

    void AddKey(std::optional<int> code, int flags);
    void AddText(const std::u32string& text, int flags);
    void AddModifiers(int modifiers);
    void AddMotion(int x, int y);

    std::span<const SDL_Event> unread;
    int zoom;
    std::vector<InputRecord> records;
};

void Translator::Translate(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_KEYDOWN: KeyDown(event.key.keysym); break;
    case SDL_KEYUP: KeyUp(event.key.keysym); break;
    case SDL_TEXTINPUT: AddText(DecodeUtf8(event.text.text), 0); break;
    case SDL_MOUSEMOTION: AddMotion(event.motion.x, event.motion.y); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: ButtonChange(event.button); break;
    case SDL_QUIT: records.push_back({.kind = InputKind::Close}); break;
    default:
        if (LosesFocus(event))
            records.push_back({.kind = InputKind::FocusLost});
    }
}

void Translator::KeyDown(const SDL_Keysym& key)
{
    if (IsModifier(key.sym))
        return AddModifiers(key.mod);

    const std::u32string typed = TakeTypedText();
    const int flags = ShiftFlags(key.mod);
    const FixedKey* fixed = std::ranges::find(fixedKeys, key.sym, &FixedKey::key);
    if (fixed != std::end(fixedKeys))
        AddKey(FixedKeyCode(*fixed, flags, typed), flags);
    else if (key.sym == SDLK_PAUSE && (flags & SHIFT_CTRL))
        AddKey(breakKeyCode, 0);
    else if (TypedWithAltGr(key, typed))
        AddText(typed, flags & ~SHIFT_ALT);
    else if (flags & SHIFT_ALT)
        AddKey(AltKeyCode(KeyLabel(key)), flags);
    else if (flags & SHIFT_CTRL)
        AddKey(CtrlKeyCode(KeyLabel(key)), flags);
    else
        AddText(typed, flags);
}

void Translator::KeyUp(const SDL_Keysym& key)
{
    // Just before it reports the focus lost, SDL lets go of the keys that the user still holds.
    const auto cause = std::ranges::find_if(unread, [](const SDL_Event& event) { return event.type != SDL_KEYUP; });
    if (IsModifier(key.sym) && (cause == unread.end() || !LosesFocus(*cause)))
        AddModifiers(key.mod);
}

void Translator::ButtonChange(const SDL_MouseButtonEvent& change)
{
    if (change.button != SDL_BUTTON_LEFT && change.button != SDL_BUTTON_RIGHT)
        return;
    AddMotion(change.x, change.y);
    records.push_back({.kind = change.state == SDL_PRESSED ? InputKind::Press : InputKind::Release,
                       .button = change.button == SDL_BUTTON_LEFT ? Button::Left : Button::Right});
}

/// What the key that was just read has typed: its text comes directly after it.
std::u32string Translator::TakeTypedText()
{
    if (unread.empty() || unread.front().type != SDL_TEXTINPUT)
        return {};
    return DecodeUtf8(Next().text.text);
}

void Translator::AddKey(std::optional<int> code, int flags)
{
    records.push_back(
        {.kind = code ? InputKind::Key : InputKind::UnknownKey, .code = code.value_or(0), .shiftFlags = flags});
}

void Translator::AddText(const std::u32string& text, int flags)
{
    for (const char32_t character : text)
        AddKey(CharacterKeyCode(character), flags);
}

void Translator::AddModifiers(int modifiers)
{
    records.push_back({.kind = InputKind::Modifiers, .shiftFlags = ShiftFlags(modifiers)});
}

void Translator::AddMotion(int x, int y)
{
    records.push_back({.kind = InputKind::Motion, .position = {Unzoomed(x, zoom), Unzoomed(y, zoom)}});
}

} // namespace

std::vector<InputRecord> TranslateSdlEvents(std::span<const SDL_Event> events, int zoom)
{
    return Translator(events, zoom).Run();
}

} // namespace qel::host
