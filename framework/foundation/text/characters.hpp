#pragma once

#include "foundation/text/ichar.hpp"

// Character classes and case mapping of the internal code set. They do not depend on the locale.

namespace qel {

bool IsAscii(QelIChar character);
bool IsControl(QelIChar character);
bool IsDigit(QelIChar character);
bool IsXDigit(QelIChar character);
bool IsSpace(QelIChar character);
bool IsPrint(QelIChar character);
bool IsGraph(QelIChar character);
bool IsLower(QelIChar character);
bool IsUpper(QelIChar character);
bool IsAlpha(QelIChar character);
bool IsAlnum(QelIChar character);
bool IsPunct(QelIChar character);

QelIChar ToLower(QelIChar character);
QelIChar ToUpper(QelIChar character);

} // namespace qel
