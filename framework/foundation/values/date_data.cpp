/*
 * Builds, stores and unpacks a moment shown as a date by handing the work to `QelUTimeData`, and
 * supplies the current locale's date formats as the defaults that the base class can ask for
 * through virtual calls.
 */
#include "foundation/values/date_data.hpp"

#include "foundation/i18n/locale_data.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {

QelDateData::QelDateData(const QelIChar* text, const QelIChar* formats)
{
    // Set in the body, where virtual calls reach this class's own overrides.
    QelUTimeData::SetText(text, formats);
}

QelDateData::QelDateData(const QelIChar* name, QelDataPersistence& persistence)
    : QelUTimeData(name, BeginLevel<QelDateData>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
}

void QelDateData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelUTimeData::Write(persistence);
}

void QelDateData::Export(int* year, int* month, int* day, int* dayOfWeek) const
{
    DecodeDate(year, month, day, dayOfWeek);
}

const QelIChar* QelDateData::DefaultInputFormats() const
{
    return QelLocaleData::Current().dateInputFormat.c_str();
}

const QelIChar* QelDateData::DefaultOutputFormat() const
{
    return QelLocaleData::Current().dateOutputFormat.c_str();
}

} // namespace qel
