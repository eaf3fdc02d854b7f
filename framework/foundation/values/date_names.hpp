#pragma once

#include "foundation/i18n/language_manager.hpp"

namespace qel {

extern const QelMessageSet dayMessages;
extern const QelMessageSet monthMessages;
extern const QelMessageSet timeMessages;

/// In the order in which their rows follow each other in a table.
enum class NameForm { Full, ThreeLetters, Abbreviated };

/// The names of weekdays, months and the halves of the day in the current language. A missing one is empty.
class DateNames {
public:
    /// 0 is Sunday.
    QelIStringView Weekday(int weekday, NameForm form) const;
    /// 1 is January.
    QelIStringView Month(int month, NameForm form) const;
    QelIStringView Morning() const;
    QelIStringView Afternoon() const;

private:
    LanguageHandle dayStrings{dayMessages};
    LanguageHandle monthStrings{monthMessages};
    LanguageHandle timeStrings{timeMessages};
};

} // namespace qel
