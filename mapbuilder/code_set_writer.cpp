/*
 * Writes a parsed code page into a storage as a code set: a class directory, in it a directory
 * with the set's name, and there an empty object stream and the two lookup tables. EnterDirectory
 * changes the storage's current directory and the later steps write relative to it, so their order
 * in WriteCodeSet matters.
 */
#include "mapbuilder/code_set_writer.hpp"

#include "foundation/i18n/code_set_data.hpp"
#include "foundation/storage/data_persistence.hpp"
#include "foundation/storage/entry_names.hpp"

namespace qel::mapbuilder {
namespace {

bool EnterDirectory(QelFileSystem& storage, const QelIChar* path, QelEntryTag tag = {})
{
    // A storage would go into an object of that name just as well.
    QelFindInfo existing;
    // An entry that exists already serves only if it is a directory; MkDir runs only when the
    // search finds nothing.
    const bool ready = storage.FindFirst(existing, path) == 0 ? existing.IsDirectory() : storage.MkDir(path, tag) == 0;
    storage.FindClose(existing);
    return ready && storage.ChDir(path) == 0;
}

bool WriteEmptyStream(QelFileSystem& storage, const QelIChar* name)
{
    std::unique_ptr<QelFile> file = storage.Open(name, FILE_CREATE);
    return file && storage.Close(std::move(file)) == 0;
}

bool WriteTable(QelFileSystem& storage, const QelIChar* name, const CodeMap& map, const QelLeadBytes& leadBytes = {})
{
    QelWcharLookup lookup;
    lookup.defaultValue = map.replacement;
    lookup.leadBytes = leadBytes;
    // Only keys in use get an entry; the others are left to the default value, which is the map's
    // replacement.
    for (int key = 0; key < CodeMap::size; ++key) {
        if (map.Has(key))
            lookup.SetEntry(key, map.entries[key]);
    }

    QelDataPersistence persistence(&storage);
    lookup.WriteAs(name, persistence);
    return lookup.Error() == ERROR_NONE;
}

} // namespace

bool IsCodeSetName(QelIStringView name)
{
    return IsEntryName(name) && name.find_first_of(u"*?") == name.npos;
}

bool WriteCodeSet(QelFileSystem& storage, const QelIChar* name, const Definition& definition)
{
    // QelCodeSetData::Write would begin the directory afresh, and so drop the one-byte lookups.
    const QelIString classDirectory = u"~" + QelIString(QelCodeSetData::className);
    // The chain stops at the first failure, so no table is written when one of the directories
    // could not be entered.
    return EnterDirectory(storage, classDirectory.c_str()) &&
           EnterDirectory(storage, name, {QelCodeSetData::className, QelCodeSetData::classID}) &&
           WriteEmptyStream(storage, u"objectData") &&
           WriteTable(storage, QelCodeSetData::unicodeToLocalName, definition.unicodeToLocal) &&
           WriteTable(storage, QelCodeSetData::localToUnicodeName, definition.localToUnicode, definition.leadBytes);
}

} // namespace qel::mapbuilder
