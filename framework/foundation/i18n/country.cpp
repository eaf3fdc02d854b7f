/*
 * Derives a locale name from the system's dialling code, and fits a locale to the system's country
 * settings. For the name, the code leads to a country and the country to a language, through two
 * tables; a QEL_LANG that is not empty goes before both. For the locale, the separators are
 * written first, then the date formats, then the currency, which may replace a separator again.
 * Texts from the system are converted by the code set that is current at that moment.
 */
#include "foundation/i18n/country.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/i18n/environment.hpp"
#include "host/system/country.hpp"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

struct DiallingCode {
    int code;
    std::string_view country;
};

// Each country named here also has a row in `countryLanguages`, so a known code gives both parts
// of the name. Both 88 and 886 lead to TW.
constexpr DiallingCode diallingCodes[] = {
    {1, "US"},  {2, "CA"},   {31, "NL"},  {32, "BE"},  {33, "FR"},  {34, "ES"},  {36, "HU"},  {38, "YU"},
    {39, "IT"}, {41, "CH"},  {42, "CZ"},  {44, "GB"},  {45, "DK"},  {46, "SE"},  {47, "NO"},  {48, "PL"},
    {49, "DE"}, {54, "AR"},  {55, "BR"},  {61, "AU"},  {81, "JP"},  {82, "KR"},  {86, "CN"},  {88, "TW"},
    {90, "TR"}, {351, "PT"}, {354, "IS"}, {358, "FI"}, {785, "SA"}, {886, "TW"}, {972, "IL"},
};

struct CountryLanguage {
    std::string_view country;
    std::string_view language;
};

constexpr CountryLanguage countryLanguages[] = {
    {"AR", "es"}, {"AU", "en"}, {"BE", "fr"}, {"BR", "pt"}, {"CA", "fr"}, {"CH", "de"}, {"CN", "zh"}, {"CY", "el"},
    {"CZ", "cs"}, {"DE", "de"}, {"DK", "da"}, {"EE", "et"}, {"ES", "es"}, {"FI", "fi"}, {"FO", "fo"}, {"FR", "fr"},
    {"GB", "en"}, {"GR", "el"}, {"HU", "hu"}, {"IE", "ga"}, {"IL", "iw"}, {"IN", "hi"}, {"IR", "fa"}, {"IS", "is"},
    {"IT", "it"}, {"JP", "ja"}, {"KR", "ko"}, {"LT", "lt"}, {"LV", "lv"}, {"MT", "mt"}, {"NL", "nl"}, {"NO", "no"},
    {"PK", "ar"}, {"PL", "pl"}, {"PT", "pt"}, {"RU", "ru"}, {"SA", "ar"}, {"SE", "sv"}, {"TH", "th"}, {"TR", "tr"},
    {"TW", "zh"}, {"US", "en"}, {"YU", "sh"},
};

// Code 49 finds "DE", then "de", and gives "de_DE". Code 7 is not in the table, so the answer is
// none.
OwnedText NameOfCountry(int code)
{
    const auto* dialling = std::ranges::find(diallingCodes, code, &DiallingCode::code);
    if (dialling == std::end(diallingCodes))
        return {};

    std::string name(dialling->country);
    const auto* spoken = std::ranges::find(countryLanguages, dialling->country, &CountryLanguage::country);
    if (spoken != std::end(countryLanguages))
        name = std::string(spoken->language) + '_' + name;
    // Both tables hold plain ASCII, so the characters can be copied one by one without a code set.
    return QelIString(name.begin(), name.end());
}

QelIString FromSystem(const std::string& text)
{
    return QelCodeSetData::Current().ConvertFromOS(text.c_str());
}

/// How a country orders the parts of a date when it writes one, and which formats it tries first when it reads one.
struct DateConventions {
    host::DateOrder order;
    const QelIChar* dateOutput;
    const QelIChar* firstDateInputs;
    const QelIChar* utimeOutput;
};

// The universal time is written in the same order, so that it reads back as itself. A date written with its era
// reads back through the same era.
constexpr DateConventions dateConventions[] = {
    {host::DateOrder::MonthDayYear, QEL_ITEXT("%v/%e/%Y"), QEL_ITEXT(""), QEL_ITEXT("%m/%d/%Y %I:%M:%S %p")},
    {host::DateOrder::DayMonthYear, QEL_ITEXT("%e/%v/%Y"),
     QEL_ITEXT("%d/%m/%y\n%d-%m-%y\n%d.%m.%y\n%d/%m/%Y\n%d-%m-%Y\n%d.%m.%Y\n"), QEL_ITEXT("%d/%m/%Y %I:%M:%S %p")},
    {host::DateOrder::YearMonthDay, QEL_ITEXT("%EY/%v/%e"),
     QEL_ITEXT("%y/%m/%d\n%y-%m-%d\n%y.%m.%d\n%EY/%m/%d\n%EY-%m-%d\n%EY.%m.%d\n"), QEL_ITEXT("%Y/%m/%d %I:%M:%S %p")},
};

// An order without a row in the table leaves the locale's formats as they were.
void AdjustDateOrder(QelLocaleStruct& locale, host::DateOrder order)
{
    const auto* conventions = std::ranges::find(dateConventions, order, &DateConventions::order);
    if (conventions == std::end(dateConventions))
        return;
    locale.dateOutputFormat = conventions->dateOutput;
    // The country's formats go in front, so they are tried before those that the locale already
    // had. Each ends in a line break, which keeps the last of them apart from the old first one.
    locale.dateInputFormat.insert(0, conventions->firstDateInputs);
    locale.utimeOutputFormat = conventions->utimeOutput;
}

void AdjustCurrency(QelLocaleStruct& locale, const host::CountryInfo& country)
{
    using enum host::CurrencyFormat;
    const host::CurrencyFormat format = country.currencyFormat;

    locale.currencySymbol = locale.intCurrencySymbol = FromSystem(country.currencySymbol);
    locale.fractionDigits = locale.intFractionDigits = country.currencyDigits;
    locale.positiveSpace = locale.negativeSpace = format == BeforeWithSpace || format == AfterWithSpace;
    // A symbol that stands as the decimal separator counts as preceding the amount, since only the
    // two "after" formats are excluded.
    locale.posCurrencyPrecedes = locale.negCurrencyPrecedes = format != After && format != AfterWithSpace;
    // The symbol moves into the separator: with "$" and ",", the monetary separator becomes "$"
    // and the currency symbol empty, while the international symbol keeps its "$".
    if (format == AsDecimalSeparator)
        locale.monDecimalSeparator = std::exchange(locale.currencySymbol, {});
}

} // namespace

OwnedText LanguageName()
{
    const OwnedText chosen = OsGetEnv(QEL_ITEXT("QEL_LANG"));
    return IsEmpty(chosen) ? NameOfCountry(host::CurrentCountry().code) : chosen;
}

bool LocaleFromCountry(QelLocaleStruct& locale)
{
    const host::CountryInfo& country = host::CurrentCountry();
    locale.thousandsSeparator = locale.monThousandsSeparator = FromSystem(country.thousandsSeparator);
    locale.decimalSeparator = locale.monDecimalSeparator = FromSystem(country.decimalSeparator);
    locale.dateSeparator = FromSystem(country.dateSeparator);
    locale.timeSeparator = FromSystem(country.timeSeparator);
    locale.positiveSignPrecedes = locale.negativeSignPrecedes = SIGN_AT_FRONT;
    // On a 24-hour clock the 12-hour format is overwritten, so that both formats write the time
    // alike.
    if (country.clock24Hours)
        locale.time12OutputFormat = locale.timeOutputFormat;

    // The currency must come after the separators above, or a symbol used as decimal separator
    // would be overwritten by the ordinary one.
    AdjustDateOrder(locale, country.dateOrder);
    AdjustCurrency(locale, country);
    return true;
}

} // namespace qel
