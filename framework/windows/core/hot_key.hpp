#pragma once

#include "foundation/core/event.hpp"
#include "foundation/text/characters.hpp"
#include "platform/display/display.hpp"
#include "windows/core/options.hpp"

namespace qel {

namespace option {
/// When it is fixed, there is no hot key.
inline constexpr Option hotKey = whileUnshown;
} // namespace option

/// The key that works an object from anywhere in its window, and the place in its text that is underlined for it.
/// It is set like any option: `Set(option::hotKey, hotKey, HotKey(character, index))`.
struct HotKey {
    HotKey() = default;
    /// Also takes the word in which the character is stored.
    explicit HotKey(int code, int index = noHotKey) : character(ToUpper(static_cast<QelIChar>(code))), index(index) {}

    /// Whether an `S_HOT_KEY` event means this key.
    bool Matches(const QelEvent& event) const { return character != 0 && character == event.key.character; }
    std::uint16_t StoredWord() const { return CodeOf(character); }
    bool operator==(const HotKey&) const = default;

    QelIChar character = 0; ///< in upper case; 0 for none
    int index = noHotKey;
};

} // namespace qel
