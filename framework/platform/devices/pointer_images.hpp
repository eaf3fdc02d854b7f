#pragma once

#include "foundation/core/event_codes.hpp"
#include "foundation/images/picture.hpp"

namespace qel {

/// A built-in picture of the mouse pointer. The hot spot is the pixel that points.
struct PointerImage {
    QelEventType code;
    PictureView picture;
    int hotSpotX;
    int hotSpotY;
};

/// The image of a `DM_*` code; null for any other code.
const PointerImage* FindPointerImage(QelEventType code);

} // namespace qel
