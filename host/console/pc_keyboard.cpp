/*
 * Translates characters into PC key codes, plain or as struck with Alt or Ctrl, and decodes the
 * UTF-8 text they may come from. The three translations share one lookup in a table of the US
 * layout.
 */
#include "host/console/pc_keyboard.hpp"

#include <bit>

namespace qel::host {

namespace {

/// Neighbouring keys, whose scan codes follow each other.
struct KeyRow {
    // A key's place in either string is added to this: `e` and `E` both stand at place 2 of the
    // row from 0x10, which gives 0x12.
    int firstScanCode;
    std::u32string_view plain;
    std::u32string_view shifted;
};

constexpr KeyRow usLayout[] = {
    {0x02, U"1234567890-=\b\t", U"!@#$%^&*()_+"},
    {0x10, U"qwertyuiop[]\r", U"QWERTYUIOP{}"},
    {0x1E, U"asdfghjkl;'`", U"ASDFGHJKL:\"~"},
    {0x2B, U"\\zxcvbnm,./", U"|ZXCVBNM<>?"},
    {0x39, U" ", U""},
};

/// With Alt, the keys of the digit row have scan codes that lie this much above their own.
constexpr int altDigitRowOffset = 0x76;
constexpr std::u32string_view digitRow = U"1234567890-=";

constexpr int controlCharacterMask = 0x1F;

/// 0 for a character that the US layout lacks.
int ScanCodeFor(char32_t character)
{
    for (const KeyRow& row : usLayout) {
        for (const std::u32string_view keys : {row.plain, row.shifted}) {
            if (const std::size_t place = keys.find(character); place != keys.npos)
                return row.firstScanCode + static_cast<int>(place);
        }
    }
    return 0;
}

bool IsUpperHalfOfLatin1(char32_t character)
{
    return U'\u00A0' <= character && character <= U'\u00FF';
}

} // namespace

std::optional<int> CharacterKeyCode(char32_t character)
{
    if (character == U'\n')
        character = U'\r';
    const int scanCode = ScanCodeFor(character);
    // A Latin-1 letter that the layout lacks, such as 0xE9, is still accepted, with scan code 0.
    // Other characters without a key have no code.
    if (scanCode == 0 && !IsUpperHalfOfLatin1(character))
        return std::nullopt;
    return KeyCode(scanCode, static_cast<int>(character));
}

std::optional<int> AltKeyCode(char32_t character)
{
    const int scanCode = ScanCodeFor(character);
    // The space and national letters keep their character, so that these can be hot keys too.
    if (scanCode == 0 || character == U' ')
        return CharacterKeyCode(character);
    const bool inDigitRow = digitRow.find(character) != digitRow.npos;
    // The character part is 0 here, so the scan code alone tells the keys apart: `1` becomes 0x02
    // + 0x76 = 0x78.
    return KeyCode(inDigitRow ? scanCode + altDigitRowOffset : scanCode, 0);
}

std::optional<int> CtrlKeyCode(char32_t character)
{
    if (character == U' ')
        return CharacterKeyCode(character);
    const bool hasControlCharacter =
        (U'a' <= character && character <= U'z') || (U'[' <= character && character <= U']');
    if (!hasControlCharacter)
        return std::nullopt;
    // The low five bits of the letter are its control character: `c`, 0x63, gives 0x03 beside its
    // scan code 0x2E.
    return KeyCode(ScanCodeFor(character), static_cast<int>(character) & controlCharacterMask);
}

std::u32string DecodeUtf8(std::string_view text)
{
    constexpr int bitsPerFollower = 6;
    std::u32string characters;
    char32_t character = 0;
    int followersDue = 0;
    for (const unsigned char byte : text) {
        const int leadingOnes = std::countl_one(byte);
        // The leading ones tell the kind of byte: none for ASCII, one for a follower, more for the
        // start of a sequence. The bytes C3 A9 give payloads 3 and 0x29, and 3 << 6 | 0x29 is
        // 0xE9.
        const char32_t payload = byte & (0x7FU >> leadingOnes);
        if (leadingOnes != 1) {
            // A new start replaces a sequence that is still short of followers, which is thus
            // dropped.
            character = payload;
            followersDue = leadingOnes == 0 ? 0 : leadingOnes - 1;
        } else if (followersDue > 0) {
            character = character << bitsPerFollower | payload;
            --followersDue;
        } else {
            continue;
        }
        if (followersDue == 0)
            characters += character;
    }
    return characters;
}

} // namespace qel::host
