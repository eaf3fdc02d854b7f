#pragma once

#include "foundation/storage/directory_element.hpp"

#include <string_view>

// The bytes of a ".vdf" file, as docs/file-format.md describes them.

namespace qel {

inline constexpr std::uint8_t dataFileMajorVersion = 5;
inline constexpr std::uint8_t dataFileMinorVersion = wideBuild ? 6 : 1;

constexpr std::uint16_t DataFileVersion(std::uint8_t major = dataFileMajorVersion,
                                        std::uint8_t minor = dataFileMinorVersion)
{
    return major << 8 | minor;
}

struct DataFileContents {
    std::uint16_t version = 0;
    /// Null when the file is not a whole data file of this major version. Its extents refer to the file.
    std::unique_ptr<QelDirectoryElement> root;
};

DataFileContents ReadDataFile(QelFile& file);

/// Writes the tree, with the bytes of all its entries, into an empty file and answers the error. The tree is not
/// changed. The file begins with the signature, or with the usual one when it is empty: its first 64 bytes, a shorter
/// text ended by 0x1A and zeros. No reader looks at them.
int WriteDataFile(QelFile& file, const QelDirectoryElement& root, std::string_view signature = {});

/// Makes every entry refer to where `WriteDataFile` has put its bytes.
void RelocateExtents(QelDirectoryElement& root, QelFile& file);

} // namespace qel
