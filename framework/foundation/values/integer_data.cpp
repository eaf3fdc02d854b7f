#include "foundation/values/integer_data.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {
namespace {

const QelIChar* InputFormats(const QelIChar* formats)
{
    return IsEmpty(formats) ? QelLocaleData::Current().integerInputFormat.c_str() : formats;
}

} // namespace

QelIntegerData::QelIntegerData(const QelIChar* text, const QelIChar* formats)
{
    ScanWhole(text, InputFormats(formats));
}

QelIntegerData::QelIntegerData(const QelIChar* name, QelDataPersistence& persistence)
    : QelFormatData(name, BeginLevel<QelIntegerData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File())
        file->ReadInt32(value);
}

void QelIntegerData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelFormatData::Write(persistence);
    if (QelFile* file = level.File())
        file->WriteInt32(value);
}

void QelIntegerData::Clear()
{
    const UpdateScope update(*this);
    value = 0;
    error = ERROR_NONE;
}

QelIString QelIntegerData::FormattedText(const QelIChar* formats) const
{
    return FormatWith(formats ? formats : QelLocaleData::Current().integerOutputFormat.c_str());
}

int QelIntegerData::SetValue(int number)
{
    const UpdateScope update(*this);
    value = number;
    return ERROR_NONE;
}

int QelIntegerData::SetText(const QelIChar* text, const QelIChar* formats)
{
    return ScanOrClear(text, InputFormats(formats));
}

QelIntegerData& QelIntegerData::operator=(const QelIntegerData& other)
{
    SetInteger(other);
    return *this;
}

QelIntegerData& QelIntegerData::operator=(int number)
{
    SetValue(number);
    return *this;
}

QelIntegerData QelIntegerData::StepBy(int step)
{
    const int before = value;
    *this += step;
    return QelIntegerData(before);
}

} // namespace qel
