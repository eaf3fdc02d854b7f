/*
 * Checks the functions that take path texts apart and put them together, the disk file system, and
 * the way between the system's names, which are bytes, and the program's own text. `InternalName`
 * and `InternalEntryName` make text from bytes, and `OsName` leads back, with no result where the
 * text does not tell which bytes are meant. The `Disk` fixture gives each test a temporary
 * directory that is also the current one, so relative names lead into it. Tests that go elsewhere
 * and still need relative names have to come back first.
 */
#include "foundation/core/globals.hpp"
#include "foundation/files/disk_file.hpp"
#include "foundation/files/disk_file_system.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/files/paths.hpp"
#include "foundation/files/search_path.hpp"
#include "foundation/storage/temporary_file.hpp"
#include "foundation/values/string_data.hpp"
#include "host/system/directories.hpp"
#include "host/system/environment.hpp"
#include "support/foreign_names.hpp"
#include "support/temporary_directory.hpp"

#include <climits>
#include <cstring>
#include <filesystem>
#include <functional>
#include <gmock/gmock.h>
#include <optional>
#include <sys/inotify.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qel {
namespace {

using testing::ElementsAre;

TEST(Paths, SplitPathFindsTheFourParts)
{
    // The expected text holds the directory, file name, object path and object name, with bars
    // between them. One letter before a colon is a drive, while `12:` belongs to the file name. A
    // tilde cuts the last name alone, and not at its very start: `~A~B` is a file name as a whole.
    const std::pair<const char*, const char*> cases[] = {
        {"/dir/file.vdf", "/dir|file.vdf||"},
        {"/file", "/|file||"},
        {"C:/file", "C:/|file||"},
        {"C:file", "C:|file||"},
        {"12:30.vdf", "|12:30.vdf||"},
        {"file.vdf~A~B", "|file.vdf|~A|~B"},
        {"a~b/file~A", "a~b|file||~A"},
        {"~A~B", "|~A~B||"},
    };
    for (const auto& [path, expected] : cases) {
        const PathParts parts = SplitPath(InternalName(path).c_str());
        std::string joined = *OsName(parts.directory.c_str());
        for (const QelIString& part : {parts.fileName, parts.objectPath, parts.objectName})
            joined += '|' + *OsName(part.c_str());
        EXPECT_EQ(joined, expected);
    }
}

TEST(Paths, ExtensionsBelongToTheLastName)
{
    // The dot in `a.b` belongs to a directory and is no extension. With null for the extension the
    // last one is taken off, so `file.tar.gz` keeps its `.tar`.
    EXPECT_EQ(ChangeExtension(QEL_ITEXT("a.b/file"), QEL_ITEXT("vdf")), QEL_ITEXT("a.b/file.vdf"));
    EXPECT_EQ(ChangeExtension(QEL_ITEXT("file."), QEL_ITEXT(".vdf")), QEL_ITEXT("file.vdf"));
    EXPECT_EQ(ChangeExtension(QEL_ITEXT("file.tar.gz"), nullptr), QEL_ITEXT("file.tar"));
    EXPECT_EQ(AppendPath(QEL_ITEXT("/"), QEL_ITEXT("a.x"), QEL_ITEXT("cpp")), QEL_ITEXT("/a.cpp"));
    // A colon at the end of a directory does not stand in for the slash, and a null directory
    // leaves the bare name.
    EXPECT_EQ(AppendPath(QEL_ITEXT("/notes:"), QEL_ITEXT("a.x")), QEL_ITEXT("/notes:/a.x"));
    EXPECT_EQ(AppendPath(nullptr, QEL_ITEXT("a")), QEL_ITEXT("a"));
}

class Disk : public testing::Test {
protected:
    std::vector<std::string> List(const QelIChar* pattern)
    {
        std::vector<std::string> found;
        QelFindInfo info;
        // Zero means that an entry was found; another result ends the listing. Directories are
        // shown with a slash, files with their length.
        for (int end = disk.FindFirst(info, pattern); !end; end = disk.FindNext(info, pattern))
            found.push_back(*OsName(info.name.c_str()) +
                            (info.IsDirectory() ? "/" : ':' + std::to_string(info.length)));
        return found;
    }

    static std::vector<std::string> Describe(const QelPath& path)
    {
        std::vector<std::string> elements;
        for (const QelPathElement* element : path)
            elements.push_back(*OsName(element->StringID()) + '=' + *OsName(element->Path()));
        return elements;
    }

    // Names such as `Sub` in the tests below are relative to this directory.
    test::TemporaryDirectory directory;
    QelDiskFileSystem disk;
};

TEST_F(Disk, ListingsAreSortedAndLeaveOutDotNames)
{
    for (const char* name : {"b.vdf", "README", ".hidden.vdf", "Sub/gr\xC3\xBCn~1.vdf"})
        directory.Write(name, "abc");

    // The pattern `*.*` also takes README, which has no dot, and neither pattern gives the hidden
    // file.
    EXPECT_THAT(List(QEL_ITEXT("*.*")), ElementsAre("README:3", "Sub/", "b.vdf:3"));
    EXPECT_THAT(List(QEL_ITEXT("*.vdf")), ElementsAre("b.vdf:3"));
    EXPECT_THAT(List(QEL_ITEXT("missing/*")), ElementsAre());

    QelFindInfo info;
    ASSERT_EQ(disk.FindFirst(info, QEL_ITEXT("Sub/*")), 0);
    // The name holds a tilde, which would begin an object path in a name typed as text. A name
    // that comes from a listing must still open as a whole and be the file's ID unshortened.
    const QelDiskFile file(AppendPath(QEL_ITEXT("Sub"), info.name.c_str()).c_str(), FILE_READ);
    EXPECT_EQ(file.Error(), ERROR_NONE);
    EXPECT_EQ(file.StringID(), info.name);
}

TEST_F(Disk, RemovingATreeTakesThatTreeAlone)
{
    directory.Write("precious/file", "");
    directory.Write("tree/inner/.hidden", "");
    // The link leads out of the tree, so a removal that followed it would empty `precious`.
    ASSERT_EQ(symlink("../precious", "tree/link"), 0);

    // Some of these would take more than a tree of their own: `tree/..` is the test's directory
    // itself, and a link with a slash behind it leads into `precious`. The empty name must not be
    // taken for the current directory either.
    for (const QelIChar* path : {QEL_ITEXT("missing"), QEL_ITEXT(""), QEL_ITEXT("."), QEL_ITEXT("tree/.."),
                                 QEL_ITEXT("tree/link"), QEL_ITEXT("tree/link/"), QEL_ITEXT("precious/file")})
        EXPECT_EQ(disk.RmDir(path, true), -1);
    // Without the second argument a directory that still has entries is refused. With it, the
    // hidden file and the link go too, but not what the link leads to.
    EXPECT_EQ(disk.RmDir(QEL_ITEXT("tree")), -1);
    EXPECT_EQ(disk.RmDir(QEL_ITEXT("tree"), true), 0);
    EXPECT_THAT(directory.Names(), ElementsAre("precious"));
    EXPECT_THAT(directory.Names("precious"), ElementsAre("file"));
}

// A name means what it means to the system: ".." after a link leads on from where the link leads, and what cannot be
// found is left as it is written, for the system to refuse.
TEST_F(Disk, AnAbsolutePathReachesTheFileThatTheSystemReaches)
{
    directory.Write("elsewhere/deep/x.vdf", "deep");
    directory.Write("elsewhere/e.vdf", "far");
    directory.Write("a/e.vdf", "near");
    // `a/jump` leads to `elsewhere/deep`, so `a/jump/..` is `elsewhere` and not `a`. Cutting the
    // `..` out of the text would reach the near `e.vdf` instead of the far one.
    ASSERT_EQ(symlink("../elsewhere/deep", "a/jump"), 0);
    const std::pair<const char*, const char*> cases[] = {
        {"a/jump/../e.vdf", "elsewhere/e.vdf"},
        {"a/jump/x.vdf", "elsewhere/deep/x.vdf"},
        {"a/jump/../deep/./x.vdf", "elsewhere/deep/x.vdf"},
        {"./a//e.vdf", "a/e.vdf"},
        {"a/jump/new.vdf", "elsewhere/deep/new.vdf"},
        {"a/jump/..", "elsewhere/"},
        {"a/jump/.", "elsewhere/deep/"},
        {"a/.", "a/"},
        {"a/missing/../e.vdf", "a/missing/../e.vdf"},
        {"a/e.vdf/../e.vdf", "a/e.vdf/../e.vdf"},
    };
    for (const auto& [name, expected] : cases) {
        const std::string absolute = *OsName(OsAbsolutePath(InternalName(name).c_str()).c_str());
        EXPECT_EQ(absolute, directory.Path(expected)) << name;
        // Some rows name files that do not exist, and `equivalent` reports an error for those.
        if (std::filesystem::exists(name)) {
            EXPECT_TRUE(std::filesystem::equivalent(absolute, name)) << name;
        }
    }

    // Where the current directory is gone, a name can only be taken as it is given.
    ASSERT_EQ(mkdir("gone", 0700), 0);
    // The directory is removed from under the program, by its absolute name, since a relative one
    // would start inside it.
    ASSERT_EQ(chdir("gone"), 0);
    ASSERT_EQ(rmdir(directory.Path("gone").c_str()), 0);
    // A bare name gets `./` in front, which keeps it from being looked for along the search path;
    // a name with a directory in it stays as it was.
    for (const auto& [name, expected] : {std::pair{"x.vdf", "./x.vdf"}, {"sub/x.vdf", "sub/x.vdf"}, {"/x", "/x"}})
        EXPECT_EQ(*OsName(OsAbsolutePath(InternalName(name).c_str()).c_str()), expected) << name;
}

TEST_F(Disk, ProbingNamesChangesNothing)
{
    directory.Write("KTMP0.$$$", "kept");
    // Not even for a moment: a program stopped while it asks leaves nothing behind.
    const int watch = inotify_init1(IN_NONBLOCK | IN_CLOEXEC);
    ASSERT_GE(watch, 0);
    // The watch begins after `KTMP0.$$$` was written, so that file makes no event of its own.
    ASSERT_GE(inotify_add_watch(watch, directory.Path().c_str(), IN_CREATE | IN_DELETE | IN_MODIFY), 0);
    // The first name is taken, so the next number is given, without making the file.
    EXPECT_EQ(MakeTempName(nullptr), QEL_ITEXT("KTMP1.$$$"));
    EXPECT_TRUE(FileExists(QEL_ITEXT("KTMP0.$$$"), true));
    EXPECT_FALSE(FileExists(QEL_ITEXT("new")));
    // With the second argument a name also counts when no file has it but its directory is there,
    // as `missing/new` shows by failing.
    EXPECT_TRUE(FileExists(QEL_ITEXT("new"), true));
    EXPECT_FALSE(FileExists(QEL_ITEXT("missing/new"), true));
    EXPECT_THAT(directory.Names(), ElementsAre("KTMP0.$$$"));
    // Room for one event with the longest name that the system allows, and the zero after it.
    char event[sizeof(inotify_event) + NAME_MAX + 1];
    EXPECT_EQ(read(watch, event, sizeof event), -1) << "a name was made or changed: " << event + sizeof(inotify_event);
    close(watch);
}

TEST_F(Disk, APathVariableIsCutAtSemicolonsElseAtColons)
{
    // One semicolon is enough to make the colon in `/a:b` part of a name. The empty piece between
    // two semicolons is kept as an empty path.
    const host::ScopedEnvironment semicolons("QEL_PATH", "/a:b;;/c");
    const host::ScopedEnvironment colons("MORE", "/d:/e");
    const host::ScopedEnvironment unset("NONE", nullptr);
    // The path reads `QEL_PATH` while it is built, so the variables have to be set before this
    // line. Its `pwd` entry is the directory of the program's name, here `/opt`.
    QelPath path(QEL_ITEXT("/opt/program"));
    EXPECT_TRUE(path.AddEnvironmentPath(QEL_ITEXT("MORE")));
    EXPECT_FALSE(path.AddEnvironmentPath(QEL_ITEXT("NONE")));
    EXPECT_THAT(Describe(path), ElementsAre("cwd=" + directory.Path(), "pwd=/opt", "QEL_PATH=/a:b",
                                            "QEL_PATH=", "QEL_PATH=/c", "MORE=/d", "MORE=/e"));
}

TEST_F(Disk, OnlyABareNameThatIsNotCreatedIsSearchedFor)
{
    directory.Write("lib/file", "kept");
    // A directory of the same name in the current directory makes each attempt to open `file`
    // there fail, so success can come just from the search in `lib`.
    disk.MkDir(QEL_ITEXT("file"));
    QelPath path(QEL_ITEXT("lib/program"));
    // Declared after `path`, so the global pointer is put back before the path that it points to
    // is destroyed.
    const ScopedValue searchPath(QelGlobals::searchPath, &path);

    EXPECT_EQ(View(QelDiskFile(QEL_ITEXT("file"), FILE_READ_WRITE).Name()), QEL_ITEXT("lib/file"));
    EXPECT_EQ(QelDiskFile(QEL_ITEXT("./file"), FILE_READ).Error(), ERROR_FILE_OPEN);
    // Creating and appending must not be led to a file elsewhere. Had they searched, `lib/file`
    // would have been opened, and its contents are checked below.
    EXPECT_EQ(QelDiskFile(QEL_ITEXT("file"), FILE_CREATE).Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(QelDiskFile(QEL_ITEXT("file"), FILE_APPEND).Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(directory.Read("lib/file"), "kept");
    EXPECT_TRUE(FileExists(OsProgramPath().c_str()));
}

// The current directory, a name made absolute and the names in a listing reach the same files when the program
// hands them back, whole or as the directory of a longer path.
TEST_F(Disk, NamesThatTheSystemGivesReachTheirFiles)
{
    const auto opens = [](const QelIString& name) { return QelDiskFile(name.c_str(), FILE_READ).Error() == 0; };
    for (const auto& [localeName, name] : test::foreignNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        // The first byte of the name keeps rows of the same locale in directories of their own.
        const std::string parent = std::string(localeName) + "-" + std::to_string(name[0] & 0xFF);
        const std::string place = parent + "/" + name;
        directory.Write(place + "/inside", "found");

        QelFindInfo info;
        const QelIString relativeParent = InternalName(parent);
        ASSERT_EQ(disk.FindFirst(info, AppendPath(relativeParent.c_str(), QEL_ITEXT("*")).c_str()), 0);
        // Kept for later: the same entry, listed from within its directory, has to give the same
        // text.
        const QelIString listed = info.name;
        EXPECT_TRUE(opens(AppendPath(AppendPath(relativeParent.c_str(), listed.c_str()).c_str(), QEL_ITEXT("inside"))))
            << place;
        disk.FindClose(info);

        // As the file dialog lists the directory that it is in.
        ASSERT_TRUE(host::ChangeDirectory(parent));
        ASSERT_EQ(disk.FindFirst(info, QEL_ITEXT("*")), 0);
        EXPECT_EQ(info.name, listed);
        // The absolute text is put together from pieces that came from the system separately, and
        // it must still lead to the file.
        const QelIString inside = OsGetCwd() + QEL_ITEXT("/") + info.name + QEL_ITEXT("/inside");
        EXPECT_TRUE(opens(inside)) << place;
        disk.FindClose(info);

        ASSERT_TRUE(host::ChangeDirectory(name));
        const QelIString here = OsGetCwd();
        // The text of the current directory leads back to its exact bytes, not just to a directory
        // that looks the same.
        EXPECT_EQ(OsName(here.c_str()), directory.Path(place));
        EXPECT_EQ(OsAbsolutePath(QEL_ITEXT("inside")), inside);
        EXPECT_EQ(QelDiskFile((here + QEL_ITEXT("/made")).c_str(), FILE_CREATE).Error(), 0) << place;
        // The next row writes and lists by relative names, so it has to start from here again.
        ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
        // The new file went into the directory with the foreign name, beside the old one, and not
        // into a directory named after its text.
        EXPECT_THAT(directory.Names(place), ElementsAre("inside", "made"));
    }
}

// What is made of a name that the system gave, by adding to it or taking whole names from its end, goes to the system
// as the name's bytes changed alike, beside directories that look like those on its way; anything else as its text.
TEST_F(Disk, WhatIsMadeOfANameKeepsItsBytes)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    // The two names differ in their last byte alone, and both directories are made, so a wrong
    // choice would find something there.
    const std::string one = "\xF0\x9F\x98\x80";
    const std::string other = "\xF0\x9F\x98\x81";
    for (const std::string& made : {one + "/bin", other + "/bin"})
        std::filesystem::create_directories(directory.Path(made));
    const std::string program = directory.Path(one + "/bin/tool");
    // Builds the text character by character, with no system name behind it.
    const auto text = [](const char* plain) { return QelIString(plain, plain + std::strlen(plain)); };
    const struct {
        std::string given;
        std::function<QelIString(const QelIString&)> make;
        // No value means that the text must not lead to a name of the system, as when the cut goes
        // through the middle of `bin`.
        std::optional<std::string> reached;
    } cases[] = {
        {"plain", [&](const QelIString& name) { return name + text(".vdf"); }, "plain.vdf"},
        {one + "/a", [&](const QelIString& name) { return name + text(".vdf"); }, one + "/a.vdf"},
        {program, [](const QelIString& name) { return DirectoryPart(name.c_str()); }, directory.Path(one + "/bin")},
        {directory.Path(one + "/bin"),
         [&](const QelIString& name) { return AppendPath(name.c_str(), text("../share/data").c_str()); },
         directory.Path(one + "/bin/../share/data")},
        {one + "/bin", [&](const QelIString& name) { return name + text("/"); }, one + "/bin/"},
        {"/tool", [](const QelIString& name) { return DirectoryPart(name.c_str()); }, "/"},
        {one + "/bin", [](const QelIString& name) { return name.substr(0, name.size() - 1); }, std::nullopt},
        {one + "/bin", [&](const QelIString&) { return text("elsewhere"); }, "elsewhere"},
    };
    for (const auto& [given, make, reached] : cases) {
        const QelIString name = InternalName(given);
        const QelIString made = make(name);
        const QelIString result = OsNameMadeOf(name.c_str(), made);
        // The text itself comes back unchanged; what the call adds is the knowledge of the bytes,
        // which `OsName` shows next.
        EXPECT_EQ(result, made) << given;
        EXPECT_EQ(OsName(result.c_str()), reached) << given;
    }
    // A name that has no bytes makes nothing that has them.
    const QelIString unknown = InternalName(directory.Path("unknown-")) + InternalEntryName("/elsewhere/" + other);
    EXPECT_EQ(OsName(OsNameMadeOf(unknown.c_str(), unknown + text("/a")).c_str()), std::nullopt);
}

// A name that an earlier run kept, as the designer keeps its recent files, reaches its file again, unless two names
// of its directory look alike.
TEST_F(Disk, ANameKeptFromAnEarlierRunReachesItsFile)
{
    for (const auto& [localeName, name] : test::foreignNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        const std::string parent = std::string("kept-") + localeName + "-" + std::to_string(name[0] & 0xFF);
        directory.Write(parent + "/" + name + "/demo.vdf", "kept");
        // Shown as it was then; this run has never met the name in that directory.
        const QelIString shown = InternalEntryName(std::string("/elsewhere/") + name);
        const QelIString kept = InternalName(directory.Path(parent)) + QEL_ITEXT("/") + shown + QEL_ITEXT("/demo.vdf");
        EXPECT_EQ(OsName(kept.c_str()), directory.Path(parent + "/" + name + "/demo.vdf")) << parent;
    }

    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    // Neither of the two last bytes is valid UTF-8 by itself, so both names look the same as text,
    // and choosing one would be a guess. The directory `unmade` does not exist, so nothing there
    // can match either.
    directory.Write("alike/caf\xE8", "one");
    directory.Write("alike/caf\xE9", "other");
    const QelIString shown = InternalEntryName("/elsewhere/caf\xE9");
    EXPECT_EQ(OsName((InternalName(directory.Path("alike")) + QEL_ITEXT("/") + shown).c_str()), std::nullopt);
    EXPECT_EQ(OsName((InternalName(directory.Path("unmade")) + QEL_ITEXT("/") + shown).c_str()), std::nullopt);
}

// What each text with stand-ins reaches, in the order in which a run comes to know the names: a path that the system
// gave reaches its own bytes, and any other reaches the one entry of each directory that it can be, whatever the run
// has met; a text that names nothing leaves the names alone.
TEST_F(Disk, ATextWithStandInsReachesTheOneEntryThatItCanBe)
{
    const auto opened = [](const QelIString& text) { return OsName(text.c_str()).value_or("(none)"); };
    // Joins texts piece by piece, as a stored path would be read, so the run has not met the
    // result as one name.
    const auto joined = [](const std::string& directory, const QelIString& name, const char* rest = "") {
        return InternalName(directory) + QEL_ITEXT("/") + name + InternalName(rest);
    };
    int number = 0;
    for (const auto& [localeName, one, other] : test::alikeNames) {
        const host::ScopedEnvironment locale("LC_ALL", localeName);
        // A number for each pair of names keeps what the run learns about one pair out of the
        // directories of the next.
        const std::string suffix = std::to_string(number++);
        for (const char* name : {one, other}) {
            directory.Write("pair" + suffix + "/" + name + "/a.vdf", name);
            directory.Write("unmet" + suffix + "/" + name + "/a.vdf", name);
        }
        // Just the second directory of the pair has `b.vdf`, and the relative rows ask for it.
        directory.Write("pair" + suffix + "/" + other + "/b.vdf", other);
        directory.Write("single" + suffix + "/" + one + "/a.vdf", one);
        const std::string pair = directory.Path("pair" + suffix);
        const std::string unmet = directory.Path("unmet" + suffix);
        const std::string single = directory.Path("single" + suffix);
        const std::string empty = directory.Path("empty" + suffix);
        std::filesystem::create_directory(empty);
        // As an earlier run kept it, and as a text that names nothing makes it.
        const QelIString shown = InternalEntryName(std::string("/elsewhere/") + other);

        // The rows are functions that run in order in the loop at the end, because each may depend
        // on the names met and on the current directory left by those before. Moving a row can
        // change the result of others.
        const std::pair<std::string, std::function<std::string()>> rows[] = {
            {"kept, after the run met one",
             [&] {
                 InternalName(pair + "/" + one);
                 return opened(joined(pair, shown, "/a.vdf"));
             }},
            {"kept, nothing met", [&] { return opened(joined(unmet, shown, "/a.vdf")); }},
            {"given whole", [&] { return opened(InternalName(pair + "/" + one + "/a.vdf")); }},
            {"given whole, after the run met the other",
             [&] {
                 InternalName(pair + "/" + other);
                 return opened(InternalName(pair + "/" + one + "/a.vdf"));
             }},
            {"given relative, in the one",
             [&] {
                 // The current directory stays here for the next row, which makes the same
                 // relative name absolute.
                 host::ChangeDirectory(pair + "/" + one);
                 OsGetCwd();
                 return opened(InternalName(std::string("../") + other + "/b.vdf"));
             }},
            {"given relative, made absolute",
             [&] { return opened(OsAbsolutePath(InternalName(std::string("../") + other + "/b.vdf").c_str())); }},
            {"given relative, elsewhere",
             [&] {
                 const QelIString given = InternalName(std::string("../") + other + "/b.vdf");
                 // A relative name loses its meaning once the program has moved, so the same text
                 // must no longer reach a file.
                 host::ChangeDirectory(directory.Path());
                 return opened(given);
             }},
            {"kept, alone in its directory", [&] { return opened(joined(single, shown, "/a.vdf")); }},
            {"met, and gone since",
             [&] {
                 // The directory is empty, so no entry can contradict the name that was met, and
                 // its bytes are used.
                 InternalName(empty + "/" + other);
                 return opened(joined(empty, shown, "/a.vdf"));
             }},
            {"met, gone, and another that looks like it made since",
             [&] {
                 const std::string moved = directory.Path("moved" + suffix);
                 // The run met `one`, but the directory then gets `other`. What was met and what
                 // lies there disagree, so neither is taken.
                 InternalName(moved + "/" + one);
                 directory.Write("moved" + suffix + "/" + other + "/a.vdf", other);
                 return opened(joined(moved, shown, "/a.vdf"));
             }},
            {"a local text, in another directory",
             [&] {
                 QelStringData text;
                 text.SetLocalText(other);
                 // In `single` the text looks like the entry `one`. Turning it back must not yield
                 // those bytes, and the empty result shows that it does not.
                 host::ChangeDirectory(single);
                 const std::string back = text.NewLocalText();
                 host::ChangeDirectory(directory.Path());
                 return back;
             }},
            {"a local text, as a name",
             [&] {
                 host::ChangeDirectory(empty);
                 // The text is plain contents and no file name, so it must not count as a name
                 // that was met in this directory.
                 QelStringData(QEL_ITEXT("")).SetLocalText((std::string(one) + "x").c_str());
                 host::ChangeDirectory(directory.Path());
                 return opened(joined(empty, InternalEntryName(std::string("/elsewhere/") + one + "x")));
             }},
            {"a local text without a stand-in",
             [&] {
                 QelStringData text;
                 text.SetLocalText("caf\xC3\xA9");
                 return text.NewLocalText();
             }},
        };
        // Matched to the rows by index, so a row added above needs its result at the same position
        // here.
        const std::string expected[] = {
            "(none)",
            "(none)",
            pair + "/" + one + "/a.vdf",
            pair + "/" + one + "/a.vdf",
            "../" + std::string(other) + "/b.vdf",
            pair + "/" + other + "/b.vdf",
            "(none)",
            single + "/" + one + "/a.vdf",
            empty + "/" + other + "/a.vdf",
            "(none)",
            "",
            "(none)",
            "caf\xC3\xA9",
        };
        for (std::size_t row = 0; row < std::size(rows); ++row)
            EXPECT_EQ(rows[row].second(), expected[row]) << rows[row].first << " (" << one << ")";
    }
}

// A save that looks for the copies left beside its file sees names of that directory alone: a name there that looks
// like one in the current directory leaves that one reachable.
TEST_F(Disk, ASaveInAnotherDirectoryLeavesTheNamesOfThisOneAsTheyWere)
{
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");
    // The two names differ in their bytes but look the same as text, one in each directory.
    directory.Write("here/caf\xE8", "here");
    directory.Write("there/caf\xE9", "there");
    ASSERT_TRUE(host::ChangeDirectory("here"));
    ASSERT_EQ(List(QEL_ITEXT("*")), std::vector<std::string>{"caf\xE8:4"});
    const QelIString here = OsGetCwd() + QEL_ITEXT("/") + InternalName("caf\xE8");

    // Looks through `there`, where it comes upon the lookalike. Were names remembered by their
    // looks alone, without their directory, `here` would now lead to the wrong bytes or to none.
    ASSERT_TRUE(TemporaryFile::Replacing(directory.Path("there/caf\xE9")));
    EXPECT_EQ(OsName(here.c_str()), directory.Path("here/caf\xE8"));
    ASSERT_TRUE(host::ChangeDirectory(directory.Path()));
}

} // namespace
} // namespace qel
