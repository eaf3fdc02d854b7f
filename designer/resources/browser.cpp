// The window that lists the objects of the open file.

#include "containers/lists/tree_list.hpp"
#include "designer/protocol/names/shell.hpp"
#include "designer/resources/layout.hpp"
#include "designer/resources/subjects.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::designer::resources {

// Stores the window with an empty tree. The tree is placed under names::browserTree, the name by
// which other code can find it and fill it.
void AddBrowser(ResourceFile& file)
{
    constexpr Box client{0, 0, 200, 200};
    QelWindow* window = NewWindow("Browser", client.width, client.height);
    window->SetHelpContext("Browser");

    auto* tree = Place(*window, new QelTreeList(0, 0, 0, 0), client, names::browserTree);
    // The tree takes the region available in the window, so the 200 by 200 box is only where it
    // starts.
    tree->SetRegionType(QEL_AVAILABLE_REGION);
    tree->Add(new QelScrollBar(QEL_CORNER_SCROLL));
    AddVerticalScrollBar(*tree);
    tree->Add(new QelScrollBar(QEL_HORIZONTAL_SCROLL));

    file.Add(names::browserWindow, window);
}

} // namespace qel::designer::resources
