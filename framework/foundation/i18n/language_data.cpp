/*
 * Keeps a table of messages, finds texts in it by number or name, and reads and writes it. The
 * rows end with an end mark and are either shared from elsewhere or point into an `OwnedTable`,
 * which holds the characters too. Every change of the table goes on to `RefreshMessageData`,
 * except `Clear`, so that message objects already handed out show the new texts. A shared table is
 * copied before a single message in it is changed.
 */
#include "foundation/i18n/language_data.hpp"

#include "foundation/i18n/language_manager.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/characters.hpp"

#include <span>

namespace qel {
namespace {

/// Three numbers and two empty texts.
constexpr std::int64_t smallestRowBytes = 12;

// The end mark is not counted, and a null table gives an empty span.
std::span<const QelMessageEntry> RowsOf(const QelMessageEntry* table)
{
    std::size_t count = 0;
    while (table && !table[count].IsEnd())
        ++count;
    return {table, count};
}

// Runs before the base class is constructed, because the language's name must be pushed before the
// level is begun. The constructor that calls it has to pop the name again.
QelDataPersistence& BeginLanguage(QelDataPersistence& persistence, const QelIChar* language)
{
    persistence.PushName(language ? language : QelLanguageManager::CurrentLanguage());
    return BeginLevel<QelLanguageData>(persistence, LevelType::TopLevel);
}

// The order and widths of the fields must match `ReadRow`, or stored tables can no longer be read.
void WriteRow(QelFile& file, const QelMessageEntry& row)
{
    file.WriteInt16(row.numberID);
    file.WriteString(row.stringID);
    file.WriteString(row.text);
    file.WriteUInt16(static_cast<std::uint16_t>(CodeOf(row.hotKeyChar)));
    file.WriteInt(row.hotKeyIndex);
}

} // namespace

/// A table together with the characters that its rows point at.
class QelLanguageData::OwnedTable {
public:
    // The additional row stays an end mark, since walks over the table stop only there. Two
    // messages thus take three rows but two texts.
    explicit OwnedTable(std::size_t count) : rows(count + 1, endOfMessages), texts(count) {}

    explicit OwnedTable(std::span<const QelMessageEntry> source) : OwnedTable(source.size())
    {
        for (std::size_t index = 0; index < source.size(); ++index)
            SetRow(index, source[index]);
    }

    const QelMessageEntry* Rows() const { return rows.data(); }

    void SetRow(std::size_t index, const QelMessageEntry& row)
    {
        // The new copies are complete before the old texts go, so the row may point at the very
        // texts it replaces, as the name does when `SetMessage` changes an owned table.
        texts[index] = {QelIString(View(row.text)), row.stringID};
        rows[index] = {texts[index].text.c_str(), row.numberID, texts[index].stringID, row.hotKeyChar, row.hotKeyIndex};
    }

    void ReadRow(std::size_t index, QelFile& file)
    {
        const QelNumberID number = file.NextInt16();
        const OwnedText name = file.NextString();
        const OwnedText text = file.NextString();
        const auto hotKeyChar = static_cast<QelIChar>(file.NextUInt16());
        SetRow(index, {text, number, name, hotKeyChar, file.NextInt32()});
    }

private:
    struct RowTexts {
        QelIString text;
        OwnedText stringID;
    };

    // The rows point into `texts`, so neither vector may grow or shrink after construction.
    std::vector<QelMessageEntry> rows;
    std::vector<RowTexts> texts;
};

QelMessageData::QelMessageData(const QelIChar* text, QelIChar hotKeyChar, int hotKeyIndex)
    : QelStringData(text), hotKeyChar(ToUpper(hotKeyChar)), hotKeyIndex(hotKeyIndex)
{}

QelIChar QelMessageData::SetHotKey(QelIChar character, int index)
{
    hotKeyIndex = index;
    return hotKeyChar = ToUpper(character);
}

QelLanguageData::QelLanguageData(const QelMessageEntry* table, bool staticData) : staticData(staticData)
{
    // The call names its class because an override in a derived class cannot run during
    // construction. `staticData` is set by now and decides whether the table is shared or copied.
    QelLanguageData::SetMessages(table);
}

// NOLINTNEXTLINE(bugprone-copy-constructor-init): the messages that were handed out are not copied
QelLanguageData::QelLanguageData(const QelLanguageData& other) : QelDataRecord()
{
    SetNumberID(other.NumberID());
    QelLanguageData::Assign(other);
}

QelLanguageData::QelLanguageData(const QelIChar* name, QelDataPersistence& persistence, const QelIChar* language)
    : QelDataRecord(name, BeginLanguage(persistence, language))
{
    ReadTable(persistence);
    // Takes off the name that `BeginLanguage` pushed, whether or not a table was read.
    persistence.PopName();
    persistence.SetError(ERROR_NONE);
}

void QelLanguageData::ReadTable(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this);
    QelFile* file = level.File();
    if (!file)
        return;

    const std::int32_t count = file->NextInt32();
    // The file is asked for the least size before memory is taken for the rows: 1000 rows ask for
    // 12000 bytes. The product is 64 bits wide, so a large count does not overflow it.
    if (!file->Expect(count * smallestRowBytes))
        return;

    auto table = std::make_shared<OwnedTable>(count);
    for (int index = 0; index < count; ++index)
        table->ReadRow(index, *file);
    // A table that was only partly read is dropped, and `messages` stays null.
    if (file->Error() == ERROR_NONE)
        Own(std::move(table));
}

void QelLanguageData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelDataRecord::Write(persistence);
    if (QelFile* file = level.File()) {
        // The count goes first because `ReadTable` needs it to size the table; the end mark is not
        // written.
        file->WriteInt(Count());
        for (const QelMessageEntry& row : RowsOf(messages))
            WriteRow(*file, row);
    }
}

void QelLanguageData::Clear()
{
    const UpdateScope update(*this);
    // Only the pointer to a shared table is dropped. An owned one is freed when no other object
    // shares it.
    messages = nullptr;
    ownedTable.reset();
}

int QelLanguageData::Count() const
{
    return static_cast<int>(RowsOf(messages).size());
}

const QelIChar* QelLanguageData::GetMessage(QelNumberID number, bool useDefault, QelIChar* hotKeyChar,
                                            int* hotKeyIndex) const
{
    return TextOf(FindRow(number, nullptr), useDefault, hotKeyChar, hotKeyIndex);
}

const QelIChar* QelLanguageData::GetNamedMessage(const QelIChar* name, bool useDefault, QelIChar* hotKeyChar,
                                                 int* hotKeyIndex) const
{
    return TextOf(name ? FindRow(0, name) : nullptr, useDefault, hotKeyChar, hotKeyIndex);
}

// A name, when given, decides alone and the number is ignored. The search goes from the front, so
// of duplicate rows the first is found.
const QelMessageEntry* QelLanguageData::FindRow(QelNumberID number, const QelIChar* name) const
{
    for (const QelMessageEntry* row = messages; row && !row->IsEnd(); ++row) {
        if (name ? row->stringID && View(row->stringID) == name : row->numberID == number)
            return row;
    }
    return nullptr;
}

const QelIChar* QelLanguageData::TextOf(const QelMessageEntry* row, bool useDefault, QelIChar* hotKeyChar,
                                        int* hotKeyIndex) const
{
    // The hot key outputs are left untouched here, so the caller's starting values stand.
    if (!row)
        return useDefault && messages ? messages->text : nullptr;
    if (hotKeyChar)
        *hotKeyChar = row->hotKeyChar;
    if (hotKeyIndex)
        *hotKeyIndex = row->hotKeyIndex;
    return row->text;
}

QelMessageData* QelLanguageData::GetMessageData(QelNumberID number, bool useDefault)
{
    return HandOut({number, nullptr}, useDefault);
}

QelMessageData* QelLanguageData::GetNamedMessageData(const QelIChar* name, bool useDefault)
{
    return HandOut({0, QelIString(View(name))}, useDefault);
}

QelMessageData* QelLanguageData::HandOut(const MessageKey& key, bool useDefault)
{
    // Forgets objects that are no longer members, so that a new one is made for their key.
    std::erase_if(handedOut, [&](const HandedOut& each) { return !Contains(each.data); });
    if (const auto known = std::ranges::find(handedOut, key, &HandedOut::key); known != handedOut.end())
        return known->data;

    QelMessageEntry message;
    message.text = TextOf(FindRow(key.number, key.name), useDefault, &message.hotKeyChar, &message.hotKeyIndex);
    if (!message.text)
        return nullptr;

    auto* data = new QelMessageData(message.text, message.hotKeyChar, message.hotKeyIndex);
    data->SetNumberID(key.number);
    if (key.name)
        data->SetStringID(key.name);
    Add(data)->Add(static_cast<QelDataRecord*>(this));
    // An object made with the default text is still kept under the key that was asked for, so a
    // later table that has the message gives it the proper text.
    handedOut.push_back({key, data});
    return data;
}

void QelLanguageData::RefreshMessageData()
{
    // An observer of one message may ask for another, so the walk is over a copy.
    for (const auto& [key, data] : std::vector(handedOut)) {
        // An observer that ran earlier in this walk may have removed the object, which the copied
        // list still names.
        if (!Contains(data))
            continue;
        QelMessageEntry message;
        // A message missing from the new table falls back to the first row's text and an entry's
        // default hot key, whatever was asked for when the object was made.
        message.text = TextOf(FindRow(key.number, key.name), true, &message.hotKeyChar, &message.hotKeyIndex);

        const UpdateScope update(*data);
        // The hot key goes in before the text, so that whatever reacts to the new text finds the
        // matching key.
        data->SetHotKey(message.hotKeyChar, message.hotKeyIndex);
        data->SetText(message.text);
    }
}

int QelLanguageData::SetMessage(QelNumberID number, const QelIChar* text, QelIChar hotKeyChar, int hotKeyIndex)
{
    if (!messages)
        return ERROR_NO_TABLE;
    const QelMessageEntry* row = FindRow(number, nullptr);
    if (!row)
        return ERROR_MISMATCH;

    // `RefreshMessageData` lets observers run, so the object is pinned until the work is done.
    const Pin pin(this);
    const UpdateScope update(*this);
    // The position is taken while `messages` still points at the table that was searched; the copy
    // has the same row at the same index.
    const std::size_t index = row - messages;
    const std::shared_ptr<OwnedTable> table = staticData ? std::make_shared<OwnedTable>(RowsOf(messages)) : ownedTable;
    table->SetRow(index, {text, number, row->stringID, hotKeyChar, hotKeyIndex});
    Own(table);
    RefreshMessageData();
    return ERROR_NONE;
}

int QelLanguageData::SetMessages(const QelMessageEntry* table)
{
    const Pin pin(this);
    const UpdateScope update(*this);
    // A copy is finished before `Own` lets the old table go, so the argument may be this object's
    // own `Messages()`.
    if (table && staticData)
        messages = table;
    else if (table)
        Own(std::make_shared<OwnedTable>(RowsOf(table)));
    RefreshMessageData();
    return ERROR_NONE;
}

// When the other has a table of its own, this one gets a separate copy. When the other has none,
// this one keeps its messages, but no longer as a shared table.
int QelLanguageData::Assign(const QelLanguageData& other)
{
    if (other.staticData) {
        ownedTable = other.ownedTable;
        messages = other.messages;
    } else if (!other.messages) {
        QelLanguageData::SetStaticData(false);
    }
    // Must be set before `SetMessages`, which shares or copies according to it.
    staticData = other.staticData;
    return QelLanguageData::SetMessages(other.messages);
}

bool QelLanguageData::SetStaticData(bool value)
{
    // A shared table need not live on after this, so its rows are copied. Turning the flag on
    // copies nothing and keeps `ownedTable`, which other objects can then share.
    if (staticData && !value && messages)
        Own(std::make_shared<OwnedTable>(RowsOf(messages)));
    return staticData = value;
}

// Sets the pointer, its owner and the flag together, so that `messages` never points into a table
// that was just released.
void QelLanguageData::Own(std::shared_ptr<OwnedTable> table)
{
    ownedTable = std::move(table);
    messages = ownedTable->Rows();
    staticData = false;
}

} // namespace qel
