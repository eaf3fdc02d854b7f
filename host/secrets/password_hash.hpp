#pragma once

#include <string>
#include <string_view>

// Digests of passwords that are slow and take much memory to make, so that trying guesses against a stolen one costs
// as much as it can. A digest is one printable text that holds its salt and its settings.

namespace qel::host {

/// Empty when no digest can be made.
std::string HashPassword(std::string_view password);
/// False for a digest of another password, and for a text that is not a whole digest.
bool PasswordHashMatches(std::string_view digest, std::string_view password);
/// Whether the text begins as a digest does; it may still be damaged.
bool LooksLikePasswordHash(std::string_view text);

} // namespace qel::host
