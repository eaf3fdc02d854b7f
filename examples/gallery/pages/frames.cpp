// A window's frame is made of parts. Rest the pointer on a button to see its tip.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// Gives the member function the plain signature that Sample::addFrame needs.
void AddStandardFrame(QelWindow& window)
{
    window.AddStandardFrame("Standard");
}

// Puts the frame together from single parts, so that the window gets just those that are named
// here.
void AddFixedFrame(QelWindow& window)
{
    window.SetSizeable(false);
    window.Add(new QelBorder);
    window.Add(new QelSystemButton);
    window.Add(new QelTitle("Fixed size"));
}

// The button starts with a custom menu, and the two items added to it are its commands. The button
// is filled before it joins the window.
void AddFrameWithOwnMenu(QelWindow& window)
{
    auto* systemButton = new QelSystemButton(QEL_CUSTOM_SYSTEM_MENU);
    systemButton->Add(new QelPopUpItem("Close", QEL_CLOSE_ITEM));
    systemButton->Add(new QelPopUpItem("Exit", QEL_EXIT_ITEM));

    window.Add(new QelBorder);
    window.Add(systemButton);
    window.Add(new QelTitle("Own menu"));
}

struct Sample {
    const char* label;
    const char* tip;
    void (*addFrame)(QelWindow& window);
};

// OpenSample() finds its entry by the index of the button, so the buttons must stand on the page
// in this order.
constexpr Sample samples[] = {
    {"Standard frame", "Moves, sizes, maximizes and minimizes", AddStandardFrame},
    {"Fixed size", "Only moves and closes", AddFixedFrame},
    {"Own system menu", "Alt+Space opens the menu,\nwhose items are the program's own", AddFrameWithOwnMenu},
};

// Runs for other codes than a selection too, and those must not open a window.
QelEventType OpenSample(QelWindowObject* button, QelEvent&, QelEventType code)
{
    if (code != L_SELECT)
        return 0;

    const int index = button->ListIndex();
    auto* window = new QelWindow(4 + 10 * index, 11 + index, 32, 3);
    samples[index].addFrame(*window);
    QelApplication::windowManager->Add(window);
    return 0;
}

} // namespace

QelWindow* FramesPage()
{
    auto* page = new QelWindow(0, 0, 32, 5);
    page->AddStandardFrame("Frames");
    // Nothing else may be added among these buttons, or ListIndex() would no longer match the
    // table.
    for (const Sample& sample : samples) {
        auto* button = new QelButton(4, 1 + page->Count(), 24, 1, sample.label);
        button->SetQuickTip(sample.tip);
        button->SetUserFunction(OpenSample);
        page->Add(button);
    }
    return page;
}

} // namespace gallery
