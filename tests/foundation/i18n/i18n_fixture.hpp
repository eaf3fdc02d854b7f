/*
 * Gives a test a data manager and a scratch persistence that act as the global defaults while it
 * runs. Statics are released before and after the test, so it neither finds nor leaves cached
 * data. Store and StoreMessages fill the persistence that the code under test then reads by name.
 */
#pragma once

#include "foundation/core/globals.hpp"
#include "foundation/data/data_manager.hpp"
#include "foundation/i18n/code_set_data.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "foundation/i18n/locale_data.hpp"
#include "foundation/i18n/static_release.hpp"
#include "host/system/environment.hpp"
#include "support/scratch_storage.hpp"

namespace qel::test {

/// What an application sets up: a data manager, and a default persistence over an internationalisation file.
class I18nFixture : public testing::Test, public ScratchStorage {
protected:
    I18nFixture()
    {
        ReleaseStatics(true);
        persistence.AddDataConstructor(QelLocaleData::className, QelLocaleData::classID, QelLocaleData::Read);
        persistence.AddDataConstructor(QelCodeSetData::className, QelCodeSetData::classID, QelCodeSetData::Read);
    }

    // This body runs before the members are destroyed, so the statics go while the manager and
    // persistence still exist.
    ~I18nFixture() override { ReleaseStatics(true); }

    void Store(QelData&& data, const QelIChar* name)
    {
        data.SetStringID(name);
        data.Write(persistence);
        ASSERT_EQ(data.Error(), ERROR_NONE);
    }

    // The pushed name becomes a suffix of the stream, as in objectData.en.
    void StoreMessages(const QelIChar* name, const QelIChar* language, const QelMessageEntry* table)
    {
        persistence.PushName(language);
        Store(QelLanguageData(table), name);
        persistence.PopName();
    }

    // Declared ahead of defaultManager, so the scoped pointer to it ends first.
    QelDataManager dataManager;

private:
    host::ScopedEnvironment noChosenLanguage{"QEL_LANG", nullptr};
    ScopedValue<QelDataManager*> defaultManager{QelGlobals::dataManager, &dataManager};
    ScopedValue<QelDataPersistence*> defaultPersistence{QelGlobals::dataPersistence, &persistence};
};

} // namespace qel::test
