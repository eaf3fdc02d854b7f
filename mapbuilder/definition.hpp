#pragma once

#include "foundation/wide/wchar_lookup.hpp"

#include <iosfwd>
#include <optional>

namespace qel::mapbuilder {

/// Which columns of a definition hold the two codes, counted from 1.
struct Columns {
    int unicode = 1;
    int local = 2;
};

/// One direction of a code page: a value for each 16-bit key.
struct CodeMap {
    static constexpr int size = 0x10000;

    explicit CodeMap(char16_t empty) : empty(empty), replacement(empty), entries(size, empty) {}

    bool Has(char16_t key) const { return entries[key] != empty; }

    char16_t empty;       ///< marks an entry that is not in use
    char16_t replacement; ///< what such a key converts to
    std::vector<char16_t> entries;
};

/// A code page, as a definition file describes it.
struct Definition {
    static constexpr char16_t replacementCharacter = 0xFFFD;

    CodeMap unicodeToLocal{0};
    CodeMap localToUnicode{replacementCharacter};
    QelLeadBytes leadBytes;
};

/// Reads a definition (see docs/pelk.md) to its end, and reports all that is wrong with it. None after an error.
std::optional<Definition> ParseDefinition(std::istream& input, Columns columns, std::ostream& warnings,
                                          std::ostream& errors);

} // namespace qel::mapbuilder
