#pragma once

#include "foundation/format/conversions.hpp"

// The conversions that every format can use; `RegisterStandardConversions` gives them their letters.

namespace qel {

void PrintInteger(QelIString& output, const PrintDirective& directive, FormatArguments& arguments);
ScanResult ScanInteger(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets);

void PrintReal(QelIString& output, const PrintDirective& directive, FormatArguments& arguments);
ScanResult ScanReal(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets);

void PrintString(QelIString& output, const PrintDirective& directive, FormatArguments& arguments);
ScanResult ScanString(ScanCursor& cursor, const ScanDirective& directive, FormatArguments& targets);

} // namespace qel
