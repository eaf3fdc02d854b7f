#include "support/virtual_desktop.hpp"

#include <gtest/gtest.h>

namespace qel::test {

namespace {

using std::to_string;

Words Joined(Words first, const Words& second)
{
    first.insert(first.end(), second.begin(), second.end());
    return first;
}

/// The server picks a free display number and writes it when it is ready. Without "-noreset" it would forget
/// the keyboard layout whenever its last client leaves.
Words ServerCommand(int width, int height)
{
    const std::string screen = to_string(width) + "x" + to_string(height) + "x24";
    return {"Xvfb", "-displayfd", "1", "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
}

/// Reads what xwd writes for a true-colour screen: a header of big-endian words, a colour table, and rows of
/// pixels that start with blue, green and red.
Screenshot ParseWindowDump(const std::string& dump)
{
    enum Field {
        HeaderSize = 0,
        Width = 4,
        Height = 5,
        BitsPerPixel = 11,
        BytesPerRow = 12,
        ColorCount = 19,
        End = 25
    };
    constexpr int bytesPerColor = 12;
    if (dump.size() < End * sizeof(std::uint32_t))
        return {};

    const auto byte = [&](int offset) { return static_cast<std::uint8_t>(dump.at(offset)); };
    const auto field = [&](int index) { return byte(4 * index + 2) << 8 | byte(4 * index + 3); };
    Screenshot shot = {field(Width), field(Height), {}};
    const int firstRow = field(HeaderSize) + field(ColorCount) * bytesPerColor;
    const int bytesPerPixel = field(BitsPerPixel) / 8;
    for (int y = 0; y < shot.height; ++y) {
        int pixel = firstRow + y * field(BytesPerRow);
        for (int x = 0; x < shot.width; ++x, pixel += bytesPerPixel)
            shot.pixels.push_back({byte(pixel + 2), byte(pixel + 1), byte(pixel)});
    }
    return shot;
}

} // namespace

Screenshot Screenshot::Of(const host::Surface& surface, int zoom)
{
    Screenshot shot = {surface.Width() * zoom, surface.Height() * zoom, {}};
    for (int y = 0; y < shot.height; ++y) {
        for (int x = 0; x < shot.width; ++x)
            shot.pixels.push_back(surface.Colors()[surface.At(x / zoom, y / zoom)]);
    }
    return shot;
}

VirtualDesktop::VirtualDesktop(int width, int height) : server(ServerCommand(width, height))
{
    const std::optional<std::string> number = server.ReadLine();
    EXPECT_TRUE(number) << "Xvfb did not start";
    // The other settings keep the sound, the input method and the session of a real desktop out of the test.
    desktopEnvironment = {
        "DISPLAY=:" + number.value_or("none"), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy", "XMODIFIERS=@im=none",
        "DBUS_SESSION_BUS_ADDRESS=disabled:",  "LC_ALL=C.UTF-8"};
}

ChildProcess& VirtualDesktop::Launch(const Words& command, const Words& environment, const std::string& directory)
{
    program.reset();
    program = std::make_unique<ChildProcess>(command, Joined(desktopEnvironment, environment), directory);
    window = Xdotool({"search", "--sync", "--onlyvisible", "--limit", "1", "--name", "."});
    window = window.substr(0, window.find('\n'));
    Xdotool({"windowfocus", "--sync", window});
    return *program;
}

void VirtualDesktop::SetKeyboardLayout(const std::string& layout)
{
    // The keyboard that xdotool types on replaces the server's when it is first used, layout and all.
    Keys({"Shift_L"});
    Run({"setxkbmap", layout});
}

void VirtualDesktop::Keys(const Words& keys)
{
    Xdotool(Joined({"key"}, keys));
}

void VirtualDesktop::Type(const std::string& text)
{
    Xdotool({"type", "--", text});
}

void VirtualDesktop::MoveTo(host::Point position)
{
    Xdotool({"mousemove", "--window", window, "--", to_string(position.x), to_string(position.y)});
}

void VirtualDesktop::Click(host::Point position, int times)
{
    MoveTo(position);
    Xdotool({"click", "--repeat", to_string(times), "--delay", "1", "1"});
}

void VirtualDesktop::Drag(host::Point from, host::Point to)
{
    MoveTo(from);
    Xdotool({"mousedown", "1"});
    MoveTo(to);
    Xdotool({"mouseup", "1"});
}

void VirtualDesktop::CloseBox()
{
    Run({CLOSE_REQUEST, window});
}

std::string VirtualDesktop::Xdotool(Words arguments)
{
    arguments.insert(arguments.begin(), "xdotool");
    return Run(arguments);
}

Screenshot VirtualDesktop::TakeScreenshot()
{
    return ParseWindowDump(Run({"xwd", "-silent", "-nobdrs", "-id", window}));
}

std::string VirtualDesktop::Run(const Words& command)
{
    ChildProcess tool(command, desktopEnvironment);
    std::string output = tool.ReadToEnd();
    EXPECT_EQ(tool.Finish(), 0) << testing::PrintToString(command);
    return output;
}

} // namespace qel::test
