#pragma once

#include "platform/display/display.hpp"

namespace qel::test {

/// The input probe's exit code when it cannot start; a sanitizer's is 1.
inline constexpr int noDisplay = 2;

/// What the input probe shows in its window.
inline void DrawProbe(QelDisplay& display)
{
    for (int color = BLACK; color <= WHITE; ++color) {
        display.SetBackground(color);
        display.Rectangle(QelRegion::Sized(color * 20, 0, 20, 60), hairline, true);
    }
    display.SetBackground(display.ColorAllocate(anyFreeColor, 192, 220, 192));
    display.Ellipse(200, 100, 400, 300, 0, 0, 3, true);
    display.TextAt(10, 80, "Input probe");
}

} // namespace qel::test
