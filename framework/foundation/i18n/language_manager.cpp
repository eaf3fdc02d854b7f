/*
 * Keeps one manager for the process, which holds the current language and the tables in use.
 * `GetLanguageData` finds a table by name or makes it, and counts its users; `ReleaseLanguageData`
 * lets it go with the last of them. A change of language loads new messages into the same table
 * objects, so pointers to those objects stay good.
 */
#include "foundation/i18n/language_manager.hpp"

#include "foundation/core/globals.hpp"
#include "foundation/data/data_handle.hpp"
#include "foundation/i18n/static_release.hpp"
#include "foundation/storage/data_persistence.hpp"
#include "foundation/text/text.hpp"

namespace qel {
namespace {

// The handle is made at the first call, so it does not depend on the order in which other static
// objects are constructed.
DataHandle<QelLanguageManager>& Manager()
{
    static DataHandle<QelLanguageManager> manager;
    return manager;
}

/// Null when the table is not stored for the current language, or is damaged.
std::unique_ptr<QelLanguageData> ReadStoredTable(const QelIChar* name)
{
    if (!QelGlobals::dataPersistence)
        return nullptr;
    auto stored = std::make_unique<QelLanguageData>(name, *QelGlobals::dataPersistence);
    return stored->Error() == ERROR_NONE ? std::move(stored) : nullptr;
}

// A stored table goes before the built-in one. The built-in rows are shared, not copied, so they
// must outlive the object. Without either the answer is null.
QelLanguageData* NewTable(const QelIChar* name, const QelMessageEntry* builtInTable)
{
    std::unique_ptr<QelLanguageData> data = ReadStoredTable(name);
    if (!data && builtInTable) {
        data = std::make_unique<QelLanguageData>(builtInTable, true);
        data->SetStringID(name);
    }
    return data.release();
}

} // namespace

QelLanguageManager::~QelLanguageManager()
{
    // Tables that still have users are taken out before the base class is destroyed. Their users
    // keep them, and `ReleaseLanguageData` also works without a manager.
    for (QelData* member : *this) {
        if (const auto* table = ClassCast<QelLanguageData>(member); table && table->InUse())
            QelDataRecord::Subtract(member);
    }
}

bool QelLanguageManager::IsAClassName(const QelIChar* other) const
{
    return View(other) == className || QelDataRecord::IsAClassName(other);
}

int QelLanguageManager::SetLanguageName(const QelIChar* name)
{
    // Must come before the loop, because `ReadStoredTable` reads for the current language, which
    // is this name.
    languageName = name;
    SetStringID(languageName);
    for (QelData* member : *this) {
        auto* table = ClassCast<QelLanguageData>(member);
        // A table that is not stored in the new language keeps the messages it had.
        if (const auto stored = table ? ReadStoredTable(table->StringID()) : nullptr)
            table->Assign(*stored);
    }
    return ERROR_NONE;
}

// Not `FindStringID`, which also matches the language's name and the names of single messages.
QelLanguageData* QelLanguageManager::FindTable(const QelIChar* name) const
{
    for (QelData* member : *this) {
        if (auto* table = ClassCast<QelLanguageData>(member); table && StringCompare(table->StringID(), name) == 0)
            return table;
    }
    return nullptr;
}

// Each call that does not answer null adds one use, to be matched by one `ReleaseLanguageData`.
// Without a manager each call makes a table of its own.
QelLanguageData* QelLanguageManager::GetLanguageData(const QelIChar* name, const QelMessageEntry* builtInTable)
{
    QelLanguageManager* manager = Instance();
    QelLanguageData* data = manager ? manager->FindTable(name) : nullptr;
    if (!data) {
        data = NewTable(name, builtInTable);
        if (data && manager)
            manager->Add(data);
    }
    if (data)
        data->AddReference();
    return data;
}

void QelLanguageManager::ReleaseLanguageData(QelLanguageData* data)
{
    // With two users, the first release leaves a count of 1 and stops here; the second reaches 0
    // and goes on.
    if (!data || data->ReleaseReference() > 0)
        return;
    if (QelLanguageManager* manager = Instance())
        manager->Subtract(data);
    DeleteIfUnobserved(data);
}

QelLanguageManager* QelLanguageManager::Instance()
{
    return Manager();
}

const QelIChar* QelLanguageManager::CurrentLanguage()
{
    return Instance() ? Instance()->LanguageName() : nullptr;
}

int QelLanguageManager::SetLanguage(const QelIChar* name)
{
    // Makes the manager if there is none, since the next line needs one. An existing manager is
    // left as it is and only gets the new name.
    Initialize(name);
    return Instance()->SetLanguageName(name);
}

void QelLanguageManager::Initialize(const QelIChar* language)
{
    if (Instance())
        return;

    RegisterStaticRelease(Cleanup);
    QelLanguageManager* manager = Manager().Reset(new QelLanguageManager);
    if (!QelGlobals::dataManager || IsEmpty(language))
        return;

    manager->SetStringID(language);
    if (QelDataPersistence* persistence = QelGlobals::dataPersistence) {
        // The manager takes over the persistence's error, which `I18nSelect` reports from there,
        // and later reads begin without it.
        manager->SetError(persistence->Error());
        persistence->SetError(ERROR_NONE);
    }
}

// With false the manager and its tables stay.
void QelLanguageManager::Cleanup(bool release)
{
    if (release)
        Manager().Reset();
}

} // namespace qel
