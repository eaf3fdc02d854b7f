#include "dialogs/help_system.hpp"
#include "foundation/i18n/static_release.hpp"
#include "windows/button/shared_image.hpp"

namespace qel {
namespace {

// clang-format off
constexpr Picture helpPicture{
    "................................",
    "...KKKKKKKKKKKKKKKKKKKKKKKK.....",
    ".KKWWWWWWWWWWWWWWWWWWWWWWWWKK...",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWKD..",
    "KWWWWWWWWWWLBBBBBLWWWWWWWWWWWKD.",
    "KWWWWWWWWWBBBBBBBBBWWWWWWWWWWKD.",
    "KWWWWWWWWLBBBWWWBBBLWWWWWWWWWKDD",
    "KWWWWWWWWBBBLWWWLBBBWWWWWWWWWKDD",
    "KWWWWWWWWBBBWWWWWBBBWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWWWLBBBWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWWBBBBLWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWBBBBLWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWBBBBWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWBBBLWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWBBBWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWBBBWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWBBBWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWBBBWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWKDDD",
    ".KKWWWWWWWWWWWWWWWWWWWWWWWWKKDDD",
    "..DKKKWWWWWWWKKKKKKKKKKKKKKDDDD.",
    "...DDDKWWWWWKDDDDDDDDDDDDDDDDDD.",
    ".....DKWWWWKDDDDDDDDDDDDDDDDD...",
    "......KWWWKDDDD.................",
    "......KWWKDDDD..................",
    "......KWKDDDD...................",
    "......KKDDDD....................",
    "......KDDDD.....................",
    ".......DDD......................",
    "........D.......................",
};
// clang-format on

struct HelpImages {
    SharedIcon help{helpPicture};
};

} // namespace

QelIconData* QelHelpSystem::MakeIconObject()
{
    return &SharedStatic<HelpImages>::Get().help;
}

} // namespace qel
