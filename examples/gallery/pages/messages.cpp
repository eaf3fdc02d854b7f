// Message windows, and a report through the error system.

#include "gallery/pages.hpp"

using namespace qel;

namespace gallery {
namespace {

// Control() returns once the message is answered. With OK as the only button, its result makes no
// difference.
const char* Inform()
{
    QelMessageWindow("Copy", QEL_ASTERISK_ICON, QEL_BUTTON_OK, QEL_BUTTON_OK, "%d files were copied.", 12).Control();
    return "Noted.";
}

// Whatever is neither Yes nor No counts as cancelling, so the default case covers more than the
// Cancel button.
const char* Ask()
{
    QelMessageWindow box("Close", QEL_QUESTION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO | QEL_BUTTON_CANCEL, QEL_BUTTON_YES,
                         "%s has changed.\nSave it before closing?", "letter.txt");
    switch (box.Control()) {
    case S_DLG_YES: return "You chose to save.";
    case S_DLG_NO: return "You chose not to save.";
    default: return "You cancelled.";
    }
}

// The error system answers with QEL_ANSWER_OK, not with the S_DLG codes that Ask() compares.
const char* Report()
{
    const QelEventType answer = QelApplication::errorSystem->ReportError(
        nullptr, nullptr, QEL_BUTTON_OK | QEL_BUTTON_CANCEL, "The number %d is not in the range %d..%d.", 15, 1, 10);
    return answer == QEL_ANSWER_OK ? "You accepted the error." : "You cancelled.";
}

/// Shows a message, and then says in the page's last child what came of it.
template <const char* (*Show)()>
QelEventType ShowMessage(QelWindowObject* button, QelEvent&, QelEventType code)
{
    if (code != L_SELECT)
        return 0;
    // Found before the message is shown and tested after it, since the page may be gone by the
    // time the user answers. The button must not be used after Show() for the same reason.
    const WeakPointer<QelWindowObject> outcome = ClassCast<QelWindow>(button->Parent())->Last();
    const char* text = Show();
    if (outcome)
        outcome->SetText(text);
    return 0;
}

// The column follows from the number of controls on the page, so other controls have to wait until
// the buttons are in.
void AddButton(QelWindow& page, const char* text, QelUserFunction action)
{
    auto* button = new QelButton(2 + 16 * page.Count(), 1, 14, 1, text);
    button->SetHotKey(text[0], 0);
    button->SetUserFunction(action);
    page.Add(button);
}

} // namespace

QelWindow* MessagesPage()
{
    auto* page = new QelWindow(0, 0, 50, 5);
    page->AddStandardFrame("Messages");
    // The template argument makes a separate user function for each message, so the button needs
    // no data to tell which one to show.
    AddButton(*page, "Information", ShowMessage<Inform>);
    AddButton(*page, "Question", ShowMessage<Ask>);
    AddButton(*page, "Error", ShowMessage<Report>);

    // This must remain the last child, because ShowMessage() writes its text into Last().
    auto* outcome = new QelPrompt(2, 3, 46, "Choose a message.");
    outcome->SetHzJustify(HZ_CENTER);
    page->Add(outcome);
    return page;
}

} // namespace gallery
