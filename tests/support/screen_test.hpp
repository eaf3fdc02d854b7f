#pragma once

#include "host/console/headless_console.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "platform/events/input_codes.hpp"
#include "support/scratch_storage.hpp"
#include "windows/core/window_manager.hpp"

#include <gtest/gtest.h>

#include <deque>
#include <functional>
#include <string_view>

namespace qel::test {

/// A running program on a console without a window. A test acts as its user, and looks at values and pixels.
///
/// Every action goes through the console's input queue, and returns when the program has come to rest. If it opens a
/// modal loop, that loop is driven by the steps that were given beforehand:
///
///     InModalLoop([&] { EXPECT_STREQ(FrontWindow()->Text(), "Save?"); Press(KEY_ENTER); });
///     Press(KEY_F4, M_ALT);
///
/// `RoundTrip(window)` stores a window and reads it back.
class ScreenTest : public testing::Test, protected QelGlobals {
protected:
    using Point = host::Point;

    /// A point of the screen, or the middle of an object.
    struct Spot : Point {
        Spot(int x, int y) : Point{x, y} {}
        Spot(Point point) : Point(point) {}
        Spot(const QelWindowObject* object);
        Spot(const QelWindowObject& object) : Spot(&object) {}
    };

    ScreenTest();
    ~ScreenTest() override;
    void SetUp() override;
    void TearDown() override;

    /// Makes the process-wide objects. A fixture that has an application make them overrides both.
    virtual void StartProgram();
    virtual void EndProgram();

    /// Gives the window to the window manager, and answers it.
    template <class Window>
    Window* Show(Window* window)
    {
        windowManager->Add(window);
        Settle();
        return window;
    }

    static QelWindow* FrontWindow() { return ClassCast<QelWindow>(windowManager->First()); }

    // --- The keyboard. Modifiers are `M_SHIFT`, `M_CTRL` and `M_ALT`.

    /// UTF-8 text; '\n', '\t' and '\b' are Enter, Tab and Backspace.
    void Type(std::string_view text);
    /// A `KEY_*` code, or a character: `Press('f', M_ALT)`.
    void Press(int key, int modifiers = 0);
    /// Presses and releases Alt alone.
    void TapAlt();

    // --- The mouse. `Click`, `DoubleClick` and `Drag` first wait, so as not to join an earlier press in a double
    // click.

    /// A point that counts from the object's top left corner.
    static Point At(const QelWindowObject* object, int x, int y);

    void Click(Spot spot, int modifiers = 0);
    void RightClick(Spot spot);
    void DoubleClick(Spot spot);
    /// The modifiers are held for the release only, as for a drop.
    void Drag(Spot from, Spot to, int modifiers = 0);
    void MoveTo(Spot spot);
    void PressButton(host::Button button = host::Button::Left);
    void ReleaseButton(host::Button button = host::Button::Left);

    // --- Time and events

    void Wait(int milliseconds);
    /// Queues an event behind the others.
    void Post(const QelEvent& event);
    /// Runs the main loop until the input is used up, the queue is empty and the screen is repaired.
    void Settle();
    /// Whether the window manager has told the main loop to end, with `S_EXIT` or `S_NO_OBJECT`.
    bool ProgramEnded() const { return programEnded; }

    /// Adds a step for a modal loop. Each time that such a loop comes to rest the next step runs; its actions take
    /// effect after it has returned. A loop that outlasts its steps fails the test, and so does a step left over.
    void InModalLoop(std::function<void()> step) { modalSteps.push_back(std::move(step)); }

    /// Lets a `RandomUser` make that many gestures, in modal loops too, and now and then expects a clean screen.
    /// `supervise` runs before each; it is told whether a modal loop is running.
    /// With ORVO_RANDOM_TRACE set, each gesture is printed and the screen is checked after each; with
    /// ORVO_RANDOM_SHOTS_FROM=<n>, the screen is saved after gesture n and each later one.
    void UseAtRandom(unsigned seed, int gestures, const std::function<void(bool modal)>& supervise);

    // --- The screen

    int PixelAt(Spot spot) const { return console.Frame().At(spot.x, spot.y); }
    /// How many pixels of that colour lie in a region of the screen.
    int CountPixels(const QelRegion& area, int color) const;
    /// Expects the screen to be, pixel for pixel, what painting all of it afresh gives.
    void ExpectCleanScreen();
    /// Writes "<name>.ppm" into the directory that ORVO_SCREENSHOTS names; nothing without that variable.
    void SaveScreenshot(const std::string& name);

    host::HeadlessConsole console;
    /// The video mode of the screen, such as "-ve:31" for 640 × 480; null for the usual one. A fixture's constructor
    /// sets it.
    const char* videoMode = nullptr;

private:
    void ForgetLastPress();
    void RunModalStep();

    host::ConsoleOverride consoleOverride{console};
    std::deque<std::function<void()>> modalSteps;
    /// Runs when no step is left.
    std::function<void()> standingStep;
    int roundsWithoutStep = 0;
    bool inModalStep = false;
    bool pressedBefore = false;
    bool programEnded = false;
};

} // namespace qel::test
