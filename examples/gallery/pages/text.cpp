// Multi-line texts: one that wraps its words, one that scrolls sideways, and one that is only to be read.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// The literals join into one string, and only \n ends a line. The long paragraphs have no breaks
// of their own, so that the field has something to wrap.
constexpr const char* prose = "Type here, and the words find their lines again as you go.\n"
                              "\n"
                              "Shift with an arrow key marks text, as does the mouse; a double click marks a word. "
                              "Ctrl+X, Ctrl+C and Ctrl+V cut, copy and paste, also from one field into another.\n"
                              "\n"
                              "Tab moves on to the next field.";

// Only text to be shown, not code that runs. Its first line has over 50 characters, far more than
// the 27 cells of its field.
constexpr const char* code = "auto* notes = new QelText(2, 1, 27, 6, \"Dear diary\");\n"
                             "notes->SetWordWrap(false);\n"
                             "notes->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));\n"
                             "window->Add(notes);";

QelText* AddText(QelWindow& page, const char* caption, const QelRegion& place, const char* text)
{
    auto* field = new QelText(place.left, place.top, place.Width(), place.Height(), text);
    page.Add(new QelPrompt(place.left, place.top - 1, place.Width(), caption));
    page.Add(field);
    return field;
}

} // namespace

QelWindow* TextPage()
{
    auto* page = new QelWindow(0, 0, 60, 11);
    page->AddStandardFrame("Text");

    QelText* wrapped = AddText(*page, "Word wrap", QelRegion::Sized(2, 1, 27, 6), prose);
    wrapped->Add(new QelScrollBar(QEL_VERTICAL_SCROLL));

    // Starts at column 31, two cells after the first field, which ends at 2 + 27 = 29.
    QelText* wide = AddText(*page, "Long lines", QelRegion::Sized(31, 1, 27, 6), code);
    // Unwrapped lines run past the edge, so this field gets a horizontal bar too.
    wide->SetWordWrap(false);
    wide->SetFont(FONT_FIXED);
    // The corner goes in before the bars, so that they stop short of it.
    for (const QelScrollType type : {QEL_CORNER_SCROLL, QEL_HORIZONTAL_SCROLL, QEL_VERTICAL_SCROLL})
        wide->Add(new QelScrollBar(type));

    QelText* notice = AddText(*page, "View only", QelRegion::Sized(2, 8, 56, 2), "This text can be marked and copied.");
    notice->SetViewOnly(true);
    notice->SetBackgroundColor(LIGHT_GRAY);
    return page;
}

} // namespace gallery
