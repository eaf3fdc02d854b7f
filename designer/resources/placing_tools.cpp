/*
 * Builds the notebook from which objects are picked for placing. Each Tool in the tables names a
 * class, toolGroups gathers the tables under titles, and AddPlacingTools has NewPage turn each
 * group into a page with a row of buttons. The buttons all send D_SELECT_TOOL, and the name that
 * each gets from its Tool tells which class was picked. A new tool is therefore a new line in a
 * table, as long as the page has room for it.
 */
#include "designer/resources/placing_tools.hpp"

#include "containers/panes/notebook.hpp"
#include "designer/protocol/cool_button.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/pictures/classes.hpp"
#include "designer/resources/resource_file.hpp"
#include "windows/frame/title.hpp"

#include <span>

namespace qel::designer::resources {
namespace {

struct Tool {
    // Also names the button and, with "Tool" added, its bitmap: "QelButton" gives "QelButtonTool".
    // It must differ from that of every other tool in all the tables.
    const QelIChar* placedClass; ///< a name in the designer's table of window classes
    PictureView picture;
    // Stands on the button, so it has to fit beside the bitmap within 66.
    const QelIChar* caption;
    const QelIChar* quickTip;
    const QelIChar* help;
};

// clang-format off
constexpr Tool controlTools[] = {
    {"QelButton", picture::button, "Button", "Push button",
     "Places a button, which sends a command or calls a function."},
    {"QelButtonCheck", picture::checkBox, "Check", "Check box",
     "Places a check box, for a choice that is on or off."},
    {"QelButtonRadio", picture::radioButton, "Radio", "Radio button",
     "Places a radio button. Those of one group exclude each other."},
    {"QelScrollBar", picture::slider, "Slider", "Slider or scroll bar",
     "Places a slider, which chooses a value from a range."},
    {"QelSpinControl", picture::spinControl, "Spin", "Spin control",
     "Places a field with arrows that step its value up and down."},
    {"QelWindowObject", picture::plainObject, "Custom", "Plain window object",
     "Places a blank object, for a class of your own to draw."},
};

constexpr Tool textTools[] = {
    {"QelPrompt", picture::prompt, "Prompt", "Prompt",
     "Places a label, whose hot key leads to the next object."},
    {"QelString", picture::stringField, "String", "String field",
     "Places a field for one line of text."},
    {"QelFormattedString", picture::formattedString, "Masked", "Formatted string field",
     "Places a field with a fixed pattern, such as a phone number."},
    {"QelText", picture::textField, "Text", "Text field",
     "Places a field for many lines of text."},
};

// Six tools, which is as many as a page holds. The same goes for controlTools, listTools and
// barTools, so a further tool for one of these needs another group or narrower buttons.
constexpr Tool valueTools[] = {
    {"QelInteger", picture::integerField, "Integer", "Integer field",
     "Places a field for a whole number."},
    {"QelReal", picture::realField, "Real", "Real field",
     "Places a field for a floating-point number."},
    {"QelBignum", picture::bignumField, "Bignum", "Bignum field",
     "Places a field for an exact decimal, such as a price."},
    {"QelDate", picture::dateField, "Date", "Date field",
     "Places a field for a date."},
    {"QelTime", picture::timeField, "Time", "Time field",
     "Places a field for a time of day."},
    {"QelUTime", picture::utimeField, "UTime", "Date and time field",
     "Places a field for a date and a time together."},
};

constexpr Tool listTools[] = {
    {"QelVtList", picture::verticalList, "List", "Vertical list",
     "Places a list of one column. Place its items inside it."},
    {"QelHzList", picture::horizontalList, "Columns", "Horizontal list",
     "Places a list whose items run on in columns."},
    {"QelComboBox", picture::comboBox, "Combo", "Combo box",
     "Places a field with a list that drops down."},
    {"QelTreeList", picture::treeList, "Tree", "Tree list",
     "Places a list whose items open to show further items."},
    {"QelTreeItem", picture::treeItem, "Branch", "Tree item",
     "Adds an item to the tree that you click. To nest items, double-click the tree in the browser."},
    {"QelTable", picture::table, "Table", "Table",
     "Places a table. Place the fields of a row inside it."},
};

// Above and Beside say how the panes lie, as the horizontal splitter puts one over the other,
// which its class name alone may not suggest.
constexpr Tool paneTools[] = {
    {"QelGroup", picture::group, "Group", "Group",
     "Places a titled frame around controls that belong together."},
    {"QelNotebook", picture::notebook, "Tabs", "Notebook",
     "Places a notebook. Each window placed in it becomes a page."},
    {"QelSplitterHz", picture::horizontalSplitter, "Above", "Horizontal splitter",
     "Splits an empty window into two panes, one above the other."},
    {"QelSplitterVt", picture::verticalSplitter, "Beside", "Vertical splitter",
     "Splits an empty window into two panes, side by side."},
};

constexpr Tool windowTools[] = {
    {"QelWindow", picture::window, "Window", "Child window",
     "Places a child window, a pane or a notebook's page."},
    {"QelScrolledWindow", picture::scrolledWindow, "Scrolled", "Scrolled window",
     "Places a child window that shows part of a larger area."},
    {"QelMDIWindow", picture::mdiWindow, "MDI", "MDI child window",
     "Places a document window inside an MDI window."},
};

constexpr Tool barTools[] = {
    {"QelPullDownMenu", picture::menuBar, "Menus", "Pull-down menu",
     "Gives a window a menu bar."},
    {"QelPullDownItem", picture::menuTitle, "Title", "Pull-down item",
     "Adds a menu to the menu bar that you click."},
    {"QelPopUpItem", picture::menuItem, "Item", "Pop-up item",
     "Adds an item to the menu that you click."},
    {"QelToolBar", picture::toolBar, "Tools", "Tool bar",
     "Gives a window a bar for buttons and fields."},
    {"QelStatusBar", picture::statusBar, "Status", "Status bar",
     "Gives a window a bar for messages along its bottom."},
    {"QelProgressBar", picture::progressBar, "Progress", "Progress bar",
     "Places a bar that shows how far a job has come."},
};

constexpr Tool pictureTools[] = {
    {"QelBitmap", picture::bitmap, "Bitmap", "Bitmap",
     "Places a view of one of this file's bitmaps."},
    {"QelIcon", picture::icon, "Icon", "Icon",
     "Places an icon with a caption, worked by a double click."},
    {"QelImage", picture::image, "Image", "Image file",
     "Places a picture that is read from a file of its own."},
    {"QelChart", picture::chart, "Chart", "Chart",
     "Places a chart for values that the program supplies."},
};
// clang-format on

struct ToolGroup {
    // Serves as the page's string ID and as its title, so it must be unique among the groups.
    const QelIChar* title;
    // Only refers to a table, whose length it carries, so groups can differ in size, from three
    // tools to six. The tables must outlive it, which constexpr at namespace scope ensures.
    std::span<const Tool> tools;
};

// The order is that of the pages, and the first one is what AddPlacingTools opens with.
constexpr ToolGroup toolGroups[] = {
    {"Controls", controlTools}, {"Text", textTools},      {"Values", valueTools}, {"Lists", listTools},
    {"Panes", paneTools},       {"Windows", windowTools}, {"Bars", barTools},     {"Pictures", pictureTools},
};

// With the 24 of a tool below it, this makes 44 of the 56 in placingToolsHeight. Whoever raises
// either has at most 12 to spare before that constant must grow too.
constexpr int tabHeight = 20;
/// Six tools fit the main window on the smallest screen.
constexpr Box firstTool{0, 0, 66, 24};

QelWindow* NewPage(const ToolGroup& group)
{
    auto* page = new QelWindow(0, 0, 0, 0);
    page->SetStringID(group.title);
    page->Add(new QelTitle(group.title));

    // A copy, since it moves on by one width for each tool: left is 0, 66, 132 and so on to 330
    // for the sixth, which ends at 396.
    Box box = firstTool;
    for (const Tool& tool : group.tools) {
        QelBitmapData* bitmap = NewBitmap((QelIString(tool.placedClass) + "Tool").c_str(), tool.picture);
        // Zeros will do for position and size, as Place sets both from box.
        auto* button = Sending(new CoolButton(0, 0, 0, 0, tool.caption, bitmap), D_SELECT_TOOL);
        // Keeps the button at the size of box, on which the count of six to a page rests.
        button->SetAutoSize(false);
        button->SetNoncurrent(true);
        button->SetHzJustify(HZ_LEFT);
        button->SetFont(FONT_SMALL);
        button->SetQuickTip(tool.quickTip);
        button->SetHelpObjectTip(tool.help);
        Place(*page, button, box, tool.placedClass);
        box.left += box.width;
    }
    return page;
}

} // namespace

void AddPlacingTools(QelWindow& window)
{
    auto* notebook = new QelNotebook(0, 0, 0, 0);
    notebook->SetStringID("Tools");
    notebook->SetHelpContext("Placing");
    notebook->SetTabHeight(tabHeight);
    for (const ToolGroup& group : toolGroups)
        notebook->Add(NewPage(group));
    // Must follow the loop, as page 0 exists only once it has been added. It is Controls, the
    // first of toolGroups.
    notebook->SetCurrentPage(0);
    window.Add(notebook);
}

} // namespace qel::designer::resources
