/*
 * Builds a small designer file entry by entry, runs CodeGenerator over it, and reads back the
 * .cpp, .hpp and .inc files that it writes. The first tests check the settings and the generated
 * text: tables, literals, split lists and file names. The later ones make writing fail, by a bad
 * directory, a full device, a size limit or a kill, and check that each file is still either the
 * old one or the new one whole.
 */
#include "designer/shell/codegen/code_generator.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "foundation/images/image_data.hpp"
#include "host/system/environment.hpp"
#include "support/child_process.hpp"
#include "support/file_size_limit.hpp"
#include "support/temporary_directory.hpp"

#include <gmock/gmock.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

namespace qel::designer {
namespace {

using Result = CodeGenerator::Result;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Each test starts with an empty file and settings that name two windows, Main and Help. Neither
// is in the file until a test puts it there.
struct CodeGeneration : testing::Test {
    CodeGeneration() { settings.Set(setting::windows, "Main, Help"); }

    void MakeDirectory(const char* path, QelEntryTag tag = {}) { ASSERT_EQ(file.MkDir(path, tag), 0) << path; }
    void MakeEntry(const char* path, QelEntryTag tag)
    {
        // The entry is opened and closed with nothing written into it, since these tests need only
        // its path and its tag.
        ASSERT_TRUE(file.CloseEntry(file.OpenEntry(StoragePath::Parse(path), FILE_REPLACE, tag)));
    }

    Result Generate() { return CodeGenerator(settings, file, resources).GenerateCode(); }
    std::vector<std::string> Written(const std::string& where = {}) const
    {
        std::vector<std::string> names = directory.Names(where);
        // Leaves out whatever else lies in the directory, so a test sees just the files named
        // after a base name that begins with "my.".
        std::erase_if(names, [](const std::string& name) { return !name.starts_with("my."); });
        return names;
    }

    // Declared first, so it exists before the other members are made and is destroyed after them.
    test::TemporaryDirectory directory;
    QelStorage resources{(host::ProgramDirectory() + "/velform.vdf").c_str(), FILE_READ};
    QelDesignerStorage file;
    // The base name has a dot of its own, which shows that an extension is added to it and does
    // not replace a part: "my.app" becomes "my.app.cpp".
    DesignerApplicationData settings{"my.app", nullptr, "demo.vdf"};
};

TEST_F(CodeGeneration, SettingsAreStoredOneToAnEntry)
{
    QelDesignerPersistence persistence(file);
    // Names are told apart by case, so this adds a setting beside WINDOWS. Replace, on the other
    // hand, adds nothing for a name that is not there.
    settings.Set("windows", "another");
    settings.Replace("UNKNOWN", "ignored");
    settings.Write(persistence);

    // What was read, the object's own stream among it, can be written again.
    DesignerApplicationData(DesignerApplicationData::defaultName, persistence).Write(persistence);
    const DesignerApplicationData copy("SourceCode", persistence);
    EXPECT_EQ(copy.Error(), ERROR_NONE);
    // The nine are seven named settings, the object's own stream, and the added "windows"; UNKNOWN
    // is not among them.
    EXPECT_EQ(copy.Settings().size(), 9u);
    EXPECT_STREQ(copy.Get("WINDOWS"), "Main, Help");
    EXPECT_STREQ(copy.Get("windows"), "another");
    EXPECT_STREQ(copy.Get("PERSIST_NAME"), "UserPersist");
    EXPECT_STREQ(copy.Get("INCLUDES"), nullptr);

    std::unique_ptr<QelFile> entry = file.OpenEntry({"ApplicationData", "SourceCode", "BASENAME"}, FILE_READ);
    EXPECT_STREQ(entry->NextString(), "my.app");
    // Reading the one string reaches the end of the entry, so nothing is stored behind it.
    EXPECT_EQ(entry->Length(), entry->Tell());
    EXPECT_TRUE(file.CloseEntry(std::move(entry)));
}

TEST_F(CodeGeneration, ListsOnceEachThingThatTheFileUses)
{
    MakeDirectory("~QelBitmapData");
    MakeDirectory("~QelVtList");
    MakeDirectory("~QelVtList~Loose", {"QelVtList", 1});
    MakeDirectory("~QelDialogWindow");
    MakeDirectory("~QelDialogWindow~Main", {"Login", 3500});
    // Two buttons share a class and a number, and must give one row in the object table.
    MakeDirectory("~QelDialogWindow~Main~A", {"QelButton", 7});
    MakeDirectory("~QelDialogWindow~Main~B", {"QelButton", 7});
    MakeEntry("~QelDialogWindow~Main~A~text", {"QelStringData", -8});
    MakeEntry("~QelDialogWindow~Main~A~userFunction", {"QelCheckData"});
    MakeEntry("~QelDialogWindow~Main~B~userObject", {"account"});
    MakeEntry("~QelDialogWindow~Main~B~rule", {"QelAttachment", 9});
    MakeEntry("~QelDialogWindow~Main~B~other", {"Stranger", 10});
    // A value left from before must be replaced, as the generator works out the classes of the
    // windows itself.
    settings.Set(setting::windowClass, "Stale");

    ASSERT_EQ(Generate(), Result::Done);
    EXPECT_THAT(Written(), ElementsAre("my.app.cpp", "my.app.hpp", "my.app.inc"));
    // Main is stored with the class Login. Help is not in the file and falls back to QelWindow, so
    // each window still has a class at its position in the list.
    EXPECT_STREQ(settings.Get(setting::windowClass), "Login QelWindow");
    EXPECT_THAT(directory.Read("my.app.cpp"), HasSubstr("OpenWindow<class Login>(QEL_ITEXT(\"Main\"))"));

    const std::string tables = directory.Read("my.app.inc");
    // Most of these texts run from a table's opening brace to its end mark, so a surplus row, such
    // as one for Stranger, or a changed order fails the match.
    for (const std::string& table : std::vector<std::string>{
             "objectTable[] = {\n\t{ 3500, Login::className, Login::Read },\n"
             "\t{ 7, QelButton::className, QelButton::Read },\n"
             "\t{ 9, QelAttachment::className, QelAttachment::Read },\n\t{ ID_END",
             "dataTable[] = {\n\t{ " + std::to_string(ID_BITMAP_DATA) +
                 ", QelBitmapData::className, QelBitmapData::Read },\n"
                 "\t{ -8, QelStringData::className, QelStringData::Read },\n\t{ ID_END",
             "userFunctionTable[] = {\n\t{ QEL_ITEXT(\"QelCheckData\"), QelCheckData },\n\t{ nullptr",
             // This one stands in the constructor's body.
             "\tconst QelUserObjectEntry userObjectTable[] = {\n\t\t{ QEL_ITEXT(\"account\"), ::account },\n"
             "\t\t{ nullptr, nullptr },\n\t};",
             "compareFunctionTable[] = {\n\t{ nullptr",
         })
        EXPECT_THAT(tables, HasSubstr(table));
    // A "$" left in the text would be a placeholder of the template that was not filled in.
    for (const std::string& name : Written())
        EXPECT_THAT(directory.Read(name), Not(testing::ContainsRegex("[$\r]")));
}

TEST_F(CodeGeneration, PutsEveryNameIntoItsLiteralAsCReadsIt)
{
    // The blank separates two names, one with a quote and one with a backslash, so each can be
    // looked for in a literal of its own.
    settings.Set(setting::windows, "Say\"Hi Back\\slash");
    settings.Set(setting::dataFiles, "a\"b.vdf");
    settings.Set(setting::helpObject, "Tip\177of?\?=it");
    MakeDirectory("~QelWindow");
    MakeDirectory("~QelWindow~Say\"Hi", {"QelWindow", ID_WINDOW});
    MakeEntry("~QelWindow~Say\"Hi~userObject", {"odd\"name"});

    ASSERT_EQ(Generate(), Result::Done);
    const std::string main = directory.Read("my.app.cpp");
    for (const char* literal : {R"(QEL_ITEXT("Say\"Hi"))", R"(QEL_ITEXT("Back\\slash"))", R"(QEL_ITEXT("a\"b.vdf"))",
                                R"(QEL_ITEXT("Tip\177of\?\?=it"))"})
        EXPECT_THAT(main, HasSubstr(literal));
    EXPECT_THAT(directory.Read("my.app.inc"), HasSubstr(R"({ QEL_ITEXT("odd\"name"), ::odd"name })"));
    EXPECT_THAT(main, HasSubstr("#include \"my.app.hpp\""));
}

// Whatever separates the items of a list, each window still meets its own class.
TEST_F(CodeGeneration, SplitsEachListBeforeItWritesItsItems)
{
    MakeDirectory("~QelDialogWindow");
    MakeDirectory("~QelDialogWindow~Second", {"QelDialogWindow", ID_DIALOG_WINDOW});
    // A tab, a carriage return with a line feed, and a single line feed separate four names. Only
    // Second is stored, so its class must come second in the list, with QelWindow for the other
    // three.
    settings.Set(setting::windows, "Main\tSecond\r\nWhy?\nLast");
    settings.Set(setting::dataFiles, "a.vdf\r\nb.vdf\tc.vdf");
    settings.Set(setting::helpObject, "Tip\nHint");

    ASSERT_EQ(Generate(), Result::Done);
    EXPECT_STREQ(settings.Get(setting::windowClass), "QelWindow QelDialogWindow QelWindow QelWindow");
    const std::string main = directory.Read("my.app.cpp");
    for (const char* written :
         {R"(OpenWindow<class QelWindow>(QEL_ITEXT("Main")))",
          R"(OpenWindow<class QelDialogWindow>(QEL_ITEXT("Second")))",
          R"(OpenWindow<class QelWindow>(QEL_ITEXT("Why\?")))", R"(OpenWindow<class QelWindow>(QEL_ITEXT("Last")))",
          R"(Open(QEL_ITEXT("a.vdf")))", R"(Open(QEL_ITEXT("b.vdf")))", R"(Open(QEL_ITEXT("c.vdf")))",
          R"(GetObject(QEL_ITEXT("Tip")))", R"(GetObject(QEL_ITEXT("Hint")))"})
        EXPECT_THAT(main, HasSubstr(written));
    EXPECT_THAT(main, Not(testing::ContainsRegex(R"(QEL_ITEXT\("[^"]*\\0)"))) << "no separator within a literal";
}

// The files are named in the locale's encoding, and the text that includes them names them with the same bytes; what
// the locale has no bytes for is written nowhere.
TEST_F(CodeGeneration, IncludesNameTheGeneratedFilesAsTheSystemDoes)
{
    settings.Set(setting::baseName, "my.d\xE9mo");
    settings.Set(setting::includes, "fen\xEAtre.hpp");
    {
        // Holds for this block only. The single byte E9 of the base name becomes the two bytes C3
        // A9 in UTF-8, both in the file's name and in the text that includes it.
        const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
        ASSERT_EQ(Generate(), Result::Done);
    }
    EXPECT_THAT(Written(), ElementsAre("my.d\xC3\xA9mo.cpp", "my.d\xC3\xA9mo.hpp", "my.d\xC3\xA9mo.inc"));
    for (const char* name : {"my.d\xC3\xA9mo.cpp", "my.d\xC3\xA9mo.inc"})
        EXPECT_THAT(directory.Read(name), HasSubstr("#include \"my.d\xC3\xA9mo.hpp\"")) << name;
    EXPECT_THAT(directory.Read("my.d\xC3\xA9mo.hpp"), HasSubstr("#include \"fen\xC3\xAAtre.hpp\""));

    const host::ScopedEnvironment locale("LC_ALL", "C");
    // This base name is plain ASCII, so the failure comes from the include alone. That is then
    // cleared, and the next failure comes from the base name alone.
    settings.Set(setting::baseName, "my.plain");
    EXPECT_EQ(Generate(), Result::WriteFailed);
    settings.Set(setting::includes, nullptr);
    settings.Set(setting::baseName, "my.caf\xE9");
    EXPECT_EQ(Generate(), Result::WriteFailed);
    // The three files are those of the UTF-8 run; neither failure has added one.
    EXPECT_EQ(Written().size(), 3U);
}

TEST_F(CodeGeneration, WritesNothingUnlessItCanWriteAll)
{
    settings.Set(setting::directory, "missing");
    EXPECT_EQ(Generate(), Result::WriteFailed);

    settings.Set(setting::directory, "out");
    directory.Write("out/my.app.cpp", "old");
    // Writing a file below it makes my.app.inc a directory, which no generated file can replace.
    // The .cpp file must keep its old text and no .hpp file may appear, although both could have
    // been written.
    directory.Write("out/my.app.inc/in the way", "");
    EXPECT_EQ(Generate(), Result::WriteFailed);
    EXPECT_THAT(Written("out"), ElementsAre("my.app.cpp", "my.app.inc"));
    EXPECT_EQ(directory.Read("out/my.app.cpp"), "old");

    settings.Set(setting::directory, nullptr);
    StoragePath deep{"QelWindow"};
    file.MakePath(deep);
    // Each round adds a window inside the last one, until they nest 50 deep. The generator reports
    // this as Incomplete, not as a failed write, and writes no file.
    for (int depth = 0; depth < 50; ++depth)
        MakeDirectory((deep = deep / "W").Text().c_str(), {"QelWindow", ID_WINDOW});
    EXPECT_EQ(Generate(), Result::Incomplete);
    EXPECT_THAT(Written(), ElementsAre());
}

TEST_F(CodeGeneration, AFullDiskIsAFailure)
{
    // Linux lets /dev/full be opened but fails each write to it for lack of space. The link has a
    // relative path, so the current directory must be the one that the generator writes to.
    std::filesystem::create_symlink("/dev/full", "my.app.hpp");
    EXPECT_EQ(Generate(), Result::WriteFailed);
}

struct OldOrNew {
    std::string name;
    std::string old;
    std::string fresh;
};

/// The old file, or the new one whole, and beside them no more scratch copies than that.
void ExpectEachOldOrNew(const test::TemporaryDirectory& directory, const std::vector<OldOrNew>& files,
                        std::size_t copies)
{
    // Each expected name is struck from the list once it is checked, so what remains at the end is
    // the scratch copies.
    std::vector<std::string> names = directory.Names();
    for (const auto& [name, old, fresh] : files) {
        const std::string bytes = directory.Read(name);
        EXPECT_TRUE(bytes == old || bytes == fresh) << name << " holds " << bytes.size() << " bytes";
        EXPECT_EQ(std::erase(names, name), 1u) << name;
    }
    EXPECT_LE(names.size(), copies);
}

TEST_F(CodeGeneration, AFileSizeLimitLeavesEachFileOldOrNew)
{
    // The long class name occurs in all three files and makes each larger than 4000 bytes, so that
    // the limits below cut the writing short at different points.
    settings.Set(setting::persistName, ("Persist" + std::string(4000, 'x')).c_str());
    ASSERT_EQ(Generate(), Result::Done);
    std::vector<OldOrNew> files;
    for (const std::string& name : Written())
        files.push_back({name, "old " + name, directory.Read(name)});
    ASSERT_EQ(files.size(), 3u);
    for (const auto& [name, old, fresh] : files)
        ASSERT_GT(fresh.size(), 4000u) << name;

    for (const rlim_t limit : {rlim_t{1}, rlim_t{1024}, rlim_t{4096}}) {
        SCOPED_TRACE(limit);
        // The old texts are put back before the limit is set, as the limit would hold for these
        // writes too.
        for (const auto& [name, old, fresh] : files)
            directory.Write(name, old);
        {
            const test::FileSizeLimit full(limit);
            EXPECT_EQ(Generate(), Result::WriteFailed);
        }
        // No scratch copy is allowed here: the generator lives on after the failed write and can
        // clear up after itself.
        ExpectEachOldOrNew(directory, files, 0);
    }
}

TEST(InterruptedCodeGeneration, LeavesEachFileOldOrNew)
{
    const test::TemporaryDirectory directory;
    std::vector<OldOrNew> files(3);
    // Two undisturbed runs supply the texts to compare with. The files of both are paired by their
    // position, so the directory must list them in the same order each time.
    for (const char* generation : {"1", "2"}) {
        test::ChildProcess probe({GENERATE_PROBE, generation});
        ASSERT_EQ(probe.Finish(), 0);
        const std::vector<std::string> names = directory.Names();
        ASSERT_EQ(names.size(), 3u);
        for (std::size_t index = 0; index < names.size(); ++index) {
            files[index].name = names[index];
            (*generation == '1' ? files[index].old : files[index].fresh) = directory.Read(names[index]);
        }
    }

    // The fixed seed gives the same series of delays, from 1 to 60 milliseconds, in each run of
    // the test.
    std::mt19937 random(7);
    std::uniform_int_distribution<int> moment(1, 60);
    for (int kill = 0; kill < 20 && !testing::Test::HasFailure(); ++kill) {
        SCOPED_TRACE("kill " + std::to_string(kill));
        test::ChildProcess probe({GENERATE_PROBE, "alternate"});
        // Waits until the child says that it has begun, so that the delay is counted from there
        // and not from the start of the process.
        ASSERT_EQ(probe.ReadLine(), "generating");
        std::this_thread::sleep_for(std::chrono::milliseconds(moment(random)));
        // SIGKILL cannot be caught, so the child gets no chance to clear up. Finish then waits for
        // its end before the files are read.
        probe.Signal(SIGKILL);
        probe.Finish();

        // The copy that was being written may stay, until the next one clears it away.
        ExpectEachOldOrNew(directory, files, 1);
    }
}

} // namespace
} // namespace qel::designer
