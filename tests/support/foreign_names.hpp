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

struct AlikeNames {
    const char* locale;
    const char* one;
    const char* other;
};

/// Two names that the program shows alike: two emoji, bytes that are no UTF-8, and in the 8-bit build two Cyrillic
/// names of one length.
inline constexpr AlikeNames alikeNames[] = {
    {"C.UTF-8", "\xF0\x9F\x98\x80", "\xF0\x9F\x98\x81"},
    {"C.UTF-8", "caf\xE8", "caf\xE9"},
#ifndef QEL_WIDE
    {"C.UTF-8", "\xD0\x94\xD0\xB8\xD1\x80", "\xD0\x94\xD0\xBE\xD0\xBF"},
#endif
};

} // namespace qel::test
