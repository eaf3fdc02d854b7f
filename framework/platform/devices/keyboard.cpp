#include "platform/devices/keyboard.hpp"

#include "host/console/console.hpp"
#include "host/console/pc_keyboard.hpp"
#include "platform/events/event_manager.hpp"

#include <algorithm>
#include <utility>

namespace qel {

namespace {

using host::CharacterOf;
using host::KeyCode;
using host::ScanCodeOf;

/// Keys with Alt whose scan codes follow each other.
struct AltRun {
    int firstScanCode;
    std::string_view characters;
};

constexpr AltRun altRuns[] = {
    {0x10, "qwertyuiop"}, {0x1E, "asdfghjkl"}, {0x2C, "zxcvbnm"}, {0x34, "."}, {0x78, "1234567890"},
};

/// A key, and the other codes that it has under a modifier; 0 fills the row.
struct KeyForms {
    int plain;
    int modified[3];
};

// clang-format off
constexpr KeyForms keyForms[] = {
    {KEY_ESCAPE,        {0x0100}},
    {KEY_BACKSPACE,     {0x0E7F, 0x0E00}},
    {KEY_TAB,           {0x0F00, 0x9400}},
    {KEY_ENTER,         {0x1C0A}},
    {KEY_F1,            {0x5400, 0x5E00, 0x6800}},
    {KEY_F2,            {0x5500, 0x5F00, 0x6900}},
    {KEY_F3,            {0x5600, 0x6000, 0x6A00}},
    {KEY_F4,            {0x5700, 0x6100, 0x6B00}},
    {KEY_F5,            {0x5800, 0x6200, 0x6C00}},
    {KEY_F6,            {0x5900, 0x6300, 0x6D00}},
    {KEY_F7,            {0x5A00, 0x6400, 0x6E00}},
    {KEY_F8,            {0x5B00, 0x6500, 0x6F00}},
    {KEY_F9,            {0x5C00, 0x6600, 0x7000}},
    {KEY_F10,           {0x5D00, 0x6700, 0x7100}},
    {KEY_F11,           {0x8700, 0x8900, 0x8B00}},
    {KEY_F12,           {0x8800, 0x8A00, 0x8C00}},
    {KEY_HOME,          {0x77E0, 0x9700}},
    {KEY_UP,            {0x8DE0, 0x9800}},
    {KEY_PAGE_UP,       {0x84E0, 0x9900}},
    {KEY_LEFT,          {0x73E0, 0x9B00}},
    {KEY_RIGHT,         {0x74E0, 0x9D00}},
    {KEY_END,           {0x75E0, 0x9F00}},
    {KEY_DOWN,          {0x91E0, 0xA000}},
    {KEY_PAGE_DOWN,     {0x76E0, 0xA100}},
    {KEY_INSERT,        {0x92E0, 0xA200}},
    {KEY_DELETE,        {0x93E0, 0xA300}},
    {KEY_PAD_HOME,      {0x4737, 0x7700}},
    {KEY_PAD_UP,        {0x4838, 0x8D00}},
    {KEY_PAD_PAGE_UP,   {0x4939, 0x8400}},
    {KEY_PAD_LEFT,      {0x4B34, 0x7300}},
    {KEY_PAD_RIGHT,     {0x4D36, 0x7400}},
    {KEY_PAD_END,       {0x4F31, 0x7500}},
    {KEY_PAD_DOWN,      {0x5032, 0x9100}},
    {KEY_PAD_PAGE_DOWN, {0x5133, 0x7600}},
    {KEY_PAD_INSERT,    {0x5230, 0x9200}},
    {KEY_PAD_DELETE,    {0x532E, 0x9300}},
    {KEY_PAD_ENTER,     {0xE00A}},
    {KEY_PAD_DIVIDE,    {0x9500, 0xA400}},
    {KEY_PAD_MULTIPLY,  {0x9600, 0x3700}},
    {KEY_PAD_MINUS,     {0x8E00, 0x4A00}},
    {KEY_PAD_PLUS,      {0x9000, 0x4E00}},
};
// clang-format on

/// The keys of the keypad that are cursor keys without Num Lock, when they type.
constexpr int numLockKeys[] = {0x4737, 0x4838, 0x4939, 0x4B34, 0x4D36, 0x4F31, 0x5032, 0x5133, 0x5230, 0x532E};

/// What a grey cursor key has in the place of a character.
constexpr int greyKeyMark = CharacterOf(KEY_UP);

/// The character of a letter, digit or point struck with Alt; 0 for any other code.
char AltCharacter(int code)
{
    for (const AltRun& run : altRuns) {
        const int place = ScanCodeOf(code) - run.firstScanCode;
        if (CharacterOf(code) == 0 && place >= 0 && place < std::ssize(run.characters))
            return run.characters[place];
    }
    return 0;
}

/// Gives the digits 1 to 9 of the keypad the scan codes of the digit row.
int AsDigitRowKey(int code)
{
    constexpr int digitMask = 0x0F;
    return KeyCode((code & digitMask) + 1, CharacterOf(code));
}

int PlainKey(int code)
{
    for (const KeyForms& key : keyForms) {
        if (code != 0 && std::ranges::count(key.modified, code) > 0)
            return key.plain;
    }
    return code;
}

} // namespace

QelKeyboard::QelKeyboard(QelEventType state) : QelDevice(E_KEY, state)
{
    SetStringID(className);
    SetNumberID(classID);
    host::ProcessConsole().CatchInterrupts();
    installed = true;
}

QelEventType QelKeyboard::Event(const QelEvent& event)
{
    if (event.type == D_ON || event.type == D_OFF)
        deviceState = event.type;
    return deviceState;
}

void QelKeyboard::Poll()
{
    const host::InputRecord* input = PolledInput();
    if (!input)
        return;

    switch (input->kind) {
    case host::InputKind::Key:
        NoteKey();
        Report(KeyEvent(*input));
        break;
    case host::InputKind::UnknownKey: NoteKey(); break;
    case host::InputKind::Modifiers: FollowAlt(input->shiftFlags & host::SHIFT_ALT); break;
    case host::InputKind::FocusLost: altState = AltState::Up; break;
    default: break;
    }
}

void QelKeyboard::TranslateKey(QelEvent& event)
{
    const int code = event.RawCode();
    if (const char character = AltCharacter(code)) {
        event.key.character = character;
        event.data = KeyCode(0, character);
    } else if ((event.key.shiftState & host::SHIFT_NUM_LOCK) && std::ranges::count(numLockKeys, code) > 0) {
        event.data = AsDigitRowKey(code);
    } else {
        event.data = PlainKey(code);
    }
}

void QelKeyboard::NoteKey()
{
    if (altState == AltState::Alone)
        altState = AltState::InChord;
}

void QelKeyboard::FollowAlt(bool down)
{
    if (!down && std::exchange(altState, AltState::Up) == AltState::Alone)
        Report(QelEvent(E_ALT_ALONE));
    if (down && altState == AltState::Up)
        altState = AltState::Alone;
}

void QelKeyboard::Report(const QelEvent& event) const
{
    if (deviceState != D_OFF)
        eventManager->Put(event, Q_END);
}

QelEvent QelKeyboard::KeyEvent(const host::InputRecord& key)
{
    const bool grey = ScanCodeOf(key.code) != 0 && CharacterOf(key.code) == greyKeyMark;
    const auto character = static_cast<QelIChar>(grey ? 0 : CharacterOf(key.code));
    QelEvent event(E_KEY, key.code, QelKey{key.shiftFlags, character});
    event.modifiers = Modifiers(key.shiftFlags) | M_KEY_PRESS;
    TranslateKey(event);
    return event;
}

} // namespace qel
