/*
 * Loads, stores and finds the named objects that locales and code sets derive from, using the
 * default data manager and persistence.
 */
#include "foundation/i18n/i18n_data.hpp"

#include "foundation/core/globals.hpp"
#include "foundation/data/data_manager.hpp"
#include "foundation/storage/persistence_level.hpp"

namespace qel {

QelI18nData::QelI18nData(const QelIChar* name, QelDataPersistence& persistence)
    : QelData(name, BeginLevel<QelI18nData>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
}

void QelI18nData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelData::Write(persistence);
}

QelData* QelI18nData::FindStored(const QelIChar* name, const QelIChar* dataClassName, QelClassID dataClassID,
                                 int* readError)
{
    // On this way out `readError` is not written, so the caller must have given it a value.
    if (!QelGlobals::dataManager || IsEmpty(name))
        return nullptr;

    QelData* found = QelGlobals::dataManager->GetData(name, dataClassName, dataClassID);
    // The error is cleared even when the caller does not ask for it. An object that was found
    // leaves the persistence's error untouched.
    if (QelDataPersistence* persistence = QelGlobals::dataPersistence; persistence && !found) {
        if (readError)
            *readError = persistence->Error();
        persistence->SetError(ERROR_NONE);
    }
    return found;
}

// An object that the manager does not hold is left alone, and nothing is deleted here.
void QelI18nData::Unshare(QelData* data)
{
    if (QelGlobals::dataManager && QelGlobals::dataManager->Contains(data))
        QelGlobals::dataManager->Subtract(data);
}

} // namespace qel
