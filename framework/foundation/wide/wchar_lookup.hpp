#pragma once

#include "foundation/i18n/char_lookup.hpp"
#include "foundation/wide/lead_bytes.hpp"

#include <memory>

namespace qel {

struct QelFindInfo;

/// One direction of a conversion between Unicode and a local code page, whose codes take one or two bytes. The 65,536
/// entries are kept in blocks, one for each high byte that is stored or has been asked for.
class QelWcharLookup {
public:
    /// The entries of the 256 keys that share a high byte. Its operations go by the low byte.
    class QelBlockEntry : public QelCharLookup {
    public:
        explicit QelBlockEntry(char16_t value) { table.fill(value); }
        /// Reads from the stream that is open. Entries that it does not hold are 0.
        explicit QelBlockEntry(QelDataPersistence& persistence);

        /// Stores one byte, or for an entry above 255 two, and a 0 after them.
        int TranslateChar(char16_t value, char* output) const override;
        int Translate(const char* input, char16_t& output) const override;
        /// Writes to the stream that is open.
        void Write(QelDataPersistence& persistence) override;
        virtual int TranslateWideChar(char16_t value, char16_t& output) const;
        virtual int TranslateWide(const char16_t* input, char16_t& output) const;
    };

    static constexpr QelClassID classID = ID_WCHAR_LOOKUP;
    static constexpr const QelIChar* className = u"QelWcharLookup";

    QelWcharLookup() = default;
    /// The copy has neither `stringID` nor `name`.
    QelWcharLookup(const QelWcharLookup& other);
    /// Reads the stream `name` of the object around it, and the blocks "name.0" to "name.ff" beside it.
    QelWcharLookup(const QelIChar* stringID, const QelIChar* name, QelDataPersistence& persistence);
    QelWcharLookup& operator=(const QelWcharLookup&) = delete;
    virtual ~QelWcharLookup() = default;

    /// The number of bytes in a local code that begins with this byte.
    int CharLength(const char* input) const;
    /// Stores the bytes of the value's entry and a 0 after them, and answers their number.
    int TranslateChar(char16_t value, char* output);
    /// Looks up the local code at `input`, and answers the number of bytes used.
    int Translate(const char* input, char16_t& output);
    // These look up one 16-bit value, and answer 1.
    int TranslateWideChar(char16_t value, char16_t& output);
    int TranslateWide(const char16_t* input, char16_t& output);

    void SetEntry(char16_t key, char16_t value);

    void Write(QelDataPersistence& persistence) { WriteAs(name, persistence); }
    /// Takes the place of the lookup stored under that name, with all of its blocks.
    void WriteAs(const QelIChar* streamName, QelDataPersistence& persistence);

    int Error() const { return error; }
    int SetError(int code) { return error = code; }

    OwnedText stringID;
    OwnedText name;               ///< of its stream
    char16_t defaultValue = u' '; ///< fills the blocks that are made from now on
    QelLeadBytes leadBytes;

private:
    static constexpr int blockCount = 256;

    QelBlockEntry& BlockOf(char16_t key);
    void ReadBlock(const QelFindInfo& entry, QelDataPersistence& persistence);
    void WriteBlock(int number, const QelIString& streamName, QelDataPersistence& persistence);

    std::array<std::unique_ptr<QelBlockEntry>, blockCount> blocks;
    int error = ERROR_NONE;
};

// For a code set without wide tables: the entry at the value's low byte, or where that is 0 the value. They answer 1.
int LookupOrKeep(const QelCharLookup& lookup, char16_t value, char16_t& output);
int LookupOrKeepAt(const QelCharLookup& lookup, const char16_t* input, char16_t& output);

} // namespace qel
