/*
 * Sorts characters into classes and maps their case by comparing numeric codes with fixed ranges.
 * The tests build on Within and on one another: IsPrint accepts whatever IsControl refuses, and
 * IsGraph and IsPunct narrow that further. The tests before the conditional block serve both
 * builds and rely on whichever IsControl, IsLower, IsUpper and IsDigit the build has.
 */
#include "foundation/text/characters.hpp"

namespace qel {
namespace {

// CodeOf keeps codes above 0x7F positive where char is signed; compared directly, 0xE9 would be
// -23 and miss its range.
bool Within(QelIChar character, int first, int last)
{
    return first <= CodeOf(character) && CodeOf(character) <= last;
}

} // namespace

bool IsAscii(QelIChar character)
{
    return Within(character, 0, 0x7F);
}

bool IsXDigit(QelIChar character)
{
    return Within(character, '0', '9') || Within(character, 'a', 'f') || Within(character, 'A', 'F');
}

bool IsPrint(QelIChar character)
{
    return !IsControl(character);
}

bool IsAlpha(QelIChar character)
{
    return IsLower(character) || IsUpper(character);
}

bool IsAlnum(QelIChar character)
{
    return IsAlpha(character) || IsDigit(character);
}

// The classes of ISO-8859-1. Those of Unicode are in "wide/wide_characters.cpp".
#ifndef QEL_WIDE

namespace {

constexpr int noBreakSpace = 0xA0;
constexpr int multiplicationSign = 0xD7;
constexpr int divisionSign = 0xF7;
constexpr int sharpS = 0xDF;
constexpr int yDiaeresis = 0xFF;
constexpr int caseDistance = 'a' - 'A';

} // namespace

bool IsControl(QelIChar character)
{
    return Within(character, 0, 0x1F) || Within(character, 0x7F, 0x9F);
}

bool IsDigit(QelIChar character)
{
    return Within(character, '0', '9');
}

bool IsSpace(QelIChar character)
{
    return Within(character, '\t', '\r') || character == ' ' || CodeOf(character) == noBreakSpace;
}

bool IsGraph(QelIChar character)
{
    return IsPrint(character) && character != ' ';
}

bool IsLower(QelIChar character)
{
    return Within(character, 'a', 'z') || (Within(character, sharpS, yDiaeresis) && CodeOf(character) != divisionSign);
}

bool IsUpper(QelIChar character)
{
    return Within(character, 'A', 'Z') || (Within(character, 0xC0, 0xDE) && CodeOf(character) != multiplicationSign);
}

bool IsPunct(QelIChar character)
{
    // The no-break space passes IsGraph, which refuses only ' ', so the IsSpace test is needed to
    // keep it out.
    return IsGraph(character) && !IsAlnum(character) && !IsSpace(character);
}

QelIChar ToLower(QelIChar character)
{
    return IsUpper(character) ? static_cast<QelIChar>(character + caseDistance) : character;
}

QelIChar ToUpper(QelIChar character)
{
    // These two have no capital 32 codes below: 0xFF would become 0xDF, the sharp s.
    const bool hasCapital = IsLower(character) && CodeOf(character) != sharpS && CodeOf(character) != yDiaeresis;
    return hasCapital ? static_cast<QelIChar>(character - caseDistance) : character;
}

#endif

} // namespace qel
