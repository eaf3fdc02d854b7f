/*
 * Builds the start window, with a button for each entry of Pages(), and makes it the main window.
 * The buttons fill three columns row by row. A button's index among the children is also the index
 * of its page, by which OpenPage() finds what to open, so no other control may come between them.
 */
#include "gallery/start_window.hpp"

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// In cells
constexpr int columns = 3;
constexpr int buttonWidth = 20;
constexpr int gap = 2;

QelEventType OpenPage(QelWindowObject* button, QelEvent&, QelEventType code)
{
    if (code == L_SELECT)
        Open(Pages()[button->ListIndex()]);
    return 0;
}

} // namespace

QelWindow* ShowStartWindow()
{
    // Rounds up, so that a last row that is not full still counts: 13 pages would need 5 rows.
    const int rows = (static_cast<int>(Pages().size()) + columns - 1) / columns;
    auto* window = new QelWindow(1, 1, gap + columns * (buttonWidth + gap), 1 + rows + 1);
    window->AddStandardFrame("Orvo gallery");

    for (const Page& page : Pages()) {
        const int index = window->Count();
        const int left = gap + index % columns * (buttonWidth + gap);
        auto* button = new QelButton(left, 1 + index / columns, buttonWidth, 1, page.title);
        button->SetUserFunction(OpenPage);
        window->Add(button);
    }

    QelApplication::windowManager->Add(window);
    QelApplication::windowManager->SetMainWindow(*window);
    return window;
}

} // namespace gallery
