#pragma once

#include <optional>
#include <string>
#include <string_view>

// The codes that a PC keyboard gives: the scan code in the high byte and the character in the low one. A
// character has the scan code of its place on the US layout, whatever layout it was typed on.
namespace qel::host {

/// Ctrl+C; without shift flags it stands for the interrupt signal.
inline constexpr int interruptKeyCode = 0x2E03;

/// Ctrl+Break.
inline constexpr int breakKeyCode = 0x0000;

constexpr int KeyCode(int scanCode, int character)
{
    return scanCode << 8 | character;
}

constexpr int ScanCodeOf(int keyCode)
{
    return keyCode >> 8;
}

constexpr int CharacterOf(int keyCode)
{
    return keyCode & 0xFF;
}

/// The code that types a character; none outside ISO-8859-1.
std::optional<int> CharacterKeyCode(char32_t character);

/// The code of the key labelled `character` (in lower case) when it is struck with Alt.
std::optional<int> AltKeyCode(char32_t character);

/// The code of the key labelled `character` (in lower case) when it is struck with Ctrl.
std::optional<int> CtrlKeyCode(char32_t character);

/// The characters of UTF-8 text; bytes that belong to no character are skipped.
std::u32string DecodeUtf8(std::string_view text);

} // namespace qel::host
