#pragma once

#include "host/raster/rect.hpp"

#include <cstdint>
#include <deque>
#include <optional>

namespace qel::host {

using Milliseconds = std::int64_t;

// The shift flags: which modifier keys are held and which locks are on.
inline constexpr int SHIFT_RIGHT = 0x01;
inline constexpr int SHIFT_LEFT = 0x02;
inline constexpr int SHIFT_CTRL = 0x04;
inline constexpr int SHIFT_ALT = 0x08;
inline constexpr int SHIFT_SCROLL_LOCK = 0x10;
inline constexpr int SHIFT_NUM_LOCK = 0x20;
inline constexpr int SHIFT_CAPS_LOCK = 0x40;

enum class Button { Left, Right };

enum class InputKind {
    Key,        ///< A key was struck; `code` says which.
    UnknownKey, ///< A key without a code was struck.
    Modifiers,  ///< The shift flags changed.
    Press,      ///< `button` went down.
    Release,    ///< `button` came up.
    Motion,     ///< The pointer moved to `position`.
    FocusLost,  ///< The user turned to another program.
    Close,      ///< The user asked to close the host window.
};

/// One thing that the user did, with the state of the keyboard and the pointer at that moment.
struct InputRecord {
    InputKind kind = InputKind::Key;
    int code = 0; ///< The PC keyboard's code: scan code in the high byte, ISO-8859-1 character in the low one.
    int shiftFlags = 0;
    Button button = Button::Left;
    Point position = {}; ///< In pixels of the frame; outside it when a held pointer leaves the window.
    Milliseconds time = 0;
};

/// Everything that the user did and the program has not seen yet, in the order in which it happened.
class InputQueue {
public:
    /// Appends a record. The queue follows the pointer and the modifiers: a motion is given only its
    /// position, a press or a release only its button. Consecutive motions merge, and a record that changes
    /// nothing is dropped. Losing the focus lets go of every modifier and button.
    void Post(InputRecord record);

    std::optional<InputRecord> Take();
    bool Empty() const { return records.empty(); }

    bool ButtonHeld() const { return leftHeld || rightHeld; }

    /// Notes that the program moved the pointer, which is no input.
    void PlacePointer(Point position) { pointer = position; }

private:
    void PostMotion(const InputRecord& motion);
    void PostButton(const InputRecord& change);
    void Append(InputRecord record);

    std::deque<InputRecord> records;
    Point pointer = {-1, -1};
    int shiftFlags = 0;
    bool leftHeld = false;
    bool rightHeld = false;
};

} // namespace qel::host
