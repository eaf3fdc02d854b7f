/*
 * Declares a function that returns a message's SHA-256 digest as 32 bytes.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace qel::designer {

using Sha256Digest = std::array<std::uint8_t, 32>;

Sha256Digest Sha256(std::string_view message);

} // namespace qel::designer
