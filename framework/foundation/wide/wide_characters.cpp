#include "foundation/text/characters.hpp"

#include "foundation/wide/unicode.hpp"

namespace qel {

bool IsControl(QelIChar character)
{
    return WideIsControl(character);
}

bool IsDigit(QelIChar character)
{
    return WideIsDigit(character);
}

bool IsSpace(QelIChar character)
{
    return WideIsSpace(character);
}

bool IsGraph(QelIChar character)
{
    return IsPrint(character) && !IsSpace(character);
}

bool IsLower(QelIChar character)
{
    return WideIsLower(character);
}

bool IsUpper(QelIChar character)
{
    return WideIsUpper(character);
}

bool IsPunct(QelIChar character)
{
    return WideIsPunctuation(character);
}

QelIChar ToLower(QelIChar character)
{
    return WideToLower(character);
}

QelIChar ToUpper(QelIChar character)
{
    return WideToUpper(character);
}

} // namespace qel
