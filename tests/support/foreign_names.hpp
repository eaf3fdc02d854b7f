#pragma once

// Directory names that the program's text cannot hold whole under the locale that the system is asked for.

namespace qel::test {

struct ForeignName {
    const char* locale;
    const char* name;
};

/// Cyrillic, beyond 16 bits, bytes that are no UTF-8, UTF-8 under "C", and a locale that the system lacks but whose
/// name gives its encoding. The 16-bit build holds the Cyrillic, but for "C".
inline constexpr ForeignName foreignNames[] = {
    {"C.UTF-8", "\xD0\x94\xD0\xB8\xD1\x80"},
    {"C.UTF-8", "\xF0\x9F\x98\x80"},
    {"C.UTF-8", "caf\xE9"},
    {"C", "caf\xC3\xA9"},
    {"C", "\xD0\x94\xD0\xB8\xD1\x80"},
    {"en_US.UTF-8", "\xF0\x9F\x98\x80"},
};

} // namespace qel::test
