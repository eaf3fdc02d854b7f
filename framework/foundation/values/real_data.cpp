#include "foundation/values/real_data.hpp"

#include "foundation/format/format.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"

#include <cmath>
#include <limits>

namespace qel {
namespace {

constexpr const QelIChar* storedFormat = QEL_ITEXT("%f");
constexpr const QelIChar* storedFormatWhenLarge = QEL_ITEXT("%.16e");
constexpr std::size_t maxStoredLength = 31;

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

QelIString StoredText(double value)
{
    const CanonicalLocaleScope canonical;
    const QelIString text = Sprintf(storedFormat, value);
    return text.size() <= maxStoredLength ? text : Sprintf(storedFormatWhenLarge, value);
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
    ScanWith(text, InputFormats(formats));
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
