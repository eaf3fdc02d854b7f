/*
 * Checks that the designer's backup and undo copies of an object are kept by its storage path and
 * vanish when the file closes, and that clearing a storage directory spares its plain entries.
 */
#include "designer/protocol/object_support.hpp"
#include "designer/shell/files/backup_store.hpp"
#include "support/designer_test.hpp"

#include <gtest/gtest.h>

namespace qel::designer {
namespace {

using Backups = test::DesignerTest;

TEST_F(Backups, KeepOneCopyOfAnObjectAtItsPathUntilTheFileCloses)
{
    QelWindowObject* button = Place("QelButton", NewWindow("Main"));
    const StoragePath path = PathOf(*button);
    BackupStore& backups = Main().Backups();
    EXPECT_EQ(backups.LoadBackup(path), nullptr);

    // Its window has no copy, so the path is made for it.
    backups.BackupObject(*button, path.Directory());
    button->SetText("second");
    // The second backup goes to the same path and replaces the first, so the copy read below says
    // "second".
    backups.BackupObject(*button, path.Directory());
    backups.SaveUndo(*button, path.Directory());
    const std::unique_ptr<QelWindowObject> copy = backups.LoadBackup(path);
    ASSERT_TRUE(copy);
    EXPECT_STREQ(copy->Text(), "second");
    EXPECT_EQ(View(copy->ClassName()), "QelButton");
    // Making the path for the button stored nothing for the window itself, so its path gives null.
    EXPECT_EQ(backups.LoadBackup(path.Directory()), nullptr);
    EXPECT_EQ(backups.LoadBackup(path.Directory() / "Other"), nullptr);

    // Undo copies are apart from the backups.
    EXPECT_TRUE(backups.LoadUndo(path));
    EXPECT_EQ(backups.LoadUndo(path.Directory() / "Other"), nullptr);

    WillAnswer("Clear", S_DLG_NO);
    Command(D_CLOSE_FILE);
    EXPECT_EQ(backups.LoadBackup(path), nullptr);
    EXPECT_EQ(backups.LoadUndo(path), nullptr);
}

TEST(DesignerStorage, ClearingADirectoryRemovesItsDirectoriesAndKeepsItsPlainEntries)
{
    const test::TemporaryDirectory directory;
    QelDesignerStorage storage("a.vdf", FILE_REPLACE);
    // Nested two levels deep, so the clearing has to remove a directory that is not empty.
    ASSERT_TRUE(storage.MakePath({"Top", "Inner", "Deepest"}));
    ASSERT_TRUE(storage.WriteText({"Top", "Plain"}, "kept"));
    storage.ClearDirectory({"Top"});
    EXPECT_FALSE(storage.Exists({"Top", "Inner"}));
    EXPECT_STREQ(storage.ReadText({"Top", "Plain"}), "kept");
}

} // namespace
} // namespace qel::designer
