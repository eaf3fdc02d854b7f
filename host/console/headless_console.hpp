#pragma once

#include "host/console/console.hpp"

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>

namespace qel::host {

/// A console without a window, whose user follows a script and whose clock moves only when the program waits.
///
/// The script is played one record at a time, to whichever loop asks for input, so it carries on inside a
/// modal dialog.
class HeadlessConsole : public Console {
public:
    /// Strikes one key. A code that the framework has already translated, such as Tab's, serves as well.
    void PressKey(int code, int shiftFlags = 0);

    /// Types UTF-8 text; '\n', '\t' and '\b' are Enter, Tab and Backspace.
    void Type(std::string_view text);

    /// Holds exactly these modifiers down, for the mouse input that follows or for a tap on Alt.
    void HoldModifiers(int shiftFlags);

    void MoveTo(Point position);
    void Press(Button button = Button::Left);
    void Release(Button button = Button::Left);
    void Click(Point position, Button button = Button::Left);
    void LoseFocus();
    void RequestClose();

    /// Lets the program come to rest, and then `duration` pass, before the script goes on.
    void Pause(Milliseconds duration = 0);

    bool ScriptDone() const { return script.empty() && !InputWaiting(); }

    /// Sets what is done, in place of waiting, whenever the program idles and the script has run dry. The hook
    /// may look at the program, add to the script or fail the test. Without one the wait passes on the clock.
    void OnIdle(std::function<void()> hook) { idleHook = std::move(hook); }

    /// Lets time pass as if the program were busy.
    void AdvanceClock(Milliseconds duration) { clock += duration; }

    /// Makes `Open` fail, as it does where there is no display.
    void UnplugDisplay() { displayPlugged = false; }

    /// What the user sees: the frame as it was last presented, with the caret.
    const Surface& Screen() const { return screen; }

    const std::string& Title() const { return windowTitle; }
    const Sprite& PointerImage() const { return pointerImage; }
    Point PointerHotSpot() const { return pointerHotSpot; }
    Point PointerPosition() const { return pointerPosition; }
    bool PointerVisible() const { return pointerVisible; }
    int BeepCount() const { return beepCount; }

    void SetPointerImage(const Sprite& image, Point hotSpot) override;
    void ShowPointer(bool visible) override { pointerVisible = visible; }
    void CatchInterrupts() override {}
    Milliseconds Now() const override { return clock; }
    void Beep(int, Milliseconds) override { ++beepCount; }

protected:
    bool OpenWindow(const char* title, int width, int height) override;
    void CloseWindow() override {}
    void Show(std::span<const Rect> areas) override;
    void WarpPointer(Point position) override { pointerPosition = position; }
    void GatherInput() override;
    void WaitForInput(Milliseconds limit) override;

private:
    struct Rest {
        Milliseconds remaining;
    };

    std::deque<std::variant<InputRecord, Rest>> script;
    std::function<void()> idleHook;
    Milliseconds clock = 0;
    bool displayPlugged = true;
    Surface screen;
    std::string windowTitle;
    Sprite pointerImage;
    Point pointerHotSpot;
    Point pointerPosition;
    bool pointerVisible = true;
    int beepCount = 0;
};

} // namespace qel::host
