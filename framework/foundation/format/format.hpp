#pragma once

#include "foundation/format/format_arguments.hpp"

#include <array>

// Printing and scanning in the current locale. The directives are those of printf and scanf, with these additions:
// the flag Z takes the value from a data object or stores it in one, $ shows an amount of money, @ encloses a
// negative number, "," groups a bignum's digits and "a" picks the locale's alternative digits. Data classes add
// letters of their own (see conversions.hpp).

namespace qel {

QelIString Vsprintf(const QelIChar* format, FormatArguments arguments);

/// The formatted text. A conversion that finds no argument of its type prints nothing.
template <class... Arguments>
QelIString Sprintf(const QelIChar* format, const Arguments&... arguments)
{
    const std::array<FormatArgument, sizeof...(Arguments)> list{FormatArgument(arguments)...};
    return Vsprintf(format, FormatArguments(list));
}

struct ScanOutcome {
    int assigned = 0;
    bool formatCutShort = false;    ///< the format ended in the middle of a directive
    const QelIChar* rest = nullptr; ///< the input that the format left
    /// The format from the item that the input did not go on with; empty when the input went on with all of it.
    const QelIChar* unmatched = nullptr;
};

ScanOutcome ScanText(const QelIChar* text, const QelIChar* format, FormatArguments targets);
int Vsscanf(const QelIChar* text, const QelIChar* format, FormatArguments targets);

/// Reads values into numbers, `QelIString`s and data objects, and stops at the first mismatch or at a conversion
/// that finds no target of its type. Answers how many were assigned, or -1 when the format ends inside a directive.
template <class... Targets>
int Sscanf(const QelIChar* text, const QelIChar* format, Targets*... targets)
{
    const std::array<FormatArgument, sizeof...(Targets)> list{FormatArgument(targets)...};
    return Vsscanf(text, format, FormatArguments(list));
}

/// Copies the first line of a list of formats, and answers the rest of the list: null when it is used up.
const QelIChar* NextFormat(QelIString& format, const QelIChar* list);

/// Tries the formats of a list up to its first empty line, and answers whether an attempt succeeded.
template <class Attempt>
bool AnyFormat(const QelIChar* list, Attempt attempt)
{
    for (QelIString format; list;) {
        list = NextFormat(format, list);
        if (format.empty())
            break;
        if (attempt(format.c_str()))
            return true;
    }
    return false;
}

} // namespace qel
