#pragma once

#include "foundation/core/class_ids.hpp"
#include "foundation/core/errors.hpp"
#include "foundation/text/ichar.hpp"

#include <array>
#include <cstdint>

namespace qel {

class QelDataPersistence;

/// A byte as a character. The first 256 characters of Unicode are those of ISO-8859-1.
constexpr QelIChar Widened(char byte)
{
    return static_cast<QelIChar>(static_cast<unsigned char>(byte));
}

/// One direction of a translation between one-byte codes. An entry of 0 leaves its code unchanged.
/// The wide build translates through other tables, and only narrows and widens here.
class QelCharLookup {
public:
    using Entry = std::make_unsigned_t<QelIChar>;

    static constexpr QelClassID classID = ID_CHAR_LOOKUP;
    static constexpr const QelIChar* className = QEL_ITEXT("QelCharLookup");
    static constexpr int size = 256;

    /// Takes the entries `first` to `last` of a table that is indexed by code; null translates nothing.
    explicit QelCharLookup(const Entry* entries = nullptr, std::uint8_t first = 0, std::uint8_t last = size - 1);
    /// Reads the stream `name` of the object around it. One that is missing or damaged translates nothing.
    QelCharLookup(const QelIChar* stringID, const QelIChar* name, QelDataPersistence& persistence);
    QelCharLookup(const QelCharLookup&) = default;
    QelCharLookup& operator=(const QelCharLookup&) = delete;
    virtual ~QelCharLookup() = default;

    /// Answers the number of bytes stored.
    virtual int TranslateChar(QelIChar character, char* output) const;
    /// Answers the number of bytes used.
    virtual int Translate(const char* input, QelIChar& output) const;
    virtual void Write(QelDataPersistence& persistence);

    int Error() const { return error; }
    int SetError(int code) { return error = code; }

    OwnedText stringID;
    OwnedText name; ///< of its stream
    std::uint8_t first = 0;
    std::uint8_t last = size - 1;
    std::array<Entry, size> table{};

private:
    char Translated(char byte) const;

    int error = ERROR_NONE;
};

} // namespace qel
