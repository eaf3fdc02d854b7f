#pragma once

#include "foundation/text/ichar.hpp"

namespace qel {

/// The order in which windows sort their children, which is that of the characters' codes: negative, 0 or positive.
int StrColl(const QelIChar* a, const QelIChar* b);

/// A key that sorts as a dictionary does: by the letters, then by their accents from the last to the first, then by
/// their case, and only then by the punctuation.
QelIString CollationKey(const QelIChar* text);

} // namespace qel
