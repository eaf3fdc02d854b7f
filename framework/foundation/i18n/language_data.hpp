#pragma once

#include "foundation/core/lifetime.hpp"
#include "foundation/data/data_record.hpp"
#include "foundation/i18n/message_entry.hpp"
#include "foundation/values/string_data.hpp"

#include <vector>

namespace qel {

/// One message as a data object, so that what shows it follows a change of language.
class QelMessageData : public QelStringData {
public:
    QelMessageData(const QelIChar* text, QelIChar hotKeyChar, int hotKeyIndex);

    [[nodiscard]] QelMessageData* Duplicate() const override { return new QelMessageData(*this); }

    QelIChar HotKeyChar() const { return hotKeyChar; }
    int HotKeyIndex() const { return hotKeyIndex; }
    /// Stores the character in upper case, and answers it so.
    virtual QelIChar SetHotKey(QelIChar character, int index);

private:
    QelIChar hotKeyChar;
    int hotKeyIndex;
};

/// A named table of messages in one language. It owns a copy of its table, unless it is *static*: then it shares a
/// table that must outlive it. Its members are the `QelMessageData` objects that it has handed out.
class QelLanguageData : public QelDataRecord {
    QEL_STORED_CLASS(QelLanguageData, QelDataRecord, ID_LANGUAGE_DATA)

    explicit QelLanguageData(bool staticData = false) : staticData(staticData) {}
    explicit QelLanguageData(const QelMessageEntry* table, bool staticData = false);
    QelLanguageData(const QelLanguageData& other);
    /// Reads the table of that language, or of the current one. A failure does not stay in the persistence.
    QelLanguageData(const QelIChar* name, QelDataPersistence& persistence, const QelIChar* language = nullptr);

    /// Writes the table for the language that the caller has pushed with `PushName`; the others stay.
    void Write(QelDataPersistence& persistence) override;
    void Clear() override;

    /// The whole table, or null. Like each text, it is good until the messages change.
    const QelMessageEntry* Messages() const { return messages; }
    /// The number of messages, not of members.
    int Count() const;

    // A message that is missing gives null, or with `useDefault` the first row's text, and no hot key is stored.
    const QelIChar* GetMessage(QelNumberID number, bool useDefault = false, QelIChar* hotKeyChar = nullptr,
                               int* hotKeyIndex = nullptr) const;
    const QelIChar* GetNamedMessage(const QelIChar* name, bool useDefault = false, QelIChar* hotKeyChar = nullptr,
                                    int* hotKeyIndex = nullptr) const;

    // The same message always gives the same object, which stays this one's.
    QelMessageData* GetMessageData(QelNumberID number, bool useDefault = false);
    QelMessageData* GetNamedMessageData(const QelIChar* name, bool useDefault = false);

    /// `ERROR_NO_TABLE`, or `ERROR_MISMATCH` when no message has that number. A shared table is copied first.
    virtual int SetMessage(QelNumberID number, const QelIChar* text, QelIChar hotKeyChar = 0,
                           int hotKeyIndex = QelMessageEntry::noHotKey);
    /// Null leaves the table as it is.
    virtual int SetMessages(const QelMessageEntry* table);
    /// Shares the table that the other shares, or copies the one that it owns.
    virtual int Assign(const QelLanguageData& other);
    bool StaticData() const { return staticData; }
    virtual bool SetStaticData(bool value);

    // The users that hold it through the language manager.
    int AddReference() { return ++useCount; }
    int ReleaseReference() { return useCount > 0 ? --useCount : 0; }
    int UseCount() const { return useCount; }
    bool InUse() const { return useCount != 0; }

private:
    class OwnedTable;

    /// A message is asked for by name or, when that is none, by number.
    struct MessageKey {
        QelNumberID number;
        OwnedText name;

        bool operator==(const MessageKey&) const = default;
    };

    struct HandedOut {
        MessageKey key;
        WeakPointer<QelMessageData> data;
    };

    void ReadTable(QelDataPersistence& persistence);
    void Own(std::shared_ptr<OwnedTable> table);
    const QelMessageEntry* FindRow(QelNumberID number, const QelIChar* name) const;
    const QelIChar* TextOf(const QelMessageEntry* row, bool useDefault, QelIChar* hotKeyChar, int* hotKeyIndex) const;
    QelMessageData* HandOut(const MessageKey& key, bool useDefault);
    void RefreshMessageData();

    int useCount = 0;
    bool staticData = false;
    const QelMessageEntry* messages = nullptr;
    std::shared_ptr<OwnedTable> ownedTable; // a table that was made static lives as long as any object shares it
    std::vector<HandedOut> handedOut;
};

} // namespace qel
