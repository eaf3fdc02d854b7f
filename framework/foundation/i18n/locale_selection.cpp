#include "foundation/core/globals.hpp"
#include "foundation/data/data_handle.hpp"
#include "foundation/data/data_manager.hpp"
#include "foundation/i18n/country.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/i18n/static_release.hpp"
#include "foundation/text/text.hpp"

// Which locale is current, and which is the canonical one.

namespace qel {
namespace {

struct ProcessLocales {
    DataHandle<QelLocaleData> selected;
    DataHandle<QelLocaleData> canonical;
};

ProcessLocales& Locales()
{
    static ProcessLocales locales;
    return locales;
}

QelLocaleData* NewBuiltInLocale(const QelIChar* name)
{
    auto* locale = new QelLocaleData(QelLocaleStruct());
    locale->SetStringID(name);
    return locale;
}

/// Lets the data manager answer for a locale that is not stored.
void Share(QelLocaleData& locale)
{
    QelDataRecord& manager = *QelGlobals::dataManager;
    if (!manager.Contains(&locale))
        manager.Add(&locale)->Add(&manager);
}

} // namespace

QelLocaleData& QelLocaleData::Current()
{
    if (scopedLocale)
        return *scopedLocale;
    InitializeLocale();
    return *Selected();
}

QelLocaleData& QelLocaleData::Canonical()
{
    DataHandle<QelLocaleData>& canonical = Locales().canonical;
    if (!canonical) {
        RegisterStaticRelease(ReleaseLocale);
        canonical.Reset(NewBuiltInLocale(QEL_ITEXT("canonical")));
    }
    return *canonical;
}

QelLocaleData* QelLocaleData::Selected()
{
    return Locales().selected;
}

void QelLocaleData::InitializeLocale(const QelIChar* name)
{
    if (Selected())
        return;

    RegisterStaticRelease(ReleaseLocale);
    int readError = ERROR_NONE;
    if (Locales().selected.Reset(FindStored<QelLocaleData>(name, &readError))) {
        Share(Canonical());
        return;
    }

    QelLocaleData* locale = Locales().selected.Reset(NewBuiltInLocale(builtInName));
    locale->SetError(readError);
    if (!IsEmpty(name) && View(name) != builtInName)
        LocaleFromCountry(*locale);
}

int QelLocaleData::SelectLocale(const QelIChar* name)
{
    InitializeLocale(name);
    if (IsEmpty(name) || StringCompare(name, Selected()->StringID()) == 0)
        return ERROR_NONE;

    auto* stored = FindStored<QelLocaleData>(name);
    if (!stored)
        return ERROR_INVALID;
    Locales().selected.Reset(stored);
    return ERROR_NONE;
}

void QelLocaleData::ReleaseLocale(bool release)
{
    if (!release)
        return;
    for (DataHandle<QelLocaleData>* locale : {&Locales().selected, &Locales().canonical}) {
        Unshare(*locale);
        locale->Reset();
    }
}

} // namespace qel
