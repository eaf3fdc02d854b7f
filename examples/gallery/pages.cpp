/*
 * Holds the list of the gallery's pages and opens them, at most one window for each title. The
 * title doubles as the window's string ID, by which Open finds a page that is already there, so no
 * two pages may share one.
 */
#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {

// The array is static, so the span stays valid after the return.
std::span<const Page> Pages()
{
    // clang-format off
    static constexpr Page pages[] = {
        {"Frames", FramesPage},
        {"Buttons", ButtonsPage},
        {"Entry fields", EntryFieldsPage},
        {"Numbers and dates", TypedFieldsPage},
        {"Scrolling", ScrollingPage},
        {"Constraints", ConstraintsPage},
        {"Text", TextPage},
        {"Pictures", PicturesPage},
        {"Messages", MessagesPage},
        {"Menus", MenusPage},
        {"Lists", ListsPage},
        {"Notebook and bars", NotebookPage},
        {"Splitters", SplittersPage},
        {"Trees", TreesPage},
        {"Files and help", FilesAndHelpPage},
        {"Table", TablePage},
    };
    // clang-format on
    return pages;
}

QelWindowObject* Open(const Page& page)
{
    QelWindowManager& manager = *QelApplication::windowManager;
    if (auto* open = ClassCast<QelWindow>(manager.FindStringID(page.title))) {
        open->SetMinimized(false);
        return manager.Add(open);
    }

    QelWindow* window = page.make();
    // Without this the next Open would not find the window and would make a second.
    window->SetStringID(page.title);
    manager.Add(window);
    // Only now is the size of its frame known.
    QelWindowManager::Center(window);
    return window;
}

} // namespace gallery
