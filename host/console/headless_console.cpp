/*
 * Plays a scripted user to the program and keeps what it presents in a surface. The script methods
 * only append to a queue; `GatherInput` moves records from there to the input queue, and
 * `WaitForInput` works off the pauses between them. Waiting is also what moves the clock.
 */
#include "host/console/headless_console.hpp"

#include "host/console/pc_keyboard.hpp"

#include <algorithm>

namespace qel::host {

void HeadlessConsole::PressKey(int code, int shiftFlags)
{
    script.emplace_back(InputRecord{.kind = InputKind::Key, .code = code, .shiftFlags = shiftFlags});
}

void HeadlessConsole::Type(std::string_view text)
{
    for (const char32_t character : DecodeUtf8(text)) {
        if (const std::optional<int> code = CharacterKeyCode(character))
            PressKey(*code);
    }
}

void HeadlessConsole::HoldModifiers(int shiftFlags)
{
    script.emplace_back(InputRecord{.kind = InputKind::Modifiers, .shiftFlags = shiftFlags});
}

void HeadlessConsole::MoveTo(Point position)
{
    script.emplace_back(InputRecord{.kind = InputKind::Motion, .position = position});
}

void HeadlessConsole::Press(Button button)
{
    script.emplace_back(InputRecord{.kind = InputKind::Press, .button = button});
}

void HeadlessConsole::Release(Button button)
{
    script.emplace_back(InputRecord{.kind = InputKind::Release, .button = button});
}

void HeadlessConsole::Click(Point position, Button button)
{
    // The motion has to come first, since the input queue stamps a press or release with the
    // pointer's last known position.
    MoveTo(position);
    Press(button);
    Release(button);
}

void HeadlessConsole::LoseFocus()
{
    script.emplace_back(InputRecord{.kind = InputKind::FocusLost});
}

void HeadlessConsole::RequestClose()
{
    script.emplace_back(InputRecord{.kind = InputKind::Close});
}

void HeadlessConsole::Pause(Milliseconds duration)
{
    script.emplace_back(Rest{duration});
}

void HeadlessConsole::SetPointerImage(const Sprite& image, Point hotSpot)
{
    pointerImage = image;
    pointerHotSpot = hotSpot;
}

bool HeadlessConsole::OpenWindow(const char* title, int width, int height)
{
    if (!displayPlugged)
        return false;
    windowTitle = title ? title : "";
    screen = Surface(width, height);
    return true;
}

void HeadlessConsole::Show(std::span<const Rect> areas)
{
    // The pixels are colour indices, so the palette has to follow the frame's for them to look the
    // same.
    if (screen.Colors() != Frame().Colors()) {
        for (int index = 0; index < paletteSize; ++index)
            screen.SetColor(index, Frame().Colors()[index]);
    }
    for (const Rect& area : areas) {
        for (int y = area.top; y <= area.bottom; ++y)
            ComposeRow({area.left, y}, std::span(screen.Row(y) + area.left, area.Width()));
    }
}

void HeadlessConsole::GatherInput()
{
    // One waiting record ends the loop. It goes on when the queue drops a record that changes
    // nothing, such as a motion to the same place. A pause at the front stops it until
    // `WaitForInput` has used that up.
    while (!InputWaiting() && !script.empty()) {
        const InputRecord* record = std::get_if<InputRecord>(&script.front());
        if (!record)
            return;
        if (record->kind == InputKind::Motion)
            pointerPosition = record->position;
        Post(*record);
        script.pop_front();
    }
}

void HeadlessConsole::WaitForInput(Milliseconds limit)
{
    // Even a program that is always due must see the clock move, or a pause would never end.
    limit = std::max<Milliseconds>(limit, 1);

    if (script.empty()) {
        // The hook runs as a copy because it may set another one.
        if (const std::function<void()> hook = idleHook)
            hook();
        else
            clock += limit;
    } else if (Rest* rest = std::get_if<Rest>(&script.front())) {
        // With a limit of 16, a pause of 50 takes four waits, of 16, 16, 16 and 2. A pause of 0 is
        // removed by the first wait without moving the clock, so it still holds the script until
        // the program idles.
        const Milliseconds passed = std::min(limit, rest->remaining);
        clock += passed;
        rest->remaining -= passed;
        if (rest->remaining == 0)
            script.pop_front();
    }
}

} // namespace qel::host
