#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// What a table, its rows and its headers have in common: none of them ever acts as a window of its own.
inline const OptionRule* TablePartRule(const Option& option, const OptionRule* inherited)
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::temporary, false),
    };
    return FindRule(rules, option, InnerWindowRule(option, inherited));
}

} // namespace qel
