/*
 * Copies a page's tab text and hot key out of its notebook, and writes them back at whatever index
 * the page has by then.
 */
#include "designer/protocol/page_tab.hpp"

#include "containers/panes/notebook.hpp"

namespace qel::designer {

std::optional<PageTab> TabOf(QelWindowObject& page)
{
    auto* notebook = ClassCast<QelNotebook>(page.Parent());
    // A notebook as parent is not enough: the index means a page only while the object is in its
    // list.
    if (!notebook || !notebook->Contains(&page))
        return std::nullopt;
    const int index = page.ListIndex();
    return PageTab{notebook->TabText(index), notebook->TabHotKeyChar(index), notebook->TabHotKeyIndex(index)};
}

void ShowWithTab(QelWindowObject& page, const PageTab& tab)
{
    if (auto* notebook = ClassCast<QelNotebook>(page.Parent())) {
        const int index = page.ListIndex();
        notebook->SetTabText(tab.text, index);
        notebook->SetTabHotKey(index, tab.hotKeyChar, tab.hotKeyIndex);
        notebook->SetCurrentPage(index);
    }
}

} // namespace qel::designer
