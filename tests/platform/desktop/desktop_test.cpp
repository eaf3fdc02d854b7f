/*
 * Starts the input probe on a virtual desktop, sends it keys and mouse actions, and compares the
 * lines it prints. ExpectTheHeadlessFrame also waits until the window shows its picture, so it
 * comes before the first input.
 */
#include "platform/desktop/input_probe.hpp"
#include "platform/display/display_fixture.hpp"
#include "support/virtual_desktop.hpp"

#include <csignal>

namespace qel::test {
namespace {

struct Desktop : DisplayFixture {
    // The probe belongs to the desktop, so the pointer is good only while that desktop lives.
    void Launch(VirtualDesktop& desktop) { probe = &desktop.Launch({INPUT_PROBE, "-ve:31"}); }

    void ExpectLines(const Words& lines)
    {
        for (const std::string& line : lines)
            ASSERT_EQ(probe->ReadLine(), line);
    }

    void ExpectTheHeadlessFrame(VirtualDesktop& desktop, int zoom)
    {
        Restart({"-ve:31"});
        DrawProbe(*display);
        const Screenshot expected = Screenshot::Of(Frame(), zoom);
        EXPECT_TRUE(Eventually([&] { return desktop.TakeScreenshot() == expected; }));
    }

    ChildProcess* probe = nullptr;
};

TEST_F(Desktop, KeysAndClicksArriveOnceAndInOrder)
{
    VirtualDesktop desktop;
    desktop.SetKeyboardLayout("fr");
    Launch(desktop);
    ExpectTheHeadlessFrame(desktop, 1);

    desktop.Keys({"alt+f", "Alt_L", "shift+Tab", "ctrl+c", "ctrl+Up"});
    ExpectLines({"key 0066 0208", "event 1041", "key 0F09 0203", "key 2E03 0204", "key 48E0 0204"});

    // On this layout: a key of its own, AltGr, a dead key, and a character that ISO-8859-1 lacks.
    desktop.Keys({"eacute", "at", "dead_circumflex", "e", "EuroSign", "Return"});
    // Six keys give four lines: the dead key and e combine into 00E9's neighbour 00EA, and the
    // euro sign gives none.
    ExpectLines({"key 00E9 0200", "key 0340 0200", "key 00EA 0200", "key 1C0D 0200"});

    // The program finds all of this at once, as a busy one would.
    probe->Signal(SIGSTOP);
    desktop.Click({100, 50}, 2);
    desktop.Keys({"b"});
    desktop.Click({200, 60});
    probe->Signal(SIGCONT);
    // The second press at one place is a double click, 1900. The press after the key is a plain
    // 1100 again.
    ExpectLines({"mouse 1100 100,50", "mouse 1000 100,50", "mouse 1900 100,50", "mouse 1000 100,50", "key 3062 0200",
                 "mouse 1100 200,60", "mouse 1000 200,60"});

    probe->Signal(SIGINT);
    // The signal arrives as Ctrl+C without the control modifier, 0200 and not 0204, which is what
    // ends the probe.
    ExpectLines({"key 2E03 0200"});
    EXPECT_EQ(probe->Finish(), 0);
}

TEST_F(Desktop, ALargeOneZoomsTheWindowAndADragMayLeaveIt)
{
    VirtualDesktop desktop(1400, 1000);
    Launch(desktop);
    ExpectTheHeadlessFrame(desktop, 2);

    desktop.Drag({101, 50}, {1330, 200});
    // At zoom 2, 101,50 becomes 50,25. The release at 1330 would be column 665 and is held at 639.
    ExpectLines({"mouse 1100 50,25", "mouse 1000 639,100"});
}

TEST_F(Desktop, WithoutOneTheDisplayDoesNotStart)
{
    EXPECT_EQ(ChildProcess({"env", "-i", INPUT_PROBE}).Finish(), noDisplay);

    const Words invisible = {"DISPLAY=none", "SDL_VIDEODRIVER=dummy", "DBUS_SESSION_BUS_ADDRESS=disabled:"};
    EXPECT_EQ(ChildProcess({INPUT_PROBE}, invisible).Finish(), noDisplay);
}

} // namespace
} // namespace qel::test
