/*
 * Converts text to and from the system's bytes in one of two ways, chosen by `followsLocale`:
 * whole texts through the locale functions, or character by character through the lookups. The
 * current code set sits in one process-wide handle. `InitializeCodeSet` fills it when it is empty,
 * `SetCodeSet` replaces it and `ReleaseCodeSet` empties it. Both ways of filling it end in
 * `MakeCurrent`, which prepares the separator before the handle takes the object.
 */
#include "foundation/i18n/code_set_data.hpp"

#include "foundation/data/data_handle.hpp"
#include "foundation/i18n/locale_names.hpp"
#include "foundation/i18n/static_release.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "foundation/text/text.hpp"

namespace qel {
namespace {

constexpr const QelIChar* isoToLocalName = QEL_ITEXT("isoToLocal");
constexpr const QelIChar* localToIsoName = QEL_ITEXT("localToIso");

DataHandle<QelCodeSetData>& CurrentCodeSet()
{
    // Local to the function, so that the handle is constructed on first use, even when that comes
    // from another static's initialization.
    static DataHandle<QelCodeSetData> codeSet;
    return codeSet;
}

std::unique_ptr<QelCharLookup> MakeLookup(const QelIChar* name, const QelCharLookup::Entry* entries)
{
    // Null entries still give a lookup, one that changes nothing. It needs the name because
    // `Write` opens its stream by it.
    auto lookup = std::make_unique<QelCharLookup>(entries);
    lookup->name = name;
    return lookup;
}

template <class Lookup>
std::unique_ptr<Lookup> CopyOf(const std::unique_ptr<Lookup>& lookup)
{
    return lookup ? std::make_unique<Lookup>(*lookup) : nullptr;
}

} // namespace

QelCodeSetData::QelCodeSetData(const QelCharLookup::Entry* isoToLocalTable, const QelCharLookup::Entry* localToIsoTable)
    : isoToLocal(MakeLookup(isoToLocalName, isoToLocalTable)), localToIso(MakeLookup(localToIsoName, localToIsoTable))
{}

// The lookups are held by `unique_ptr`, so they are copied by hand, and the copy owns its own. A
// member added to the class must be added here too, or copies will lose it.
QelCodeSetData::QelCodeSetData(const QelCodeSetData& other)
    : QelI18nData(other), isoToLocal(CopyOf(other.isoToLocal)), localToIso(CopyOf(other.localToIso)),
      separator(other.separator), followsLocale(other.followsLocale)
{
#ifdef QEL_WIDE
    unicodeToLocal = CopyOf(other.unicodeToLocal);
    localToUnicode = CopyOf(other.localToUnicode);
    highByte = other.highByte;
#endif
}

QelCodeSetData::QelCodeSetData(const QelIChar* name, QelDataPersistence& persistence)
    : QelI18nData(name, BeginLevel<QelCodeSetData>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    // Without a file the lookups stay null, which the conversions of single characters take as no
    // translation.
    if (!level.File())
        return;

    isoToLocal = std::make_unique<QelCharLookup>(name, isoToLocalName, persistence);
    localToIso = std::make_unique<QelCharLookup>(name, localToIsoName, persistence);
#ifdef QEL_WIDE
    // This build can do without the one-byte lookups, but not without either of these.
    unicodeToLocal = std::make_unique<QelWcharLookup>(name, unicodeToLocalName, persistence);
    localToUnicode = std::make_unique<QelWcharLookup>(name, localToUnicodeName, persistence);
    // The first lookup's error goes before the second's. When both are well this passes
    // `ERROR_NONE`, whatever the one-byte lookups met.
    persistence.SetError(unicodeToLocal->Error() != ERROR_NONE ? unicodeToLocal->Error() : localToUnicode->Error());
#else
    // Opening the second lookup has hidden any damage to the first.
    if (isoToLocal->Error() == ERROR_FILE_READ)
        persistence.SetError(ERROR_FILE_READ);
#endif
}

void QelCodeSetData::Write(QelDataPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelI18nData::Write(persistence);
#ifdef QEL_WIDE
    if (unicodeToLocal && level.File())
        unicodeToLocal->WriteAs(unicodeToLocalName, persistence);
    if (localToUnicode && level.File())
        localToUnicode->WriteAs(localToUnicodeName, persistence);
#endif
    for (QelCharLookup* lookup : {isoToLocal.get(), localToIso.get()}) {
        // The file is asked for again before each lookup, so one is written only while the level
        // still has it.
        if (lookup && level.File())
            lookup->Write(persistence);
    }
}

std::optional<std::string> QelCodeSetData::ConvertToOS(const QelIChar* text) const
{
    // Only the locale's way can answer nothing; the tables always give a string.
    return followsLocale ? TextToLocale(View(text)) : ThroughTablesToOS(text);
}

QelIString QelCodeSetData::ConvertFromOS(const char* bytes) const
{
    return followsLocale ? TextFromLocale(bytes ? std::string_view(bytes) : std::string_view())
                         : ThroughTablesFromOS(bytes);
}

std::optional<std::string> QelCodeSetData::ConvertTextToOS(const QelIChar* text) const
{
    return followsLocale ? PlainTextToLocale(View(text)) : ThroughTablesToOS(text);
}

QelIString QelCodeSetData::ConvertTextFromOS(const char* bytes) const
{
    return followsLocale ? PlainTextFromLocale(bytes ? std::string_view(bytes) : std::string_view())
                         : ThroughTablesFromOS(bytes);
}

std::optional<std::string> QelCodeSetData::ThroughTablesToOS(const QelIChar* text) const
{
    std::string result;
    for (const QelIChar character : View(text)) {
        char bytes[maxCharBytes + 1];
        // The count leaves out the 0 that `ConvertCharToOS` puts behind the bytes; the array has
        // room for it.
        result.append(bytes, ConvertCharToOS(character, bytes));
    }
    return result;
}

QelIString QelCodeSetData::ThroughTablesFromOS(const char* bytes) const
{
    QelIString result;
    while (bytes && *bytes) {
        QelIChar character = 0;
        // Advances by the bytes used, since a character may take more than one where
        // `localToUnicode` does the work.
        bytes += ConvertCharFromOS(bytes, character);
        result += character;
    }
    return result;
}

int QelCodeSetData::ConvertCharToOS(QelIChar character, char (&output)[maxCharBytes + 1]) const
{
#ifdef QEL_WIDE
    if (unicodeToLocal)
        return unicodeToLocal->TranslateChar(character, output);
#endif
    // Stored first for the case without a lookup, which passes the low byte on. `followsLocale`
    // plays no part in the conversions of single characters.
    output[0] = static_cast<char>(character);
    const int count = isoToLocal ? isoToLocal->TranslateChar(character, output) : 1;
    output[count] = '\0';
    return count;
}

int QelCodeSetData::ConvertCharFromOS(const char* input, QelIChar& output) const
{
#ifdef QEL_WIDE
    if (localToUnicode)
        return localToUnicode->Translate(input, output);
#endif
    output = Widened(*input);
    return localToIso ? localToIso->Translate(input, output) : 1;
}

QelCodeSetData& QelCodeSetData::Current()
{
    // Leaves a code set in place whatever happens, so the dereference below has an object.
    InitializeCodeSet();
    return *Selected();
}

QelCodeSetData* QelCodeSetData::Selected()
{
    return CurrentCodeSet();
}

void QelCodeSetData::InitializeCodeSet(const QelIChar* name)
{
    if (Selected())
        return;

    int readError = ERROR_NONE;
    // What went wrong with a stored code set is handed to the built-in one that replaces it, where
    // `Error` can still tell it.
    QelCodeSetData* found = Find(name, &readError);
    MakeCurrent(found ? found : NewBuiltInCodeSet(readError));
}

int QelCodeSetData::SetCodeSet(const QelIChar* name)
{
    // Guarantees a current code set for the lines below. If this call has just loaded the named
    // one, the comparison ends the work; if it fell back to the built-in one, the second search
    // fails as well and the caller gets `ERROR_INVALID`.
    InitializeCodeSet(name);
    if (IsEmpty(name) || StringCompare(name, Selected()->StringID()) == 0)
        return ERROR_NONE;

    QelCodeSetData* found = Find(name);
    if (!found)
        return Selected()->SetError(ERROR_INVALID);
    MakeCurrent(found);
    return ERROR_NONE;
}

void QelCodeSetData::ReleaseCodeSet(bool release)
{
    if (!release)
        return;
    Unshare(Selected());
    // The next call of `Current` starts over with `InitializeCodeSet`.
    CurrentCodeSet().Reset();
}

QelCodeSetData* QelCodeSetData::NewBuiltInCodeSet(int error)
{
    auto* codeSet = new QelCodeSetData;
    codeSet->SetStringID(builtInName);
    codeSet->SetError(error);
    // The lookups of this object translate nothing, so it is this flag that brings in the locale's
    // encoding for whole texts.
    codeSet->followsLocale = true;
    return codeSet;
}

QelCodeSetData* QelCodeSetData::Find(const QelIChar* name, int* readError)
{
    // The built-in name is matched without regard to case and before the stored code sets, so a
    // stored one of that name is not reached.
    const bool builtIn = StringCompareNoCase(name, builtInName) == 0;
    return builtIn ? NewBuiltInCodeSet() : FindStored<QelCodeSetData>(name, readError);
}

void QelCodeSetData::MakeCurrent(QelCodeSetData* codeSet)
{
    RegisterStaticRelease(ReleaseCodeSet);
    // Ends in a 0 because the converters take a pointer into a text. The new code set translates
    // its own separator, not the one it replaces.
    const QelIChar localSeparator[] = {hostSeparator, '\0'};
#ifdef QEL_WIDE
    codeSet->ConvertWideCharFromOS(localSeparator, codeSet->separator);
#else
    codeSet->ConvertCharFromOS(localSeparator, codeSet->separator);
#endif
    CurrentCodeSet().Reset(codeSet);
}

} // namespace qel
