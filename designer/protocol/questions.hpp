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
/// A name that came from the system may hold characters that the designer cannot give back to it, as may one typed
/// for a system whose encoding lacks them. Another file of a name that looks like it must not be opened in its place.
/// Answers whether the name was refused.
bool ReportUnnameable(const QelIChar* name);
void ReportWriteFailure();

} // namespace qel::designer
