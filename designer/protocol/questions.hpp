#pragma once

#include "foundation/text/ichar.hpp"

// The message windows that the designer shows from many places.

namespace qel::designer {

enum class Answer { Yes, No, Cancel };

/// Yes is the default; closing the window is Cancel.
Answer AskYesNoCancel(const QelIChar* title, const QelIChar* question);
/// Closing the window is No.
bool AskYesNo(const QelIChar* title, const QelIChar* question, Answer byDefault = Answer::Yes);

void ReportError(const QelIChar* text);
void ReportWriteFailure();

} // namespace qel::designer
