#pragma once

#include "designer/protocol/designer_storage.hpp"

// A data file's password keeps the designer from opening it; the contents are not enciphered.

namespace qel::designer {

/// What a file keeps of a password: a slow, salted digest, or nothing for an empty one. None when no digest can be
/// made.
std::optional<QelIString> StoredPassword(QelIStringView password);
/// A stored value that is not a digest is the password itself; a damaged digest matches nothing.
bool PasswordMatches(QelIStringView stored, QelIStringView typed);

/// True when the file has no password, or the user gives it within three tries.
bool VerifyPassword(QelDesignerStorage& storage);
/// Asks for a new password, and answers whether the storage has changed.
bool ChangePassword(QelDesignerStorage& storage);

} // namespace qel::designer
