/*
 * Keeps an exact Decimal together with an error code, and lets it be set, calculated with,
 * compared, formatted and stored. Plain setters go through Reset, and compound operators through
 * Apply, which change this object inside an UpdateScope. The free operators mostly go through
 * After, which works on a copy and leaves its operands alone. In storage the number is a "%B"
 * text, written and read back under the canonical locale.
 */
#include "foundation/values/bignum_data.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/values/bignum_conversions.hpp"

namespace qel {
namespace {

constexpr const QelIChar* defaultFormat = QEL_ITEXT("%B");

const QelIChar* InputFormats(const QelIChar* formats)
{
    return IsEmpty(formats) ? defaultFormat : formats;
}

} // namespace

QelBignumData::QelBignumData(const Decimal& value) : value(value)
{
    // The "%B" conversion must be registered before a number is scanned or formatted. Copies need
    // no call of their own, since their source has already made it; repeated calls do nothing.
    RegisterBignumConversions();
}

QelBignumData::QelBignumData(const Decimal& value, bool fits) : QelBignumData(value)
{
    error = fits ? ERROR_NONE : ERROR_OUT_OF_RANGE;
}

QelBignumData::QelBignumData(double value) : QelBignumData()
{
    // A virtual call would not reach a derived override during construction; the qualified name
    // makes that plain.
    QelBignumData::SetDouble(value);
}

QelBignumData::QelBignumData(const QelIChar* text, const QelIChar* formats) : QelBignumData()
{
    ScanWhole(text, InputFormats(formats));
}

// BeginLevel runs before the base constructor, which receives its result, so the level has begun
// when the base part is built.
QelBignumData::QelBignumData(const QelIChar* name, QelDataPersistence& persistence)
    : QelFormatData(name, BeginLevel<QelBignumData>(persistence, LevelType::Stream))
{
    RegisterBignumConversions();
    const PersistenceLevel level(persistence, *this);
    QelFile* file = level.File();
    if (const OwnedText text = file ? file->NextString() : OwnedText()) {
        // ReadDecimal takes its separators and signs from the current locale, so this scope must
        // match the one in Write, or a number stored under one locale could be misread under
        // another.
        const CanonicalLocaleScope canonical;
        ScanCursor cursor{text, QEL_ITEXT("")};
        // The limit is what a Decimal holds, not the smaller or larger one for typed input. If
        // reading fails, the value keeps its default and the error tells why.
        error = ReadDecimal(cursor, Decimal::wholeDigits, value);
    }
}

void QelBignumData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelFormatData::Write(persistence);
    if (QelFile* file = level.File()) {
        const CanonicalLocaleScope canonical;
        file->WriteString(FormatWith(defaultFormat).c_str());
    }
}

QelIString QelBignumData::FormattedText(const QelIChar* formats) const
{
    // Only null selects the default here; an empty format is passed on, whereas InputFormats
    // replaces it as well.
    return FormatWith(formats ? formats : defaultFormat);
}

bool QelBignumData::Compare(const QelBignumData& other, bool ifGreater, bool ifLess, bool ifEqual) const
{
    if (value == other.value)
        return ifEqual;
    // The flags combine into the usual relations: with true, false, true the answer is "greater or
    // equal", so 7 against 5 gives true.
    return value > other.value ? ifGreater : ifLess;
}

int QelBignumData::SetValue(const Decimal& number)
{
    Reset(number, ERROR_NONE);
    return ERROR_NONE;
}

int QelBignumData::SetDouble(double number)
{
    const std::optional<Decimal> converted = Decimal::FromDouble(number);
    // A number that cannot be converted still replaces the old value, with zero, and the failure
    // is kept in the error.
    Reset(converted.value_or(Decimal()), converted ? ERROR_NONE : ERROR_INVALID);
    return ERROR_NONE;
}

int QelBignumData::SetText(const QelIChar* text, const QelIChar* formats)
{
    return ScanOrClear(text, InputFormats(formats));
}

int QelBignumData::SetBignum(const QelBignumData& other)
{
    Reset(other.value, error);
    return ERROR_NONE;
}

QelBignumData& QelBignumData::Round(int decimals)
{
    const UpdateScope update(*this);
    // Success does not clear an error set earlier; it stays until Reset or another setter replaces
    // it. Apply follows the same rule.
    if (!value.Round(decimals))
        error = ERROR_OUT_OF_RANGE;
    return *this;
}

QelBignumData& QelBignumData::Truncate(int decimals)
{
    const UpdateScope update(*this);
    value.Truncate(decimals);
    return *this;
}

QelBignumData& QelBignumData::operator=(const QelBignumData& other)
{
    SetBignum(other);
    return *this;
}

QelBignumData& QelBignumData::operator=(int number)
{
    SetValue(number);
    return *this;
}

QelBignumData& QelBignumData::operator=(double number)
{
    SetDouble(number);
    return *this;
}

// The operation changes a copy, and its verdict becomes the error of the new number. Errors
// already on the operands are not carried over.
template <class Member, class... Operands>
QelBignumData QelBignumData::After(Member operation, const Operands&... operands) const
{
    Decimal result = value;
    const bool fits = (result.*operation)(operands...);
    return {result, fits};
}

QelBignumData& QelBignumData::Apply(Operation operation, const Decimal& operand)
{
    const UpdateScope update(*this);
    if (!(value.*operation)(operand))
        error = ERROR_OUT_OF_RANGE;
    return *this;
}

QelBignumData QelBignumData::StepBy(int step)
{
    // The old value must be taken before the addition, which changes this object in place.
    const Decimal before = value;
    *this += step;
    return before;
}

void QelBignumData::Reset(const Decimal& number, int code)
{
    // Value and error change within one scope, so both are in place when it ends.
    const UpdateScope update(*this);
    value = number;
    error = code;
}

QelBignumData operator+(const QelBignumData& a, const QelBignumData& b)
{
    return a.After(&Decimal::Add, b.value);
}

QelBignumData operator-(const QelBignumData& a, const QelBignumData& b)
{
    return a.After(&Decimal::Subtract, b.value);
}

QelBignumData operator*(const QelBignumData& a, const QelBignumData& b)
{
    return a.After(&Decimal::Multiply, b.value);
}

QelBignumData operator/(const QelBignumData& a, const QelBignumData& b)
{
    return a.After(&Decimal::Divide, b.value);
}

QelBignumData operator%(const QelBignumData& a, const QelBignumData& b)
{
    return a.After(&Decimal::Remainder, b.value);
}

QelBignumData Ceil(const QelBignumData& number)
{
    return number.After(&Decimal::Ceil);
}

QelBignumData Floor(const QelBignumData& number)
{
    return number.After(&Decimal::Floor);
}

QelBignumData Round(const QelBignumData& number, int decimals)
{
    return number.After(&Decimal::Round, decimals);
}

QelBignumData Truncate(const QelBignumData& number, int decimals)
{
    Decimal result = number.value;
    result.Truncate(decimals);
    return result;
}

} // namespace qel
