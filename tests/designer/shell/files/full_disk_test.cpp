/*
 * Saves a changed design while a limit on file size makes the write fail, and checks that the
 * error is reported, the new window stays open and the old file keeps its bytes. Once the limit is
 * gone, the same command must write everything, which a restart on the file confirms.
 */
#include "designer/shell/files/file_commands.hpp"
#include "support/designer_test.hpp"
#include "support/file_size_limit.hpp"

namespace qel::designer {
namespace {

struct FullDisk : test::DesignerTest, testing::WithParamInterface<rlim_t> {};

// No room at all, and room for the file as it was but not for the new one.
TEST_P(FullDisk, SavingSaysSoAndKeepsTheWork)
{
    NewWindow("First");
    SaveAs("work");
    const std::string saved = directory.Read("work.vdf");
    ASSERT_FALSE(saved.empty());
    EXPECT_TRUE(saved.starts_with("Orvo data file, made with Orvo Designer"));
    const QelIString title(View(Main().Text()));

    QelWindow* second = NewWindow("Second");
    for (int line = 0; line < 3; ++line)
        Place("QelButton", second, 2, 2 * line + 1);
    {
        // A parameter of 1 caps files at one byte; 0 selects the size of the first save, known
        // only at run time. The limit ends with this block, so the later save has room.
        const test::FileSizeLimit full(GetParam() ? GetParam() : saved.size());
        WillSay("Error", "Error creating file.\n");
        Command(D_SAVE);
    }
    ASSERT_TRUE(designerControl);
    bool shown = false;
    for (QelWindowObject* window : *windowManager)
        shown = shown || window == second;
    EXPECT_TRUE(shown);
    EXPECT_EQ(View(Main().Text()), title);
    EXPECT_EQ(directory.Read("work.vdf"), saved);

    Command(D_SAVE);
    EXPECT_NE(directory.Read("work.vdf"), saved);
    EXPECT_FALSE(Main().Files().Changed());
    Restart({"work.vdf"});
    ASSERT_EQ(Storage().ChDir("~QelWindow~Second"), 0);
    int buttons = 0;
    QelFindInfo info;
    for (int found = Storage().FindFirst(info, "*"); found == 0; found = Storage().FindNext(info, "*"))
        buttons += View(info.stringID) == "QelButton";
    EXPECT_EQ(buttons, 3);
}

INSTANTIATE_TEST_SUITE_P(Room, FullDisk, testing::Values(rlim_t{1}, rlim_t{0}));

} // namespace
} // namespace qel::designer
