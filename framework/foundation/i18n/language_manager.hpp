#pragma once

#include "foundation/i18n/language_data.hpp"

namespace qel {

/// The process's current language and the message tables now in use, each of which it reads again when the language
/// changes. A table belongs to those who hold a reference to it, and outlives the manager if they do.
class QelLanguageManager : public QelDataRecord {
public:
    static constexpr const QelIChar* className = QEL_ITEXT("QelLanguageManager");
    static constexpr const QelIChar* defaultLanguage = QEL_ITEXT("en");

    ~QelLanguageManager() override;

    const QelIChar* ClassName() const override { return className; }
    bool IsAClassName(const QelIChar* other) const override;

    const QelIChar* LanguageName() const { return languageName; }
    /// A table that is not stored for the new language keeps the texts that it has.
    int SetLanguageName(const QelIChar* name);

    /// The table in use under that name, else the stored one, else the built-in one, else null. Classes do not call
    /// this pair themselves: they hold a `LanguageHandle`.
    static QelLanguageData* GetLanguageData(const QelIChar* name, const QelMessageEntry* builtInTable = nullptr);
    static void ReleaseLanguageData(QelLanguageData* data);

    // Both are null until the manager has been made.
    static QelLanguageManager* Instance();
    static const QelIChar* CurrentLanguage();

    static int SetLanguage(const QelIChar* name);
    static void Initialize(const QelIChar* language = nullptr);
    static void Cleanup(bool release);

private:
    QelLanguageManager() { SetStringID(defaultLanguage); }

    QelLanguageData* FindTable(const QelIChar* name) const;

    OwnedText languageName = defaultLanguage;
};

/// A hold on the messages of a set in the current language, kept as a member. It is never null.
///
///     LanguageHandle messages{thingMessages};
class LanguageHandle {
public:
    /// The set must have a table.
    explicit LanguageHandle(const QelMessageSet& set) : data(QelLanguageManager::GetLanguageData(set.name, set.table))
    {}
    LanguageHandle(const LanguageHandle& other) : data(other.data) { data->AddReference(); }
    LanguageHandle& operator=(const LanguageHandle&) = delete;
    ~LanguageHandle() { QelLanguageManager::ReleaseLanguageData(data); }

    /// The message, or the table's default. It is good until the language changes.
    const QelIChar* Text(QelNumberID number) const { return data->GetMessage(number, true); }

    QelLanguageData* Get() const { return data; }
    QelLanguageData& operator*() const { return *data; }
    QelLanguageData* operator->() const { return data; }

private:
    QelLanguageData* data;
};

} // namespace qel
