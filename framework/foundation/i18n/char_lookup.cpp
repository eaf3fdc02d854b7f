/*
 * Maps one byte to another through a table indexed by code. The table comes from an array or a
 * stream, and is written in the layout it is read in: `first`, `last`, then one byte for each code
 * between them. Codes outside that range pass unchanged.
 */
#include "foundation/i18n/char_lookup.hpp"

#include "foundation/storage/persistence_level.hpp"

namespace qel {

QelCharLookup::QelCharLookup(const Entry* entries, std::uint8_t first, std::uint8_t last) : first(first), last(last)
{
    // The counter is an int because an 8-bit one would wrap after 255 and never get past a `last`
    // of 255.
    for (int code = first; entries && code <= last; ++code)
        table[code] = entries[code];
}

QelCharLookup::QelCharLookup(const QelIChar* stringID, const QelIChar* name, QelDataPersistence& persistence)
    : stringID(stringID), name(name)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    persistence.OpenFile(name, FILE_READ);
    QelFile* file = level.File();
    if (!file)
        return;

    file->ReadUInt8(first);
    file->ReadUInt8(last);
    for (int code = first; code <= last; ++code)
        table[code] = file->NextUInt8();
    // A read error drops the whole table, so that no half-read one translates.
    if (file->Error() != ERROR_NONE)
        table = {};
}

void QelCharLookup::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Stream);
    persistence.OpenFile(name, FILE_REPLACE);
    if (QelFile* file = level.File()) {
        file->WriteUInt8(first);
        file->WriteUInt8(last);
        for (int code = first; code <= last; ++code)
            file->WriteUInt8(static_cast<std::uint8_t>(table[code]));
    }
}

int QelCharLookup::TranslateChar(QelIChar character, char* output) const
{
    *output = Translated(static_cast<char>(character));
    return 1;
}

int QelCharLookup::Translate(const char* input, QelIChar& output) const
{
    output = Widened(Translated(*input));
    return 1;
}

char QelCharLookup::Translated(char byte) const
{
    // Where char is signed, the byte 0xE4 would be -28 and fall below `first`; unsigned, it is
    // index 228.
    const auto code = static_cast<std::uint8_t>(byte);
    const bool translates = !wideBuild && first <= code && code <= last && table[code] != 0;
    return translates ? static_cast<char>(table[code]) : byte;
}

} // namespace qel
