/*
 * Holds the frame that a program draws into and lays the caret over it only at the moment of
 * showing. `Present` hands the dirty areas to the subclass's `Show`, which gets the finished
 * pixels back through `ComposeRow`. Input flows the other way: the subclass posts records, and
 * `TakeInput` hands them out one by one.
 */
#include "host/console/console.hpp"

#include <algorithm>

namespace qel::host {

namespace {

constexpr Milliseconds framePeriod = 16;

} // namespace

bool Console::Open(const char* title, int width, int height)
{
    Close();
    if (!OpenWindow(title, width, height))
        return false;
    frame = Surface(width, height);
    return true;
}

void Console::Close()
{
    HideCaret();
    CloseWindow();
    frame = Surface();
    frameHeld = false;
}

void Console::Present()
{
    if (frameHeld || frame.DirtyRects().empty())
        return;
    Show(frame.DirtyRects());
    frame.ClearDirty();
    presentedAt = Now();
}

void Console::PresentIfDue()
{
    if (Now() - presentedAt >= framePeriod)
        Present();
}

void Console::ShowCaret(const Sprite& image, Point corner, const Rect& clip)
{
    HideCaret();
    caret = image;
    caretCorner = corner;
    // Clipping to the image and the frame also keeps the pixel lookups in `ComposeRow` within the
    // sprite.
    caretArea = Rect::At(corner, image.width, image.height).Intersection(clip).Intersection(frame.Bounds());
    frame.MarkDirty(caretArea);
}

void Console::HideCaret()
{
    frame.MarkDirty(caretArea);
    caretArea = {};
}

void Console::MovePointer(Point position)
{
    // The queue learns the position first, so that a motion the host reports for this move changes
    // nothing there and is dropped.
    input.PlacePointer(position);
    WarpPointer(position);
}

std::optional<InputRecord> Console::TakeInput()
{
    GatherInput();
    return input.Take();
}

void Console::Idle(Milliseconds limit)
{
    Present();
    if (input.Empty())
        WaitForInput(limit);
}

void Console::Post(InputRecord record)
{
    record.time = Now();
    input.Post(record);
}

void Console::ComposeRow(Point start, std::span<ColorIndex> row) const
{
    std::copy_n(frame.Row(start.y) + start.x, row.size(), row.begin());

    const Rect covered = caretArea.Intersection(Rect::At(start, static_cast<int>(row.size()), 1));
    if (covered.Empty())
        return;
    for (int x = covered.left; x <= covered.right; ++x) {
        const ColorIndex pixel = caret.At(x - caretCorner.x, start.y - caretCorner.y);
        if (pixel != Sprite::transparent)
            row[x - start.x] = pixel;
    }
}

} // namespace qel::host
