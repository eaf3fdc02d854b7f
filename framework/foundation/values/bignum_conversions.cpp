#include "foundation/values/bignum_conversions.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/values/bignum_data.hpp"
#include "foundation/values/number_layout.hpp"
#include "foundation/values/number_reader.hpp"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

constexpr int maxTypedDigits = 30;

/// The sizes count from the units; the last one before a 0 repeats.
void InsertSeparators(QelIString& digits, std::span<const std::uint8_t> sizes, const QelIString& separator)
{
    std::size_t size = sizes.front();
    for (std::size_t ungrouped = digits.size(); size > 0 && ungrouped > size;) {
        ungrouped -= size;
        digits.insert(ungrouped, separator);
        if (sizes.size() > 1 && sizes[1] != 0) {
            sizes = sizes.subspan(1);
            size = sizes.front();
        }
    }
}

QelIString Spell(const Decimal& value, const PrintDirective& directive)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    const bool money = directive.monetary;

    const std::string whole = value.Whole();
    QelIString number(whole.begin(), whole.end());
    if (directive.grouped && money)
        InsertSeparators(number, locale.monGrouping, locale.monThousandsSeparator);
    else if (directive.grouped)
        InsertSeparators(number, locale.grouping, locale.thousandsSeparator);

    const int precision = directive.precision.value_or(money ? locale.fractionDigits : Decimal::decimalDigits);
    if (precision > 0) {
        std::string decimals = value.Decimals();
        decimals.resize(std::min(precision, maxFieldWidth), '0');
        number += money ? locale.monDecimalSeparator : locale.decimalSeparator;
        number.append(decimals.begin(), decimals.end());
    }
    return number;
}

void PrintBignum(QelIString& output, const PrintDirective& directive, FormatArguments& arguments)
{
    if (const auto* data = ClassCast<QelBignumData>(arguments.Next().Data())) {
        const NumberLayout layout(data->Value().Negative(), directive, directive.space);
        AppendPadded(output, layout.Surround(Spell(data->Value(), directive)), directive);
    }
}

bool SkipAny(ScanCursor& cursor, std::initializer_list<QelIStringView> texts)
{
    return std::any_of(texts.begin(), texts.end(), [&](QelIStringView text) { return cursor.Skip(text); });
}

/// Moves past one of the texts that may stand among the digits.
bool SkipSymbol(ScanCursor& cursor, const QelLocaleData& locale)
{
    // A sign may be a word that the locale sets apart from the digits.
    if (IsSpace(cursor.input[0]) && SkipAny(cursor, {locale.negativeSign, locale.positiveSign}))
        return true;
    // White space ends a number, unless it is the locale's separator and stands before a digit, or sets the currency
    // symbol apart.
    if (IsSpace(cursor.input[0]) && !IsDigit(cursor.input[1])) {
        ScanCursor ahead = cursor;
        ahead.SkipSpace();
        if (locale.currencySymbol.empty() || !ahead.Skip(locale.currencySymbol))
            return false;
        cursor = ahead;
        return true;
    }
    return SkipAny(cursor, {locale.thousandsSeparator, locale.monThousandsSeparator, locale.currencySymbol,
                            locale.positiveSign, locale.negativeSign, locale.creditLeftParen, locale.creditRightParen});
}

/// Whether the symbol at the cursor is the text that the format goes on with behind the number, as the ")" of
/// "(%B)kg" or the "-" of "%B-". Where the number goes on behind it, as in "((5))" or "5-$-", the symbol is the
/// number's.
bool LeftForFormat(const ScanCursor& cursor, const QelLocaleData& locale)
{
    const QelIChar next = *cursor.format;
    if (!next || IsSpace(next) || next == '%' || *cursor.input != next)
        return false;
    ScanCursor ahead = cursor;
    if (!SkipSymbol(ahead, locale))
        return false;
    ScanCursor further = ahead;
    return !IsDigit(*ahead.input) && !SkipSymbol(further, locale);
}

ScanResult ScanBignum(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets)
{
    Decimal value;
    const QelErrorCode error = ReadDecimal(cursor, maxTypedDigits, value);
    // A number too large for the value is still a number to pass over.
    if (directive.suppress)
        return error == ERROR_INVALID ? ScanResult::Mismatch : ScanResult::Skipped;

    auto* data = ClassCast<QelBignumData>(targets.Next().WritableData());
    if (data && error == ERROR_OUT_OF_RANGE)
        data->SetError(error);
    if (!data || error)
        return ScanResult::Mismatch;
    data->SetValue(value);
    return ScanResult::Assigned;
}

} // namespace

void RegisterBignumConversions()
{
    static bool registered = false;
    if (std::exchange(registered, true))
        return;
    RegisterPrintfConversion('B', PrintBignum);
    AddScanConversion('B', ScanBignum);
}

QelErrorCode ReadDecimal(ScanCursor& cursor, int maxWholeDigits, Decimal& value)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    cursor.SkipSpace();
    const QelIChar* start = cursor.input;
    const bool credit = *cursor.input == '(';

    std::string whole;
    std::string decimals;
    std::string* digits = &whole;
    while (*cursor.input) {
        if (*cursor.input >= '0' && *cursor.input <= '9')
            *digits += static_cast<char>(*cursor.input++);
        else if (SkipAny(cursor, {locale.decimalSeparator, locale.monDecimalSeparator}))
            digits = &decimals;
        else if (IsSpace(*cursor.input) && digits == &whole && whole.empty())
            cursor.SkipSpace(); // behind a currency symbol
        else if (const QelIChar* sign = SignApartAtEnd(cursor))
            cursor.input = sign;
        else if (LeftForFormat(cursor, locale) || !SkipSymbol(cursor, locale))
            break;
    }
    // Only what the number took counts: the format's own text behind it may hold the sign.
    const bool hasMinus = !locale.negativeSign.empty() &&
                          View(start).substr(0, cursor.input - start).find(locale.negativeSign) != QelIString::npos;
    const bool negative = hasMinus || credit;

    if (whole.empty() && decimals.empty())
        return ERROR_INVALID;
    if (std::ssize(whole) > maxWholeDigits)
        return ERROR_OUT_OF_RANGE;
    value = Decimal(negative, whole, decimals);
    return ERROR_NONE;
}

} // namespace qel
