#pragma once

#include "foundation/i18n/locale_struct.hpp"

// What follows from the system's country settings.

namespace qel {

/// The language and country, as in "de_DE": from QEL_LANG or else from the system. None when neither tells.
OwnedText LanguageName();

/// Adjusts a locale's separators, currency, date order and clock to the system's. Always true.
bool LocaleFromCountry(QelLocaleStruct& locale);

} // namespace qel
