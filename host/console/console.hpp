#pragma once

#include "host/console/input.hpp"
#include "host/raster/surface.hpp"

#include <optional>
#include <span>
#include <vector>

namespace qel::host {

/// A small picture that is shown over the frame and is never part of it: the pointer or the caret.
struct Sprite {
    static constexpr ColorIndex transparent = 255;

    int width = 0;
    int height = 0;
    std::vector<ColorIndex> pixels; ///< `width` × `height` of them, row after row from the top.

    ColorIndex At(int x, int y) const { return pixels[y * width + x]; }

    friend bool operator==(const Sprite&, const Sprite&) = default;
};

/// What a program has of its user: a screen, a keyboard, a mouse, a speaker and the passing of time.
///
/// The console owns the frame that the program draws into, and shows what changed when it is asked to
/// `Present`. A subclass connects it to a real window or to a test.
class Console {
public:
    Console() = default;
    Console(const Console&) = delete;
    Console& operator=(const Console&) = delete;
    virtual ~Console() = default;

    /// Makes a black frame and a window to show it in; false when there is no display. `title` is UTF-8.
    bool Open(const char* title, int width, int height);
    void Close();

    /// The frame buffer; it has no pixels while the console is closed.
    Surface& Frame() { return frame; }
    const Surface& Frame() const { return frame; }

    /// Shows the dirty parts of the frame, unless it is held.
    void Present();

    /// Like `Present`, but at most as often as a monitor can show it.
    void PresentIfDue();

    /// While the frame is held it is half drawn, and nothing presents it.
    void HoldFrame(bool hold) { frameHeld = hold; }

    /// Lays the caret over the frame, with its top left pixel at `corner` and only inside `clip`.
    void ShowCaret(const Sprite& image, Point corner, const Rect& clip);
    void HideCaret();

    /// Where the caret shows; empty while it is hidden.
    Rect CaretArea() const { return caretArea; }

    /// Changes the pointer's picture; `hotSpot` is the pixel of it that points.
    virtual void SetPointerImage(const Sprite& image, Point hotSpot) = 0;
    virtual void ShowPointer(bool visible) = 0;

    /// Puts the pointer somewhere else. No motion is reported for that.
    void MovePointer(Point position);

    /// The oldest thing that the user did and the program has not seen.
    std::optional<InputRecord> TakeInput();

    bool ButtonHeld() const { return input.ButtonHeld(); }

    /// Presents the frame and sleeps until there is input, for at most `limit`.
    void Idle(Milliseconds limit);

    /// From now on an interrupt signal arrives as the key Ctrl+C without shift flags, and ends nothing.
    virtual void CatchInterrupts() = 0;

    /// The time since the console was made. It never goes back.
    virtual Milliseconds Now() const = 0;

    /// Sounds a tone, if there is anything to sound it with, and returns at once.
    virtual void Beep(int hertz, Milliseconds duration) = 0;

protected:
    virtual bool OpenWindow(const char* title, int width, int height) = 0;
    virtual void CloseWindow() = 0;

    /// Shows these areas, whose pixels `ComposeRow` gives.
    virtual void Show(std::span<const Rect> areas) = 0;

    virtual void WarpPointer(Point position) = 0;

    /// Posts what the user has done since the last call, without waiting.
    virtual void GatherInput() = 0;
    virtual void WaitForInput(Milliseconds limit) = 0;

    /// Queues input that happens now.
    void Post(InputRecord record);
    bool InputWaiting() const { return !input.Empty(); }

    /// Fills `row` with what the user sees from `start` to the right: the frame and the caret over it.
    void ComposeRow(Point start, std::span<ColorIndex> row) const;

private:
    Surface frame;
    bool frameHeld = false;
    Milliseconds presentedAt = 0;
    InputQueue input;
    Sprite caret;
    Point caretCorner;
    Rect caretArea;
};

/// The console of this process: a window on the desktop, unless a `ConsoleOverride` exists.
Console& ProcessConsole();

/// Makes another console, which it does not own, the console of this process for as long as it lives.
class ConsoleOverride {
public:
    explicit ConsoleOverride(Console& console);
    ConsoleOverride(const ConsoleOverride&) = delete;
    ConsoleOverride& operator=(const ConsoleOverride&) = delete;
    ~ConsoleOverride();

private:
    Console* previous;
};

} // namespace qel::host
