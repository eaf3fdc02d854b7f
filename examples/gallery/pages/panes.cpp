// A notebook with groups, between a tool bar and a status bar; and three panes with two splitters.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// The button type decides how many choices can be selected: one among radio buttons, several among
// check boxes. At least one label is needed, as the first button is selected at the end.
QelGroup* Choices(int left, const char* title, QelButtonType type, std::initializer_list<const char*> labels)
{
    auto* group = new QelGroup(left, 0, 22, 4, title);
    group->SetHotKey(title[0], 0);
    group->SetSelectionType(type == QEL_RADIO_BUTTON ? QEL_SINGLE_SELECTION : QEL_MULTIPLE_SELECTION);
    group->SetAutoSelect(true);
    for (const char* label : labels) {
        // The count of the group serves as the line, which puts each button below the one before.
        auto* button = new QelButton(2, group->Count(), 18, 1, label, nullptr, type);
        button->SetAllowToggling(true);
        button->SetHzJustify(HZ_LEFT);
        group->Add(button);
    }
    group->First()->SetSelected(true);
    return group;
}

// The page has no size of its own, as the notebook gives it its place. The title names the tab,
// and the page is returned so that the caller can fill it.
QelWindow* AddPage(QelNotebook& notebook, const char* title)
{
    auto* page = new QelWindow(0, 0, 0, 0);
    page->Add(new QelTitle(title));
    notebook.Add(page);
    return page;
}

// The zero region is only a start, because a splitter lays out the pane later.
QelWindow* Pane(const char* caption)
{
    auto* pane = new QelWindow(0, 0, 0, 0);
    pane->SetBordered(true);
    pane->Add(new QelPrompt(1, 0, 0, caption));
    return pane;
}

} // namespace

QelWindow* NotebookPage()
{
    auto* window = new QelWindow(0, 0, 54, 7);
    window->AddStandardFrame("Notebook and bars");

    auto* tools = new QelToolBar(0, 0, 0, 1);
    for (const char* label : {"New", "Open", "Save", "Print"})
        tools->Add(new QelButton(0, 0, 8, 1, label));
    window->Add(tools);

    auto* status = new QelStatusBar(0, 0, 0, 1);
    // The first field covers cells 0 to 35, and the second starts at 37, which leaves one cell
    // between them.
    status->Add(new QelString(0, 0, 36, "The grip in the corner sizes the window"));
    status->Add(new QelString(37, 0, 12, "Ready"));
    window->Add(status);

    auto* notebook = new QelNotebook(0, 0, 0, 0);
    QelWindow* paper = AddPage(*notebook, "Paper");
    paper->Add(Choices(2, "Size", QEL_RADIO_BUTTON, {"A4", "A5", "Letter"}));
    paper->Add(Choices(27, "Finishing", QEL_CHECK_BOX, {"Both sides", "Staple", "Punch"}));
    // Tabs are numbered in the order in which the pages were added, so 0 is "Paper".
    notebook->SetTabHotKey(0, 'P', 0);
    for (const char* title : {"Margins", "Header", "Footer", "Watermark", "Colours", "Advanced"}) {
        AddPage(*notebook, title)->Add(new QelString(2, 1, 30, title));
    }
    // Tab 1 is "Margins", which exists only after the loop has added it.
    notebook->SetTabHotKey(1, 'M', 0);
    window->Add(notebook);
    return window;
}

// The splitters are nested: the right pane of the outer one is the inner splitter, with two panes
// of its own. So the left bar moves both panes on the right. All panes and splitters are added to
// the window, and a splitter is only told which objects it divides.
QelWindow* SplittersPage()
{
    auto* window = new QelWindow(0, 0, 60, 10);
    window->AddStandardFrame("Splitters");

    auto* rows = new QelSplitter(QEL_HORIZONTAL_SPLITTER, 60, true);
    // Without immediate update the bar is dragged as an outline. The outer splitter keeps the
    // default, so its panes follow the bar.
    rows->SetImmediateUpdate(false);
    rows->SetBordered(true);
    rows->SetPreviousPane(window->Add(Pane("The bar below moves as an outline")));
    rows->SetNextPane(window->Add(Pane("The panes follow the bar on the left")));

    auto* columns = new QelSplitter(QEL_VERTICAL_SPLITTER, 30, true);
    // Only the outer splitter claims the free region of the window. The inner one gets its place
    // as a pane.
    columns->SetRegionType(QEL_AVAILABLE_REGION);
    columns->SetPreviousPane(window->Add(Pane("Drag a bar")));
    columns->SetNextPane(window->Add(rows));
    window->Add(columns);
    return window;
}

} // namespace gallery
