// The real designer, worked by mouse and keys on an X server. A twin runs here on a console without a window, with
// the same gestures: it says where to click, and how the real screen must look before the next gesture.

#include "designer/protocol/names/sheet.hpp"
#include "designer/protocol/object_support.hpp"
#include "designer/shell/browser/browser.hpp"
#include "designer/shell/sheet/property_record.hpp"
#include "designer/shell/sheet/property_sheet.hpp"
#include "support/designer_test.hpp"
#include "support/virtual_desktop.hpp"

#include <csignal>
#include <filesystem>
#include <fstream>
#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using test::ChildProcess;
using test::Eventually;
using test::Screenshot;
using testing::ElementsAre;
using testing::HasSubstr;

/// The first object at any depth that is wanted.
QelWindowObject* Find(QelWindowObject& object, const std::function<bool(QelWindowObject&)>& wanted)
{
    if (wanted(object))
        return &object;
    if (auto* window = ClassCast<QelWindow>(&object)) {
        for (QelWindowObject* child : *window) {
            if (QelWindowObject* found = Find(*child, wanted))
                return found;
        }
    }
    return nullptr;
}

std::vector<std::string> NamesIn(const std::string& directory)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename());
    std::ranges::sort(names);
    return names;
}

struct Program : test::DesignerTest {
    Program() { std::filesystem::create_directory(realDirectory); }

    Screenshot Expected()
    {
        Settle();
        return Screenshot::Of(console.Screen());
    }

    /// Waits until the real screen shows what the twin shows in that area.
    bool Shows(const QelRegion& area)
    {
        const Screenshot expected = Expected();
        return Eventually([&] {
            const Screenshot real = desktop.TakeScreenshot();
            if (real.width != expected.width || real.height != expected.height)
                return false;
            for (int y = area.top; y <= area.bottom; ++y) {
                for (int x = area.left; x <= area.right; ++x) {
                    if (real.At(x, y) != expected.At(x, y))
                        return false;
                }
            }
            return true;
        });
    }
    bool Shows(const QelWindowObject& window) { return Shows(window.ScreenRegion()); }
    bool ShowsAll() { return Shows(display->Bounds()); }

    ChildProcess& Launch(const test::Words& files = {})
    {
        test::Words command = {LUMO_PROGRAM};
        command.insert(command.end(), files.begin(), files.end());
        return desktop.Launch(command, {}, realDirectory);
    }

    void ClickBoth(Spot spot, int times = 1)
    {
        desktop.Click(spot, times);
        if (times == 2)
            DoubleClick(spot);
        else
            Click(spot);
    }

    /// The same keys, named as xdotool names them and as the console takes them.
    void KeysBoth(const test::Words& keys, const std::vector<std::pair<int, int>>& pressed)
    {
        desktop.Keys(keys);
        for (const auto& [key, modifiers] : pressed)
            Press(key, modifiers);
    }

    /// When the twin asks that question, the real program must ask it too; both get the keys.
    void BothAnswer(const char* title, const char* keys, int key, int modifiers = M_ALT)
    {
        InModalLoop([=, this] {
            ASSERT_STREQ(FrontWindow()->Text(), title);
            asked = FrontWindow()->ScreenRegion();
            // The rest of a file dialog shows the directory, which differs.
            ASSERT_TRUE(Shows(*FrontWindow()->FramePart(QEL_NUMID_TITLE))) << title;
            desktop.Keys({keys});
            Press(key, modifiers);
        });
    }

    void NewWindowBoth() { KeysBoth({"alt+w", "n", "w"}, {{'w', M_ALT}, {'n', 0}, {'w', 0}}); }

    /// Where the latest question was.
    QelRegion asked;
    const std::string realDirectory = directory.Path("real");
    test::VirtualDesktop desktop{1024, 768};
};

TEST_F(Program, MakesAWindowTriesItOutSavesItAndFindsItAgain)
{
    ChildProcess* process = &Launch();
    ASSERT_TRUE(ShowsAll()) << "the first start";

    NewWindowBoth();
    auto* window = ClassCast<QelWindow>(Main().CurrentObject());
    ASSERT_TRUE(window);
    ASSERT_TRUE(Shows(*window));

    ClickBoth(&ChildOf(Main(), "QelButton"));
    const QelRegion client = window->NormalRegion();
    ClickBoth(At(window, client.left + 2 * display->cellWidth + 2, client.top + display->cellHeight + 2));
    QelWindowObject* button = Main().CurrentObject();
    ASSERT_EQ(View(button->ClassName()), "QelButton");
    ASSERT_TRUE(Shows(*window));

    auto& sheet = static_cast<QelPropertySheet&>(*Main().Sheet());
    ClickBoth(Find(sheet, [](QelWindowObject& row) { return dynamic_cast<QelPropertyRecord*>(&row) != nullptr; }));
    KeysBoth({"ctrl+a"}, {{'a', M_CTRL}});
    desktop.Type("Hello");
    Type("Hello");
    ClickBoth(&ChildOf(sheet, names::applyButton));
    ASSERT_STREQ(button->Text(), "Hello");
    ASSERT_TRUE(Shows(*window));

    // The tool bar's button; the twin ends test mode from within its loop.
    QelWindowObject& testButton = ChildOf(Main(), "TEST_BUTTON");
    std::optional<Screenshot> testing;
    Spot endTest{0, 0};
    InModalLoop([&] {
        testing = Expected();
        QelWindowObject& endWindow = *windowManager->GetObject("EndTestModeWindow");
        endTest = Spot(Find(endWindow, [](QelWindowObject& child) { return View(child.Text()) == "End Test"; }));
        Click(endTest);
    });
    ClickBoth(&testButton);
    ASSERT_TRUE(testing);
    ASSERT_TRUE(Eventually([&] { return desktop.TakeScreenshot() == *testing; })) << "test mode";
    desktop.Click(endTest);
    ASSERT_TRUE(Shows(Main()));

    ClickBoth(Main().FramePart(QEL_NUMID_TITLE));
    InModalLoop([this] { Type("demo.vdf\n"); });
    KeysBoth({"alt+f", "a"}, {{'f', M_ALT}, {'a', 0}});
    desktop.Type("demo.vdf");
    desktop.Keys({"Return"});
    ASSERT_EQ(Main().Text(), "Orvo Designer - " + directory.Path("demo.vdf"));
    const StoragePath windowPath = PathOf(*window);

    KeysBoth({"alt+f", "x"}, {{'f', M_ALT}, {'x', 0}});
    ASSERT_TRUE(ProgramEnded());
    EXPECT_EQ(process->Finish(), 0);
    EXPECT_THAT(NamesIn(realDirectory), ElementsAre("demo.vdf", "velform.cfg"));

    // The button is stored as itself, in the one window of the file.
    QelDesignerStorage stored((realDirectory + "/demo.vdf").c_str(), FILE_READ);
    const std::vector<StoredEntry> windows = stored.Entries({"QelWindow"});
    ASSERT_EQ(windows.size(), 1U);
    const std::vector<StoredEntry> children = stored.Entries({"QelWindow", windows[0].name});
    EXPECT_EQ(std::ranges::count(children, "QelButton", [](const StoredEntry& entry) { return View(entry.className); }),
              1);
    std::ifstream file(realDirectory + "/demo.vdf", std::ios::binary);
    EXPECT_THAT(std::string(std::istreambuf_iterator<char>(file), {}), HasSubstr("Hello"));

    // Once more, and the window is opened from the browser: its folder first.
    process = &Launch({"demo.vdf"});
    Restart({"demo.vdf"});
    auto& browser = static_cast<QelBrowser&>(*Main().Browser());
    ASSERT_TRUE(Shows(browser));
    QelWindowObject& folder = *browser.FindItem({"QelWindow"});
    ClickBoth(&folder);
    KeysBoth({"Return"}, {{KEY_ENTER, 0}});
    QelWindowObject* item = browser.FindItem(windowPath);
    ASSERT_TRUE(item);
    // The names differ, since they are made from the time.
    ASSERT_TRUE(Shows(folder));
    ClickBoth(item, 2);
    window = ClassCast<QelWindow>(Main().CurrentObject());
    ASSERT_TRUE(window);
    EXPECT_STREQ(window->First()->Text(), "Hello");
    ASSERT_TRUE(Shows(*window));

    KeysBoth({"shift+F3"}, {{KEY_F3, M_SHIFT}});
    EXPECT_EQ(process->Finish(), 0);
}

// Work that has not been saved: every way out asks, and a Save As that is cancelled keeps the designer.
TEST_F(Program, AsksOnEveryWayOutWhileWorkIsNotSaved)
{
    ChildProcess& process = Launch();
    ASSERT_TRUE(ShowsAll());
    NewWindowBoth();
    auto* window = ClassCast<QelWindow>(Main().CurrentObject());
    ClickBoth(&ChildOf(Main(), "QelButton"));
    ClickBoth(Spot(window));
    ASSERT_TRUE(Shows(*window));

    BothAnswer("Clear", "alt+y", 'y');
    BothAnswer("Close File", "alt+y", 'y');
    BothAnswer("File Save", "alt+c", 'c');
    KeysBoth({"shift+F3"}, {{KEY_F3, M_SHIFT}});
    ASSERT_FALSE(ProgramEnded());
    ASSERT_TRUE(Shows(asked)) << "the questions are gone";

    // The window has been stored in the file, and the file is still to be saved.
    BothAnswer("Close File", "alt+c", 'c');
    process.Signal(SIGINT);
    Press(KEY_CTRL_C);
    ASSERT_FALSE(ProgramEnded());
    ASSERT_TRUE(Shows(asked)) << "the questions are gone";

    BothAnswer("Close File", "alt+c", 'c');
    desktop.CloseBox();
    console.RequestClose();
    Settle();
    ASSERT_FALSE(ProgramEnded());
    ASSERT_TRUE(Shows(asked)) << "the questions are gone";

    ClickBoth(Main().FramePart(QEL_NUMID_TITLE));
    BothAnswer("Close File", "alt+n", 'n');
    KeysBoth({"alt+f", "x"}, {{'f', M_ALT}, {'x', 0}});
    EXPECT_TRUE(ProgramEnded());
    EXPECT_EQ(process.Finish(), 0);
    EXPECT_THAT(NamesIn(realDirectory), ElementsAre("velform.cfg"));
}

TEST(ProgramAlone, WithoutItsResourceFileSaysSoAndEndsWell)
{
    const test::TemporaryDirectory directory;
    const std::string copy = directory.Path("lumo32");
    std::filesystem::copy_file(LUMO_PROGRAM, copy);
    std::filesystem::permissions(copy, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);

    test::VirtualDesktop desktop;
    ChildProcess& process = desktop.Launch({copy}, {"PATH=/usr/bin:/bin"}, directory.Path());
    desktop.Keys({"Return"});
    EXPECT_EQ(process.Finish(), 0);
}

} // namespace
} // namespace qel::designer
