#include "foundation/data/data.hpp"

#include "foundation/storage/data_persistence.hpp"
#include "foundation/text/text.hpp"

#include <limits>

namespace qel {
namespace {

constexpr std::int32_t lastDefaultNumber = std::numeric_limits<std::int32_t>::max();
std::int32_t nextDefaultNumber = 0;

/// Keeps the default names of this run clear of one that an earlier run has stored.
void ReserveDefaultName(QelIStringView name)
{
    if (!name.starts_with(QelData::className))
        return;

    std::int64_t number = 0;
    for (const QelIChar digit : name.substr(View(QelData::className).size())) {
        number = number * 10 + (digit - '0');
        if (digit < '0' || digit > '9' || number >= lastDefaultNumber)
            return;
    }
    nextDefaultNumber = std::max(nextDefaultNumber, static_cast<std::int32_t>(number + 1));
}

} // namespace

QelData::QelData()
{
    TakeDefaultName();
}

QelData::QelData(const QelData& other) : QelEventTarget(other), QelNotification()
{
    TakeDefaultName();
}

QelData::QelData(const QelIChar* name, QelDataPersistence& persistence)
{
    ReserveDefaultName(View(SetStringID(name)));
    persistence.OpenFile(StringID(), FILE_READ);
}

void QelData::TakeDefaultName()
{
    SetStringID((className + IntegerToText(nextDefaultNumber)).c_str());
    nextDefaultNumber = nextDefaultNumber == lastDefaultNumber ? 0 : nextDefaultNumber + 1;
}

void QelData::Write(QelDataPersistence& persistence)
{
    persistence.AddDataConstructor(ClassName(), ClassID(), ReadFunction());
    persistence.OpenFile(StringID(), FILE_REPLACE);
}

QelData* QelData::FindNumberID(QelNumberID number)
{
    return number == NumberID() ? this : nullptr;
}

QelData* QelData::FindStringID(const QelIChar* name)
{
    return StringCompare(name, StringID()) == 0 ? this : nullptr;
}

int QelData::EndUpdate(bool notify)
{
    const int level = --updateLevel;
    if (level == 0 && notify)
        NotifyUpdate();
    return level;
}

bool DeleteIfUnobserved(QelData* data)
{
    if (!data || !data->Destroyable() || data->Count() > 0)
        return false;
    DeleteElement(data);
    return true;
}

} // namespace qel
