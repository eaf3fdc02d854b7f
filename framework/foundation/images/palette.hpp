#pragma once

#include "foundation/images/colors.hpp"

namespace qel {

/// What a line style, a fill pattern or a font holds when the palette does not fix it. Colours have their own three.
enum : std::uint8_t { STYLE_PARENT = 253, STYLE_DEFAULT = 254, STYLE_UNSET = 255 };

enum : std::uint8_t { LINE_SOLID = 0, LINE_DOTTED = 1 };
enum : std::uint8_t { PATTERN_SOLID = 0, PATTERN_CHECKER = 1 };
enum : std::uint8_t { FONT_SMALL, FONT_DIALOG, FONT_APPLICATION, FONT_SYSTEM, FONT_FIXED };

/// How something is drawn. Whatever is not given is unset.
struct QelPaletteStruct {
    std::uint8_t lineStyle = STYLE_UNSET;
    std::uint8_t fillPattern = STYLE_UNSET;
    QelColor foreground = COLOR_UNSET; ///< text, lines and outlines
    QelColor background = COLOR_UNSET; ///< fills
    QelColor monoForeground = COLOR_UNSET;
    QelColor monoBackground = COLOR_UNSET;
    std::uint8_t font = STYLE_UNSET;

    friend constexpr bool operator==(const QelPaletteStruct&, const QelPaletteStruct&) = default;
};

inline constexpr QelPaletteStruct unsetPalette;

/// The usual palette: solid lines and fills, and black on white in monochrome.
constexpr QelPaletteStruct SolidPalette(QelColor foreground, QelColor background, std::uint8_t font = FONT_DIALOG)
{
    return {LINE_SOLID, PATTERN_SOLID, foreground, background, MONO_BLACK, MONO_WHITE, font};
}

/// The parts of an object that a palette is for: a set of the bits below.
using QelPaletteType = std::uint16_t;

enum : QelPaletteType {
    PALETTE_END = 0, ///< closes a table
    PALETTE_OUTLINE = 0x0001,
    PALETTE_BACKGROUND = 0x0002,
    PALETTE_TEXT = 0x0008,
    PALETTE_BUTTON = 0x0010,
    PALETTE_LIGHT_EDGE = 0x0020,
    PALETTE_DARK_EDGE = 0x0040,
    PALETTE_FOCUS = 0x0080,
    PALETTE_ANY = 0xFFFF,
};

/// The states that a palette is for: a set of the bits below. An object is in one state of each pair.
using QelPaletteState = std::uint16_t;

enum : QelPaletteState {
    STATE_ANY = 0,
    STATE_ACTIVE = 0x01, ///< its window has the focus
    STATE_INACTIVE = 0x04,
    STATE_FOCUSED = 0x02,
    STATE_UNFOCUSED = 0x80,
    STATE_SELECTED = 0x08,
    STATE_UNSELECTED = 0x40,
    STATE_DISABLED = 0x10,
    STATE_ENABLED = 0x20,
    STATE_NORMAL = STATE_ACTIVE | STATE_ENABLED | STATE_UNSELECTED,
};

/// A row of a palette table. A table ends with an empty row, `{}`, or with the row for any part in any state.
struct QelPaletteEntry {
    QelPaletteType objectType = PALETTE_END;
    QelPaletteState state = STATE_ANY;
    QelPaletteStruct palette{};

    constexpr bool EndsTable() const
    {
        return objectType == PALETTE_END || (objectType == PALETTE_ANY && state == STATE_ANY);
    }

    friend constexpr bool operator==(const QelPaletteEntry&, const QelPaletteEntry&) = default;
};

/// The first row that is for one of the parts and needs no state beyond those given; null when there is none.
constexpr const QelPaletteEntry* MatchPalette(const QelPaletteEntry* table, QelPaletteType type, QelPaletteState state)
{
    for (const QelPaletteEntry* row = table; row; ++row) {
        if ((row->objectType & type) != 0 && (row->state & state) == row->state)
            return row;
        if (row->EndsTable())
            break;
    }
    return nullptr;
}

} // namespace qel
