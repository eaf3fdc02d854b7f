#pragma once

#include "foundation/core/errors.hpp"
#include "foundation/format/conversions.hpp"
#include "foundation/values/decimal.hpp"

namespace qel {

/// Registers the letter B for printing and scanning, the first time it is called.
void RegisterBignumConversions();

/// Reads a number among the current locale's separators, signs and currency symbol. Without a digit the answer is
/// `ERROR_INVALID`, and with too many before the point `ERROR_OUT_OF_RANGE`; the value then stays as it is.
QelErrorCode ReadDecimal(ScanCursor& cursor, int maxWholeDigits, Decimal& value);

} // namespace qel
