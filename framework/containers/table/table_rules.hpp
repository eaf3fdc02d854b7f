#pragma once

#include "windows/core/window.hpp"

namespace qel {

/// What a table, its rows and its headers have in common: none of them ever acts as a window of its own.
inline const OptionRule* TablePartRule(const Option& option, const OptionRule* inherited)
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false), Fixed(option::destroyable, false), Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::locked, false),     Fixed(option::maximized, false),   Fixed(option::minimized, false),
        Fixed(option::modal, false),      Fixed(option::moveable, false),    Fixed(option::sizeable, false),
        Fixed(option::temporary, false),  Fixed(option::topLevelOption, 0),
    };
    return FindRule(rules, option, inherited);
}

} // namespace qel
