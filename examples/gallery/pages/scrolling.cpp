// An MDI window with two children: one holds sliders, the other a scrolled window. Ctrl+F6 changes between them.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

/// The corner comes first, so that both bars stop short of it.
void AddScrollBars(QelWindow& window)
{
    for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_VERTICAL_SCROLL, QEL_HORIZONTAL_SCROLL})
        window.Add(new QelScrollBar(type));
}

// The child flag makes this a document inside another MDI window, so its position counts within
// that window.
QelMDIWindow* NewDocument(int left, int top, int width, int height, const char* title)
{
    auto* document = new QelMDIWindow(left, top, width, height, QEL_MDI_CHILD);
    document->AddStandardFrame(title);
    return document;
}

// The parent of a slider is its document, so a value of 42 makes the document's text "Sliders:
// 42".
QelEventType ShowValue(QelWindowObject* slider, QelEvent& event, QelEventType code)
{
    if (code == L_SELECT)
        slider->Parent()->SetText(("Sliders: " + IntegerToText(event.scroll.current)).c_str());
    return 0;
}

QelWindow* SlidersDocument()
{
    QelMDIWindow* document = NewDocument(1, 1, 32, 7, "Sliders");
    document->Add(new QelScrollBar(2, 1, 3, 4, 0, 100, 70, 1, 10, QEL_VERTICAL_SLIDER));
    document->Add(new QelScrollBar(7, 1, 20, 1, 0, 100, 30, 1, 10, QEL_HORIZONTAL_SLIDER));
    // The loop reaches the children that are there so far. The size grip is added later, and so
    // doesn't get ShowValue().
    for (QelWindowObject* slider : *document)
        slider->SetUserFunction(ShowValue);
    document->Add(new QelScrollBar(QEL_SIZE_GRIP));
    return document;
}

// The plan is 10 * 7 = 70 cells wide and 12 lines high, more than the document of 38 by 8 can
// show, so it needs both scroll bars.
QelWindow* SeatsDocument()
{
    constexpr int rows = 12;
    constexpr int seatsInRow = 10;
    constexpr int seatWidth = 7;

    auto* plan = new QelScrolledWindow(0, 0, 0, 0, seatsInRow * seatWidth, rows);
    plan->SetRegionType(QEL_AVAILABLE_REGION);
    AddScrollBars(*plan);
    for (int row = 0; row < rows; ++row) {
        for (int seat = 0; seat < seatsInRow; ++seat) {
            // Names run from "A1" to "L10". The cast keeps the sum a character, for 'A' + row
            // alone is an int and would not give a letter.
            const QelIString name = static_cast<char>('A' + row) + IntegerToText(seat + 1);
            // One cell less than the seat's width leaves a gap between neighbours: the second seat
            // starts at 7, and the first ends before 6.
            plan->Add(new QelButton(seat * seatWidth, row, seatWidth - 1, 1, name.c_str()));
        }
    }

    QelMDIWindow* document = NewDocument(30, 3, 38, 8, "Seats");
    document->Add(plan);
    return document;
}

} // namespace

QelWindow* ScrollingPage()
{
    // Made without the child flag, so this is the window that holds the documents.
    auto* page = new QelMDIWindow(0, 0, 70, 12);
    page->AddStandardFrame("Scrolling");
    AddScrollBars(*page);
    page->Add(SeatsDocument());
    page->Add(SlidersDocument());
    return page;
}

} // namespace gallery
