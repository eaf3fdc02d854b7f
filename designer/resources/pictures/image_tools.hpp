/*
 * Draws the image editor's tools as rows of text in which a character is one cell, each picture
 * being 16 by 16. The namespace keeps names apart that recur: group here is a dotted selection,
 * whereas picture::group stands for the group object among the placing tools. Code that uses both
 * must therefore say which it means.
 */
#pragma once

#include "foundation/images/picture.hpp"

/// The tools of the image editor.
namespace qel::designer::resources::toolPicture {

// clang-format off
inline constexpr Picture pencil{
    "................",
    "...........KK...",
    "..........KRRK..",
    ".........KLRRK..",
    "........KYKLK...",
    ".......KYYYK....",
    "......KYYYK.....",
    ".....KYYYK......",
    "....KYYYK.......",
    "...KYYYK........",
    "..KLYYK.........",
    "..KLLK..........",
    "..KKK...........",
    "..KK............",
    "................",
    "................",
};

// Slants like the pencil, but its b bristles widen below the handle, which keeps the two apart at
// this size.
inline constexpr Picture brush{
    "................",
    "............KK..",
    "...........KyK..",
    "..........KyK...",
    ".........KyK....",
    "........KyK.....",
    ".......KyK......",
    "......KLLK......",
    ".....KDLK.......",
    "....KbbbK.......",
    "...KbbbbK.......",
    "...KbbbK........",
    "..KbbbK.........",
    ".KbbKK..........",
    ".KKK............",
    "................",
};

// Twelve cells, each one column left of the cell above, so the slope is exactly 45 degrees.
inline constexpr Picture line{
    "................",
    "................",
    ".............K..",
    "............K...",
    "...........K....",
    "..........K.....",
    ".........K......",
    "........K.......",
    ".......K........",
    "......K.........",
    ".....K..........",
    "....K...........",
    "...K............",
    "..K.............",
    "................",
    "................",
};

// The outline is 14 wide and 10 high. The filled rectangle and both ellipses span the same box, so
// the four look like one set.
inline constexpr Picture rectangle{
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
    "................",
};

// The outline of rectangle again, with its 12 by 8 inside set to b.
inline constexpr Picture filledRectangle{
    "................",
    "................",
    "................",
    ".KKKKKKKKKKKKKK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KKKKKKKKKKKKKK.",
    "................",
    "................",
    "................",
};

// Each quarter mirrors the others, so a cell moved in one must move in all four.
inline constexpr Picture ellipse{
    "................",
    "................",
    "................",
    ".....KKKKKK.....",
    "...KK......KK...",
    "..K..........K..",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    ".K............K.",
    "..K..........K..",
    "...KK......KK...",
    ".....KKKKKK.....",
    "................",
    "................",
    "................",
};

// Has the outline of ellipse cell for cell, and b fills what it encloses.
inline constexpr Picture filledEllipse{
    "................",
    "................",
    "................",
    ".....KKKKKK.....",
    "...KKbbbbbbKK...",
    "..KbbbbbbbbbbK..",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    ".KbbbbbbbbbbbbK.",
    "..KbbbbbbbbbbK..",
    "...KKbbbbbbKK...",
    ".....KKKKKK.....",
    "................",
    "................",
    "................",
};

inline constexpr Picture fill{
    "................",
    "......K.........",
    ".....KLK........",
    "....KLWLK.......",
    "...KLWWWLK......",
    "..KLWWWWWLK.....",
    ".KLWWWWWWWLKb...",
    "..KLWWWWWLKbbb..",
    "...KLWWWLK.bbb..",
    "....KLWLK..bbb..",
    ".....KLK...bbb..",
    "......K.....b...",
    "................",
    "................",
    "................",
    "................",
};

// Every second cell of an 11 by 11 frame is set, six to a side. The odd size lets the dots meet at
// all four corners; with 10 or 12 the pattern would break.
inline constexpr Picture group{
    "................",
    "................",
    "..K.K.K.K.K.K...",
    "................",
    "..K.........K...",
    "................",
    "..K.........K...",
    "................",
    "..K.........K...",
    "................",
    "..K.........K...",
    "................",
    "..K.K.K.K.K.K...",
    "................",
    "................",
    "................",
};

inline constexpr Picture erase{
    "................",
    "................",
    "........KKKKK...",
    ".......KRRRRKK..",
    "......KRRRRKRK..",
    ".....KRRRRKRRK..",
    "....KRRRRKRRK...",
    "...KWWWWKRRK....",
    "..KWWWWKRRK.....",
    ".KWWWWKRRK......",
    ".KWWWWKRK.......",
    ".KWWWWKK........",
    "..KKKKK.........",
    "................",
    "................",
    "................",
};

// The plus is 6 by 6 with arms two cells thick, which centres it across the lens of 10 columns.
// The handle reaches the last row, which the other tools leave empty.
inline constexpr Picture zoom{
    "................",
    "....KKKK........",
    "..KKWWWWKK......",
    "..KWWWWWWK......",
    ".KWWWKKWWWK.....",
    ".KWWWKKWWWK.....",
    ".KWKKKKKKWK.....",
    ".KWKKKKKKWK.....",
    ".KWWWKKWWWK.....",
    "..KWWKKWWK......",
    "..KKWWWWKKK.....",
    "....KKKKKyyK....",
    "..........KyyK..",
    "...........KyyK.",
    "............KyK.",
    ".............K..",
};
// clang-format on

} // namespace qel::designer::resources::toolPicture
