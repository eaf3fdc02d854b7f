#include "host/system/environment.hpp"
#include "install/installed_copy.hpp"
#include "support/foreign_names.hpp"
#include "support/temporary_directory.hpp"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>

namespace qel::test {
namespace {

/// Fields and dialogs bring white to the screen.
long WhitePixels(VirtualDesktop& desktop)
{
    return std::ranges::count(desktop.TakeScreenshot().pixels, host::Rgb{255, 255, 255});
}

namespace fs = std::filesystem;

/// What a tree holds: each file's size and time of change, by path.
using Tree = std::map<std::string, std::pair<std::uintmax_t, fs::file_time_type>>;

Tree Contents(const std::string& root)
{
    Tree contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root)) {
        const std::uintmax_t size = entry.is_regular_file() ? entry.file_size() : 0;
        contents[entry.path()] = {size, entry.last_write_time()};
    }
    return contents;
}

void AllowWriting(const std::string& root, bool allowed)
{
    using enum fs::perms;
    const fs::perms bits = allowed ? owner_write : owner_write | group_write | others_write;
    const fs::perm_options change = allowed ? fs::perm_options::add : fs::perm_options::remove;
    fs::permissions(root, bits, change);
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(root))
        fs::permissions(entry.path(), bits, change);
}

/// The files that a running process holds open.
std::vector<std::string> OpenFiles(const ChildProcess& process)
{
    std::vector<std::string> files;
    for (const fs::directory_entry& entry : fs::directory_iterator("/proc/" + std::to_string(process.Id()) + "/fd")) {
        std::error_code error;
        files.push_back(fs::read_symlink(entry.path(), error));
    }
    return files;
}

/// A copy of the programs and their data that nobody may write to, and a current directory beside it. Root may
/// write all the same, so the test holds that the tree stays as it was.
struct ReadOnlyPrefix : testing::Test {
    ReadOnlyPrefix()
    {
        fs::create_directory(prefix);
        for (const char* part : {"bin", "share"})
            fs::copy(installPrefix + "/" + part, prefix + "/" + part, fs::copy_options::recursive);
        AllowWriting(prefix, false);
        before = Contents(prefix);
    }
    ~ReadOnlyPrefix() override { AllowWriting(prefix, true); }

    const TemporaryDirectory directory;
    const std::string prefix = directory.Path("prefix");
    Tree before;
};

TEST_F(ReadOnlyPrefix, TheDesignerFindsItsData)
{
    VirtualDesktop desktop;
    ChildProcess& designer = desktop.Launch({prefix + "/bin/lumo32"});
    // Without its resources it shows a message on grey; with them, the browser's white list.
    ASSERT_TRUE(Eventually([&] { return WhitePixels(desktop) > 50000; }));
    const std::vector<std::string> files = OpenFiles(designer);
    for (const char* data : {"velform.vdf", "i18n.vdf"})
        EXPECT_TRUE(std::ranges::count(files, prefix + "/share/orvo/" + data)) << data;

    desktop.Keys({"alt+F4"});
    EXPECT_EQ(designer.Finish(), 0);
    EXPECT_EQ(Contents(prefix), before);
}

TEST_F(ReadOnlyPrefix, TheTableBuilderWritesOnlyWhereItIsTold)
{
    ChildProcess pelk({prefix + "/bin/pelk16", EXAMPLES_DIRECTORY "/accents.def", "sets.vdf", "Accents"});
    pelk.ReadToEnd();
    EXPECT_EQ(pelk.Finish(), 0);
    EXPECT_TRUE(fs::exists("sets.vdf"));
    EXPECT_EQ(Contents(prefix), before);
}

// The README shows hello's source whole.
TEST(Installed, HelloBuildsAndGreets)
{
    const std::vector<PageCode> shown = CodeOfPage(DOCUMENTS_DIRECTORY "/../README.md", "cpp");
    std::ifstream source(EXAMPLES_DIRECTORY "/hello/hello.cpp");
    ASSERT_EQ(shown.size(), 1U);
    EXPECT_EQ(shown[0].text, std::string(std::istreambuf_iterator<char>(source), {}));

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

// Installed in a directory whose name its text cannot hold, and started there, the designer finds its data beside
// it, and keeps its recent files where it was started.
TEST(Installed, TheDesignerStartsInADirectoryWhoseNameItCannotHold)
{
    const TemporaryDirectory directory;
    for (const auto& [locale, name] : foreignNames) {
        SCOPED_TRACE(name);
        const std::string place = directory.Path(std::string(locale) + "/" + name);
        fs::create_directories(place);
        for (const char* part : {"bin", "share"})
            fs::copy(installPrefix + "/" + part, place + "/" + part, fs::copy_options::recursive);
        fs::current_path(place);
        const host::ScopedEnvironment unsetAll("LC_ALL", nullptr);
        const host::ScopedEnvironment unsetCharacters("LC_CTYPE", nullptr);
        const host::ScopedEnvironment chosen("LANG", locale);

        VirtualDesktop desktop;
        ChildProcess& designer = desktop.Launch({place + "/bin/lumo32"});
        ASSERT_TRUE(Eventually([&] { return WhitePixels(desktop) > 50000; }));
        EXPECT_TRUE(std::ranges::count(OpenFiles(designer), place + "/share/orvo/velform.vdf"));
        desktop.Keys({"alt+F4"});
        EXPECT_EQ(designer.Finish(), 0);
        EXPECT_TRUE(fs::exists(place + "/velform.cfg"));
        fs::current_path(directory.Path());
    }
}

// Installed in one of the standard folders of a Chinese desktop, which all show alike, and started from the home
// directory that holds them, the designer finds its data beside it.
TEST(Installed, TheDesignerFindsItsDataInAFolderBesideOthersThatShowAlike)
{
    const TemporaryDirectory directory;
    const char* const folders[] = {"\xE6\x96\x87\xE6\xA1\xA3", "\xE4\xB8\x8B\xE8\xBD\xBD", "\xE5\x9B\xBE\xE7\x89\x87",
                                   "\xE9\x9F\xB3\xE4\xB9\x90", "\xE8\xA7\x86\xE9\xA2\x91", "\xE6\xA1\x8C\xE9\x9D\xA2",
                                   "\xE5\x85\xAC\xE5\x85\xB1", "\xE6\xA8\xA1\xE6\x9D\xBF"};
    for (const char* folder : folders)
        fs::create_directories(directory.Path(folder));
    const std::string place = directory.Path(std::string(folders[1]) + "/orvo");
    fs::create_directories(place);
    for (const char* part : {"bin", "share"})
        fs::copy(installPrefix + "/" + part, place + "/" + part, fs::copy_options::recursive);
    const host::ScopedEnvironment locale("LC_ALL", "C.UTF-8");

    VirtualDesktop desktop;
    ChildProcess& designer = desktop.Launch({place + "/bin/lumo32"});
    ASSERT_TRUE(Eventually([&] { return WhitePixels(desktop) > 50000; }));
    for (const char* data : {"velform.vdf", "i18n.vdf"})
        EXPECT_TRUE(std::ranges::count(OpenFiles(designer), place + "/share/orvo/" + data)) << data;
    desktop.Keys({"alt+F4"});
    EXPECT_EQ(designer.Finish(), 0);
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
