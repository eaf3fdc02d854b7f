#include "foundation/data/data_manager.hpp"

#include "foundation/core/globals.hpp"
#include "foundation/storage/data_persistence.hpp"

namespace qel {

QelData* QelDataManager::FindData(const QelIChar* name, const QelIChar* dataClassName)
{
    return FindMember([&](QelData& member) {
        QelData* found = member.FindStringID(name);
        return found && (!dataClassName || found->IsAClassName(dataClassName)) ? found : nullptr;
    });
}

QelData* QelDataManager::GetData(const QelIChar* name, const QelIChar* dataClassName, QelClassID dataClassID)
{
    QelDataPersistence* persistence = QelGlobals::dataPersistence;
    if (QelData* held = FindData(name, dataClassName); held || !persistence)
        return held;

    const QelDataConstructor read = persistence->GetDataConstructor(dataClassID, dataClassName);
    std::unique_ptr<QelElement> object(read ? read(name, *persistence) : nullptr);
    const QelData* data = ClassCast<QelData>(object.get());
    if (!data || data->Error() != ERROR_NONE)
        return nullptr;

    QelData* member = Add(static_cast<QelData*>(object.release()));
    member->Add(static_cast<QelDataRecord*>(this));
    return member;
}

} // namespace qel
