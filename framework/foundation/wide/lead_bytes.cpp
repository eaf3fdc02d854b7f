#include "foundation/wide/lead_bytes.hpp"

#include "foundation/files/file.hpp"

#include <algorithm>

namespace qel {
namespace {

QelBytePair ReadPair(QelFile& file)
{
    return {.first = file.NextUInt8(), .last = file.NextUInt8()};
}

} // namespace

bool QelLeadBytes::IsLeadByte(std::uint8_t byte) const
{
    const auto holdsByte = [&](QelBytePair range) { return range.first <= byte && byte <= range.last; };
    return !shift && std::ranges::any_of(pairs, holdsByte);
}

bool QelLeadBytes::AddRange(QelBytePair range)
{
    if (shift || Count() == maxRanges)
        return false;
    pairs.push_back(range);
    return true;
}

void QelLeadBytes::SetShift(QelBytePair pair)
{
    pairs = {pair};
    shift = true;
}

QelLeadBytes QelLeadBytes::Read(QelFile& file)
{
    QelLeadBytes leadBytes;
    const auto count = static_cast<std::int16_t>(file.NextInt32());
    if (count < 0)
        leadBytes.SetShift(ReadPair(file));
    // Ranges for which there is no room are read all the same, to get at what follows them.
    for (int i = 0; i < count && file.Error() == ERROR_NONE; ++i)
        leadBytes.AddRange(ReadPair(file));
    return leadBytes;
}

void QelLeadBytes::Write(QelFile& file) const
{
    file.WriteInt32(Count());
    for (const QelBytePair pair : pairs) {
        file.WriteUInt8(pair.first);
        file.WriteUInt8(pair.last);
    }
}

} // namespace qel
