#include "foundation/values/time_data.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {

QelTimeData::QelTimeData(const QelIChar* text, const QelIChar* formats)
{
    QelUTimeData::SetText(text, formats);
}

QelTimeData::QelTimeData(const QelIChar* name, QelDataPersistence& persistence)
    : QelUTimeData(name, BeginLevel<QelTimeData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
}

void QelTimeData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelUTimeData::Write(persistence);
}

void QelTimeData::Export(int* hour, int* minute, int* second, int* millisecond) const
{
    DecodeTime(hour, minute, second, millisecond);
}

int QelTimeData::SetTime(int hour, int minute, int second, int millisecond)
{
    return SetDateTime(0, 0, 0, hour, minute, second, millisecond);
}

const QelIChar* QelTimeData::DefaultInputFormats() const
{
    return QelLocaleData::Current().timeInputFormat.c_str();
}

const QelIChar* QelTimeData::DefaultOutputFormat() const
{
    return QelLocaleData::Current().time12OutputFormat.c_str();
}

} // namespace qel
