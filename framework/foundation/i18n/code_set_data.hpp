#pragma once

#include "foundation/i18n/char_lookup.hpp"
#include "foundation/i18n/i18n_data.hpp"

#include <optional>

#ifdef QEL_WIDE
#include "foundation/wide/wchar_lookup.hpp"
#endif

namespace qel {

/// The translation between internal text and the bytes of the operating system. One code set is current for the
/// whole process, and every file name, argument and environment text passes through it exactly once. The built-in
/// one translates between internal text and the encoding of the user's locale; a stored one, through its tables.
class QelCodeSetData : public QelI18nData {
    QEL_STORED_CLASS(QelCodeSetData, QelI18nData, ID_CODE_SET_DATA)

    /// The code set that needs no file.
    static constexpr const QelIChar* builtInName = QEL_ITEXT("ISO8859-1");
    /// Stands in text from the system for each character that internal text cannot hold, and for each byte that is
    /// no character of the locale's encoding. Only a name that the system gave with it goes back to the system, as
    /// the bytes that it came as.
    static constexpr QelIChar unrepresentable = 0x1A;

    /// Each table has 256 entries, or is null to translate nothing.
    explicit QelCodeSetData(const QelCharLookup::Entry* isoToLocalTable = nullptr,
                            const QelCharLookup::Entry* localToIsoTable = nullptr);
    QelCodeSetData(const QelCodeSetData& other);
    QelCodeSetData(const QelIChar* name, QelDataPersistence& persistence);

    void Write(QelDataPersistence& persistence) override;
    void Clear() override {}

    // A null text converts to the empty one.
    /// Nothing when the system's encoding has no bytes for one of the characters, or for a stand-in.
    std::optional<std::string> ConvertToOS(const QelIChar* text) const;
    QelIString ConvertFromOS(const char* bytes) const;
    // The same for a text that names nothing, such as a string's local text: the names that the system gave play no
    // part in it, and a stand-in has no bytes.
    std::optional<std::string> ConvertTextToOS(const QelIChar* text) const;
    QelIString ConvertTextFromOS(const char* bytes) const;

    static constexpr int maxCharBytes = 2;
    /// Stores the character's bytes and a 0 after them, and answers their number.
    int ConvertCharToOS(QelIChar character, char (&output)[maxCharBytes + 1]) const;
    /// Answers the number of bytes used.
    int ConvertCharFromOS(const char* input, QelIChar& output) const;

    /// The character between the directories of a disk path.
    QelIChar Separator() const { return separator; }

    /// The current code set; the built-in one when none has been chosen.
    static QelCodeSetData& Current();
    /// Null when there is no current code set yet.
    static QelCodeSetData* Selected();
    /// Unless there is a current code set: takes the stored one of that name, or else the built-in one.
    static void InitializeCodeSet(const QelIChar* name = nullptr);
    /// `ERROR_INVALID`, which the current code set keeps, when none of that name is stored.
    static int SetCodeSet(const QelIChar* name);
    static void ReleaseCodeSet(bool release);

    std::unique_ptr<QelCharLookup> isoToLocal;
    std::unique_ptr<QelCharLookup> localToIso;

#ifdef QEL_WIDE
    // The same conversions with each local code in one 16-bit unit. The two for a single character answer 1.
    std::u16string ConvertWideToOS(const char16_t* text) const;
    std::u16string ConvertWideFromOS(const char16_t* codes) const;
    int ConvertWideCharToOS(char16_t character, char16_t (&output)[2]) const;
    int ConvertWideCharFromOS(const char16_t* input, char16_t& output) const;

    // These go past the tables: a byte gets `highByte` above it, and a unit is cut to its low byte.
    std::u16string WidenText(const char* bytes) const;
    std::string NarrowText(const char16_t* text) const;

    /// The number of bytes in a local code that begins with this byte.
    int CharLength(const char* input) const;
    /// Converts whole characters while they leave room for a 0, which follows only a text that fitted. Answers the
    /// number of bytes. A negative size promises two bytes for each character, and one more.
    int WideToMultiByte(char* buffer, const char16_t* text, int size) const;
    /// Converts at most `count` characters and answers their number; a 0 follows when they were fewer. A negative
    /// count stands for the number of bytes.
    int MultiByteToWide(char16_t* buffer, const char* bytes, int count) const;

    static constexpr const QelIChar* unicodeToLocalName = u"unicodeToLocal";
    static constexpr const QelIChar* localToUnicodeName = u"localToUnicode";

    // Where they are present, they take the place of the one-byte lookups.
    std::unique_ptr<QelWcharLookup> unicodeToLocal;
    std::unique_ptr<QelWcharLookup> localToUnicode;
    std::uint8_t highByte = 0;
#endif

private:
    static constexpr char hostSeparator = '/';

    static QelCodeSetData* Find(const QelIChar* name, int* readError = nullptr);
    static QelCodeSetData* NewBuiltInCodeSet(int error = ERROR_NONE);
    static void MakeCurrent(QelCodeSetData* codeSet);

    std::optional<std::string> ThroughTablesToOS(const QelIChar* text) const;
    QelIString ThroughTablesFromOS(const char* bytes) const;

    QelIChar separator = hostSeparator;
    /// Whether texts go to and from the encoding of the user's locale, rather than through the tables.
    bool followsLocale = false;
};

} // namespace qel
