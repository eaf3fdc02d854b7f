#pragma once

#include "foundation/text/ichar.hpp"

namespace qel {

/// A letter of a directive, and the flag that it switches on.
template <class Directive>
struct FlagLetter {
    QelIChar letter;
    bool Directive::*flag;
};

/// Answers false when the letter is not one of the table's.
template <class Directive, std::size_t count>
bool SetFlag(Directive& directive, QelIChar letter, const FlagLetter<Directive> (&table)[count])
{
    for (const FlagLetter<Directive>& row : table) {
        if (row.letter == letter)
            return directive.*row.flag = true;
    }
    return false;
}

} // namespace qel
