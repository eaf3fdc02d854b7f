#include "foundation/wide/wchar_lookup.hpp"

#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/characters.hpp"
#include "foundation/text/text.hpp"
#include "foundation/wide/wide_number.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr int blockNameRadix = 16;

std::uint8_t HighByte(char16_t value)
{
    return static_cast<std::uint8_t>(value >> 8);
}

std::uint8_t LowByte(char16_t value)
{
    return static_cast<std::uint8_t>(value);
}

/// The streams of the current directory that are named like the blocks of a lookup.
std::vector<QelFindInfo> FindBlocks(QelFileSystem& fileSystem, const QelIString& lookupName)
{
    const QelIString pattern = lookupName + u".*";
    std::vector<QelFindInfo> entries;
    QelFindInfo info;
    for (int status = fileSystem.FindFirst(info, pattern.c_str()); status == 0;
         status = fileSystem.FindNext(info, pattern.c_str())) {
        if (!info.IsDirectory())
            entries.push_back({info.name, info.stringID, info.numberID, info.length, info.attributes, nullptr});
    }
    fileSystem.FindClose(info);
    return entries;
}

bool RemoveBlocks(QelFileSystem& fileSystem, const QelIString& lookupName)
{
    const std::vector<QelFindInfo> entries = FindBlocks(fileSystem, lookupName);
    const auto literal = fileSystem.LiteralNames();
    const auto remove = [&](const QelFindInfo& entry) { return fileSystem.Remove(entry.name.c_str()) == 0; };
    return std::ranges::all_of(entries, remove);
}

/// The number after the dot of a name such as "localToUnicode.8f"; none unless it is that of a block.
std::optional<std::uint8_t> BlockNumberIn(const QelIString& entryName)
{
    const QelIString digits = entryName.substr(entryName.find('.') + 1);
    const std::uint32_t number = WideStrToULong(digits.c_str(), nullptr, blockNameRadix);
    if (digits.empty() || !std::ranges::all_of(digits, IsXDigit) || number > UINT8_MAX)
        return std::nullopt;
    return static_cast<std::uint8_t>(number);
}

} // namespace

QelWcharLookup::QelBlockEntry::QelBlockEntry(QelDataPersistence& persistence)
{
    QelFile* file = persistence.CurrentFile();
    if (!file)
        return;

    file->ReadUInt8(first);
    file->ReadUInt8(last);
    for (int index = first; index <= last && file->Error() == ERROR_NONE; ++index)
        table[index] = file->NextUInt16();
}

void QelWcharLookup::QelBlockEntry::Write(QelDataPersistence& persistence)
{
    if (QelFile* file = persistence.CurrentFile()) {
        file->WriteUInt8(first);
        file->WriteUInt8(last);
        for (int index = first; index <= last && file->Error() == ERROR_NONE; ++index)
            file->WriteUInt16(table[index]);
    }
}

int QelWcharLookup::QelBlockEntry::TranslateChar(char16_t value, char* output) const
{
    const char16_t code = table[LowByte(value)];
    int count = 0;
    if (HighByte(code) != 0)
        output[count++] = static_cast<char>(HighByte(code));
    output[count++] = static_cast<char>(LowByte(code));
    output[count] = '\0';
    return count;
}

int QelWcharLookup::QelBlockEntry::Translate(const char* input, char16_t& output) const
{
    return TranslateWideChar(Widened(*input), output);
}

int QelWcharLookup::QelBlockEntry::TranslateWideChar(char16_t value, char16_t& output) const
{
    output = table[LowByte(value)];
    return 1;
}

int QelWcharLookup::QelBlockEntry::TranslateWide(const char16_t* input, char16_t& output) const
{
    return TranslateWideChar(*input, output);
}

QelWcharLookup::QelWcharLookup(const QelWcharLookup& other)
    : defaultValue(other.defaultValue), leadBytes(other.leadBytes)
{
    for (int number = 0; number < blockCount; ++number) {
        if (other.blocks[number])
            blocks[number] = std::make_unique<QelBlockEntry>(*other.blocks[number]);
    }
}

QelWcharLookup::QelWcharLookup(const QelIChar* stringID, const QelIChar* name, QelDataPersistence& persistence)
    : stringID(stringID), name(name)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    persistence.OpenFile(name, FILE_READ);
    if (QelFile* file = level.File()) {
        leadBytes = QelLeadBytes::Read(*file);
        defaultValue = file->NextUInt16();
    }
    if (!level.File())
        return;

    for (const QelFindInfo& entry : FindBlocks(*persistence.CurrentFileSystem(), IsEmpty(name) ? className : name))
        ReadBlock(entry, persistence);
    // A sound block must not hide the damage to an earlier one.
    persistence.SetError(error);
}

void QelWcharLookup::ReadBlock(const QelFindInfo& entry, QelDataPersistence& persistence)
{
    const std::optional<std::uint8_t> number = BlockNumberIn(entry.name);
    if (!number)
        return;

    const PersistenceLevel level(persistence.PushLevel(entry.stringID, entry.numberID, LevelType::Stream), *this);
    if (persistence.OpenFile(entry.name.c_str(), FILE_READ) == ERROR_NONE)
        blocks[*number] = std::make_unique<QelBlockEntry>(persistence);
}

void QelWcharLookup::WriteAs(const QelIChar* streamName, QelDataPersistence& persistence)
{
    const QelIString lookupName = IsEmpty(streamName) ? className : streamName;
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    persistence.OpenFile(lookupName.c_str(), FILE_REPLACE);
    QelFile* file = level.File();
    if (!file)
        return;

    leadBytes.Write(*file);
    file->WriteUInt16(defaultValue);
    // The reader takes every block that it finds, so none of an earlier table may stay.
    if (!RemoveBlocks(*persistence.CurrentFileSystem(), lookupName))
        persistence.SetError(ERROR_FILE_WRITE);
    for (int number = 0; number < blockCount && level.File() && persistence.Error() == ERROR_NONE; ++number) {
        if (blocks[number])
            WriteBlock(number, lookupName + u'.' + IntegerToText(number, blockNameRadix), persistence);
    }
}

void QelWcharLookup::WriteBlock(int number, const QelIString& streamName, QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    persistence.OpenFile(streamName.c_str(), FILE_REPLACE);
    blocks[number]->Write(persistence);
}

int QelWcharLookup::CharLength(const char* input) const
{
    return leadBytes.IsLeadByte(static_cast<std::uint8_t>(*input)) ? 2 : 1;
}

int QelWcharLookup::TranslateChar(char16_t value, char* output)
{
    return BlockOf(value).TranslateChar(value, output);
}

int QelWcharLookup::Translate(const char* input, char16_t& output)
{
    if (CharLength(input) == 1)
        return TranslateWideChar(Widened(*input), output);

    // Half a code at the end of a text must not take the terminator for its other half.
    if (!input[0] || !input[1]) {
        output = defaultValue;
        return 1;
    }
    TranslateWideChar(static_cast<char16_t>(Widened(input[0]) << 8 | Widened(input[1])), output);
    return 2;
}

int QelWcharLookup::TranslateWideChar(char16_t value, char16_t& output)
{
    return BlockOf(value).TranslateWideChar(value, output);
}

int QelWcharLookup::TranslateWide(const char16_t* input, char16_t& output)
{
    return BlockOf(*input).TranslateWide(input, output);
}

void QelWcharLookup::SetEntry(char16_t key, char16_t value)
{
    QelBlockEntry& block = BlockOf(key);
    const std::uint8_t index = LowByte(key);
    block.table[index] = value;
    block.first = std::min(block.first, index);
    block.last = std::max(block.last, index);
}

QelWcharLookup::QelBlockEntry& QelWcharLookup::BlockOf(char16_t key)
{
    std::unique_ptr<QelBlockEntry>& block = blocks[HighByte(key)];
    if (!block)
        block = std::make_unique<QelBlockEntry>(defaultValue);
    return *block;
}

int LookupOrKeep(const QelCharLookup& lookup, char16_t value, char16_t& output)
{
    const char16_t entry = lookup.table[LowByte(value)];
    output = entry != 0 ? entry : value;
    return 1;
}

int LookupOrKeepAt(const QelCharLookup& lookup, const char16_t* input, char16_t& output)
{
    return LookupOrKeep(lookup, *input, output);
}

} // namespace qel
