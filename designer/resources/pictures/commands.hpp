/*
 * Draws pictures for the tool bar as text: each string is a row, and each character in it one cell
 * whose letter picks the colour. All seven here are 16 by 16, and a row that gains or loses a
 * character puts its cells out of line with those above and below. The main window passes them on
 * as picture views beside its commands.
 */
#pragma once

#include "foundation/images/picture.hpp"

/// The commands of the main window's tool bar.
namespace qel::designer::resources::picture {

// clang-format off
inline constexpr Picture newFile{
    "................",
    "..KKKKKKKK......",
    "..KWWWWWWKK.....",
    "..KWWWWWWKWK....",
    "..KWWWWWWKWWK...",
    "..KWWWWWWKKKKK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KWWWWWWWWWWK..",
    "..KKKKKKKKKKKK..",
    "................",
};

inline constexpr Picture save{
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KbbWWWWWWWWbbK.",
    ".KbbWWWWWWWWbbK.",
    ".KbbWDDDDDDWbbK.",
    ".KbbWWWWWWWWbbK.",
    ".KbbWDDDDDDWbbK.",
    ".KbbWWWWWWWWbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbLLLLLLLLbbK.",
    ".KbbLKKLLLLLbbK.",
    ".KbbLKKLLLLLbbK.",
    ".KbbLKKLLLLLbbK.",
    ".KKKKKKKKKKKKKK.",
    "................",
};

// The scissors are the same left and right of the middle, so an edit on one side needs its mirror
// on the other.
inline constexpr Picture cut{
    "................",
    ".....K....K.....",
    ".....K....K.....",
    ".....KK..KK.....",
    "......K..K......",
    "......KKKK......",
    ".......KK.......",
    ".......KK.......",
    "......bKKb......",
    "...bbbb..bbbb...",
    "..b...b..b...b..",
    "..b...b..b...b..",
    "..b...b..b...b..",
    "...bbb....bbb...",
    "................",
    "................",
};

// Both sheets are 9 by 11. The front one lies 5 columns to the right and 3 rows down, and hides
// that part of the back one.
inline constexpr Picture copy{
    "................",
    ".KKKKKKKKK......",
    ".KWWWWWWWK......",
    ".KWDDDDDWK......",
    ".KWWWWbbbbbbbbb.",
    ".KWDDDbWWWWWWWb.",
    ".KWWWWbWWWWWWWb.",
    ".KWDDDbWDDDDDWb.",
    ".KWWWWbWWWWWWWb.",
    ".KWWWWbWDDDDDWb.",
    ".KWWWWbWWWWWWWb.",
    ".KKKKKbWDDDDDWb.",
    "......bWWWWWWWb.",
    "......bWWWWWWWb.",
    "......bbbbbbbbb.",
    "................",
};

// The sheet has the b outline of the front sheet in copy, and it alone of these pictures uses the
// bottom row.
inline constexpr Picture paste{
    "................",
    "....KKKKK.......",
    ".KKKKYYYKKKK....",
    ".KyyKKKKKyyK....",
    ".KyyyyyyyyyK....",
    ".KyyyyyyyyyK....",
    ".Kyyyyybbbbbbbb.",
    ".KyyyyybWWWWWWb.",
    ".KyyyyybWWWWWWb.",
    ".KyyyyybWDDDDWb.",
    ".KyyyyybWWWWWWb.",
    ".KyyyyybWDDDDWb.",
    ".KyyyyybWWWWWWb.",
    ".KKKKKKbWDDDDWb.",
    ".......bWWWWWWb.",
    ".......bbbbbbbb.",
};

inline constexpr Picture undo{
    "................",
    "................",
    ".....b..........",
    "....bb..........",
    "...bbbbbbbb.....",
    "..bbbbbbbbbbb...",
    "...bbb.....bbb..",
    "....bb......bb..",
    ".....b......bb..",
    "............bb..",
    "...........bbb..",
    ".....bbbbbbbb...",
    ".....bbbbbb.....",
    "................",
    "................",
    "................",
};

// The tip lies in the eighth row, halfway between the second and the fourteenth, where the
// triangle begins and ends.
inline constexpr Picture test{
    "................",
    "....KK..........",
    "....KGKK........",
    "....KGGGK.......",
    "....KGGGGKK.....",
    "....KGGGGGGK....",
    "....KGGGGGGGKK..",
    "....KGGGGGGGggK.",
    "....KGGGGGggKK..",
    "....KGGGGggK....",
    "....KGGggKK.....",
    "....KGggK.......",
    "....KgKK........",
    "....KK..........",
    "................",
    "................",
};
// clang-format on

} // namespace qel::designer::resources::picture
