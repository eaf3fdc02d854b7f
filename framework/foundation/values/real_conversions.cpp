/*
 * Prints and scans doubles for format directives, in the current locale's spelling. To print,
 * `TextOf` rounds the exact decimal digits into a whole part, decimals and perhaps an exponent,
 * `Spell` joins them with the separator, and `NumberLayout` adds the sign and the padding. To
 * scan, `ReadReal` collects plain digits through a `NumberReader`, has them converted and applies
 * the sign last. Finite numbers are handled as magnitudes in between, with the sign kept apart.
 */
#include "foundation/i18n/locale_data.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/text/text.hpp"
#include "foundation/values/number_layout.hpp"
#include "foundation/values/number_reader.hpp"
#include "foundation/values/real_data.hpp"
#include "foundation/values/real_digits.hpp"
#include "foundation/values/standard_conversions.hpp"

#include <charconv>

namespace qel {
namespace {

constexpr int defaultPrecision = 6;
constexpr int maxComputedPrecision = 24; // zeros make up the rest
constexpr int lowestFixedExponent = -4;
constexpr int maxInputWidth = 349;

struct RealText {
    std::string whole;
    std::string decimals;
    std::optional<int> exponent;
};

RealText FixedForm(RealDigits digits, int precision)
{
    digits.RoundToDecimals(precision);
    return {digits.Whole(), digits.Decimals(precision), std::nullopt};
}

RealText ExponentForm(RealDigits digits, int precision)
{
    digits.RoundToSignificant(precision + 1);
    // Read after the rounding, which may raise it, and before `Normalize`, which sets it to 0.
    const int exponent = digits.Exponent();
    digits.Normalize();
    return {digits.Whole(), digits.Decimals(precision), exponent};
}

RealText GeneralForm(RealDigits digits, int precision)
{
    const int significant = std::max(precision, 1);
    digits.RoundToSignificant(significant);
    // The exponent is tested after the rounding, which can raise it: 9.5 to one digit becomes 10,
    // whose exponent 1 is no longer below `significant`, so it takes the exponent form.
    if (digits.Exponent() < lowestFixedExponent || digits.Exponent() >= significant)
        return ExponentForm(digits, significant - 1);
    // The digits of the whole part come off the count: 123.456 to 6 digits has the exponent 2 and
    // keeps 3 decimals. The digits are already cut to `significant`, so `FixedForm` does not round
    // them a second time.
    return FixedForm(digits, significant - 1 - digits.Exponent());
}

RealText TextOf(double value, const PrintDirective& directive)
{
    const QelIChar form = ToLower(directive.letter);
    const int precision = directive.precision.value_or(defaultPrecision);
    const int computed = std::min(precision, maxComputedPrecision);
    const auto write = form == 'f' ? FixedForm : form == 'e' ? ExponentForm : GeneralForm;

    RealText text = write(RealDigits(value), computed);
    // A precision of 30 computes 24 places and appends 6 zeros.
    text.decimals.append(precision - computed, '0');
    // Only zeros behind the point go: 1.5 loses four of its five decimals, while 100 keeps its
    // whole part.
    while (form == 'g' && !directive.alternateForm && text.decimals.ends_with('0'))
        text.decimals.pop_back();
    return text;
}

QelIString Spell(const RealText& text, const PrintDirective& directive)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    QelIString number(text.whole.begin(), text.whole.end());
    if (!text.decimals.empty() || directive.alternateForm)
        number += directive.monetary ? locale.monDecimalSeparator : locale.decimalSeparator;
    number.append(text.decimals.begin(), text.decimals.end());
    if (text.exponent) {
        number += IsUpper(directive.letter) ? 'E' : 'e';
        number += *text.exponent < 0 ? '-' : '+';
        number += IntegerToText(std::abs(*text.exponent), 10, 2);
    }
    return number;
}

std::optional<double> RealArgument(const PrintDirective& directive, const FormatArgument& argument)
{
    if (!directive.dataObject)
        return argument.Real();
    const auto* data = ClassCast<QelRealData>(argument.Data());
    // An object of another class gives no value, and `PrintReal` then prints nothing for it.
    return data ? std::optional(data->Value()) : std::nullopt;
}

std::string TakeDigits(NumberReader& reader)
{
    std::string digits;
    while (const std::optional<int> digit = reader.TakeDigit(10))
        digits += static_cast<char>('0' + *digit);
    return digits;
}

/// Such as "e-5"; empty, with nothing taken, when no digit follows the letter.
std::string TakeExponent(NumberReader& reader)
{
    // Working on a copy lets a letter without digits be given back: in "5em", read by a format
    // that goes on with "em", the 'e' stays in the input.
    NumberReader ahead = reader;
    if (!ahead.TakeOneOf(QEL_ITEXT("eE")))
        return {};
    const bool minus = ahead.TakeSign();
    const std::string digits = TakeDigits(ahead);
    if (digits.empty())
        return {};
    reader = ahead;
    return (minus ? "e-" : "e") + digits;
}

/// A number too small for a double is 0; one too large for it is no number.
std::optional<double> ToMagnitude(const std::string& whole, const std::string& decimals, const std::string& exponent)
{
    // Either part may be empty, as in "5." or ".5". With both empty no digit is left, and
    // `from_chars` refuses the text.
    const std::string text = whole + '.' + decimals + exponent;
    // `from_chars` leaves this untouched when the number is out of range, so "1e-400" answers this
    // 0.
    double magnitude = 0;
    const std::errc failure = std::from_chars(text.data(), text.data() + text.size(), magnitude).ec;
    const bool belowOne = exponent.empty() ? whole.find_first_not_of('0') == std::string::npos : exponent[1] == '-';
    if (failure == std::errc() || (failure == std::errc::result_out_of_range && belowOne))
        return magnitude;
    return std::nullopt;
}

std::optional<double> ReadReal(ScanCursor& cursor, int width, bool money)
{
    const QelLocaleData& locale = QelLocaleData::Current();
    cursor.SkipSpace();
    // The reader moves its own copy of the cursor, so after a failure the caller's has passed
    // white space at most.
    NumberReader reader(cursor, width, maxInputWidth);
    reader.TakeLeadingSign(money);
    const std::string whole = TakeDigits(reader);
    const std::string decimals =
        reader.TakeSymbol('.', money ? locale.monDecimalSeparator : locale.decimalSeparator) ? TakeDigits(reader) : "";
    const std::optional<double> magnitude = ToMagnitude(whole, decimals, TakeExponent(reader));
    if (!magnitude)
        return std::nullopt;
    // This must come before the test for the field's end, or "5-" would fail at its sign.
    reader.TakeTrailingSign();
    if (!reader.AtFieldEnd())
        return std::nullopt;
    cursor = reader.Cursor();
    // Negating the magnitude keeps the sign of "-0", which `ReadsBackAs` tells from 0 by its bits.
    return reader.Negative() ? -*magnitude : *magnitude;
}

bool Store(double value, const ScanDirective& directive, const FormatArgument& target)
{
    if (!directive.dataObject)
        return target.StoreReal(value);
    auto* data = ClassCast<QelRealData>(target.WritableData());
    if (data)
        data->SetValue(value);
    return data != nullptr;
}

} // namespace

// The sign is that of the value before rounding, so a tiny negative number can print as zero with
// a minus, while -0.0 is not below 0 and prints without one.
void PrintReal(QelIString& output, const PrintDirective& directive, FormatArguments& arguments)
{
    const std::optional<double> value = RealArgument(directive, arguments.Next());
    if (!value)
        return;
    // These must not reach `RealDigits`, which expects digits and an exponent. The words ignore
    // the directive's width.
    if (IsNaN(*value))
        output += QEL_ITEXT("NaN");
    else if (IsInfinite(*value))
        output += *value < 0 ? QEL_ITEXT("-Inf") : QEL_ITEXT("+Inf");
    else
        NumberLayout(*value < 0, directive).Print(output, {}, Spell(TextOf(*value, directive), directive), directive);
}

ScanResult ScanReal(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets)
{
    const std::optional<double> value = ReadReal(cursor, directive.width, directive.monetary);
    // A suppressed or unreadable field returns without calling `Next`, so the target stays for the
    // directive that follows.
    if (value && directive.suppress)
        return ScanResult::Skipped;
    return value && Store(*value, directive, targets.Next()) ? ScanResult::Assigned : ScanResult::Mismatch;
}

} // namespace qel
