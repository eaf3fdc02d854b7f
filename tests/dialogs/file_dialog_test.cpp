/*
 * Runs the file dialog on a temporary folder and checks how keys and clicks choose files, open
 * folders and change the filter. Run() returns only when the dialog closes, so each test queues
 * its steps first and reads the result and the full path afterwards. A check on what a key or
 * click did stands in the step after it, since the input is handled between steps. The dialog
 * changes the process's current directory as it moves between folders.
 */
#include "containers/lists/combo_box.hpp"
#include "dialogs/file_dialog.hpp"
#include "foundation/files/os_files.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"
#include "support/foreign_names.hpp"
#include "support/screen_test.hpp"

#include <filesystem>

namespace qel::test {
namespace {

using Texts = std::vector<std::string>;

class FileDialogTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        // The names cover a suffix in capitals, other suffixes, none at all, a hidden file and a
        // folder. Under "*.vdf" two are listed, Alpha.VDF and b.vdf.
        for (const char* name : {"b.vdf", "Alpha.VDF", "notes.txt", "README", ".h.vdf", "Sub/inner.vdf"})
            folder.Write(name, "contents");
        dialog = std::make_unique<QelFileDialog>(2, 2);
        dialog->SetFilter("*.vdf");
    }

    void TearDown() override
    {
        // The dialog is destroyed before the base class takes down the screen that it belongs to.
        dialog.reset();
        ScreenTest::TearDown();
    }

    // The cast isn't checked, so the name must be that of a list window in the dialog.
    QelWindow& ListNamed(const char* name) { return static_cast<ListWindow*>(dialog->GetObject(name))->Items(); }
    QelWindow& Files() { return ListNamed("FILE_LIST"); }
    QelWindow& Folders() { return ListNamed("FOLDER_LIST"); }
    std::string FieldText() { return dialog->GetObject("FILE_FIELD")->Text(); }

    static Texts TextsOf(const QelWindow& list)
    {
        Texts texts;
        for (QelWindowObject* entry : list)
            texts.emplace_back(entry->Text());
        return texts;
    }

    /// Puts a text in the place of the file field's.
    void TypeName(const std::string& name)
    {
        // Alt+N goes to the field and End behind its text. One backspace for each character then
        // empties it, five for "*.vdf", before the new name is typed.
        Press('n', M_ALT);
        Press(KEY_END);
        Type(std::string(FieldText().size(), '\b') + name);
    }

    TemporaryDirectory folder;
    std::unique_ptr<QelFileDialog> dialog;
};

TEST_F(FileDialogTest, ADoubleClickChoosesAFileAndCancelChoosesNone)
{
    InModalLoop([&] {
        EXPECT_STREQ(dialog->Text(), "File Open");
        EXPECT_EQ(FieldText(), "*.vdf");
        EXPECT_EQ(TextsOf(Files()), (Texts{"Alpha.VDF", "b.vdf"}));
        EXPECT_EQ(TextsOf(ListNamed("FILTER_LIST")), (Texts{"*.vdf", "*.*"}));
        EXPECT_STREQ(dialog->GetObject("DRIVE_COMBO")->Text(), "/");
        SaveScreenshot("file_dialog");
        DoubleClick(Files().Last());
    });
    EXPECT_EQ(dialog->Run(QEL_FILE_OPEN), S_DLG_OK);
    EXPECT_EQ(dialog->FullPath(), folder.Path("b.vdf"));

    // One click puts the name into the field and leaves the dialog open. Cancel then gives an
    // empty path although a name stands there.
    InModalLoop([&] { Click(Files().First()); });
    InModalLoop([&] {
        EXPECT_EQ(FieldText(), "Alpha.VDF");
        Press('c', M_ALT);
    });
    EXPECT_EQ(dialog->Run(QEL_FILE_SAVE), S_DLG_CANCEL);
    EXPECT_EQ(dialog->FullPath(), "");
}

TEST_F(FileDialogTest, FoldersOpenByDoubleClickEnterAndOkButNotByAClick)
{
    // The process's directory and the folder field must agree after each move.
    const auto expectIn = [&](const std::string& path) {
        EXPECT_EQ(OsGetCwd(), path);
        EXPECT_EQ(dialog->GetObject("FOLDER_FIELD")->Text(), path);
    };
    InModalLoop([&] {
        EXPECT_STREQ(Folders().First()->Text(), "/");
        Press('f', M_ALT);
        Press(KEY_END);
    });
    // Neither moving to the last folder by key nor clicking it opens it: the next step still finds
    // the dialog in the starting folder.
    InModalLoop([&] { Click(Folders().Last()); });
    InModalLoop([&] {
        expectIn(folder.Path());
        DoubleClick(Folders().Last());
    });
    InModalLoop([&] {
        expectIn(folder.Path("Sub"));
        EXPECT_EQ(TextsOf(Files()), Texts{"inner.vdf"});
        SaveScreenshot("file_dialog_folder");
        ExpectCleanScreen();
        // Home and End reach the last entry, Up goes to the one above it, and Enter opens that,
        // which leads back from Sub to its parent.
        Press(KEY_HOME);
        Press(KEY_END);
        Press(KEY_UP);
        Press(KEY_ENTER);
    });
    InModalLoop([&] {
        expectIn(folder.Path());
        Press(KEY_DOWN);
        // OK with a folder selected opens the folder instead of closing the dialog.
        Click(dialog->GetObject("OK_BUTTON"));
    });
    InModalLoop([&] {
        expectIn(folder.Path("Sub"));
        Press('n', M_ALT);
        // Tab goes from the field to the file list, where Enter chooses inner.vdf and ends the
        // dialog.
        Type("\t\n");
    });
    EXPECT_EQ(dialog->Run(QEL_FILE_OPEN), S_DLG_OK);
    EXPECT_EQ(dialog->FullPath(), folder.Path("Sub/inner.vdf"));
}

// A folder that the dialog shows with stand-ins opens all the same, and a file in it is chosen by its own name.
TEST_F(FileDialogTest, AFolderWhoseNameCannotBeShownOpensAndGivesItsFiles)
{
    int row = 0;
    for (const auto& [localeName, name] : foreignNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        // Each name gets a numbered parent of its own, so it is the last folder in the list and
        // can be found without reading its text.
        const std::string parent = std::to_string(++row);
        folder.Write(parent + "/" + name + "/inner.vdf", "contents");
        ASSERT_TRUE(host::ChangeDirectory(folder.Path(parent)));
        // The dialog is made anew after the locale and the directory have changed, so that it
        // works under both.
        dialog = std::make_unique<QelFileDialog>(2, 2);
        InModalLoop([&] { DoubleClick(Folders().Last()); });
        InModalLoop([&] {
            EXPECT_EQ(TextsOf(Files()), Texts{"inner.vdf"}) << name;
            DoubleClick(Files().First());
        });
        EXPECT_EQ(dialog->Run(QEL_FILE_OPEN), S_DLG_OK);
        // The path is turned back into the system's form of the name before it is compared with
        // the one that was written.
        EXPECT_EQ(OsName(dialog->FullPath().c_str()), folder.Path(parent + "/" + name + "/inner.vdf"));
    }
}

TEST_F(FileDialogTest, PatternsFilterAndKeepTheDialogOpen)
{
    // The pattern is in capitals and still finds notes.txt, so case doesn't count.
    InModalLoop([&] { TypeName("*.TXT\n"); });
    InModalLoop([&] {
        EXPECT_EQ(TextsOf(Files()), Texts{"notes.txt"});
        // This pattern matches nothing, and Enter in the empty list must not close the dialog.
        TypeName("*.none\t\n");
    });
    InModalLoop([&] {
        EXPECT_EQ(TextsOf(Files()), Texts{});
        // Opens the filter's combo box and moves down from "*.vdf" to "*.*", which also goes into
        // the file field.
        Press('t', M_ALT);
        Press(KEY_F4);
        Press(KEY_DOWN);
    });
    InModalLoop([&] {
        EXPECT_EQ(FieldText(), "*.*");
        // The four are Alpha.VDF, b.vdf, notes.txt and README; the hidden file and the folder are
        // not counted.
        EXPECT_EQ(Files().Count(), 4);
        Post(QelEvent(S_DLG_CANCEL));
    });
    EXPECT_EQ(dialog->Run(QEL_FILE_OPEN), S_DLG_CANCEL);
}

TEST_F(FileDialogTest, ATypedNameIsTakenWhole)
{
    // A path of 301 characters must come back uncut. The files needn't exist, and an empty name is
    // accepted with an empty path.
    const std::string longPath = "/" + std::string(300, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"new.vdf\n", folder.Path("new.vdf")},
        {"other.vdf\t\n", folder.Path("other.vdf")},
        {longPath + "\n", longPath},
        {"\n", ""},
    };
    for (const auto& [keys, path] : cases) {
        // Each case runs on a copy of the dialog before it, made before that one is deleted, so
        // copies are tested as well.
        dialog.reset(dialog->Duplicate());
        InModalLoop([&, typed = keys] { TypeName(typed); });
        dialog->SetFilter("*");
        EXPECT_EQ(dialog->Run(QEL_FILE_NEW), S_DLG_OK);
        EXPECT_EQ(dialog->FullPath(), path);
    }
}

TEST_F(FileDialogTest, TheDriveFailsOnlyWhenTheCurrentDirectoryIsGone)
{
    // Chooses the entry that the drive box already shows, which makes the dialog read the
    // directory again.
    const auto chooseDrive = [&] {
        Press('v', M_ALT);
        Press(KEY_F4);
        Type(" ");
    };
    std::filesystem::current_path("Sub");
    InModalLoop([&] {
        // The file is written while the dialog is open, so it can be listed only if choosing the
        // drive reads the folder anew.
        folder.Write("Sub/late.vdf", "");
        chooseDrive();
    });
    InModalLoop([&] {
        EXPECT_EQ(TextsOf(Files()), (Texts{"inner.vdf", "late.vdf"}));
        // With the current directory removed, the same choice has nothing to read and brings up
        // the drive error.
        std::filesystem::remove_all(folder.Path("Sub"));
        chooseDrive();
    });
    // Alt+R tries again and fails again, so the same window comes up a second time, and Alt+C
    // gives up. The dialog is still open after that and takes an Alt+C of its own.
    for (const char hotKey : {'r', 'c'}) {
        InModalLoop([&, hotKey] {
            EXPECT_STREQ(FrontWindow()->Text(), "Drive Error");
            Press(hotKey, M_ALT);
        });
    }
    InModalLoop([&] { Press('c', M_ALT); });
    EXPECT_EQ(dialog->Run(QEL_FILE_OPEN), S_DLG_CANCEL);
}

} // namespace
} // namespace qel::test
