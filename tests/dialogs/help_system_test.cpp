/*
 * Checks how help topics are looked up, listed and closed, using topics written into a scratch
 * storage. Store lays a topic down, DisplayHelp or F1 brings up a topic or the index, and
 * ShownText and Index read back what the user would see. One help object, made over the fixture's
 * storage, serves each test and is also reached through the global helpSystem. The order of
 * storing and showing matters, since an index that has found topics is kept until the storage is
 * set again.
 */
#include "containers/lists/vt_list.hpp"
#include "dialogs/help_system.hpp"
#include "support/screen_test.hpp"

namespace qel::test {
namespace {

using Texts = std::vector<std::string>;

struct OpenHelpSystem : QelHelpSystem {
    using QelHelpSystem::actionButton, QelHelpSystem::indexList, QelHelpSystem::searchField;
    using QelHelpSystem::QelHelpSystem;
    using QelHelpSystem::topicText, QelHelpSystem::topicTitle;
};

class HelpSystemTest : public ScreenTest {
protected:
    void SetUp() override
    {
        ScreenTest::SetUp();
        help = std::make_unique<OpenHelpSystem>(&storage);
    }

    // The help object goes while the screen still stands, and its end must leave the global
    // helpSystem null.
    void TearDown() override
    {
        help.reset();
        EXPECT_EQ(helpSystem, nullptr);
        ScreenTest::TearDown();
    }

    void Store(const std::string& context, const std::string& title, const std::string& text)
    {
        // The context "ABOUT" gives the directory "~QelHelpSystem~ABOUT", whose "~objectData"
        // holds the title and then the text. The title is also given to the directory itself.
        const std::string path = "~QelHelpSystem~" + context;
        storage.MkDir("~QelHelpSystem");
        storage.MkDir(path.c_str(), {title.c_str()});
        std::unique_ptr<QelFile> file = storage.Open((path + "~objectData").c_str(), FILE_REPLACE);
        file->WriteString(title.c_str());
        file->WriteString(text.c_str());
        storage.Close(std::move(file));
    }

    void StoreTopics()
    {
        // Print Preview is stored ahead of Print, and neither order nor case follows the alphabet:
        // "pRi" begins both titles and finds Print Preview, while "print" is the whole of the
        // second title and finds that one.
        Store("PREVIEW", "Print Preview", "See it first.");
        Store("OUTPUT", "Print", "Put it on paper.");
        Store("ABOUT", "About", "Who made it.");
    }

    Texts Index() const
    {
        Texts labels;
        for (QelWindowObject* entry : *help->indexList)
            labels.emplace_back(entry->Text());
        return labels;
    }

    /// Empty unless a topic is on the screen.
    std::string ShownText() const { return help->topicText->Shown() ? help->topicText->Text() : ""; }

    ScratchStorage scratch;
    QelStorage& storage = scratch.storage;
    std::unique_ptr<OpenHelpSystem> help;
};

TEST_F(HelpSystemTest, FindsATopicByContextOrByTitleAndLeavesTheStorageAlone)
{
    StoreTopics();
    Store("LONG", std::string(300, 'x'), "After a long title.");
    storage.MkDir("~QelHelpSystem~EMPTY");
    storage.MkDir("~Elsewhere");
    storage.ChDir("~Elsewhere");
    // Clears any error left by setting up the directories, so that the loop sees only errors from
    // DisplayHelp.
    storage.SetError(ERROR_NONE);

    // The first three find no topic: an unknown name, a directory without object data, and a path
    // step that is no context. The last finds a title of 300 characters by its first three.
    const std::pair<const char*, const char*> cases[] = {
        {"nothing", ""},
        {"EMPTY", ""},
        {"..", ""},
        {"ABOUT", "Who made it."},
        {"pRi", "See it first."},
        {"print", "Put it on paper."},
        {"xxx", "After a long title."},
    };
    for (const auto& [context, text] : cases) {
        help->DisplayHelp(context);
        EXPECT_EQ(ShownText(), text) << context;
        EXPECT_EQ(storage.Error(), ERROR_NONE);
        EXPECT_EQ(storage.GetCWD(), "~Elsewhere");
        // A topic left on the screen could pass for the answer to the next case.
        help->Send(S_HELP_CLOSE);
    }
}

TEST_F(HelpSystemTest, TheUserGoesFromATopicThroughTheIndexToOthers)
{
    StoreTopics();
    auto* window = new QelWindow(1, 1, 20, 5);
    window->SetHelpContext("OUTPUT");
    Show(window);
    Press(KEY_F1);
    EXPECT_STREQ(FrontWindow()->Text(), "Help Topic");
    EXPECT_STREQ(help->topicTitle->Text(), "Print");
    SaveScreenshot("help_topic");

    Press('i', M_ALT);
    EXPECT_STREQ(FrontWindow()->Text(), "Help Index");
    EXPECT_EQ(Index(), (Texts{"About", "Print", "Print Preview"}));
    SaveScreenshot("help_index");
    ExpectCleanScreen();

    // "print" alone would match Print; the added " p" leaves only Print Preview. Enter opens it,
    // and the search field then holds the full title.
    Type("print p\n");
    EXPECT_EQ(ShownText(), "See it first.");
    EXPECT_STREQ(help->searchField->Text(), "Print Preview");
    ExpectCleanScreen();

    help->SetMaximized(true);
    Press('i', M_ALT);
    EXPECT_GT(help->indexList->Region().Width(), display->width * 3 / 4);
    DoubleClick(help->indexList->First());
    EXPECT_EQ(ShownText(), "Who made it.");
    ExpectCleanScreen();

    help->SetMinimized(true);
    Settle();
    SaveScreenshot("help_icon");
    // Asking for a topic has to bring the window back from its icon, or Alt+C would not reach it.
    help->DisplayHelp("OUTPUT");
    Press('c', M_ALT);
    EXPECT_EQ(FrontWindow(), window);
    ExpectCleanScreen();
}

// Escape closes menus only; a window of help goes as other windows do.
TEST_F(HelpSystemTest, ClosesByTheKeysOfAnyWindowAndNotByEscape)
{
    StoreTopics();
    auto* window = new QelWindow(1, 1, 20, 5);
    window->SetHelpContext("OUTPUT");
    Show(window);
    const std::pair<int, int> closingKeys[] = {{KEY_F3, 0}, {KEY_F4, M_ALT}};
    for (const auto& [key, modifiers] : closingKeys) {
        Press(KEY_F1);
        Press(KEY_ESCAPE);
        EXPECT_STREQ(FrontWindow()->Text(), "Help Topic");
        Press(key, modifiers);
        EXPECT_EQ(FrontWindow(), window) << key;
    }
}

TEST_F(HelpSystemTest, TheIndexListsOnlyTopicsAndIsReadOnceForAStorage)
{
    storage.MkDir("~NoTopic", {"No topic"});
    help->DisplayHelp(nullptr);
    EXPECT_EQ(Index(), Texts{});

    // The empty index above does not count as read, so these three appear. "Late" comes after they
    // were listed and stays out until the storage is set again, which makes four.
    StoreTopics();
    help->DisplayHelp("");
    Store("LATE", "Late", "");
    help->DisplayHelp("");
    EXPECT_EQ(Index().size(), 3U);

    help->SetStorage(nullptr);
    help->DisplayHelp("ABOUT");
    EXPECT_EQ(ShownText(), "");
    help->SetStorage(&storage);
    help->DisplayHelp("");
    EXPECT_EQ(Index().size(), 4U);

    // A second help system must not take the global pointer over from the first.
    const QelHelpSystem second(&storage);
    EXPECT_EQ(helpSystem, help.get());
}

} // namespace
} // namespace qel::test
