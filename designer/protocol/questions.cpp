/*
 * Puts questions and error texts to the user in message windows. The yes-or-no functions build a
 * window, run it through Control and turn the code it returns into an answer; the reports end in
 * ReportError, which hands the text to the program-wide error system.
 */
#include "designer/protocol/questions.hpp"

#include "dialogs/message_window.hpp"
#include "foundation/files/os_files.hpp"
#include "foundation/format/format.hpp"

namespace qel::designer {

Answer AskYesNoCancel(const QelIChar* title, const QelIChar* question)
{
    // The question goes in as the argument of "%s", so a percent sign in it is shown rather than
    // read as a format directive.
    QelMessageWindow window(title, QEL_QUESTION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO | QEL_BUTTON_CANCEL,
                            QEL_BUTTON_YES, "%s", question);
    switch (window.Control()) {
    case S_DLG_YES: return Answer::Yes;
    case S_DLG_NO: return Answer::No;
    // Any result but Yes or No lands here, so an unexpected code is never taken for a choice.
    default: return Answer::Cancel;
    }
}

bool AskYesNo(const QelIChar* title, const QelIChar* question, Answer byDefault)
{
    QelMessageWindow window(title, QEL_QUESTION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO,
                            byDefault == Answer::Yes ? QEL_BUTTON_YES : QEL_BUTTON_NO, "%s", question);
    return window.Control() == S_DLG_YES;
}

void ReportError(const QelIChar* text)
{
    // Without an error system the text is dropped and the caller is not told.
    if (QelGlobals::errorSystem)
        QelGlobals::errorSystem->ShowError(nullptr, "Error", QEL_BUTTON_OK, text);
}

bool ReportUnnameable(const QelIChar* name)
{
    // False lets the caller go on with the name; true means that the user has already been told.
    if (OsName(name))
        return false;
    ReportError(Sprintf("The name of the file %s holds characters that cannot be passed to the system.", name).c_str());
    return true;
}

void ReportWriteFailure()
{
    ReportError("Error creating file.\n");
}

} // namespace qel::designer
