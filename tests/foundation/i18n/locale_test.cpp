/*
 * Checks how locale conventions are stored, chosen by name, derived from the host's country and
 * used to print and read dates. I18nReset turns a name or the environment into a language, a
 * territory and a code set, and QelLocaleData::Current then gives the conventions in force. Tests
 * replace the country or the environment for a scope, and LocaleScope and CanonicalLocaleScope
 * replace the current locale in the same way, so the order of these objects decides what a call
 * sees. The last test follows the release and reload of registered statics.
 */
#include "foundation/i18n/country.hpp"
#include "foundation/i18n/i18n.hpp"
#include "foundation/i18n/i18n_fixture.hpp"
#include "foundation/values/date_data.hpp"
#include "foundation/values/time_data.hpp"
#include "host/system/country.hpp"

#include <vector>

namespace qel {
namespace {

using Locale = test::I18nFixture;

const host::CountryInfo germany{49,  host::DateOrder::DayMonthYear,        "DM", ".", ",", ".",
                                ":", host::CurrencyFormat::AfterWithSpace, 2,    true};

QelLocaleStruct Indian()
{
    QelLocaleStruct locale;
    // A group of three digits and then groups of two, as in 12,34,567.
    locale.grouping = {3, 2};
    locale.currencySymbol = QEL_ITEXT("Rs");
    locale.negativeSignPrecedes = SIGN_AT_END;
    locale.time12OutputFormat = QEL_ITEXT("%p %I");
    locale.eras.push_back({ERA_COUNTS_UP, 1, 1749995, 3000000, QEL_ITEXT("Saka"), QEL_ITEXT("%Ey %EC")});
    return locale;
}

TEST_F(Locale, EveryFieldComesBackFromAStorage)
{
    QelLocaleData locale(Indian());
    EXPECT_EQ(RoundTrip(locale)->Locale(), Indian());
    // A list without eras has to come back too, as an empty one.
    locale.eras.clear();
    EXPECT_EQ(RoundTrip(locale)->Locale(), locale.Locale());

    // The stored form has room for three characters of the sign, so the fourth is lost.
    locale.positiveSign = QEL_ITEXT("plus");
    EXPECT_EQ(RoundTrip(locale)->positiveSign, QEL_ITEXT("plu"));
    // Clearing brings back the built-in conventions, the same as those of a new structure.
    locale.Clear();
    EXPECT_EQ(locale.Locale(), QelLocaleStruct());
}

TEST_F(Locale, ADamagedOneReadsAsEmpty)
{
    const QelIChar* path = QEL_ITEXT("~QelLocaleData~IN~objectData");
    QelLocaleStruct withoutEras = Indian();
    // Without eras the stream ends with the four-byte era count, so cutting four bytes makes room
    // for a false one.
    withoutEras.eras.clear();
    Store(QelLocaleData(withoutEras), QEL_ITEXT("IN"));
    const std::string bytes = Bytes(path);

    const std::string beforeEraCount = bytes.substr(0, bytes.size() - 4);
    // A stream cut at 50 bytes, an era count of 2147483647 with no eras behind it, a count with
    // all bits set, and a changed first byte.
    for (const std::string& damaged : {bytes.substr(0, 50), beforeEraCount + "\xFF\xFF\xFF\x7F",
                                       beforeEraCount + "\xFF\xFF\xFF\xFF", '\4' + bytes.substr(1)}) {
        SetBytes(path, damaged);
        const QelLocaleData locale(QEL_ITEXT("IN"), persistence);
        EXPECT_EQ(locale.Error(), ERROR_FILE_READ);
        // With a false era count the fields before it were still intact, yet they must be dropped
        // as well: a locale is taken whole or not at all.
        EXPECT_TRUE(locale.eras.empty() && locale.dateInputFormat.empty());
    }
}

TEST_F(Locale, TheNameComesFromTheEnvironmentOrTheCountry)
{
    // Two codes may lead to one name, as 88 and 886 do, and a code without a name gives null.
    const std::pair<int, const QelIChar*> cases[] = {
        {49, QEL_ITEXT("de_DE")}, {358, QEL_ITEXT("fi_FI")}, {2, QEL_ITEXT("fr_CA")},
        {88, QEL_ITEXT("zh_TW")}, {886, QEL_ITEXT("zh_TW")}, {7, nullptr},
    };
    for (const auto& [code, name] : cases) {
        const host::FixedCountry country({.code = code});
        EXPECT_TRUE(LanguageName() == name) << code;
    }

    const host::FixedCountry unknown({.code = 7});
    I18nInitialize();
    // Neither the environment nor the country gives a name here, so the reset falls back to the
    // full default name.
    EXPECT_EQ(I18nReset(), QEL_ITEXT("en_US.ISO8859-1"));

    // The value of the variable is taken whole, with its code set.
    const host::ScopedEnvironment chosen("QEL_LANG", "de_DE.ISO8859-15");
    EXPECT_TRUE(LanguageName() == QEL_ITEXT("de_DE.ISO8859-15"));
}

TEST_F(Locale, OneThatIsNotStoredFollowsTheCountry)
{
    const host::FixedCountry country(germany);
    const host::ScopedEnvironment chosen("QEL_LANG", "de_DE");
    // No locale is stored under DE, so the language is kept while territory and code set come from
    // the defaults.
    EXPECT_EQ(I18nReset(), QEL_ITEXT("de_US.ISO8859-1"));

    const QelLocaleData& locale = QelLocaleData::Current();
    // The error tells that the conventions were derived and not read; the persistence itself stays
    // free of it.
    EXPECT_EQ(locale.Error(), ERROR_FILE_OPEN);
    EXPECT_EQ(persistence.Error(), ERROR_NONE);
    EXPECT_EQ(locale.decimalSeparator, QEL_ITEXT(","));
    // The day comes first because the country's date order says so.
    EXPECT_EQ(locale.dateOutputFormat, QEL_ITEXT("%e/%v/%Y"));
    // A country with a 24-hour clock gets that clock even in the format meant for 12 hours.
    EXPECT_EQ(locale.time12OutputFormat, QEL_ITEXT("%H:%M:%S"));
    // AfterWithSpace becomes two fields: 0 as the symbol does not precede the amount, and 1 for
    // the space.
    EXPECT_EQ(std::pair(locale.posCurrencyPrecedes, locale.positiveSpace), std::pair(0, 1));
    {
        const CanonicalLocaleScope canonical;
        EXPECT_EQ(QelLocaleData::Current().Locale(), QelLocaleStruct());
    }
    // The address is the same, so the end of the scope brings back the earlier object and does not
    // load another.
    EXPECT_EQ(&QelLocaleData::Current(), &locale);
}

/// The built-in conventions, and those derived for each kind of country.
std::vector<QelLocaleStruct> EveryKindOfLocale()
{
    using enum host::DateOrder;
    // Starts with one built-in locale at index 0; three date orders with two clocks each add six,
    // so seven in all.
    std::vector<QelLocaleStruct> locales(1);
    for (const host::DateOrder order : {MonthDayYear, DayMonthYear, YearMonthDay}) {
        for (const bool clock24Hours : {false, true}) {
            const host::FixedCountry country({.dateOrder = order, .clock24Hours = clock24Hours});
            LocaleFromCountry(locales.emplace_back());
        }
    }
    return locales;
}

TEST_F(Locale, EveryOneReadsBackWhatItPrints)
{
    struct Moment {
        int year, month, day, hour, minute, second;
    };
    // Days and months that could swap, midnight and noon, a leap day; years that could pass for two-digit ones, the
    // first year of three digits, and a year before the common era.
    constexpr Moment moments[] = {{2024, 3, 1, 0, 5, 9},    {1999, 12, 5, 12, 30, 0}, {2000, 2, 29, 23, 59, 59},
                                  {2012, 11, 10, 13, 1, 2}, {1, 7, 4, 9, 0, 0},       {50, 7, 4, 18, 0, 0},
                                  {99, 12, 31, 23, 0, 0},   {100, 1, 2, 3, 4, 5},     {-43, 3, 15, 11, 0, 0}};
    // The day number tells apart what the printed years might not.
    const QelIChar* const dateOnly = QEL_ITEXT("%Y-%m-%d day %Ld");
    const QelIChar* const timeOnly = QEL_ITEXT("%T");
    const QelIChar* const both = QEL_ITEXT("%Y-%m-%d %T day %Ld");

    const std::vector<QelLocaleStruct> locales = EveryKindOfLocale();
    for (std::size_t index = 0; index < locales.size(); ++index) {
        QelLocaleData locale(locales[index]);
        // The scope covers printing and reading alike, as both go by the current locale.
        const LocaleScope scope(locale);
        for (const auto& [year, month, day, hour, minute, second] : moments) {
            const QelUTimeData moment(year, month, day, hour, minute, second, 0);
            const QelUTimeData typedMoment(moment.FormattedText().c_str());
            EXPECT_EQ(typedMoment.Format(both), moment.Format(both)) << index;

            const QelDateData date(year, month, day);
            const QelDateData typedDate(date.FormattedText().c_str());
            EXPECT_EQ(typedDate.Format(dateOnly), date.Format(dateOnly)) << index;

            const QelTimeData time(hour, minute, second, 0);
            const QelTimeData typedTime(time.FormattedText().c_str());
            EXPECT_EQ(typedTime.Format(timeOnly), time.Format(timeOnly)) << index;
            EXPECT_EQ(typedMoment.Error() + typedDate.Error() + typedTime.Error(), ERROR_NONE) << index;
        }

        // Two digits typed still name a year of the century that begins at the base year.
        QelIString shortYear = QelDateData(1950, 7, 4).FormattedText();
        // Typed as 50, the year must mean 1950, while the year 50 among the moments had to be
        // printed in a way that reads back as 50.
        shortYear.replace(shortYear.find(QEL_ITEXT("1950")), 4, QEL_ITEXT("50"));
        EXPECT_EQ(QelDateData(shortYear.c_str()).Format(dateOnly), QelDateData(1950, 7, 4).Format(dateOnly)) << index;
    }
}

TEST_F(Locale, StoredOnesAreSelectedByNameAndReadAfreshAtEachReset)
{
    Store(QelLocaleData(Indian()), QEL_ITEXT("IN"));
    QelCodeSetData codeSet;
#ifdef QEL_WIDE
    // This build cannot read a code set without them.
    codeSet.unicodeToLocal = std::make_unique<QelWcharLookup>();
    codeSet.localToUnicode = std::make_unique<QelWcharLookup>();
#endif
    Store(std::move(codeSet), QEL_ITEXT("IN"));
    I18nInitialize();
    // The name asks for territory IN and code set IN, which is why both kinds of data were stored
    // under that name.
    EXPECT_EQ(I18nReset(QEL_ITEXT("hi_IN.IN")), QEL_ITEXT("hi_IN.IN"));
    EXPECT_EQ(QelLocaleData::Current().Locale(), Indian());
    // A failed selection leaves the current locale in place.
    EXPECT_EQ(QelLocaleData::SelectLocale(QEL_ITEXT("XX")), ERROR_INVALID);
    EXPECT_EQ(QelLocaleData::Current().Locale(), Indian());

    // The reset below must read the replaced locale again and let the old one go, so the number of
    // managed objects stays the same.
    const int shared = dataManager.Count();
    Store(QelLocaleData(), QEL_ITEXT("IN"));
    I18nReset(QEL_ITEXT("hi_IN.IN"));
    EXPECT_EQ(QelLocaleData::Current().Locale(), QelLocaleStruct());
    EXPECT_EQ(dataManager.Count(), shared);

    // The missing code set makes the call report an error, but the parts that were found are
    // taken: language and territory change, the code set stays IN.
    EXPECT_EQ(I18nSelect(QEL_ITEXT("fr"), QEL_ITEXT("IN"), QEL_ITEXT("pc850")), ERROR_INVALID);
    EXPECT_EQ(I18nName(), QEL_ITEXT("fr_IN.IN"));
}

TEST_F(Locale, StaticsAreReloadedForALanguageAndReleasedAtTheEnd)
{
    // Static, so that the lambdas below can use it without a capture and still convert to plain
    // function pointers.
    static std::string calls;
    struct Picture {
        Picture() { calls += "made "; }
        ~Picture() { calls += "freed "; }
    };
    const QelReleaseFunction release = [](bool) { calls += "release "; };
    const QelReloadFunction reload = [] { calls += "reload "; };
    const QelReleaseFunction withdrawn = [](bool) { calls += "withdrawn "; };
    calls.clear();

    EXPECT_FALSE(RegisterStaticRelease(nullptr));
    RegisterStaticRelease(release, reload, ID_LANGUAGE_DATA);
    // Registering the same pair again adds nothing: release is called once per reset.
    RegisterStaticRelease(release, reload, ID_LANGUAGE_DATA);
    RegisterStaticRelease(withdrawn);
    EXPECT_TRUE(UnregisterStaticRelease(withdrawn));
    EXPECT_EQ(&SharedStatic<Picture>::Get(), &SharedStatic<Picture>::Get());

    I18nReset(QEL_ITEXT("de"));
    // The reset touches what was registered for language data; the picture, made by Get above, is
    // not freed.
    EXPECT_EQ(std::exchange(calls, {}), "made release reload ");
    ReleaseStatics(true);
    SharedStatic<Picture>::Get();
    ReleaseStatics(true);
    // The full release runs registered functions once and forgets them, so the second one frees
    // just the picture that was made anew.
    EXPECT_EQ(calls, "release freed made freed ");
    EXPECT_EQ(I18nName(), QEL_ITEXT(""));
}

} // namespace
} // namespace qel
