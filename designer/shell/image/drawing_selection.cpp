// The selection and the clipboard.

#include "designer/shell/image/drawing.hpp"

#include <algorithm>

namespace qel::designer {
namespace {

struct Clipboard {
    // Counted from the corner of the area, which Copy moves to 0,0.
    PixelList pixels;
    QelRegion area = Drawing::noSelection;
};

Clipboard& TheClipboard()
{
    static Clipboard clipboard;
    return clipboard;
}

Point CornerOf(const QelRegion& area)
{
    return {area.left, area.top};
}

} // namespace

PixelList Drawing::Gather(const QelRegion& area) const
{
    PixelList pixels;
    // Cut to the picture, so an area may reach beyond it. For `noSelection` the last row is -1 and
    // nothing is gathered.
    for (int y = std::max(area.top, 0); y <= std::min(area.bottom, Height() - 1); ++y) {
        for (int x = std::max(area.left, 0); x <= std::min(area.right, Width() - 1); ++x)
            pixels.Append(x, y, At(x, y));
    }
    return pixels;
}

/// Without the empty pixels, and counted from `origin`.
PixelList Drawing::GatherVisible(const QelRegion& area, Point origin) const
{
    PixelList pixels;
    for (const Pixel& pixel : Gather(area)) {
        if (pixel.value != TRANSPARENT)
            pixels.Append(pixel.x - origin.x, pixel.y - origin.y, pixel.value);
    }
    return pixels;
}

void Drawing::PastePixels(const PixelList& pixels, Point offset)
{
    for (const Pixel& pixel : pixels)
        Store(pixel.x + offset.x, pixel.y + offset.y, pixel.value);
}

/// Also follows whatever changes pixels inside the selection, or the next move would bring the old ones back.
void Drawing::PickUpSelection()
{
    lifted = GatherVisible(selection, CornerOf(selection));
    // What lies under a fresh selection counts as empty, so the first move leaves a hole.
    under.Clear();
    for (const Pixel& pixel : Gather(selection))
        under.Append(pixel.x, pixel.y, TRANSPARENT);
}

void Drawing::Lift()
{
    PickUpSelection();
    // MoveSelection writes through Store and notes nothing for Undo; these entries hold the pixels
    // as they were when lifted.
    for (const Pixel& pixel : GatherVisible(selection))
        undoList.Append(pixel.x, pixel.y, pixel.value);
}

void Drawing::MoveSelection(const QelRegion& place)
{
    // The covered pixels go back before the new place is gathered. In the other order, where the
    // two places overlap, the selection's own pixels would be saved as background and leave a
    // trail.
    PastePixels(under);
    under = Gather(place);
    PastePixels(lifted, CornerOf(place));
    selection = place;
}

void Drawing::Copy() const
{
    // Without a selection the clipboard keeps what it has.
    if (!selection.Empty())
        TheClipboard() = {GatherVisible(selection, CornerOf(selection)),
                          selection.Moved(-selection.left, -selection.top)};
}

void Drawing::Cut()
{
    // Must come before the pixels are emptied, or the clipboard would get nothing.
    Copy();
    for (const Pixel& pixel : GatherVisible(selection))
        SetPixel(pixel.x, pixel.y, TRANSPARENT);
    PickUpSelection();
}

void Drawing::Paste()
{
    // With nothing to put back, MoveSelection leaves the previous selection's pixels where they
    // are.
    under.Clear();
    lifted.CopyFrom(TheClipboard().pixels);
    MoveSelection(TheClipboard().area);
}

} // namespace qel::designer
