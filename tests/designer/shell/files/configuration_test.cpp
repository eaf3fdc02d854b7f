/*
 * Checks what a Configuration leaves for a later one to read, and that it neither uses nor
 * overwrites a settings file that is not its own.
 */
#include "designer/shell/files/configuration.hpp"

#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

TEST(Configuration, KeepsTheFiveLatestFilesAndTheWindowPositionsForTheNextRun)
{
    const test::TemporaryDirectory directory;
    Configuration first;
    // With room for five, "f" leaves f, e, d, c, b; "d" moves to the front, and "D", a different
    // name, pushes out b: D, d, f, e, c. Passing false removes a name, so "./f" takes out f, and
    // "unknown" changes nothing.
    for (const char* name : {"a", "b", "c", "d", "e", "f", "d", "D"})
        first.UpdateRecentFiles(name, true);
    first.UpdateRecentFiles("./f", false);
    first.UpdateRecentFiles("unknown", false);
    first.SaveWindowPosition("Browser", {1, 2, 300, 400, QEL_PIXEL});

    // Each is known by its full path.
    const Configuration second;
    EXPECT_THAT(second.RecentFiles(),
                ElementsAre(directory.Path("D"), directory.Path("d"), directory.Path("e"), directory.Path("c")));
    EXPECT_EQ(second.ReadWindowPosition("Browser"), (QelRegion{1, 2, 300, 400, QEL_PIXEL}));
    EXPECT_FALSE(second.ReadWindowPosition("Sheet"));
    EXPECT_FALSE(second.ReadWindowPosition(nullptr));
}

TEST(Configuration, LeavesAForeignFileAlone)
{
    const test::TemporaryDirectory directory;
    directory.Write("velform.cfg", "something else");
    Configuration configuration;
    configuration.UpdateRecentFiles("a", true);
    configuration.SaveWindowPosition("Browser", {1, 2, 300, 400, QEL_PIXEL});

    EXPECT_TRUE(configuration.RecentFiles().empty());
    EXPECT_EQ(directory.Read("velform.cfg"), "something else");
}

} // namespace
} // namespace qel::designer
