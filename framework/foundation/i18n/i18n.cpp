/*
 * Selects, names and resets the language, locale and code set together. A full name is cut into
 * its parts, which go to the three classes that hold the selected objects, and `I18nName` joins
 * the parts again from what those objects then say. Initialising does nothing while all three
 * exist, so a reset has to release some of them first.
 */
#include "foundation/i18n/i18n.hpp"

#include "foundation/core/globals.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "foundation/i18n/country.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/i18n/static_release.hpp"
#include "foundation/storage/data_persistence.hpp"

namespace qel {
namespace {

constexpr QelIChar localeMark = '_';
constexpr QelIChar codeSetMark = '.';

/// Cuts the name at the first mark and answers what followed it; none when there is no mark.
OwnedText CutAt(QelIString& name, QelIChar mark)
{
    const std::size_t position = name.find(mark);
    if (position == QelIString::npos)
        return {};
    OwnedText rest = name.substr(position + 1);
    name.resize(position);
    return rest;
}

// A part that is not selected or has no name is left out together with its mark.
void AppendName(QelIString& name, QelIChar mark, const QelData* part)
{
    if (part && part->StringID())
        name.append(1, mark).append(part->StringID());
}

// The code set must be cut first, because it stands last: "de_DE.X" gives "X", then "DE", and
// leaves "de". Cutting at the "_" first would leave "DE.X" as the locale.
void SelectByName(QelIString name)
{
    const OwnedText codeSet = CutAt(name, codeSetMark);
    const OwnedText locale = CutAt(name, localeMark);
    I18nSelect(name.c_str(), locale, codeSet);
}

OwnedText NameOrDefault(const QelIChar* name)
{
    return name ? OwnedText(name) : LanguageName();
}

} // namespace

QelIString I18nName()
{
    QelIString name(View(QelLanguageManager::CurrentLanguage()));
    AppendName(name, localeMark, QelLocaleData::Selected());
    AppendName(name, codeSetMark, QelCodeSetData::Selected());
    return name;
}

int I18nSelect(const QelIChar* language, const QelIChar* locale, const QelIChar* codeSet)
{
    // An error left from earlier work would otherwise be taken for one of this selection.
    if (QelGlobals::dataPersistence)
        QelGlobals::dataPersistence->SetError(ERROR_NONE);

    QelCodeSetData::SetCodeSet(codeSet);
    QelLanguageManager::SetLanguage(language);
    QelLocaleData::SelectLocale(locale);

    // When several have failed, the language's error goes before the locale's, and that before the
    // code set's.
    for (const int error : {QelLanguageManager::Instance()->Error(), QelLocaleData::Selected()->Error()}) {
        if (error != ERROR_NONE)
            return error;
    }
    return QelCodeSetData::Selected()->Error();
}

void I18nInitialize(const QelIChar* name)
{
    if (QelCodeSetData::Selected() && QelLanguageManager::Instance() && QelLocaleData::Selected())
        return;

    if (const OwnedText chosen = NameOrDefault(name)) {
        SelectByName(chosen.Get());
    } else {
        QelCodeSetData::InitializeCodeSet();
        QelLanguageManager::Initialize();
        QelLocaleData::InitializeLocale();
    }
}

QelIString I18nReset(const QelIChar* name)
{
    // With neither a name nor a default, nothing is released and the present selection stays.
    if (const OwnedText chosen = NameOrDefault(name)) {
        QelCodeSetData::ReleaseCodeSet(true);
        QelLocaleData::ReleaseLocale(true);
        I18nInitialize(chosen);
        ReleaseStatics(false);
    }
    return I18nName();
}

} // namespace qel
