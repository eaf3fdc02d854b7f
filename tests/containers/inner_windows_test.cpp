#include "containers/lists/hz_list.hpp"
#include "containers/lists/tree_item.hpp"
#include "containers/lists/vt_list.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "containers/panes/notebook.hpp"
#include "containers/panes/status_bar.hpp"
#include "containers/table/table.hpp"
#include "controls/spin/spin_control.hpp"
#include "controls/text/text.hpp"
#include "support/screen_test.hpp"
#include "windows/scroll/scroll_bar.hpp"

#include <functional>
#include <memory>

namespace qel::test {
namespace {

struct InnerWindow {
    const char* name;
    std::function<QelWindow*()> make;
};

const InnerWindow innerWindows[] = {
    {"vertical list", [] { return new QelVtList(0, 0, 10, 4); }},
    {"horizontal list", [] { return new QelHzList(0, 0, 10, 4, 5, 1); }},
    {"tree item", [] { return new QelTreeItem(nullptr, nullptr, "item"); }},
    {"menu bar", [] { return new QelPullDownMenu; }},
    {"notebook", [] { return new QelNotebook(0, 0, 10, 4); }},
    {"status bar", [] { return new QelStatusBar(0, 0, 10, 1); }},
    {"table", [] { return new QelTable(0, 0, 10, 4); }},
    {"spin control", [] { return new QelSpinControl(0, 0, 10); }},
    {"text", [] { return new QelText(0, 0, 10, 4, "text"); }},
    {"scroll bar", [] { return new QelScrollBar(QEL_VERTICAL_SCROLL); }},
};

using InnerWindows = ScreenTest;

TEST_F(InnerWindows, NeverTakeTheOptionsOfAWindowOfTheirOwn)
{
    for (const InnerWindow& each : innerWindows) {
        SCOPED_TRACE(each.name);
        const std::unique_ptr<QelWindow> window(each.make());
        EXPECT_FALSE(window->SetDestroyable(true));
        EXPECT_FALSE(window->SetLocked(true));
        EXPECT_FALSE(window->SetMaximized(true));
        EXPECT_FALSE(window->SetMinimized(true));
        EXPECT_FALSE(window->SetModal(true));
        EXPECT_FALSE(window->SetMoveable(true));
        EXPECT_FALSE(window->SetSizeable(true));
        EXPECT_EQ(window->SetTopLevelOption(1), 0);
    }
}

} // namespace
} // namespace qel::test
