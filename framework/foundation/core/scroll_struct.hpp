#pragma once

#include <cstdint>

namespace qel {

/// A position within a range.
struct QelScrollStruct {
    std::int32_t current = 0;
    std::int32_t minimum = 0;
    std::int32_t maximum = 0;
    std::int32_t showing = 0; ///< how much of the range is visible at once: a page
    std::int32_t delta = 0;   ///< one step

    bool operator==(const QelScrollStruct&) const = default;
};

} // namespace qel
