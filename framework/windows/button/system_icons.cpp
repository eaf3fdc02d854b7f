// The five built-in icons.

#include "windows/button/icon.hpp"

#include "foundation/i18n/static_release.hpp"
#include "windows/button/shared_image.hpp"

namespace qel {
namespace {

// clang-format off
constexpr Picture applicationPicture{
    "................................",
    "................................",
    "................................",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKWWWWWWWWWWWWWWWWWWWWWWWWWWWWKK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "KKKKKKKKKKKKKKKKKKKKKKKKKKKKKKKK",
    "................................",
    "................................",
    "................................",
};

// The balloon of the information icon. Its outline is repeated in `questionPicture`, so a change
// of shape here belongs there too if the two are to look alike. The `b` cells draw the letter,
// with `L` cells at some of its corners to soften them. The `D` cells follow the lower right edge
// and the tail as a shadow, so moving the outline means moving them with it.
constexpr Picture asteriskPicture{
    "...........KKKKKKKK.............",
    "........KKKWWWWWWWWKKK..........",
    "......KKWWWWWWWWWWWWWWKK........",
    "....KKWWWWWWWLbbLWWWWWWWKK......",
    "...KWWWWWWWWWbbbbWWWWWWWWWK.....",
    "..KWWWWWWWWWWbbbbWWWWWWWWWWK....",
    ".KWWWWWWWWWWWLbbLWWWWWWWWWWWK...",
    ".KWWWWWWWWWWWWWWWWWWWWWWWWWWKD..",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKD.",
    "KWWWWWWWWWWbbbbbbWWWWWWWWWWWWKD.",
    "KWWWWWWWWWWWLbbbbWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWbbbbWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWbbbbWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWbbbbWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWbbbbWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWbbbbWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWbbbbWWWWWWWWWWWKDDD",
    ".KWWWWWWWWWWWbbbbWWWWWWWWWWWKDDD",
    "..KWWWWWWWWWLbbbbLWWWWWWWWWKDDD.",
    "...KWWWWWWWbbbbbbbbWWWWWWWKDDDD.",
    "....KKWWWWWWWWWWWWWWWWWWKKDDDD..",
    ".....DKKWWWWWWWWWWWWWWKKDDDDD...",
    "......DDKKKWWWWWWWWKKKDDDDDD....",
    "........DDDKKWWWWWKDDDDDDD......",
    "..........DDDKWWWWKDDDDD........",
    ".............DKWWWKDD...........",
    "...............KWWKDD...........",
    "................KWKDD...........",
    ".................KKDD...........",
    "..................KDD...........",
    "...................DD...........",
    "....................D...........",
};

// A triangle whose left edge steps one cell outward every second row: the `K` stands at column 12
// in the third and fourth rows, at column 11 in the next two, and so on to column 0 near the base.
// The `y` cells sit at the corners of the black mark, between `K` and `Y`, and keep its ends from
// looking square.
constexpr Picture exclamationPicture{
    "................................",
    ".............KKKK...............",
    "............KYYYYK..............",
    "............KYYYYKD.............",
    "...........KYYYYYYKD............",
    "...........KYYYYYYKD............",
    "..........KYYYYYYYYKD...........",
    "..........KYYYYYYYYKD...........",
    ".........KYYYYYYYYYYKD..........",
    ".........KYYYyKKyYYYKD..........",
    "........KYYYyKKKKyYYYKD.........",
    "........KYYYKKKKKKYYYKD.........",
    ".......KYYYYKKKKKKYYYYKD........",
    ".......KYYYYKKKKKKYYYYKD........",
    "......KYYYYYyKKKKyYYYYYKD.......",
    "......KYYYYYYKKKKYYYYYYKD.......",
    ".....KYYYYYYYKKKKYYYYYYYKD......",
    ".....KYYYYYYYyKKyYYYYYYYKD......",
    "....KYYYYYYYYYKKYYYYYYYYYKD.....",
    "....KYYYYYYYYYKKYYYYYYYYYKD.....",
    "...KYYYYYYYYYYYYYYYYYYYYYYKD....",
    "...KYYYYYYYYYYYYYYYYYYYYYYKD....",
    "..KYYYYYYYYYYyKKyYYYYYYYYYYKD...",
    "..KYYYYYYYYYYKKKKYYYYYYYYYYKD...",
    ".KYYYYYYYYYYYKKKKYYYYYYYYYYYKD..",
    ".KYYYYYYYYYYYyKKyYYYYYYYYYYYKD..",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYKD.",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYKD.",
    "KYYYYYYYYYYYYYYYYYYYYYYYYYYYYKDD",
    ".KKKKKKKKKKKKKKKKKKKKKKKKKKKKDDD",
    "..DDDDDDDDDDDDDDDDDDDDDDDDDDDDDD",
    "...DDDDDDDDDDDDDDDDDDDDDDDDDDDD.",
};

// A white cross on a disc, whatever the name suggests. Each arm is five cells wide and moves
// inward by one cell a row, so the gap between the arms shrinks from 6 to 4 to 2 cells. Then they
// merge into one run of 10, 8 and 6 cells, and the lower half mirrors this. An edit to one arm
// needs its counterpart in the other three to keep the cross even.
constexpr Picture handPicture{
    "...........KKKKKKKK.............",
    ".........KKrrrrrrrrKK...........",
    ".......KKrrrrrrrrrrrrKK.........",
    ".....KKrrrrrrrrrrrrrrrrKK.......",
    "....KrrrrrrrrrrrrrrrrrrrrK......",
    "...KrrrrrrrrrrrrrrrrrrrrrrK.....",
    "...KrrrrrrrrrrrrrrrrrrrrrrKD....",
    "..KrrrrrrWrrrrrrrrrrWrrrrrrKD...",
    "..KrrrrrWWWrrrrrrrrWWWrrrrrKD...",
    ".KrrrrrWWWWWrrrrrrWWWWWrrrrrKD..",
    ".KrrrrrrWWWWWrrrrWWWWWrrrrrrKD..",
    "KrrrrrrrrWWWWWrrWWWWWrrrrrrrrKD.",
    "KrrrrrrrrrWWWWWWWWWWrrrrrrrrrKD.",
    "KrrrrrrrrrrWWWWWWWWrrrrrrrrrrKDD",
    "KrrrrrrrrrrrWWWWWWrrrrrrrrrrrKDD",
    "KrrrrrrrrrrrWWWWWWrrrrrrrrrrrKDD",
    "KrrrrrrrrrrWWWWWWWWrrrrrrrrrrKDD",
    "KrrrrrrrrrWWWWWWWWWWrrrrrrrrrKDD",
    "KrrrrrrrrWWWWWrrWWWWWrrrrrrrrKDD",
    ".KrrrrrrWWWWWrrrrWWWWWrrrrrrKDDD",
    ".KrrrrrWWWWWrrrrrrWWWWWrrrrrKDDD",
    "..KrrrrrWWWrrrrrrrrWWWrrrrrKDDD.",
    "..KrrrrrrWrrrrrrrrrrWrrrrrrKDDD.",
    "...KrrrrrrrrrrrrrrrrrrrrrrKDDD..",
    "...KrrrrrrrrrrrrrrrrrrrrrrKDDD..",
    "....KrrrrrrrrrrrrrrrrrrrrKDDD...",
    ".....KKrrrrrrrrrrrrrrrrKKDDDD...",
    "......DKKrrrrrrrrrrrrKKDDDDD....",
    ".......DDKKrrrrrrrrKKDDDDDD.....",
    ".........DDKKKKKKKKDDDDDD.......",
    "...........DDDDDDDDDDDD.........",
    ".............DDDDDDDD...........",
};

// The same balloon as in `asteriskPicture`, around a question mark. One row of plain `W` cells
// parts the hook from its dot; without it the two would run together.
constexpr Picture questionPicture{
    "...........KKKKKKKK.............",
    "........KKKWWWWWWWWKKK..........",
    "......KKWWWWWWWWWWWWWWKK........",
    "....KKWWWWWWbbbbbbWWWWWWKK......",
    "...KWWWWWWLbbbLLbbbbWWWWWWK.....",
    "..KWWWWWWWbbbLWWLbbbbWWWWWWK....",
    ".KWWWWWWWWbbbbWWWbbbbWWWWWWWK...",
    ".KWWWWWWWWbbbbWWWbbbbWWWWWWWKD..",
    "KWWWWWWWWWWbbWWWLbbbbWWWWWWWWKD.",
    "KWWWWWWWWWWWWWWWbbbbWWWWWWWWWKD.",
    "KWWWWWWWWWWWWWWbbbbWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWbbbLWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWbbLWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWbbWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWbbWWWWWWWWWWWWWKDD",
    "KWWWWWWWWWWWWWWWWWWWWWWWWWWWWKDD",
    ".KWWWWWWWWWWWLbbLWWWWWWWWWWWKDDD",
    ".KWWWWWWWWWWWbbbbWWWWWWWWWWWKDDD",
    "..KWWWWWWWWWWbbbbWWWWWWWWWWKDDD.",
    "...KWWWWWWWWWLbbLWWWWWWWWWKDDDD.",
    "....KKWWWWWWWWWWWWWWWWWWKKDDDD..",
    ".....DKKWWWWWWWWWWWWWWKKDDDDD...",
    "......DDKKKWWWWWWWWKKKDDDDDD....",
    "........DDDKKWWWWWKDDDDDDD......",
    "..........DDDKWWWWKDDDDD........",
    ".............DKWWWKDD...........",
    "...............KWWKDD...........",
    "................KWKDD...........",
    ".................KKDD...........",
    "..................KDD...........",
    "...................DD...........",
    "....................D...........",
};
// clang-format on

struct NamedIcon : SharedIcon {
    // Not explicit, because the braced entries of `SystemIcons::all` are converted through it. By
    // the time the body runs, `SharedImage` has already marked the data as not destroyable and its
    // image as shared.
    NamedIcon(QelNumberID number, const QelIChar* name, PictureView picture) : SharedIcon(picture)
    {
        // The key that `SystemIcon` searches for, so it has to differ from icon to icon: of two
        // equal numbers only the first would be found.
        SetNumberID(number);
        // The key for `SystemIconNamed`. Changing a name makes every search for the old one answer
        // null.
        SetStringID(name);
    }
};

// Keeps the five in one object, so that `SharedStatic` makes them together: asking for one icon
// builds all of them.
struct SystemIcons {
    // The lookups compare keys and not positions, so the order of the entries is free. The size
    // has to match the list: a sixth entry does not fit, and a missing one does not compile
    // either, since `NamedIcon` has no default constructor.
    NamedIcon all[5]{
        {QEL_APPLICATION_ICON, "APPLICATION", applicationPicture}, {QEL_ASTERISK_ICON, "ASTERISK", asteriskPicture},
        {QEL_EXCLAMATION_ICON, "EXCLAMATION", exclamationPicture}, {QEL_HAND_ICON, "HAND", handPicture},
        {QEL_QUESTION_ICON, "QUESTION", questionPicture},
    };
};

} // namespace

// Saves the first lookup from having to build the pictures. Calling it is optional, because both
// lookups reach the icons through the same `Get`.
void QelIcon::InitializeSystemIcons()
{
    // The result is dropped on purpose; the call matters only for having the icons constructed.
    SharedStatic<SystemIcons>::Get();
}

// Searches by key instead of indexing, so a number out of range is harmless. For 3 it passes the
// entries numbered 0, 1 and 2 and answers the address of the `HAND` entry; for 7 it runs through
// all five and answers null.
QelIconData* QelIcon::SystemIcon(QelNumberID number)
{
    // Taken by reference, since the address of the element itself is handed out. With a copy, the
    // pointer would dangle as soon as the loop moved on.
    for (NamedIcon& icon : SharedStatic<SystemIcons>::Get().all) {
        if (icon.NumberID() == number)
            return &icon;
    }
    // Null is how a caller tells an unknown number from a built-in icon, so it has to be checked
    // before the data is used.
    return nullptr;
}

// The counterpart of `SystemIcon` for names. It answers a pointer to the same shared element, so
// `HAND` and `QEL_HAND_ICON` lead to one and the same data object.
QelIconData* QelIcon::SystemIconNamed(const QelIChar* name)
{
    for (NamedIcon& icon : SharedStatic<SystemIcons>::Get().all) {
        // Both sides are wrapped in views so that the characters are compared. Comparing the bare
        // pointers would miss an equal name that is stored elsewhere.
        if (View(icon.StringID()) == View(name))
            return &icon;
    }
    return nullptr;
}

} // namespace qel
