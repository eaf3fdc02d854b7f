#include "foundation/i18n/locale_data.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/values/integer_data.hpp"
#include "foundation/values/number_layout.hpp"
#include "foundation/values/number_reader.hpp"
#include "foundation/values/standard_conversions.hpp"

#include <cstdint>
#include <limits>

namespace qel {
namespace {

constexpr int maxInputWidth = 39;
constexpr int radixFromPrefix = 0;
constexpr std::size_t maxMultipliers = 9;
constexpr std::size_t hundredsPlace = 2;

constexpr QelIStringView lowerDigits = QEL_ITEXT("0123456789abcdef");
constexpr QelIStringView upperDigits = QEL_ITEXT("0123456789ABCDEF");
constexpr QelIStringView unsignedLetters = QEL_ITEXT("oOuUxX");

struct SignedMagnitude {
    bool negative;
    std::uint64_t magnitude;
    bool overflow = false; ///< the digits went beyond 64 bits
};

std::optional<std::int64_t> IntegerArgument(const PrintDirective& directive, const FormatArgument& argument)
{
    if (!directive.dataObject)
        return argument.Integer();
    const auto* data = ClassCast<QelIntegerData>(argument.Data());
    return data ? std::optional<std::int64_t>(data->Value()) : std::nullopt;
}

std::optional<SignedMagnitude> ValueToPrint(const PrintDirective& directive, const FormatArgument& argument)
{
    if (const std::optional<std::uintptr_t> address = argument.Address(); address && directive.pointer)
        return SignedMagnitude{false, *address};

    const std::optional<std::int64_t> value = IntegerArgument(directive, argument);
    if (!value)
        return std::nullopt;
    const bool isShort = directive.isShort && !directive.dataObject;
    if (directive.letter != 'd' && directive.letter != 'i')
        return SignedMagnitude{false,
                               isShort ? static_cast<std::uint16_t>(*value) : static_cast<std::uint32_t>(*value)};
    const std::int64_t narrowed = isShort ? static_cast<std::int16_t>(*value) : static_cast<std::int32_t>(*value);
    return SignedMagnitude{narrowed < 0, static_cast<std::uint64_t>(std::abs(narrowed))};
}

/// The radix is the number of digits given.
QelIString Positional(std::uint64_t value, QelIStringView digits)
{
    QelIString text;
    do {
        text.insert(text.begin(), digits[value % digits.size()]);
        value /= digits.size();
    } while (value > 0);
    return text;
}

/// With T for ten and H for a hundred, 345 is "3H4T5" and 105 is "H5".
QelIString WithMultipliers(std::uint64_t value, QelIStringView digits, QelIStringView multipliers)
{
    QelIString text;
    for (std::size_t place = 0; value > 0; ++place, value /= 10) {
        if (value % 10 == 0)
            continue;
        if (place > 0)
            text.insert(text.begin(), multipliers[place - 1]);
        if (place != hundredsPlace || value != 1)
            text.insert(text.begin(), digits[value % 10]);
    }
    return text;
}

/// A locale's ten digits may be followed by its characters for ten, a hundred, a thousand and so on.
QelIString InLocalDigits(std::uint64_t value, QelIStringView characters)
{
    if (characters.size() < 10)
        characters = lowerDigits.substr(0, 10);
    const QelIStringView digits = characters.substr(0, 10);
    const QelIStringView multipliers = characters.substr(10, maxMultipliers);
    const QelIString positional = Positional(value, digits);
    const bool coversEveryPlace = positional.size() <= multipliers.size() + 1;
    return value > 0 && coversEveryPlace ? WithMultipliers(value, digits, multipliers) : positional;
}

QelIString DigitsOf(std::uint64_t value, const PrintDirective& directive)
{
    if (value == 0 && directive.precision == 0)
        return {};
    switch (directive.letter) {
    case 'o': return Positional(value, lowerDigits.substr(0, 8));
    case 'x': return Positional(value, lowerDigits);
    case 'X': return Positional(value, upperDigits);
    default:
        const QelLocaleData& locale = QelLocaleData::Current();
        return InLocalDigits(value, directive.alternateDigits ? locale.alternateDigits : locale.defaultDigits);
    }
}

QelIString RadixPrefix(std::uint64_t value, QelIStringView digits, const PrintDirective& directive)
{
    if (directive.letter == 'o' && directive.alternateForm && !digits.starts_with('0'))
        return {'0'};
    if (ToLower(directive.letter) == 'x' && (directive.pointer || (directive.alternateForm && value != 0)))
        return {'0', directive.letter};
    return {};
}

int RadixOf(QelIChar letter)
{
    switch (ToLower(letter)) {
    case 'i': return radixFromPrefix;
    case 'o': return 8;
    case 'x': return 16;
    default: return 10;
    }
}

/// Takes "0x" when a digit follows it, and answers the radix to go on with.
int TakeRadixPrefix(NumberReader& reader, int radix)
{
    NumberReader ahead = reader;
    const bool leadingZero = ahead.TakeOneOf(QEL_ITEXT("0"));
    const bool mayBeHexadecimal = radix == 16 || radix == radixFromPrefix;
    if (mayBeHexadecimal && leadingZero && ahead.TakeOneOf(QEL_ITEXT("xX")) && NumberReader(ahead).TakeDigit(16)) {
        reader = ahead;
        return 16;
    }
    if (radix != radixFromPrefix)
        return radix;
    return leadingZero ? 8 : 10;
}

/// Digits beyond what 64 bits hold are still taken, and make the number too large for any target.
std::optional<SignedMagnitude> ReadInteger(ScanCursor& cursor, const ScanDirective& directive)
{
    cursor.SkipSpace();
    NumberReader reader(cursor, directive.width, maxInputWidth);
    reader.TakeLeadingSign(directive.monetary);
    const int radix = TakeRadixPrefix(reader, RadixOf(directive.letter));

    SignedMagnitude number{false, 0};
    bool anyDigit = false;
    while (const std::optional<int> digit = reader.TakeDigit(radix)) {
        anyDigit = true;
        number.overflow |= number.magnitude > (std::numeric_limits<std::uint64_t>::max() - *digit) / radix;
        number.magnitude = number.magnitude * radix + *digit;
    }
    if (!anyDigit)
        return std::nullopt;
    reader.TakeTrailingSign();
    if (!reader.AtFieldEnd())
        return std::nullopt;
    cursor = reader.Cursor();
    number.negative = reader.Negative();
    return number;
}

/// A signed conversion holds its type's range; an unsigned one as many values of either sign, which wrap.
bool Fits(const SignedMagnitude& number, const ScanDirective& directive)
{
    if (number.overflow)
        return false;
    if (directive.pointer)
        return true;
    constexpr int shortBits = std::numeric_limits<std::uint16_t>::digits;
    constexpr int wordBits = std::numeric_limits<std::uint32_t>::digits;
    // A data object holds a whole word whatever the directive says.
    const int bits = directive.isShort && !directive.dataObject ? shortBits : wordBits;
    const bool isSigned = unsignedLetters.find(directive.letter) == QelIStringView::npos;
    const std::uint64_t limit =
        isSigned ? (std::uint64_t{1} << (bits - 1)) - (number.negative ? 0 : 1) : (std::uint64_t{1} << bits) - 1;
    return number.magnitude <= limit;
}

bool Store(const SignedMagnitude& number, const ScanDirective& directive, const FormatArgument& target)
{
    const std::uint64_t value = number.negative ? -number.magnitude : number.magnitude;
    const bool fits = Fits(number, directive);
    if (!directive.dataObject)
        return fits && ((directive.pointer && target.StoreAddress(value)) ||
                        target.StoreInteger(static_cast<std::uint32_t>(value)));
    auto* data = ClassCast<QelIntegerData>(target.WritableData());
    if (data && fits)
        data->SetValue(static_cast<std::int32_t>(value));
    else if (data)
        data->SetError(ERROR_OUT_OF_RANGE); // kept by the data's SetText, so that the field names the range
    return data && fits;
}

} // namespace

void PrintInteger(QelIString& output, const PrintDirective& directive, FormatArguments& arguments)
{
    const std::optional<SignedMagnitude> value = ValueToPrint(directive, arguments.Next());
    if (!value)
        return;

    PrintDirective padding = directive;
    padding.zeroPad &= !directive.precision;
    const QelIString digits = DigitsOf(value->magnitude, directive);
    const QelIString prefix = RadixPrefix(value->magnitude, digits, directive);
    NumberLayout(value->negative, directive).Print(output, prefix, digits, padding, directive.precision.value_or(0));
}

ScanResult ScanInteger(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets)
{
    const std::optional<SignedMagnitude> value = ReadInteger(cursor, directive);
    if (value && directive.suppress)
        return ScanResult::Skipped;
    return value && Store(*value, directive, targets.Next()) ? ScanResult::Assigned : ScanResult::Mismatch;
}

} // namespace qel
