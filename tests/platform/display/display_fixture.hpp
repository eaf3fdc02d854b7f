/*
 * Gives a test its console, its display and the means to look at the frame that is drawn. The
 * members are built in the order the display needs, first the environment, then the console and
 * its override. The display comes last and so is destroyed first, while the console is still
 * there.
 */
#pragma once

#include "host/console/headless_console.hpp"
#include "host/raster/pixel_rows.hpp"
#include "host/system/environment.hpp"
#include "platform/display/screen_display.hpp"

#include <gtest/gtest.h>

#include <optional>

namespace qel::test {

/// A screen display on a console without a window, which starts in 320 × 200 with 256 colours.
class DisplayFixture : public testing::Test {
protected:
    DisplayFixture() { Restart({"-i:25"}); }

    void Restart(std::vector<const char*> arguments)
    {
        // Takes the place of argv[0]; its last part becomes the console's title.
        arguments.insert(arguments.begin(), "/usr/bin/sample");
        display.emplace(static_cast<int>(arguments.size()), arguments.data());
    }

    const host::Surface& Frame() const { return console.Frame(); }

    void ExpectPixels(host::Point corner, const PixelRows& expected) const
    {
        // The first row sets the width of the compared area, so expected must hold at least one
        // row.
        const auto area = host::Rect::At(corner, std::ssize(expected[0]), std::ssize(expected));
        EXPECT_EQ(RowsOf(Frame(), area), expected);
    }

    /// The smallest rectangle that holds every pixel of a colour.
    host::Rect Extent(int color) const
    {
        host::Rect extent;
        for (int y = 0; y < Frame().Height(); ++y) {
            for (int x = 0; x < Frame().Width(); ++x) {
                if (Frame().At(x, y) == color)
                    extent = extent.Union({x, y, x, y});
            }
        }
        return extent;
    }

    // Writes to the console's frame directly, so the display's clip, mode and colours play no
    // part.
    void Clear() { host::Canvas(console.Frame()).Fill(Frame().Bounds(), {}); }

    host::ScopedEnvironment noFontPath{"METAPATH", nullptr};
    host::HeadlessConsole console;
    host::ConsoleOverride consoleOverride{console};
    std::optional<QelScreenDisplay> display;
};

} // namespace qel::test
