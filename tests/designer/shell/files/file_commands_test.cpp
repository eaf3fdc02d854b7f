#include "containers/lists/list_window.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/shell/codegen/application_data.hpp"
#include "designer/shell/control/design_windows.hpp"
#include "designer/shell/control/menu_entries.hpp"
#include "designer/shell/files/file_commands.hpp"
#include "designer/shell/files/file_windows.hpp"
#include "dialogs/file_dialog.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"
#include "support/another_user.hpp"
#include "support/designer_test.hpp"
#include "support/foreign_names.hpp"
#include "windows/core/error_stub.hpp"

#include <filesystem>
#include <functional>
#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::HasSubstr;
using testing::Not;

struct Files : test::DesignerTest {
    static QelWindowObject* ButtonOf(QelWindow& dialog, QelIStringView text)
    {
        for (QelWindowObject* child : dialog) {
            if (View(child->Text()) == text)
                return child;
        }
        return nullptr;
    }

    static FileCommands& Commands() { return Main().Files(); }

    /// A new window with a button in it, which are not stored yet.
    StoragePath NewWork()
    {
        QelWindow* window = NewWindow();
        QelWindowObject* button = Place("QelButton", window);
        return PathOf(*button);
    }

    /// Reads a file as the next run of the designer would, without the designer.
    std::optional<StoredEntry> StoredIn(const std::string& file, const StoragePath& path) const
    {
        QelDesignerStorage storage(directory.Path(file).c_str(), FILE_READ);
        return storage.Error() == ERROR_NONE ? storage.Entry(path) : std::nullopt;
    }

    /// Without `confirm` the user clicks Cancel.
    void SetPassword(const std::string& first, const std::string& second, bool confirm = true)
    {
        InModalLoop([=, this] {
            Type(first);
            Press(KEY_TAB);
            Type(second);
            if (confirm)
                Press(KEY_ENTER);
            else
                Click(ButtonOf(*FrontWindow(), "Cancel"));
        });
        Command(D_CHANGE_PASSWORD);
    }

    /// Opens the file through the file dialog, and gives the password dialog these texts.
    void OpenWithPasswords(const std::string& name, const std::vector<std::string>& passwords)
    {
        WillChooseFile(name);
        for (const std::string& password : passwords)
            InModalLoop([=, this] { Type(password + '\n'); });
        Command(D_OPEN_FILE);
    }

    /// The eight standard folders of a Chinese desktop, which all show alike in the 8-bit build.
    static constexpr const char* desktopFolders[] = {
        "\xE6\x96\x87\xE6\xA1\xA3", "\xE4\xB8\x8B\xE8\xBD\xBD", "\xE5\x9B\xBE\xE7\x89\x87", "\xE9\x9F\xB3\xE4\xB9\x90",
        "\xE8\xA7\x86\xE9\xA2\x91", "\xE6\xA1\x8C\xE9\x9D\xA2", "\xE5\x85\xAC\xE5\x85\xB1", "\xE6\xA8\xA1\xE6\x9D\xBF"};
    void MakeChineseDesktop() const
    {
        for (const char* folder : desktopFolders)
            std::filesystem::create_directories(directory.Path(std::string("home/") + folder));
    }

    QelIString Title(const std::string& file) const
    {
        return "Orvo Designer - " + (file == "noname.vdf" ? file : directory.Path(file));
    }
};

// Each way out, with work that is not saved: the user says Yes to every question and then gives up choosing a name.
TEST_F(Files, EveryWayOutAsksAndACancelledSaveKeepsTheDesignerAndTheWork)
{
    const std::vector<std::pair<const char*, std::function<void()>>> waysOut = {
        {"the File menu's Exit",
         [this] {
             Click(Main().FramePart(QEL_NUMID_TITLE));
             Press('f', M_ALT);
             Press('x');
         }},
        {"Shift+F3", [this] { Press(KEY_F3, M_SHIFT); }},
        {"the host's close box",
         [this] {
             console.RequestClose();
             Settle();
         }},
    };
    for (const auto& [way, leave] : waysOut) {
        SCOPED_TRACE(way);
        const StoragePath button = NewWork();
        WillAnswer("Clear", S_DLG_YES);
        WillAnswer("Close File", S_DLG_YES);
        WillAnswer("File Save", S_DLG_CANCEL);
        leave();

        ASSERT_FALSE(ProgramEnded());
        EXPECT_TRUE(Commands().Changed());
        EXPECT_TRUE(Storage().Exists(button));
        EXPECT_EQ(Main().Text(), Title("noname.vdf"));
    }
    EXPECT_THAT(directory.Names(), Not(testing::Contains("noname.vdf")));
}

TEST_F(Files, AFailedSaveIsReportedAndKeepsTheChangesTheNameAndTheDesigner)
{
    std::filesystem::create_directory(directory.Path("sub"));
    SaveAs("sub/demo");
    ASSERT_EQ(Main().Text(), Title("sub/demo.vdf"));
    const StoragePath button = NewWork();
    std::filesystem::remove_all(directory.Path("sub"));

    WillAnswer("Error", QEL_ANSWER_OK);
    Command(D_SAVE);
    EXPECT_TRUE(Commands().Changed());
    EXPECT_EQ(Main().Text(), Title("sub/demo.vdf"));

    // The window is stored in the file by now, and only the file's question is left.
    WillAnswer("Close File", S_DLG_YES);
    WillAnswer("Error", QEL_ANSWER_OK);
    Press(KEY_F3, M_SHIFT);
    ASSERT_FALSE(ProgramEnded());
    EXPECT_TRUE(Commands().Changed());
    EXPECT_TRUE(Storage().Exists(button));

    // A name that cannot be a file keeps the old one.
    std::filesystem::create_directory(directory.Path("taken.vdf"));
    WillChooseFile("taken");
    WillAnswer("Replace File", S_DLG_YES);
    WillAnswer("Error", QEL_ANSWER_OK);
    Command(D_SAVE_AS);
    EXPECT_TRUE(Commands().Changed());
    EXPECT_EQ(Main().Text(), Title("sub/demo.vdf"));
    EXPECT_TRUE(std::filesystem::is_empty(directory.Path("taken.vdf")));

    // Another name saves it.
    SaveAs("demo");
    EXPECT_FALSE(Commands().Changed());
    EXPECT_EQ(Main().Text(), Title("demo.vdf"));
    EXPECT_TRUE(StoredIn("demo.vdf", button));
}

TEST_F(Files, TheFirstSaveStoresTheEditedWindowsAndStampsTheFile)
{
    const StoragePath button = NewWork();
    SaveAs("demo");
    EXPECT_FALSE(Commands().Changed());
    ASSERT_TRUE(StoredIn("demo.vdf", button));
    EXPECT_STREQ(StoredIn("demo.vdf", button)->className, "QelButton");
    EXPECT_STREQ(StoredIn("demo.vdf", button.Directory())->className, "QelWindow");
    EXPECT_FALSE(StoredIn("demo.vdf", {QelDesignerPersistence::derivedDirectory}));

    const std::string bytes = directory.Read("demo.vdf");
    const std::string stamp =
        std::string(View(resourceStorage->ReadText({names::applicationDirectory, names::signatureStamp}))) + "\x1A";
    ASSERT_THAT(stamp, HasSubstr("Orvo Designer"));
    EXPECT_EQ(bytes.substr(0, stamp.size()), stamp);
    EXPECT_EQ(bytes.substr(stamp.size(), 64 - stamp.size()), std::string(64 - stamp.size(), '\0'));

    // Saving as the same name does nothing, and so the file's first save stays the one that counts.
    Command(D_MARK_CHANGED);
    SaveAs("demo");
    EXPECT_TRUE(Commands().Changed());
}

TEST_F(Files, ReplacingAnotherFileIsAskedAndNoIsTheDefault)
{
    directory.Write("other.vdf", "not mine");
    NewWork();

    // Enter takes the default.
    InModalLoop([this] { Type("other\n"); });
    InModalLoop([this] {
        EXPECT_STREQ(FrontWindow()->Text(), "Replace File");
        Press(KEY_ENTER);
    });
    Command(D_SAVE_AS);
    EXPECT_EQ(directory.Read("other.vdf"), "not mine");
    EXPECT_EQ(Main().Text(), Title("noname.vdf"));

    InModalLoop([this] { Type("other\n"); });
    WillAnswer("Replace File", S_DLG_NO);
    Command(D_NEW_FILE);
    EXPECT_EQ(directory.Read("other.vdf"), "not mine");

    InModalLoop([this] { Type("other\n"); });
    WillAnswer("Replace File", S_DLG_YES);
    Command(D_SAVE_AS);
    EXPECT_EQ(Main().Text(), Title("other.vdf"));
    EXPECT_THAT(directory.Read("other.vdf"), Not(HasSubstr("not mine")));
}

// With a window of one file on the screen the user opens another file that has a window of that name.
TEST_F(Files, AWindowCarriedIntoAFileThatHasOneOfItsNameIsClosed)
{
    QelWindow* window = NewWindow("Main");
    Place("QelButton", window);
    SaveAs("b");

    // A window without changes is carried into the new file without a question.
    InModalLoop([this] { Type("a\n"); });
    Command(D_NEW_FILE);
    ASSERT_EQ(Main().Text(), Title("a.vdf"));
    const StoragePath added = PathOf(*Place("QelButton", window, 2, 3));

    WillChooseFile("b");
    WillAnswer("Clear", S_DLG_YES);
    WillAnswer("Close File", S_DLG_NO);
    Command(D_OPEN_FILE);
    ASSERT_EQ(Main().Text(), Title("b.vdf"));
    EXPECT_EQ(FindShownObject({"QelWindow", "Main"}), nullptr);
    Command(D_MARK_CHANGED);
    Command(D_SAVE);
    EXPECT_TRUE(StoredIn("b.vdf", added.Directory()));
    EXPECT_FALSE(StoredIn("b.vdf", added));
}

TEST_F(Files, APasswordIsKeptAsADigestAndOpensTheFileWithinThreeTries)
{
    NewWork();
    SetPassword("open sesame", "open sesame");
    EXPECT_TRUE(Commands().Changed());
    SaveAs("locked");
    EXPECT_THAT(directory.Read("locked.vdf"), Not(HasSubstr("open sesame")));

    // What does not change it: a cancelled dialog, and two texts that differ.
    SetPassword("lost", "lost", false);
    SetPassword("one", "other");
    Command(D_SAVE);

    OpenWithPasswords("locked", {"open", "open sesame"});
    EXPECT_EQ(Main().Text(), Title("locked.vdf"));

    // A shorter one replaces it whole.
    SetPassword("open", "open");
    Command(D_SAVE);
    OpenWithPasswords("locked", {"open sesame", "open sesam", "open sesame "});
    EXPECT_EQ(Main().Text(), Title("noname.vdf"));
    OpenWithPasswords("locked", {"open"});
    EXPECT_EQ(Main().Text(), Title("locked.vdf"));

    // Empty texts remove it.
    SetPassword("", "");
    Command(D_SAVE);
    OpenWithPasswords("locked", {});
    EXPECT_EQ(Main().Text(), Title("locked.vdf"));
}

// A password of an older designer's form opens the file, which then keeps the slow digest at its next save.
TEST_F(Files, APasswordOfAnOlderFormOpensTheFileAndIsStoredAnewWhenItIsSaved)
{
    const StoragePath password{names::applicationDirectory, "PASSWORD"};
    const auto storedPassword = [&] {
        QelDesignerStorage storage(directory.Path("older.vdf").c_str(), FILE_READ);
        return QelIString(View(storage.ReadText(password)));
    };
    // The salt "0123456789abcdef" and the SHA-256 digest of it and "open sesame".
    const QelIString older = "$sha256$30313233343536373839616263646566"
                             "206a7a3d2ae674ab80864d6fb70e02539d8ac1a555252416c2dca08552bce0ef";
    {
        QelDesignerStorage storage(directory.Path("older.vdf").c_str(), FILE_REPLACE);
        ASSERT_TRUE(storage.WriteText(password, older.c_str()));
        ASSERT_EQ(storage.Save(), ERROR_NONE);
    }

    OpenWithPasswords("older", {"open sesame"});
    ASSERT_EQ(Main().Text(), Title("older.vdf"));
    EXPECT_EQ(storedPassword(), older);
    Command(D_SAVE);
    EXPECT_TRUE(storedPassword().starts_with("$argon2id$")) << storedPassword();

    OpenWithPasswords("older", {"open sesame"});
    EXPECT_EQ(Main().Text(), Title("older.vdf"));
}

// An entry of the password that cannot be read is a damaged digest, which no password opens: not a missing one.
TEST_F(Files, APasswordEntryThatCannotBeReadIsOpenedByNoPassword)
{
    const auto writeEntry = [&](const std::function<void(QelFile&)>& write) {
        QelDesignerStorage storage(directory.Path("damaged.vdf").c_str(), FILE_REPLACE);
        std::unique_ptr<QelFile> file = storage.OpenEntry({names::applicationDirectory, "PASSWORD"}, FILE_REPLACE);
        ASSERT_TRUE(file);
        write(*file);
        ASSERT_TRUE(storage.CloseEntry(std::move(file)));
        ASSERT_EQ(storage.Save(), ERROR_NONE);
    };
    const std::function<void(QelFile&)> damages[] = {
        [](QelFile& file) { file.WriteInt16(200), file.WriteBytes("abc", 3); }, // shorter than it says
        [](QelFile& file) { file.WriteInt8(1); },                               // not even its length
    };
    for (const auto& damage : damages) {
        writeEntry(damage);
        OpenWithPasswords("damaged", {"", "abc", "x"});
        EXPECT_EQ(Main().Text(), Title("noname.vdf"));
    }
}

// However a name is spelt, the file is known by one path: in the title, in the recent list and to Save As, which
// does not take the open file for another one to replace.
TEST_F(Files, AFileIsKnownByOnePathHoweverItsNameIsSpelt)
{
    const std::string here = std::filesystem::path(directory.Path()).filename();
    directory.Write("dir/other.vdf", "");
    SaveAs("dir/./demo");
    EXPECT_EQ(Main().Text(), Title("dir/demo.vdf"));

    for (const std::string& spelling :
         {"../" + here + "/dir/demo.vdf", std::string("dir//demo.vdf"), std::string("dir/../dir/demo")}) {
        SaveAs(spelling);
        EXPECT_EQ(Main().Text(), Title("dir/demo.vdf")) << spelling;
    }
    Open("./dir/../dir/demo.vdf");
    EXPECT_EQ(Main().Text(), Title("dir/demo.vdf"));

    const std::vector<QelPopUpItem*> entries = MenuEntries(Main(), names::fileMenu, D_OPEN_RECENT).Items();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(View(entries[0]->Text()), "1 " + directory.Path("dir/demo.vdf"));

    // A list that an earlier run kept with other spellings of the file.
    {
        QelDesignerStorage config(directory.Path("velform.cfg").c_str(), FILE_READ_WRITE);
        const std::string spellings[] = {"dir/../dir/demo.vdf", "dir//other.vdf", "dir/demo.vdf"};
        for (std::size_t slot = 0; slot < std::size(spellings); ++slot) {
            const StoragePath path{"DesignerData", "MRUFiles", "MRUFile" + std::to_string(slot)};
            ASSERT_TRUE(config.WriteText(path, directory.Path(spellings[slot]).c_str()));
        }
        ASSERT_EQ(config.Save(), ERROR_NONE);
    }
    EXPECT_EQ(Main().Config().RecentFiles(),
              (std::vector<QelIString>{directory.Path("dir/demo.vdf"), directory.Path("dir/other.vdf")}));
}

// With "a/jump" a link to "elsewhere/deep", the name "a/jump/../e.vdf" is "elsewhere/e.vdf" to the system, and so it
// is on the command line, to Open and to Save As; the file reached through the link is known as the same one.
TEST_F(Files, ANameThroughALinkReachesTheFileThatTheSystemReaches)
{
    std::filesystem::create_directories(directory.Path("elsewhere/deep"));
    std::filesystem::create_directories(directory.Path("a"));
    std::filesystem::create_directory_symlink("../elsewhere/deep", directory.Path("a/jump"));
    const StoragePath where{"Where"};
    for (const char* name : {"elsewhere/e.vdf", "a/e.vdf"}) {
        QelDesignerStorage storage(directory.Path(name).c_str(), FILE_REPLACE);
        ASSERT_TRUE(storage.WriteText(where, name));
        ASSERT_EQ(storage.Save(), ERROR_NONE);
    }
    const auto opened = [&] { return std::string(View(Storage().ReadText(where))); };

    Restart({"a/jump/../e.vdf"});
    EXPECT_EQ(Main().Text(), Title("elsewhere/e.vdf"));
    EXPECT_EQ(opened(), "elsewhere/e.vdf");
    Open("a/e");
    EXPECT_EQ(opened(), "a/e.vdf");
    Open("a/jump/../e");
    EXPECT_EQ(Main().Text(), Title("elsewhere/e.vdf"));
    EXPECT_EQ(opened(), "elsewhere/e.vdf");

    SaveAs("a/jump/../x");
    EXPECT_EQ(Main().Text(), Title("elsewhere/x.vdf"));
    EXPECT_TRUE(StoredIn("elsewhere/x.vdf", where));
    EXPECT_FALSE(std::filesystem::exists(directory.Path("a/x.vdf")));

    // Either way to the open file is the open file, which Save As does not offer to replace.
    SaveAs("a/jump/y");
    EXPECT_EQ(Main().Text(), Title("elsewhere/deep/y.vdf"));
    Command(D_MARK_CHANGED);
    for (const char* spelling : {"elsewhere/deep/y", "a/jump/y", "a/jump/../deep/y"}) {
        SaveAs(spelling);
        EXPECT_TRUE(Commands().Changed()) << spelling;
    }
    EXPECT_EQ(Main().Config().RecentFiles().front(), directory.Path("elsewhere/deep/y.vdf"));
}

// A file that may be read but not written opens, also where nothing may be made beside it, as on a disk that is
// mounted only to be read. Saving it fails as saving over any protected file does and keeps the work, which Save As
// then takes elsewhere.
TEST_F(Files, AFileThatMayBeReadButNotWrittenOpensAndItsWorkIsSavedElsewhere)
{
    const StoragePath where{"Where"};
    const struct {
        const char* name;
        const char* copy;
        const char* protectedDirectory; ///< null where the file lies among the user's own
    } cases[] = {{"kept.vdf", "copy", nullptr}, {"shelf/kept.vdf", "other copy", "shelf"}};
    for (const auto& [name, copy, protectedDirectory] : cases) {
        SCOPED_TRACE(name);
        std::filesystem::create_directories(directory.Path("shelf"));
        {
            QelDesignerStorage storage(directory.Path(name).c_str(), FILE_REPLACE);
            ASSERT_TRUE(storage.WriteText(where, name));
            ASSERT_EQ(storage.Save(), ERROR_NONE);
        }
        const std::string bytes = directory.Read(name);
        std::vector<std::string> readable{directory.Path(name)};
        if (protectedDirectory)
            readable.push_back(directory.Path(protectedDirectory));
        const test::AnotherUsersFiles others(directory.Path(), readable);

        Restart({name});
        ASSERT_EQ(Main().Text(), Title(name));
        const StoragePath button = NewWork();
        WillSay("Error", "Error creating file.\n");
        Command(D_SAVE);
        EXPECT_TRUE(Commands().Changed());
        EXPECT_EQ(directory.Read(name), bytes);

        SaveAs(copy);
        EXPECT_FALSE(Commands().Changed());
        EXPECT_EQ(Main().Text(), Title(copy + std::string(".vdf")));
        EXPECT_TRUE(StoredIn(copy + std::string(".vdf"), where));
        EXPECT_TRUE(StoredIn(copy + std::string(".vdf"), button));

        Open(name);
        EXPECT_EQ(Main().Text(), Title(name));
        EXPECT_TRUE(Storage().Exists(where));
    }
}

// A file that may not be read at all is said to be so, on the command line and to Open, which keeps the open file.
TEST_F(Files, AFileThatMayNotBeReadIsSaidToBeSoAndTheOpenFileStays)
{
    SaveAs("hidden");
    SaveAs("demo");
    const test::AnotherUsersFiles others(directory.Path(), {}, {directory.Path("hidden.vdf")});
    const std::string refusal =
        "The file " + directory.Path("hidden.vdf") + " could not be opened.\nYou have no permission to read it.";

    WillChooseFile("hidden");
    WillSay("Error", refusal);
    Command(D_OPEN_FILE);
    EXPECT_EQ(Main().Text(), Title("demo.vdf"));

    WillSay("Error", refusal);
    Restart({"hidden.vdf", "demo.vdf"});
    EXPECT_EQ(Main().Text(), Title("demo.vdf"));
}

// Names go to the system, and come from it, in the encoding of the locale. One that the designer's text cannot hold,
// or that is no text of that encoding, is listed with a stand-in; chosen, it opens that file and no other.
TEST_F(Files, AFileNameIsWhatTheSystemHoldsInTheEncodingOfTheLocale)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    SaveAs("caf\xC3\xA9"); // as typed
    EXPECT_THAT(directory.Names(), testing::Contains("caf\xC3\xA9.vdf"));
    EXPECT_EQ(Main().Text(), Title("caf\xE9.vdf"));
    const std::vector<QelPopUpItem*> entries = MenuEntries(Main(), names::fileMenu, D_OPEN_RECENT).Items();
    ASSERT_EQ(entries.size(), 1U);
    EXPECT_EQ(View(entries[0]->Text()), "1 " + directory.Path("caf\xE9.vdf"));

    const std::string unnameable[] = {"\xE6\x97\xA5.vdf", "caf\xE9.vdf"};
    for (const std::string& name : unnameable)
        directory.Write(name, "not a data file");
    const QelIChar standIn = QelCodeSetData::unrepresentable;
    InModalLoop([&] {
        auto& files = static_cast<ListWindow*>(FrontWindow()->GetObject(QelFileDialog::fileListName))->Items();
        std::vector<QelIString> listed;
        for (QelWindowObject* entry : files)
            listed.emplace_back(View(entry->Text()));
        EXPECT_THAT(listed, testing::ElementsAre(QelIString(1, standIn) + ".vdf",
                                                 "caf" + QelIString(1, standIn) + ".vdf", "caf\xE9.vdf"));
        SaveScreenshot("names_in_the_file_dialog");
        DoubleClick(files.First());
    });
    WillSay("Error", "The file " + directory.Path("") + "/" + standIn +
                         ".vdf is not a correct data file version.\nIf the file is from a previous version of Orvo "
                         "Application Framework,\nconvert it using the CONVERT utility and try again.");
    Command(D_OPEN_FILE);
    EXPECT_EQ(Main().Text(), Title("noname.vdf"));
    for (const std::string& name : unnameable)
        EXPECT_EQ(directory.Read(name), "not a data file");
    EXPECT_NE(directory.Read("caf\xC3\xA9.vdf"), "not a data file");
}

// Started in a directory whose name it cannot show, the designer saves there, and again, keeps its recent files
// there, opens what it saved when it is named on the command line, and generates code beside it.
TEST_F(Files, ADirectoryWhoseNameCannotBeShownServesAsAnyOther)
{
    for (const auto& [localeName, name] : test::foreignNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        const std::string place = directory.Path(std::string(localeName) + "/" + name);
        std::filesystem::create_directories(place);
        ASSERT_TRUE(host::ChangeDirectory(place));
        Restart();
        const QelIString here = OsGetCwd();

        NewWindow("Main");
        SaveAs("demo");
        EXPECT_EQ(Main().Text(), "Orvo Designer - " + here + "/demo.vdf") << place;
        Command(D_SAVE);
        Restart({(place + "/demo.vdf").c_str()});
        EXPECT_EQ(Main().Text(), "Orvo Designer - " + here + "/demo.vdf") << place;
        EXPECT_EQ(Main().Config().RecentFiles(), std::vector<QelIString>{here + "/demo.vdf"}) << place;

        Command(D_CODE_SETTINGS);
        Enter(property::codeWindows, {"Main"});
        WillSay("Code Generation", "Code generation was successful!");
        Command(D_GENERATE_CODE);
        EXPECT_THAT(directory.Names(std::string(localeName) + "/" + name),
                    testing::ElementsAre("demo.cpp", "demo.hpp", "demo.inc", "demo.vdf", "velform.cfg"));
        ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
    }
}

// A name on the command line reaches its file from its own bytes, with or without its extension, also where each
// directory beside it shows alike, as the standard folders of a Chinese desktop do.
TEST_F(Files, AnArgumentReachesItsFileWhereItsDirectoriesShowAlike)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    SaveAs("demo");
    MakeChineseDesktop();
    const std::string downloads = std::string("home/") + desktopFolders[1] + "/a.vdf";
    std::filesystem::copy_file(directory.Path("demo.vdf"), directory.Path(downloads));

    ASSERT_TRUE(host::ChangeDirectory(directory.Path(std::string("home/") + desktopFolders[0])));
    Restart({(std::string("../") + desktopFolders[1] + "/a").c_str()});
    EXPECT_EQ(OsName(Commands().FullName().c_str()), directory.Path(downloads));
    Restart({(std::string("../") + desktopFolders[1] + "/a.vdf").c_str()});
    EXPECT_EQ(OsName(Commands().FullName().c_str()), directory.Path(downloads));
    EXPECT_EQ(Main().Text(), "Orvo Designer - " + Commands().FullName());
    const StoragePath later = PathOf(*NewWindow("Later"));
    Command(D_SAVE);
    QelDesignerStorage saved(InternalName(directory.Path(downloads)).c_str(), FILE_READ);
    EXPECT_TRUE(saved.Error() == ERROR_NONE && saved.Entry(later));
    // Kept in the directory where it was started.
    EXPECT_EQ(Main().Config().RecentFiles(), std::vector<QelIString>{Commands().FullName()});
    EXPECT_THAT(directory.Names(std::string("home/") + desktopFolders[0]), testing::ElementsAre("velform.cfg"));
    ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
}

// Started in one of the folders of a Chinese desktop, the designer saves under a name typed into the file dialog, and
// makes a new file there, in the directory that it was started in and none that looks like it.
TEST_F(Files, ANameTypedInAFolderBesideLookAlikesIsMadeThere)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    MakeChineseDesktop();
    const std::string documents = std::string("home/") + desktopFolders[0];
    ASSERT_TRUE(host::ChangeDirectory(directory.Path(documents)));
    Restart();
    const StoragePath work = NewWork();
    SaveAs("kept");
    EXPECT_EQ(OsName(Commands().FullName().c_str()), directory.Path(documents + "/kept.vdf"));
    QelDesignerStorage kept(InternalName(directory.Path(documents + "/kept.vdf")).c_str(), FILE_READ);
    EXPECT_TRUE(kept.Error() == ERROR_NONE && kept.Entry(work));

    WillChooseFile("fresh.vdf");
    Command(D_NEW_FILE);
    EXPECT_EQ(OsName(Commands().FullName().c_str()), directory.Path(documents + "/fresh.vdf"));
    NewWindow("Later");
    Command(D_SAVE);
    EXPECT_THAT(directory.Names(documents), testing::UnorderedElementsAre("fresh.vdf", "kept.vdf", "velform.cfg"));
    EXPECT_THAT(directory.Names(std::string("home/") + desktopFolders[1]), testing::IsEmpty());
    ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
}

// What the file dialog gives for a name typed into it: in the directory where it was left, with the extension added
// where none was typed; the same beside folders that look alike as in a plain one.
TEST_F(Files, ANameTypedIntoTheFileDialogNamesItsFile)
{
    MakeChineseDesktop();
    std::filesystem::create_directories(directory.Path("plain/sub"));
    std::filesystem::create_symlink(directory.Path("plain/sub"), directory.Path("plain/link"));
    const struct {
        const char* locale;
        const char* folder;
        const char* typed;
        const char* extension;
        std::string reached;
    } cases[] = {
        {"C.UTF-8", "plain", "a", "vdf", directory.Path("plain/a.vdf")},
        {"C.UTF-8", "plain", "a.b", "bmp", directory.Path("plain/a.b")},
        {"C.UTF-8", "plain", "sub/a", "vdf", directory.Path("plain/sub/a.vdf")},
        {"C.UTF-8", "plain", "link/a", "vdf", directory.Path("plain/sub/a.vdf")},
        {"C.UTF-8", "plain", "../a", "bmp", directory.Path("a.bmp")},
        {"C.UTF-8", "plain", "missing/a", "vdf", directory.Path("plain/missing/a.vdf")},
        {"C.UTF-8", "plain", "/elsewhere/a", "vdf", "/elsewhere/a.vdf"},
        {"C.UTF-8", "plain", ".", "vdf", ""},
        {"C.UTF-8", "plain", "sub/..", "vdf", ""},
        {"C.UTF-8", "home/\xE6\x96\x87\xE6\xA1\xA3", "a", "vdf", directory.Path("home/\xE6\x96\x87\xE6\xA1\xA3/a.vdf")},
        {"C.UTF-8", "home/\xE6\x96\x87\xE6\xA1\xA3", "a.vdf", "vdf",
         directory.Path("home/\xE6\x96\x87\xE6\xA1\xA3/a.vdf")},
        {"C.UTF-8", "home/\xE6\x96\x87\xE6\xA1\xA3", "../a", "bmp", directory.Path("home/a.bmp")},
        {"C", "plain", "a", "vdf", directory.Path("plain/a.vdf")},
        {"C", "home/\xE6\x96\x87\xE6\xA1\xA3", "a", "vdf", directory.Path("home/\xE6\x96\x87\xE6\xA1\xA3/a.vdf")},
    };
    for (const auto& [localeName, folder, typed, extension, reached] : cases) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        ASSERT_TRUE(host::ChangeDirectory(directory.Path(folder)));
        WillChooseFile(typed);
        const QelIString chosen = ChooseFile(QEL_FILE_SAVE, extension);
        EXPECT_EQ(chosen.empty() ? std::string() : OsName(chosen.c_str()).value_or("no bytes"), reached)
            << folder << " " << typed;
    }
    ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
}

// A recent file whose directory shows as another one beside it does is refused as a name that cannot be passed to
// the system, although this run has met only that other one; neither file is opened for it.
TEST_F(Files, ARecentFileThatTwoDirectoriesCouldHoldIsRefused)
{
    SaveAs("demo");
    for (const auto& [localeName, one, other] : test::alikeNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        const std::string pair = directory.Path(std::string("pair-") + std::to_string(one[0] & 0xFF));
        for (const std::string& file :
             {std::string(one) + "/a.vdf", std::string(one) + "/met.vdf", other + std::string("/a.vdf")}) {
            std::filesystem::create_directories(std::filesystem::path(pair + "/" + file).parent_path());
            std::filesystem::copy_file(directory.Path("demo.vdf"), pair + "/" + file);
        }
        Restart({(pair + "/" + one + "/met.vdf").c_str()});
        ASSERT_EQ(OsName(Commands().FullName().c_str()), pair + "/" + one + "/met.vdf");

        // As an earlier run kept the file in the other directory.
        const QelIString kept = InternalName(pair) + QEL_ITEXT("/") +
                                InternalEntryName(std::string("/elsewhere/") + other) + QEL_ITEXT("/a.vdf");
        ASSERT_NE(kept.find(QelCodeSetData::unrepresentable), QelIString::npos);
        Main().Config().UpdateRecentFiles(kept, true);
        Restart();
        const std::vector<QelPopUpItem*> entries = MenuEntries(Main(), names::fileMenu, D_OPEN_RECENT).Items();
        ASSERT_FALSE(entries.empty());
        ASSERT_EQ(View(entries[0]->Text()), "1 " + kept);
        WillSay("Error", "The name of the file " + kept + " holds characters that cannot be passed to the system.");
        WillSay("File Open", "The file " + kept + " could not be opened.");
        Main().Send(QelEvent::About(D_OPEN_RECENT, entries[0]));
        EXPECT_EQ(Main().Text(), Title("noname.vdf")) << pair;
    }
}

TEST_F(Files, ARecentFileThatIsGoneIsSaidSoAndLeavesTheList)
{
    SaveAs("first");
    SaveAs("second");
    std::filesystem::remove(directory.Path("first.vdf"));

    const std::vector<QelPopUpItem*> entries = MenuEntries(Main(), names::fileMenu, D_OPEN_RECENT).Items();
    ASSERT_EQ(entries.size(), 2U);
    EXPECT_EQ(View(entries[1]->Text()), "2 " + directory.Path("first.vdf"));
    WillAnswer("File Open", S_DLG_OK);
    Main().Send(QelEvent::About(D_OPEN_RECENT, entries[1]));
    EXPECT_EQ(Main().Config().RecentFiles(), std::vector<QelIString>{directory.Path("second.vdf")});
    EXPECT_EQ(Main().Text(), Title("noname.vdf"));
}

// A recent file that may not be read is said to be so once, with the reason, and leaves the list; the open file stays.
TEST_F(Files, ARecentFileThatMayNotBeReadIsSaidSoOnceAndLeavesTheList)
{
    SaveAs("hidden");
    SaveAs("demo");
    // The list stays the user's own, who may still change it.
    std::filesystem::permissions(directory.Path("velform.cfg"), std::filesystem::perms::all);
    const test::AnotherUsersFiles others(directory.Path(), {}, {directory.Path("hidden.vdf")});
    const std::vector<QelPopUpItem*> entries = MenuEntries(Main(), names::fileMenu, D_OPEN_RECENT).Items();
    ASSERT_EQ(entries.size(), 2U);
    WillSay("File Open",
            "The file " + directory.Path("hidden.vdf") + " could not be opened.\nYou have no permission to read it.");
    Main().Send(QelEvent::About(D_OPEN_RECENT, entries[1]));
    EXPECT_EQ(Main().Config().RecentFiles(), std::vector<QelIString>{directory.Path("demo.vdf")});
    EXPECT_EQ(Main().Text(), Title("demo.vdf"));
}

// No, when the file is closed: back to what the file holds, which for a window that it never held is nothing.
TEST_F(Files, DiscardingGoesBackToWhatTheOpenFileHolds)
{
    QelWindow* saved = NewWindow("Saved");
    const StoragePath first = PathOf(*Place("QelButton", saved));
    SaveAs("demo");
    const StoragePath second = PathOf(*Place("QelButton", saved, 2, 3));
    const StoragePath neverStored = PathOf(*NewWindow());

    WillAnswer("Clear", S_DLG_NO);
    WillAnswer("Clear", S_DLG_NO);
    Command(D_CLOSE_WINDOWS);
    Command(D_SAVE);
    EXPECT_TRUE(StoredIn("demo.vdf", first));
    EXPECT_FALSE(StoredIn("demo.vdf", second));
    EXPECT_FALSE(StoredIn("demo.vdf", neverStored));
    EXPECT_FALSE(Storage().Exists(neverStored));
}

TEST_F(Files, YesToAllStoresEveryChangedWindowAndSavesWithoutAnotherQuestion)
{
    SaveAs("demo");
    const StoragePath first = NewWork();
    const StoragePath second = NewWork();
    WillAnswer("Clear", D_YES_TO_ALL);
    Press(KEY_F3, M_SHIFT);
    ASSERT_TRUE(ProgramEnded());
    EXPECT_TRUE(StoredIn("demo.vdf", first));
    EXPECT_TRUE(StoredIn("demo.vdf", second));
}

// The window goes, and nothing is left that shows it or leads to it.
TEST_F(Files, ClosingADesignWindowTakesAlongWhatDependsOnIt)
{
    QelWindow* window = NewWindow("Main");
    const WeakPointer<QelWindow> closed(window);
    Place("QelButton", window);
    ASSERT_EQ(MenuEntries(Main(), names::windowMenu, D_ACTIVATE_WINDOW).Items().size(), 1U);
    ASSERT_TRUE(Enabled(names::closeWindowItem));

    WillAnswer("Close", S_DLG_CANCEL);
    Command(D_CLOSE_CURRENT_WINDOW);
    ASSERT_TRUE(closed);

    WillAnswer("Close", S_DLG_NO);
    Command(D_CLOSE_CURRENT_WINDOW);
    EXPECT_FALSE(closed);
    EXPECT_EQ(Main().CurrentObject(), nullptr);
    EXPECT_EQ(Main().Sheet()->ShownObject(), nullptr);
    EXPECT_TRUE(MenuEntries(Main(), names::windowMenu, D_ACTIVATE_WINDOW).Items().empty());
    EXPECT_FALSE(Enabled(names::closeWindowItem));
    EXPECT_FALSE(Enabled(names::testModeItem));
    EXPECT_FALSE(Storage().Exists({"QelWindow", "Main"}));
    ExpectCleanScreen();
}

TEST_F(Files, AFileOfAnotherKindIsSaidToBeOneAndLeavesANewFileOpen)
{
    SaveAs("demo");
    directory.Write("foreign.vdf", std::string(200, 'x'));
    WillChooseFile("foreign");
    InModalLoop([this] {
        EXPECT_STREQ(FrontWindow()->Text(), "Error");
        SaveScreenshot("wrong_version");
        Post(QelEvent(S_DLG_OK));
    });
    Command(D_OPEN_FILE);
    EXPECT_EQ(Main().Text(), Title("noname.vdf"));
    EXPECT_EQ(directory.Read("foreign.vdf"), std::string(200, 'x'));
}

// A name that ends in a directory names no file: the dialog is as good as cancelled, and no file beside that
// directory under its name is made or opened.
TEST_F(Files, ANameThatEndsInADirectoryChoosesNoFile)
{
    SaveAs("demo");
    std::filesystem::create_directories(directory.Path("sub"));
    for (const char* name : {".", "sub/..", "sub/.", "sub/"}) {
        for (const QelEventType command : {D_NEW_FILE, D_OPEN_FILE, D_SAVE_AS}) {
            WillChooseFile(name);
            Command(command);
            EXPECT_EQ(Main().Text(), Title("demo.vdf")) << name << " " << command;
        }
    }
    EXPECT_FALSE(std::filesystem::exists(directory.Path() + ".vdf"));
    EXPECT_FALSE(std::filesystem::exists(directory.Path("sub.vdf")));

    // Nor is a file of the directory's name opened in its place at the start.
    std::filesystem::create_directories(directory.Path("sub/deeper"));
    SaveAs("sub");
    WillSay("Error", "The file " + directory.Path("sub/") + " could not be opened.\nThe system could not read it.");
    Restart({"sub/deeper/..", "demo.vdf"});
    EXPECT_EQ(Main().Text(), Title("demo.vdf"));
}

// A list of recent files that may be read but not written is shown and left as it is, without a word.
TEST_F(Files, ARecentListThatMayNotBeWrittenStaysAsItIs)
{
    SaveAs("first");
    SaveAs("second");
    const test::AnotherUsersFiles others(directory.Path(), {directory.Path("velform.cfg")});
    Open("first");
    EXPECT_EQ(Main().Text(), Title("first.vdf"));
    SaveAs("third");
    EXPECT_EQ(Main().Text(), Title("third.vdf"));
    EXPECT_EQ(Main().Config().RecentFiles(),
              (std::vector<QelIString>{directory.Path("second.vdf"), directory.Path("first.vdf")}));
}

} // namespace
} // namespace qel::designer
