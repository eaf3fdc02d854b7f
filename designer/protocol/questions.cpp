#include "designer/protocol/questions.hpp"

#include "dialogs/message_window.hpp"

namespace qel::designer {

Answer AskYesNoCancel(const QelIChar* title, const QelIChar* question)
{
    QelMessageWindow window(title, QEL_QUESTION_ICON, QEL_BUTTON_YES | QEL_BUTTON_NO | QEL_BUTTON_CANCEL,
                            QEL_BUTTON_YES, "%s", question);
    switch (window.Control()) {
    case S_DLG_YES: return Answer::Yes;
    case S_DLG_NO: return Answer::No;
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
    if (QelGlobals::errorSystem)
        QelGlobals::errorSystem->ShowError(nullptr, "Error", QEL_BUTTON_OK, text);
}

void ReportWriteFailure()
{
    ReportError("Error creating file.\n");
}

} // namespace qel::designer
