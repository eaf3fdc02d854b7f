#pragma once

#include <cstdint>
#include <span>

namespace qel::host {

/// Fills the bytes from the system's cryptographic source. False when it cannot.
[[nodiscard]] bool RandomBytes(std::span<std::uint8_t> bytes);

} // namespace qel::host
