#pragma once

#include <span>

// An option of a window object has a setter that answers the value it ends up with. What the setter accepts is data:
// the option says whether it may change while the object is shown, and a class's table of rules may overrule that.
//
//     const OptionRule* QelBorder::RuleFor(const Option& option) const
//     {
//         static constexpr OptionRule rules[] = {Fixed(option::bordered, false), Fixed(option::noncurrent, true)};
//         return FindRule(rules, option, QelWindowObject::RuleFor(option));
//     }

namespace qel {

enum class OptionPolicy {
    Free,    ///< changes at any time
    Unshown, ///< changes only while the object is not on the screen
    Fixed,   ///< always takes the rule's value
};

/// Stands for one option, by its address. A class declares those that it adds in `namespace option`.
struct Option {
    OptionPolicy policy;
};

inline constexpr Option anyTime{OptionPolicy::Free};
inline constexpr Option whileUnshown{OptionPolicy::Unshown};

struct OptionRule {
    const Option* option;
    OptionPolicy policy;
    int value = 0;
};

/// For an option that holds a text, the fixed value is "none".
constexpr OptionRule Fixed(const Option& option, int value = 0)
{
    return {&option, OptionPolicy::Fixed, value};
}

constexpr OptionRule Free(const Option& option)
{
    return {&option, OptionPolicy::Free};
}

constexpr OptionRule RefusedWhileShown(const Option& option)
{
    return {&option, OptionPolicy::Unshown};
}

constexpr const OptionRule* FindRule(std::span<const OptionRule> rules, const Option& option,
                                     const OptionRule* inherited)
{
    for (const OptionRule& rule : rules) {
        if (rule.option == &option)
            return &rule;
    }
    return inherited;
}

} // namespace qel
