#pragma once

#include "designer/shell/editors/editor_support.hpp"
#include "foundation/i18n/language_data.hpp"

#include <memory>
#include <vector>

namespace qel::designer {

namespace property {
enum : PropertyID { languageSetName = 681, languageMessages = 682 };
}

/// One message of a set, as one language has it.
struct MessageRow {
    QelNumberID numberID = 0;
    QelIString stringID;
    std::optional<QelIString> text;
    QelIChar hotKeyChar = 0;
    int hotKeyIndex = 0;
};

/// The messages of one language, in the order of the set.
std::vector<MessageRow> RowsOf(const QelLanguageData& language);
void SetRows(QelLanguageData& language, const std::vector<MessageRow>& rows);

/// A set of messages in every language that the open file has it in, edited as a whole. Each language is a
/// `QelLanguageData` named after it; all have the same messages in the same order, with the same names and numbers,
/// and differ only in their texts and hot keys. It owns its languages.
class DesignerLanguageData : public FileDataObject {
public:
    // It is stored as the framework's class, whose objects it reads and writes.
    using IdentifiedClass = DesignerLanguageData;
    static constexpr QelClassID classID = ID_DATA;
    static constexpr const QelIChar* className = QelLanguageData::className;
    QelClassID ClassID() const override { return classID; }
    const QelIChar* ClassName() const override { return className; }
    bool IsAClassName(const QelIChar* name) const override
    {
        return View(name) == className || QelData::IsAClassName(name);
    }

    /// A set of its own name, with one empty language: the current one.
    DesignerLanguageData();
    DesignerLanguageData(const DesignerLanguageData& other);
    /// The set of that name in the open file, every language of it.
    DesignerLanguageData(const QelIChar* name, QelDataPersistence& persistence);

    [[nodiscard]] static QelElement* Read(const QelIChar* name, QelDataPersistence& persistence);
    QelReadFunction<QelDataPersistence> ReadFunction() const override { return Read; }
    [[nodiscard]] DesignerLanguageData* Duplicate() const override { return new DesignerLanguageData(*this); }
    /// Writes every language, and removes what the file holds of the languages that the set no longer has.
    void Write(QelDataPersistence& persistence) override;
    /// Writes into the open file.
    bool WriteToFile();
    void Clear() override;

    const QelPropertyList& Properties() const override;
    StoragePath Directory() const override { return {className}; }

    int MessageCount() const { return messageCount; }
    int HighestNumberID() const { return highestNumberID; }
    const std::vector<std::unique_ptr<QelLanguageData>>& Languages() const { return languages; }
    /// Null when the set has no language of that name.
    QelLanguageData* FindLanguage(QelIStringView name) const;

    /// Appends a message to every language. Answers its index.
    int AddMessage();
    void DeleteMessage(int index);
    /// Appends a language, which is given the set's messages without texts.
    QelLanguageData& AddLanguage(const QelIChar* name);
    /// Hands the language to the caller.
    std::unique_ptr<QelLanguageData> RemoveLanguage(QelLanguageData& language);
    void Assign(const DesignerLanguageData& other);
    /// The index of the message of that name; -1 when there is none.
    int FindMessage(const QelIChar* stringID) const;

    /// False, and nothing changes, when the file refuses the name.
    bool Rename(const QelIChar* name) { return RenameEntry(name, maxNameLength); }

    /// A language name may not end a stored name early.
    static bool IsValidLanguageName(QelIStringView name);

private:
    void ComputeHighestNumber();
    void AlignLanguages();

    int messageCount = 0;
    int highestNumberID = 0;
    std::vector<std::unique_ptr<QelLanguageData>> languages;
};

} // namespace qel::designer
