/*
 * Tests the finished resource file by opening its dialogs, tools, code view, pictures and help
 * topics as the designer would, and finally checks that writing the file again gives the same
 * bytes. The fixture opens the file for reading and hands its persistence to the windows under
 * test. Its two helpers walk a window's children to look for clashing hot keys and for misplaced
 * objects.
 */
#include "application/built_in_classes.hpp"
#include "containers/menus/pull_down_item.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "containers/panes/notebook.hpp"
#include "containers/panes/notebook_tabs.hpp"
#include "controls/string/string.hpp"
#include "controls/text/text.hpp"
#include "designer/protocol/cool_button.hpp"
#include "designer/protocol/names/code_view.hpp"
#include "designer/protocol/names/shell.hpp"
#include "dialogs/help_system.hpp"
#include "foundation/images/image_data.hpp"
#include "support/application_test.hpp"
#include "support/temporary_directory.hpp"
#include "windows/core/dialog_window.hpp"
#include "windows/popup/pop_up_item.hpp"

#include <cstdlib>
#include <filesystem>
#include <set>

namespace qel::test {
namespace {

using namespace designer;

/// The resource file's windows, on the smallest screen.
class ResourceFileTest : public ApplicationTest {
protected:
    ResourceFileTest()
    {
        arguments.push_back("-ve:31");
        // The built-in tables are joined by the designer's own button class, so that windows which
        // contain one can be read.
        persistence.AddObjectConstructor(CoolButton::className, CoolButton::classID, CoolButton::Read);
    }

    // Each menu gets a set of its own, so a key may occur again in a submenu but not twice side by
    // side. Items without a hot key are passed over.
    static void ExpectDistinctHotKeys(QelWindow& window)
    {
        std::set<char> keys;
        for (QelWindowObject* child : window) {
            if (auto* button = ClassCast<QelButton>(child); button && button->HotKeyChar()) {
                EXPECT_TRUE(keys.insert(button->HotKeyChar()).second) << button->Text();
            }
            if (auto* item = ClassCast<QelPopUpItem>(child))
                ExpectDistinctHotKeys(item->Menu());
            else if (auto* title = ClassCast<QelPullDownItem>(child))
                ExpectDistinctHotKeys(title->Menu());
        }
    }

    // Everything is measured in screen coordinates, so the frame and its children can be compared
    // directly. A child is checked against the siblings after it, which covers each pair once.
    static void ExpectChildrenInsideAndApart(QelWindow& window)
    {
        const QelRegion frame = window.ScreenRegion();
        for (QelWindowObject* child : window) {
            const QelRegion place = child->ScreenRegion();
            EXPECT_TRUE(place.Inside(frame)) << child->StringID();
            for (QelWindowObject* other = child->Next(); other; other = other->Next())
                EXPECT_FALSE(place.Overlap(other->ScreenRegion())) << child->StringID() << ", " << other->StringID();
        }
    }

    QelStorage storage{RESOURCE_FILE, FILE_READ};
    QelObjectPersistence persistence{&storage, builtInDataClasses, builtInObjectClasses};
};

TEST_F(ResourceFileTest, DialogsAreModalTidyAndDefaultToOk)
{
    for (const char* name :
         {names::aboutDialog, names::verifyPasswordDialog, names::changePasswordDialog, names::pasteWindowDialog}) {
        SCOPED_TRACE(name);
        QelDialogWindow dialog(name, persistence);
        ASSERT_EQ(dialog.Error(), ERROR_NONE);
        EXPECT_TRUE(dialog.Modal());
        windowManager->Center(&dialog);
        // Arranged before Control, which doesn't return until the dialog is ended. The click on
        // the default button ends it, and the expected S_DLG_OK proves that this button is the OK
        // button.
        InModalLoop([&] {
            SaveScreenshot(name);
            ExpectChildrenInsideAndApart(dialog);
            for (QelWindowObject* child : dialog) {
                if (const auto* field = ClassCast<QelString>(child)) {
                    EXPECT_TRUE(field->Password());
                }
            }
            Click(dialog.DefaultButton());
        });
        EXPECT_EQ(dialog.Control(), S_DLG_OK);
    }
}

TEST_F(ResourceFileTest, EveryToolIsExplainedAndWithinReach)
{
    QelWindow* window = Show(new QelWindow(names::mainWindow, persistence));
    ASSERT_EQ(window->Error(), ERROR_NONE);
    ExpectDistinctHotKeys(*window->PullDownMenu());

    auto* notebook = ClassCast<QelNotebook>(window->First());
    ASSERT_TRUE(notebook);
    for (QelWindowObject* child : *notebook) {
        auto& page = *ClassCast<QelWindow>(child);
        // The page is brought to the front before it is measured, and the assertion stops the test
        // if the click didn't turn to it.
        Click(notebook->Tab(notebook->Index(&page)));
        ASSERT_EQ(notebook->Current(), &page);
        SaveScreenshot(std::string("tools_") + page.StringID());
        ExpectChildrenInsideAndApart(page);
        for (QelWindowObject* tool : page)
            EXPECT_TRUE(tool->QuickTip() && tool->HelpObjectTip()) << tool->StringID();
    }
}

TEST_F(ResourceFileTest, TheCodeViewShowsWholeLines)
{
    QelWindow* window = Show(new QelWindow(names::codeViewWindow, persistence));
    ASSERT_EQ(window->Error(), ERROR_NONE);
    // The font has to be set before the measurement, as the line height is taken from the text
    // size in that font.
    display->SetFont(FONT_DIALOG);
    const int lineHeight = display->TextSize("Tq").Height() + QelText::lineSpacing;

    int fields = 0;
    for (QelWindowObject* child : *window) {
        if (const auto* text = ClassCast<QelText>(child)) {
            ++fields;
            // A remainder would mean that the last line is cut off. With a line height of 16, say,
            // a height of 48 shows three whole lines and 50 would not pass.
            EXPECT_EQ(text->ClientArea().Height() % lineHeight, 0) << text->StringID();
        }
    }
    // Without the count the test would also pass if the window had no text fields at all.
    EXPECT_EQ(fields, 3);
}

TEST_F(ResourceFileTest, EveryStoredClassHasItsBrowserPicture)
{
    // Takes either of the two class tables, which end with an entry that has no class name.
    const auto expectPictures = [&](const auto* table) {
        for (; table->className; ++table) {
            const QelBitmapData picture((QelIString(table->className) + names::classPictureSuffix).c_str(),
                                        persistence);
            EXPECT_EQ(picture.Width(), 16) << table->className;
        }
    };
    expectPictures(builtInObjectClasses);
    expectPictures(builtInDataClasses);
}

TEST_F(ResourceFileTest, HelpTopicsAreShownWithTheirParagraphsJoined)
{
    QelHelpSystem help(&storage);
    // Two of the phrases are plain running text, found only if no line break splits them. The
    // third expects the break before a list item to be kept.
    for (const auto& [context, phrase] : {std::pair{"TestWindows", "move, size and close"},
                                          {"SplitPaneHelp", "one object, which"},
                                          {"Overview", "steps:\r\n- Choose"}}) {
        help.DisplayHelp(context);
        Settle();
        SaveScreenshot(std::string("help_") + context);
        // One match among the window's children is enough, so the test doesn't depend on which of
        // them shows the topic.
        bool shown = false;
        for (QelWindowObject* child : help)
            shown = shown || View(child->Text()).find(phrase) != QelIString::npos;
        EXPECT_TRUE(shown) << context;
    }
    // Cleared before the local help system goes out of scope, so that the global pointer can't
    // lead to it afterwards.
    helpSystem = nullptr;
}

TEST(ResourceWriterTest, WritesTheSameBytesAgain)
{
    const TemporaryDirectory directory;
    // The quotes keep paths with spaces in one piece for the shell. The output name is relative,
    // so the temporary directory has to be set up first.
    ASSERT_EQ(std::system("'" RESOURCE_WRITER "' '" RESOURCE_SOURCES "' again.vdf"), 0);
    std::filesystem::copy_file(RESOURCE_FILE, "built.vdf");
    // Compared inside EXPECT_TRUE, so that a failure doesn't print two whole binary files.
    EXPECT_TRUE(directory.Read("again.vdf") == directory.Read("built.vdf"));
}

} // namespace
} // namespace qel::test
