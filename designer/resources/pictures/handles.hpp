#pragma once

#include "foundation/images/picture.hpp"

/// The handles of the geometry editor, lying across. Standing ones are these turned, and a selected one is lit.
namespace qel::designer::resources::picture {

// clang-format off
inline constexpr Picture freeHandle{
    "........................",
    "........................",
    "........................",
    "........................",
    ".D.D.D.D.D.D.D.D.D.D.D.D",
    "D.D.D.D.D.D.D.D.D.D.D.D.",
    "........................",
    "........................",
    "........................",
    "........................",
};

inline constexpr Picture hardHandle{
    "........................",
    "KK....................KK",
    "KK....................KK",
    "KK....................KK",
    "KKKKKKKKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKKKKKKKK",
    "KK....................KK",
    "KK....................KK",
    "KK....................KK",
    "........................",
};

inline constexpr Picture softHandle{
    "........................",
    "........................",
    "...b.....b.....b.....b..",
    "..b.b...b.b...b.b...b.b.",
    ".b...b.b...b.b...b.b...b",
    "b.....b.....b.....b.....",
    "........................",
    "........................",
    "........................",
    "........................",
};
// clang-format on

} // namespace qel::designer::resources::picture
