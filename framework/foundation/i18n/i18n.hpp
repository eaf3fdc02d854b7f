#pragma once

#include "foundation/text/ichar.hpp"

// The language, the locale and the code set as a whole. Together they are named "language_locale.codeset", of which
// the last two parts may be left out.

namespace qel {

/// The internationalisation file, which holds the stored languages, locales and code sets.
inline constexpr const QelIChar* i18nFileName = QEL_ITEXT("i18n.vdf");

QelIString I18nName();

/// Selects all three, and answers the first error that the language manager, the locale or the code set then has.
int I18nSelect(const QelIChar* language, const QelIChar* locale, const QelIChar* codeSet);

/// Makes the three objects unless they all exist. Without a name it takes that of `LanguageName`.
void I18nInitialize(const QelIChar* name = nullptr);

/// Selects afresh, reloads whatever depends on the language, and answers the new `I18nName`.
QelIString I18nReset(const QelIChar* name = nullptr);

} // namespace qel
