/*
 * Keeps the designer's icon, a 32 by 32 picture of a window with a pencil across its corner,
 * together with the name that goes with it. The two have the form that NewIconData takes, a name
 * and a picture.
 */
#pragma once

#include "foundation/images/picture.hpp"
#include "foundation/text/ichar.hpp"

namespace qel::designer::resources {

// Being constexpr fixes the pointer as well as the characters, and inline lets several source
// files include this header and share one definition. A rename here has to reach whatever looks
// the icon up by a written-out name.
inline constexpr const QelIChar* designerIconName = "DesignerIcon";

// clang-format off
inline constexpr Picture designerIcon{
    "................................",
    "................................",
    "................................",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKK....",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbKD...",
    ".KbbbbbbbbbbbbbbbbbbbbbLLLbKD...",
    ".KbbWWWWWWWWWbbbbbbbbbbLLLbKD...",
    ".KbbbbbbbbbbbbbbbbbbbbbLLLbKD...",
    ".KbbbbbbbbbbbbbbbbbbbbbbbbbKD...",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWKD...",
    ".KWLLLLLLLLLLLLLLLLLLLLLLLLKDKRK",
    ".KWLLLLLLLLLLLLLLLLLLLLLLLLKKRRR",
    ".KWLLDDDDDDDDDDDDDLLLLLLLLLKLRRR",
    ".KWLLDWWWWWWWWWWWWLLLLLLLLKLLLRR",
    ".KWLLDWKWWWWWWWWWWLLLLLLLKYYLLLR",
    ".KWLLDWKWWWWWWWWWWLLLLLLKYYYYLLL",
    ".KWLLDWWWWWWWWWWWWLLLLLKYYYYYyLK",
    ".KWLLLLLLLLLLLLLLLLLLLKYYYYYyyK.",
    ".KWLLLLLLLLLLLLLLLLLLKYYYYYyyK..",
    ".KWLLWWWWWWWWKLLLLLLKYYYYYyyK...",
    ".KWLLWLLLLLLLKLLLLLKYYYYYyyKD...",
    ".KWLLWLLLLLLLKLLLLKYYYYYyyKKD...",
    ".KWLLWLLLLLLLKLLLLWYYYYyyKLKD...",
    ".KWLLKKKKKKKKKLLLKWWYYyyKLLKD...",
    ".KWLLLLLLLLLLLLLLKWWWyyKLLLKD...",
    ".KWLLLLLLLLLLLLLLWWWWWKLLLLKD...",
    ".KKKKKKKKKKKKKKKKKWKKKKKKKKKD...",
    "..DDDDDDDDDDDDDDKKDDDDDDDDDDD...",
    "................................",
    "................................",
    "................................",
    "................................",
};
// clang-format on

} // namespace qel::designer::resources
