#include "install/installed_copy.hpp"
#include "support/temporary_directory.hpp"

#include <algorithm>

namespace qel::test {
namespace {

/// Fields and dialogs bring white to the screen.
long WhitePixels(VirtualDesktop& desktop)
{
    return std::ranges::count(desktop.TakeScreenshot().pixels, host::Rgb{255, 255, 255});
}

TEST(Installed, HelloBuildsAndGreets)
{
    const TemporaryDirectory directory;
    ASSERT_TRUE(BuildProject(EXAMPLES_DIRECTORY "/hello"));

    VirtualDesktop desktop;
    ChildProcess& hello = desktop.Launch({"build/hello"});
    long window = 0;
    ASSERT_TRUE(Eventually([&] { return (window = WhitePixels(desktop)) > 1000; }));

    desktop.Keys({"Tab", "space"});
    ASSERT_TRUE(Eventually([&] { return WhitePixels(desktop) > window + 500; }));
    desktop.Keys({"Return", "alt+F4"});
    EXPECT_EQ(hello.Finish(), 0);
}

TEST(Installed, TheTableBuilderRunsInAnyDirectory)
{
    const TemporaryDirectory directory;
    ChildProcess pelk({installPrefix + "/bin/pelk16", EXAMPLES_DIRECTORY "/accents.def", "sets.vdf", "Accents"});
    pelk.ReadToEnd();
    EXPECT_EQ(pelk.Finish(), 0);
    EXPECT_EQ(directory.Names(), Words{"sets.vdf"});
}

} // namespace
} // namespace qel::test
