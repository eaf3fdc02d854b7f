#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace qel {

class QelFile;

struct QelBytePair {
    bool operator==(const QelBytePair&) const = default;

    std::uint8_t first = 0;
    std::uint8_t last = 0;
};

/// How a code page gets beyond 256 characters: ranges of bytes that begin a two-byte code, or else one shift pair.
class QelLeadBytes {
public:
    static constexpr int maxRanges = 20;

    /// The number of ranges, or -1 for a shift pair.
    int Count() const { return shift ? -1 : static_cast<int>(pairs.size()); }
    bool IsShift() const { return shift; }
    /// The ranges, or the shift pair.
    std::span<const QelBytePair> Pairs() const { return pairs; }
    bool IsLeadByte(std::uint8_t byte) const;

    /// False when there is a shift pair, or no room.
    bool AddRange(QelBytePair range);
    void SetShift(QelBytePair pair);

    static QelLeadBytes Read(QelFile& file);
    void Write(QelFile& file) const;

private:
    std::vector<QelBytePair> pairs;
    bool shift = false;
};

} // namespace qel
