/*
 * Holds the pictures of check boxes and radio buttons and hands them out by type and selection.
 * The four bitmaps live in one shared Marks object, and callers get references into it, so a
 * change to one would show in every button that uses it. IsButtonMark lets code that edits
 * pictures recognise them first.
 */
#include "windows/button/button_marks.hpp"

#include "foundation/i18n/static_release.hpp"
#include "windows/button/shared_image.hpp"

namespace qel {
namespace {

// clang-format off
constexpr Picture checkPicture{
    "DDDDDDDDDDDDW",
    "DKKKKKKKKKKLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DLLLLLLLLLLLW",
    "WWWWWWWWWWWWW",
};

// It has the same 13 by 13 size as the unselected picture, as do the radio pictures. Keep them
// equal, or the text beside a mark would shift when the button is toggled.
constexpr Picture checkSelectedPicture{
    "DDDDDDDDDDDDW",
    "DKKKKKKKKKKLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWKWLW",
    "DKWWWWWWKKWLW",
    "DKWKWWWKKKWLW",
    "DKWKKWKKKWWLW",
    "DKWKKKKKWWWLW",
    "DKWWKKKWWWWLW",
    "DKWWWKWWWWWLW",
    "DKWWWWWWWWWLW",
    "DLLLLLLLLLLLW",
    "WWWWWWWWWWWWW",
};

constexpr Picture radioPicture{
    "....DDDDD....",
    "..DDKKKKKDD..",
    ".DKKWWWWWKKW.",
    ".DKWWWWWWWLW.",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    "DKWWWWWWWWWLW",
    ".DKWWWWWWWLW.",
    ".DDLWWWWWLWW.",
    "..WWLLLLLWW..",
    "....WWWWW....",
};

constexpr Picture radioSelectedPicture{
    "....DDDDD....",
    "..DDKKKKKDD..",
    ".DKKWWWWWKKW.",
    ".DKWWWWWWWLW.",
    "DKWWWKKKWWWLW",
    "DKWWKKKKKWWLW",
    "DKWWKKKKKWWLW",
    "DKWWKKKKKWWLW",
    "DKWWWKKKWWWLW",
    ".DKWWWWWWWLW.",
    ".DDLWWWWWLWW.",
    "..WWLLLLLWW..",
    "....WWWWW....",
};
// clang-format on

struct Marks {
    SharedBitmap check{checkPicture};
    SharedBitmap checkSelected{checkSelectedPicture};
    SharedBitmap radio{radioPicture};
    SharedBitmap radioSelected{radioSelectedPicture};
};

} // namespace

QelBitmapData& ButtonMark(QelButtonType type, bool selected)
{
    Marks& marks = SharedStatic<Marks>::Get();
    if (type == QEL_RADIO_BUTTON)
        return selected ? marks.radioSelected : marks.radio;
    // Any type other than QEL_RADIO_BUTTON gets a check box mark.
    return selected ? marks.checkSelected : marks.check;
}

bool IsButtonMark(const QelBitmapData& data)
{
    const Marks& marks = SharedStatic<Marks>::Get();
    // Compares addresses, not pixels, so a copy of a mark, such as SharePicture makes, does not
    // count as one and may be edited.
    return &data == &marks.check || &data == &marks.checkSelected || &data == &marks.radio ||
           &data == &marks.radioSelected;
}

} // namespace qel
