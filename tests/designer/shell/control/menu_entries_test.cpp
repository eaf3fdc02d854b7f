/*
 * Checks the entries that the designer adds to its menus for open windows and recent files. The
 * rows are read from the bottom of the real menus, where these entries stand, so a missing or
 * leftover separator shows. The last test sends the entries themselves back to the main window, to
 * show that a shortened text still leads to its window or file.
 */
#include "designer/shell/control/menu_entries.hpp"

#include "designer/protocol/names/shell.hpp"
#include "designer/shell/control/designer_control.hpp"
#include "support/designer_test.hpp"

#include <gmock/gmock.h>

namespace qel::designer {
namespace {

using testing::ElementsAre;

class MenuEntriesTest : public test::DesignerTest {
protected:
    /// The menu's rows from the bottom up: the text of an item, or "-" for a separator.
    static std::vector<std::string> LastRows(const char* menuName, std::size_t count)
    {
        std::vector<std::string> rows;
        QelPopUpMenu& menu = ChildOf<QelPullDownItem>(Main(), menuName).Menu();
        // Stops early when the menu has fewer rows, so the result can be shorter than count.
        for (QelWindowObject* row = menu.Last(); row && rows.size() < count; row = row->Previous()) {
            const auto* item = ClassCast<QelPopUpItem>(row);
            rows.emplace_back(item && item->ItemType() == QEL_SEPARATOR_ITEM ? "-" : View(row->Text()));
        }
        return rows;
    }
};

TEST_F(MenuEntriesTest, SetThemselvesApartOnlyWhileThereAreAny)
{
    EXPECT_THAT(LastRows(names::windowMenu, 1), ElementsAre("Restore All"));

    QelWindow* window = NewWindow("Main");
    EXPECT_THAT(LastRows(names::windowMenu, 3), ElementsAre("1 Edit Window", "-", "Restore All"));

    window->Send(D_STORE_OBJECT);
    window->Send(S_CLOSE);
    Settle();
    EXPECT_THAT(LastRows(names::windowMenu, 1), ElementsAre("Restore All"));
}

TEST_F(MenuEntriesTest, RecentFilesFollowASeparator)
{
    EXPECT_THAT(LastRows(names::fileMenu, 1), ElementsAre("Exit"));
    SaveAs("demo.vdf");
    const std::vector<std::string> rows = LastRows(names::fileMenu, 3);
    ASSERT_EQ(rows.size(), 3U);
    EXPECT_THAT(rows[0], testing::EndsWith("demo.vdf"));
    EXPECT_EQ(rows[1], "-");
    EXPECT_EQ(rows[2], "Exit");
}

TEST_F(MenuEntriesTest, LongEntriesAreShortenedInTheMiddleAndStillChooseWhatTheyStandFor)
{
    // The path comes to 244 characters however long the directory's prefix is: with a prefix of 20
    // there are 220 letters and the four characters of the extension.
    const std::string fileName = directory.Path(std::string(244 - directory.Path("").size() - 4, 'f')) + ".vdf";
    SaveAs(fileName);
    // A second save moves the long name to the second place, hence the "2 " and the hot key
    // expected below.
    SaveAs("other");
    QelWindow* window = NewWindow("Main");
    window->SetText(("A title " + std::string(292, 't')).c_str());
    // The window replaces itself here, so that its entry takes up the text just set.
    Main().ReplaceWindowEntry(*window, *window);

    QelPopUpItem* recent = MenuEntries(Main(), names::fileMenu, D_OPEN_RECENT).Items().back();
    QelPopUpItem* windowEntry = MenuEntries(Main(), names::windowMenu, D_ACTIVATE_WINDOW).Items().front();
    for (const auto& [entry, whole] :
         {std::pair{recent, "2 " + fileName}, std::pair{windowEntry, std::string(window->Text())}}) {
        const QelIStringView shown = View(entry->Text());
        EXPECT_TRUE(shown.starts_with(whole.substr(0, 5)) && shown.ends_with(whole.substr(whole.size() - 5)) &&
                    shown.find("...") != QelIStringView::npos)
            << shown;
        // The width depends on the font, so the entry's own is set before measuring.
        display->SetFont(entry->LogicalPalette(PALETTE_TEXT, STATE_ANY).font);
        EXPECT_LT(display->TextSize(entry->Text()).Width(), display->width / 2) << shown;
    }
    EXPECT_EQ(recent->HotKeyChar(), '2');

    Main().Send(QelEvent::About(D_ACTIVATE_WINDOW, windowEntry));
    EXPECT_EQ(windowManager->First(), window);
    // Opening a file while the window is unsaved raises this question, so the answer is queued
    // first.
    WillAnswer("Clear", S_DLG_NO);
    Main().Send(QelEvent::About(D_OPEN_RECENT, recent));
    EXPECT_THAT(View(Main().Text()), testing::HasSubstr(fileName));
}

} // namespace
} // namespace qel::designer
