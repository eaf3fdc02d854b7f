#include "foundation/data/data_record.hpp"

#include "foundation/storage/persistence_level.hpp"

namespace qel {

QelDataRecord::QelDataRecord(const QelDataRecord& other) : QelData(other), QelListOf()
{
    for (const QelData* member : other)
        QelDataRecord::Add(member->Duplicate())->SetStringID(member->StringID());
}

QelDataRecord::QelDataRecord(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<QelDataRecord>(persistence, LevelType::Stream))
{
    const PersistenceLevel level(persistence, *this);
}

void QelDataRecord::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    QelData::Write(persistence);
}

QelData* QelDataRecord::Add(QelData* data, QelData* before)
{
    Insert(data, before);
    return data;
}

QelData* QelDataRecord::Subtract(QelData* data)
{
    if (data)
        data->Subtract(this);
    return static_cast<QelData*>(QelList::Subtract(data));
}

QelData* QelDataRecord::FindNumberID(QelNumberID number)
{
    return QelData::FindNumberID(number) ? this
                                         : FindMember([&](QelData& member) { return member.FindNumberID(number); });
}

QelData* QelDataRecord::FindStringID(const QelIChar* name)
{
    return QelData::FindStringID(name) ? this : FindMember([&](QelData& member) { return member.FindStringID(name); });
}

} // namespace qel
