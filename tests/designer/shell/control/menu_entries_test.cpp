#include "designer/shell/control/menu_entries.hpp"

#include "designer/protocol/names/shell.hpp"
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

} // namespace
} // namespace qel::designer
