#include "foundation/values/real_data.hpp"

#include "foundation/format/format.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"
#include "foundation/values/real_digits.hpp"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

namespace qel {
namespace {

constexpr const QelIChar* storedFormat = QEL_ITEXT("%f");
constexpr const QelIChar* storedFormatBySignificance = QEL_ITEXT("%.*g");
constexpr const QelIChar* fixedFormat = QEL_ITEXT("%.*f");
constexpr const QelIChar* exponentFormat = QEL_ITEXT("%.*e");
constexpr QelIChar exponentLetter = 'e';
constexpr const QelIChar* decimalDigits = QEL_ITEXT("0123456789");
/// Below this power of ten "%g" writes an exponent.
constexpr int lowestFixedExponent = -4;
constexpr const QelIChar* storedNegativeZero = QEL_ITEXT("-0");
constexpr std::size_t maxStoredLength = 31;
constexpr int roundTripDigits = std::numeric_limits<double>::max_digits10;

/// These print as words, which the scanner does not read.
constexpr double nonFiniteValues[] = {
    std::numeric_limits<double>::infinity(),
    -std::numeric_limits<double>::infinity(),
    std::numeric_limits<double>::quiet_NaN(),
};

const QelIChar* InputFormats(const QelIChar* formats)
{
    return IsEmpty(formats) ? QelLocaleData::Current().realInputFormat.c_str() : formats;
}

bool ReadsBackAs(const QelIString& text, double value)
{
    double read = 0;
    return text.size() <= maxStoredLength && Sscanf(text.c_str(), storedFormat, &read) == 1 &&
           std::bit_cast<std::uint64_t>(read) == std::bit_cast<std::uint64_t>(value);
}

/// The fewest significant digits that can name the value; the nearest text with that many need not, at a power of
/// two, so the caller still checks it.
int ShortestDigits(double value)
{
    std::array<char, sizeof("-1.2345678901234567e-308")> text{};
    const std::to_chars_result written = std::to_chars(text.begin(), text.end(), value, std::chars_format::scientific);
    const std::string_view spelled(text.data(), written.ptr);
    const std::string_view mantissa = spelled.substr(0, spelled.find('e'));
    return static_cast<int>(
        std::count_if(mantissa.begin(), mantissa.end(), [](char c) { return c >= '0' && c <= '9'; }));
}

/// As "%g" spells the value with that many significant digits.
QelIString GeneralText(int digits, double value)
{
    return Sprintf(storedFormatBySignificance, digits, value);
}

/// As a person writes the value with that many significant digits: in plain decimals unless "%g" would take an
/// exponent at full precision, and then one without a plus sign or leading zeros, such as "1e-7".
QelIString WrittenText(int digits, double value)
{
    RealDigits rounded(value);
    rounded.RoundToSignificant(digits);
    const int exponent = rounded.Exponent();
    if (lowestFixedExponent <= exponent && exponent < roundTripDigits)
        return Sprintf(fixedFormat, std::max(digits - 1 - exponent, 0), value);

    // The locale's sign, or its parentheses, may stand on either side of the number, and its sign may be a word
    // that holds the letter; only the exponent's own digits are rewritten.
    QelIString text = Sprintf(exponentFormat, digits - 1, value);
    const std::size_t letter = text.find(exponentLetter, text.find_first_of(decimalDigits));
    const std::size_t powerEnd = std::min(text.find_first_not_of(decimalDigits, letter + 2), text.size());
    return text.replace(letter + 1, powerEnd - (letter + 1), IntegerToText(exponent));
}

/// As few significant digits as read back to the same double, in the current locale.
QelIString ShortestText(double value, QelIString (*spell)(int digits, double value))
{
    if (value == 0 && std::signbit(value))
        return storedNegativeZero;
    if (!std::isfinite(value))
        return Sprintf(storedFormat, value);
    for (int digits = ShortestDigits(value); digits < roundTripDigits; ++digits) {
        if (QelIString text = spell(digits, value); ReadsBackAs(text, value))
            return text;
    }
    return spell(roundTripDigits, value);
}

/// Six decimals where they name the value exactly, which is how plain values were always stored.
QelIString StoredText(double value)
{
    const CanonicalLocaleScope canonical;
    if (QelIString text = Sprintf(storedFormat, value); ReadsBackAs(text, value))
        return text;
    return ShortestText(value, GeneralText);
}

std::optional<double> StoredValue(const QelIChar* text)
{
    const CanonicalLocaleScope canonical;
    if (double value = 0; Sscanf(text, storedFormat, &value) == 1)
        return value;
    for (const double value : nonFiniteValues) {
        if (StoredText(value) == View(text))
            return value;
    }
    return std::nullopt;
}

} // namespace

QelRealData::QelRealData(const QelIChar* text, const QelIChar* formats)
{
    ScanWhole(text, InputFormats(formats));
}

QelRealData::QelRealData(const QelIChar* name, QelDataPersistence& persistence)
    : QelFormatData(name, BeginLevel<QelRealData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File()) {
        const OwnedText text = file->NextString();
        if (const std::optional<double> stored = StoredValue(text))
            value = *stored;
        else
            ScanOrClear(text, storedFormat); // a file may hold the number as its writer's locale spelled it
    }
}

void QelRealData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelFormatData::Write(persistence);
    if (QelFile* file = level.File())
        file->WriteString(StoredText(value).c_str());
}

void QelRealData::Clear()
{
    const UpdateScope update(*this);
    value = 0;
    error = ERROR_NONE;
}

QelIString QelRealData::ExactText() const
{
    return ShortestText(value, WrittenText);
}

QelIString QelRealData::FormattedText(const QelIChar* formats) const
{
    return FormatWith(formats ? formats : QelLocaleData::Current().realOutputFormat.c_str());
}

int QelRealData::SetValue(double number)
{
    const UpdateScope update(*this);
    value = number;
    return ERROR_NONE;
}

int QelRealData::SetText(const QelIChar* text, const QelIChar* formats)
{
    return ScanOrClear(text, InputFormats(formats));
}

QelRealData& QelRealData::operator=(const QelRealData& other)
{
    SetReal(other);
    return *this;
}

QelRealData& QelRealData::operator=(double number)
{
    SetValue(number);
    return *this;
}

QelRealData QelRealData::StepBy(double step)
{
    const double before = value;
    *this += step;
    return QelRealData(before);
}

int IsInfinite(double value)
{
    if (!std::isinf(value))
        return 0;
    return value > 0 ? 1 : -1;
}

bool IsNaN(double value)
{
    return std::isnan(value);
}

} // namespace qel
