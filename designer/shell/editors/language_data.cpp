/*
 * Holds a message set as one table per language, reads it from and writes it to the open file, and
 * supplies the property rows that rename it or open the message editor. A table is changed by
 * copying it into rows with RowsOf, altering those and giving them back through SetRows. A message
 * is known by its index, which means the same message in each language, so adding and deleting run
 * over all languages and messageCount is kept in step. The editor works on a duplicate, which
 * Assign copies back before WriteToFile stores it.
 */
#include "designer/shell/editors/language_data.hpp"

#include "designer/protocol/designer_persistence.hpp"
#include "designer/protocol/host.hpp"
#include "designer/protocol/property_rows.hpp"
#include "designer/protocol/questions.hpp"
#include "designer/protocol/requests.hpp"
#include "designer/shell/editors/language_editor.hpp"
#include "foundation/i18n/language_manager.hpp"
#include "foundation/storage/entry_names.hpp"
#include "platform/devices/beep.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

constexpr PropertyPage languagePage{756, "Language Data"};
// The stream "objectData.en" holds the language "en". The prefix ends in the separator, so a name
// that passes the prefix test has a full stop for the search from the end to find.
constexpr QelIStringView streamPrefix = "objectData.";
constexpr QelIChar languageSeparator = '.';

/// The language that a stored stream holds; empty for any other entry.
QelIStringView LanguageOfStream(QelIStringView name)
{
    if (!name.starts_with(streamPrefix))
        return {};
    return name.substr(name.rfind(languageSeparator) + 1);
}

// Takes over the pointer. The view need not end in a null character, so a terminated copy of the
// name is made for the call.
std::unique_ptr<QelLanguageData> NamedLanguage(QelLanguageData* language, QelIStringView name)
{
    std::unique_ptr<QelLanguageData> owned(language);
    owned->SetStringID(QelIString(name).c_str());
    return owned;
}

// A refused name leaves the set as it was, and the beep is the only notice of it.
void RenameSet(DesignerLanguageData& data, const QelIChar* name)
{
    if (!data.Rename(name))
        Beep();
}

void FetchMessagesLabel(const PropertyExchange& exchange)
{
    exchange.cell.text = OwnedText("Message Editor...");
}

void EditMessages(const PropertyExchange& exchange)
{
    auto& data = exchange.As<DesignerLanguageData>();
    std::unique_ptr<DesignerLanguageData> copy(data.Duplicate());
    // Any answer but OK drops the copy, so a cancelled edit leaves the set untouched.
    if (QelLanguageEditor(*copy).Control() != S_DLG_OK)
        return;
    const std::unique_ptr<DesignerLanguageData> before(data.Duplicate());
    data.Assign(*copy);
    // A set that the file cannot take whole is put back as it was, in the file too.
    if (!data.WriteToFile()) {
        data.Assign(*before);
        data.WriteToFile();
        ReportWriteFailure();
        return;
    }
    if (SheetView* sheet = SheetShowing(data))
        dynamic_cast<QelWindowObject&>(*sheet).Send(D_SHEET_APPLY);
}

constexpr QelPropertyDescriptor languageProperties[] = {
    Text<&QelData::StringID, RenameSet>(property::languageSetName, languagePage, "String ID",
                                        "String identifier for this message set")
        .OnChoices(EditAsVariableName),
    Row(property::languageMessages, languagePage, "Messages", "Invoke LanguageData editor for messages")
        .EditedAs(FieldKind::Button)
        .OnFetch(FetchMessagesLabel)
        .OnEdit(EditMessages),
};

} // namespace

// The table ends at an end entry and carries no count; a null table gives no rows. The rows own
// copies of the strings, so they stay good while the language is given a new table.
std::vector<MessageRow> RowsOf(const QelLanguageData& language)
{
    std::vector<MessageRow> rows;
    for (const QelMessageEntry* entry = language.Messages(); entry && !entry->IsEnd(); ++entry) {
        MessageRow& row = rows.emplace_back();
        row.numberID = entry->numberID;
        row.stringID = QelIString(View(entry->stringID));
        // A file stores no text and an empty one alike.
        if (!IsEmpty(entry->text))
            row.text = QelIString(View(entry->text));
        row.hotKeyChar = entry->hotKeyChar;
        row.hotKeyIndex = entry->hotKeyIndex;
    }
    return rows;
}

// The entries point into the strings of `rows`, and the table itself is local, so this relies on
// SetMessages keeping its own copy of both.
void SetRows(QelLanguageData& language, const std::vector<MessageRow>& rows)
{
    std::vector<QelMessageEntry> table;
    table.reserve(rows.size() + 1);
    for (const MessageRow& row : rows)
        table.push_back({row.text ? row.text->c_str() : nullptr, row.numberID, row.stringID.c_str(), row.hotKeyChar,
                         row.hotKeyIndex});
    // RowsOf stops here. An empty set is therefore a table of one entry, the end mark.
    table.push_back(endOfMessages);
    language.SetMessages(table.data());
}

DesignerLanguageData::DesignerLanguageData()
{
    SetStringID((QelIString(className) + UniqueObjectName()).c_str());
    languages.push_back(NamedLanguage(new QelLanguageData, View(QelLanguageManager::CurrentLanguage())));
}

// Each language is duplicated, since the set owns its languages alone and a change to the copy
// must not reach the original.
DesignerLanguageData::DesignerLanguageData(const DesignerLanguageData& other)
    : FileDataObject(other), messageCount(other.messageCount), highestNumberID(other.highestNumberID)
{
    // The message editor works on a copy, under the set's own name.
    SetStringID(other.StringID());
    for (const auto& language : other.languages)
        languages.push_back(NamedLanguage(language->Duplicate(), View(language->StringID())));
}

// Reads from the open file, not from the persistence it is given. Without an open file the set has
// its name and no languages.
DesignerLanguageData::DesignerLanguageData(const QelIChar* name, QelDataPersistence&)
{
    SetStringID(name);
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file)
        return;
    // A set is a directory of its own name with a stream for each language; other entries and
    // subdirectories are passed over.
    for (const StoredEntry& entry : file->Storage().Entries(Directory() / View(name))) {
        const QelIStringView language = LanguageOfStream(entry.name);
        if (language.empty() || entry.isDirectory)
            continue;
        auto* read = new QelLanguageData(name, *file, QelIString(language).c_str());
        std::vector<MessageRow> rows = RowsOf(*read);
        for (std::size_t index = 0; index < rows.size(); ++index) {
            // Messages are looked up by name, so one stored without a name gets one from its
            // place: the third becomes "Message2", in each language alike.
            if (rows[index].stringID.empty())
                rows[index].stringID = "Message" + std::to_string(index);
        }
        SetRows(*read, rows);
        languages.push_back(NamedLanguage(read, language));
    }
    // Comes before the count, because the first language can speak for the rest only once all are
    // equally long.
    AlignLanguages();
    messageCount = languages.empty() ? 0 : languages.front()->Count();
    ComputeHighestNumber();
}

QelElement* DesignerLanguageData::Read(const QelIChar* name, QelDataPersistence& persistence)
{
    return name ? new DesignerLanguageData(name, persistence) : new DesignerLanguageData;
}

/// A language that was stored with fewer messages than the longest one gets the missing ones without texts, so that
/// no message is dropped and every language has each message at the same place.
void DesignerLanguageData::AlignLanguages()
{
    const auto longest =
        std::ranges::max_element(languages, {}, [](const auto& language) { return language->Count(); });
    if (longest == languages.end())
        return;
    const std::vector<MessageRow> full = RowsOf(**longest);
    for (const auto& language : languages) {
        std::vector<MessageRow> rows = RowsOf(*language);
        if (rows.size() >= full.size())
            continue;
        // Messages are matched by place alone. If the longest language has five and this one
        // three, places 3 and 4 are filled with the longest one's names and numbers.
        for (std::size_t index = rows.size(); index < full.size(); ++index)
            rows.push_back({full[index].numberID, full[index].stringID, std::nullopt, 0, QelMessageEntry::noHotKey});
        SetRows(*language, rows);
    }
}

// The first language is enough, as numbers are shared. DeleteMessage does not call this, so with
// numbers 1 to 3, deleting 3 and adding a message gives 4.
void DesignerLanguageData::ComputeHighestNumber()
{
    highestNumberID = 0;
    if (!languages.empty()) {
        for (const MessageRow& row : RowsOf(*languages.front()))
            highestNumberID = std::max<int>(highestNumberID, row.numberID);
    }
}

void DesignerLanguageData::Write(QelDataPersistence& persistence)
{
    // Each language is an object of its own, whose outcome would hide the failure of one before it.
    int failure = ERROR_NONE;
    for (const auto& language : languages) {
        // In memory a language bears its own name, but it is stored under the set's name, with the
        // language's name pushed around it. The renaming is done on a copy so that FindLanguage
        // goes on working.
        QelLanguageData stored(*language);
        stored.SetStringID(StringID());
        persistence.PushName(language->StringID());
        stored.Write(persistence);
        persistence.PopName();
        if (failure == ERROR_NONE)
            failure = persistence.Error();
    }
    // Puts back the first failure, which WriteToFile then sees through Error.
    if (failure != ERROR_NONE)
        persistence.SetError(failure);
}

bool DesignerLanguageData::WriteToFile()
{
    QelDesignerPersistence* file = OpenFilePersistence();
    if (!file || !StoragePath{View(StringID())}.Valid())
        return false;
    QelDesignerStorage& storage = file->Storage();
    const StoragePath directory = Directory() / View(StringID());
    // The directory for all sets has to exist before the set's own can be made in it.
    if (!storage.MakePath(Directory()) || !storage.MakePath(directory, {className, ID_LANGUAGE_DATA}))
        return false;

    // A language that was deleted or renamed would otherwise come back the next time the set is read.
    for (const StoredEntry& entry : storage.Entries(directory)) {
        // Entries that are not language streams give an empty name and are left alone.
        const QelIStringView language = LanguageOfStream(entry.name);
        if (!language.empty() && !FindLanguage(language))
            storage.RemoveEntry(directory / entry.name);
    }
    Write(*file);
    return file->Error() == ERROR_NONE;
}

void DesignerLanguageData::Clear()
{
    languages.clear();
    messageCount = 0;
}

// The pointer stays the set's own; RemoveLanguage, Assign and Clear end its life.
QelLanguageData* DesignerLanguageData::FindLanguage(QelIStringView name) const
{
    for (const auto& language : languages) {
        if (View(language->StringID()) == name)
            return language.get();
    }
    return nullptr;
}

int DesignerLanguageData::AddMessage()
{
    // Number and name are settled before the loop, so that each language gets the same ones.
    ++highestNumberID;
    const QelIString name = UniqueObjectName();
    for (const auto& language : languages) {
        std::vector<MessageRow> rows = RowsOf(*language);
        rows.push_back({static_cast<QelNumberID>(highestNumberID), name, std::nullopt, 0, 0});
        SetRows(*language, rows);
    }
    // Answers the count before it grows: a set of four answers 4, the new last index.
    return messageCount++;
}

// An index out of range changes nothing. Later messages move down by one in every language, so
// indexes kept elsewhere must be adjusted.
void DesignerLanguageData::DeleteMessage(int index)
{
    if (index < 0 || index >= messageCount)
        return;
    for (const auto& language : languages) {
        std::vector<MessageRow> rows = RowsOf(*language);
        if (index < int(rows.size()))
            rows.erase(rows.begin() + index);
        SetRows(*language, rows);
    }
    --messageCount;
}

QelLanguageData& DesignerLanguageData::AddLanguage(const QelIChar* name)
{
    // A duplicate of the first language brings the shared names and numbers along; the loop then
    // clears what belongs to one language.
    auto* language = languages.empty() ? new QelLanguageData : languages.front()->Duplicate();
    std::vector<MessageRow> rows = RowsOf(*language);
    for (MessageRow& row : rows) {
        row.text.reset();
        row.hotKeyChar = 0;
        row.hotKeyIndex = QelMessageEntry::noHotKey;
    }
    SetRows(*language, rows);
    languages.push_back(NamedLanguage(language, View(name)));
    // The reference outlasts later growth of the vector, since the vector holds pointers to the
    // languages.
    return *languages.back();
}

// Searches by address, not by name. A caller that ignores the result destroys the language.
std::unique_ptr<QelLanguageData> DesignerLanguageData::RemoveLanguage(QelLanguageData& language)
{
    const auto found = std::ranges::find(languages, &language, &std::unique_ptr<QelLanguageData>::get);
    if (found == languages.end())
        return nullptr;
    std::unique_ptr<QelLanguageData> removed = std::move(*found);
    languages.erase(found);
    // The messages exist only inside the languages, so the last language takes them with it.
    if (languages.empty())
        messageCount = 0;
    return removed;
}

void DesignerLanguageData::Assign(const DesignerLanguageData& other)
{
    // Clearing the languages would otherwise destroy the source. After an assignment, pointers to
    // the old languages are dead and have to be found again by name.
    if (&other == this)
        return;
    messageCount = other.messageCount;
    languages.clear();
    for (const auto& language : other.languages)
        languages.push_back(NamedLanguage(language->Duplicate(), View(language->StringID())));
    ComputeHighestNumber();
}

int DesignerLanguageData::FindMessage(const QelIChar* stringID) const
{
    if (languages.empty())
        return -1;
    const std::vector<MessageRow> rows = RowsOf(*languages.front());
    const auto found = std::ranges::find(rows, View(stringID), &MessageRow::stringID);
    return found == rows.end() ? -1 : int(found - rows.begin());
}

// "en.US" is refused: its stream "objectData.en.US" would be read back as the language "US".
bool DesignerLanguageData::IsValidLanguageName(QelIStringView name)
{
    return IsValidName(name) && name.find(languageSeparator) == QelIStringView::npos;
}

const QelPropertyList& DesignerLanguageData::Properties() const
{
    static const QelPropertyList properties{languageProperties};
    return properties;
}

} // namespace qel::designer
