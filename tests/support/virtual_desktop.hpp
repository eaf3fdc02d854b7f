#pragma once

#include "host/raster/surface.hpp"
#include "support/child_process.hpp"

#include <memory>

namespace qel::test {

/// The colours that a window shows, row after row from the top.
struct Screenshot {
    int width = 0;
    int height = 0;
    std::vector<host::Rgb> pixels;

    /// How a surface would look in a window.
    static Screenshot Of(const host::Surface& surface, int zoom = 1);

    host::Rgb At(int x, int y) const { return pixels[y * width + x]; }

    friend bool operator==(const Screenshot&, const Screenshot&) = default;
};

/// An X server of a test's own (Xvfb), on which it runs a real program and works it with xdotool.
///
/// Nothing here sleeps for a guessed time: a test waits for a line of output, or `Eventually` for a screenshot
/// or a file. Whatever goes wrong with the tools fails the current test.
class VirtualDesktop {
public:
    explicit VirtualDesktop(int width = 1024, int height = 768);

    /// Starts the program, waits for its window and gives that the focus. The desktop owns the process.
    ChildProcess& Launch(const Words& command, const Words& environment = {}, const std::string& directory = {});

    /// The settings under which a program runs on this desktop, for one that a test starts itself.
    const Words& Environment() const { return desktopEnvironment; }

    /// Chooses a layout by its X name, such as "fr". Do it before `Launch`.
    void SetKeyboardLayout(const std::string& layout);

    /// Strikes keys that are named as xdotool names them: "alt+f", "Return".
    void Keys(const Words& keys);
    void Type(const std::string& text);

    /// Positions are pixels of the window.
    void MoveTo(host::Point position);
    void Click(host::Point position, int times = 1);
    void Drag(host::Point from, host::Point to);

    /// Asks the program's window to close, as a window manager's close box does.
    void CloseBox();

    /// Runs xdotool and answers what it wrote.
    std::string Xdotool(Words arguments);

    Screenshot TakeScreenshot();

private:
    std::string Run(const Words& command);

    ChildProcess server;
    Words desktopEnvironment;
    std::string window;
    std::unique_ptr<ChildProcess> program;
};

} // namespace qel::test
