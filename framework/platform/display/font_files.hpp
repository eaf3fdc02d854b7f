#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace qel {

/// The bytes of the first file of that name: as it is given, in a directory of METAPATH, in one of PATH, or built into
/// the program. Empty when there is none or it cannot be read.
std::vector<std::uint8_t> ReadFontFile(const std::string& name);

} // namespace qel
