// The code that the documents show, built as the pages show it against the installed copy, and run.

#include "install/installed_copy.hpp"
#include "support/temporary_directory.hpp"

#include <filesystem>
#include <fstream>

namespace qel::test {
namespace {

namespace fs = std::filesystem;

/// The C++ of a page: its `cpp` blocks one after the other, each marked with the lines that it stands on, so that
/// a compiler's message points into the page.
std::string CodeOf(const std::string& page)
{
    std::string code;
    for (const auto& [firstLine, text] : CodeOfPage(page, "cpp")) {
        code += "#line " + std::to_string(firstLine);
        code += " \"" + page + "\"\n";
        code += text;
    }
    return code;
}

/// The project in tests/install/documents, with the code of each page beside its sources.
void WritePagesProject(const std::string& directory)
{
    fs::copy(DOCUMENTS_PROJECT, directory, fs::copy_options::recursive);
    for (const char* page : {"framework.md", "pelk.md"})
        std::ofstream(directory + "/" + page + ".inc") << CodeOf(std::string(DOCUMENTS_DIRECTORY "/") + page);
}

TEST(Installed, TheCodeOfEachPageBuildsAndDoesWhatThePageSays)
{
    const TemporaryDirectory directory;
    WritePagesProject("pages");
    ASSERT_TRUE(BuildProject("pages"));

    ChildProcess pelk({installPrefix + "/bin/pelk16", EXAMPLES_DIRECTORY "/accents.def", "codesets.vdf", "Accents"});
    pelk.ReadToEnd();
    ASSERT_EQ(pelk.Finish(), 0);
    ChildProcess codeSet({"build/pelk_page"});
    const std::string codeSetSays = codeSet.ReadToEnd();
    EXPECT_EQ(codeSet.Finish(), 0) << codeSetSays;

    // The guide's code shows its windows but does not wait for a user.
    const VirtualDesktop desktop;
    ChildProcess guide({"build/framework_page"}, desktop.Environment());
    const std::string guideSays = guide.ReadToEnd();
    EXPECT_EQ(guide.Finish(), 0) << guideSays;
}

} // namespace
} // namespace qel::test
