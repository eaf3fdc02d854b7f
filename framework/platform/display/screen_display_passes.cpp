// Drawing passes, who owns which part of the screen, and the device images that lie over it.

#include "platform/display/screen_display.hpp"

#include <algorithm>

namespace qel {

namespace {

// Takes 64 bits so that callers can multiply and add first and clamp the result afterwards, before
// it is narrowed to int.
int WithinLimit(std::int64_t coordinate)
{
    return static_cast<int>(std::clamp<std::int64_t>(coordinate, -host::coordinateLimit, host::coordinateLimit));
}

} // namespace

// Reads the four edges as pixels without converting them; regions in other units must be converted
// before, as SetClip does.
host::Rect QelScreenDisplay::ToRect(const QelRegion& region)
{
    return {WithinLimit(region.left), WithinLimit(region.top), WithinLimit(region.right), WithinLimit(region.bottom)};
}

QelRegion QelScreenDisplay::ToRegion(const host::Rect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom, QEL_PIXEL};
}

// Multiplies before dividing, and the division drops the fraction towards zero. At scale 3/2 with
// offset 10, 5 pixels become 15 / 2 + 10 = 17, and -5 become -7 + 10 = 3.
int QelScreenDisplay::ApplyScale(int pixels, int offset) const
{
    return WithinLimit(std::int64_t{pixels} * scaleNumerator / scaleDenominator + offset);
}

host::Point QelScreenDisplay::ToPixels(int x, int y) const
{
    return {ApplyScale(ConvertXValue(x, coordinateType, QEL_PIXEL), originX),
            ApplyScale(ConvertYValue(y, coordinateType, QEL_PIXEL), originY)};
}

host::Rect QelScreenDisplay::ToPixels(int left, int top, int right, int bottom) const
{
    const host::Point first = ToPixels(left, top);
    const host::Point last = ToPixels(right, bottom);
    return {first.x, first.y, last.x, last.y};
}

// Takes the region in its own units and returns the new clip in pixels, already cut to the screen
// region, not the clip that was in force before.
QelRegion QelScreenDisplay::SetClip(const QelRegion& region)
{
    QelRegion pixels = region;
    pixels.ConvertCoordinates(QEL_PIXEL, this);
    ClipTo({ApplyScale(pixels.left, originX), ApplyScale(pixels.top, originY), ApplyScale(pixels.right, originX),
            ApplyScale(pixels.bottom, originY)});
    return clip;
}

void QelScreenDisplay::ClipTo(const host::Rect& rect)
{
    constexpr host::Rect nowhere{-1, -1, -1, -1};
    const host::Rect inside = rect.Intersection(ToRect(screenRegion));
    clip = ToRegion(inside.Empty() ? nowhere : inside);
}

host::Rect QelScreenDisplay::VisiblePart(const host::Rect& box) const
{
    // The clip that stands for "nowhere" is a real pixel, which lies outside the screen region.
    return box.Intersection(ToRect(clip)).Intersection(ToRect(screenRegion));
}

// An idle display has drawLevel 0 and the outermost pass has -1. A nested call goes to -2 or below
// and is merely counted, so it draws with the outer pass's window, clip and areas.
int QelScreenDisplay::BeginDraw(QelWindowObject*, int passScreenID, const QelRegion& region,
                                const QelRegion& clipRegion)
{
    if (--drawLevel < -1)
        return DISPLAY_OK;

    // The drag frame must come off before anything is drawn. If drawing covered part of it, the
    // inversion in EndDraw would leave stray pixels.
    InvertDragFrame();
    console.HoldFrame(true);
    // Until EndDraw clears this, DeviceSetImage and DeviceMove refuse their calls by returning
    // false.
    devicesLocked = true;
    screenID = passScreenID;
    clip = screenRegion;
    passLimit = ToRect(Bounds());
    // These two draw in screen coordinates, so the origin and screen region stay as EndDraw left
    // them. Other screens switch to coordinates that start at their window's corner.
    if (screenID == SCREEN_ID_DIRECT || screenID == SCREEN_ID_BACKGROUND)
        drawRegion = ToRegion(ToRect(region).Intersection(ToRect(Bounds())));
    else
        EnterWindow(ToRect(region), ToRect(clipRegion));
    // Comes last because it depends on the screenID and passLimit set above.
    GatherPassAreas();
    return DISPLAY_OK;
}

void QelScreenDisplay::EnterWindow(const host::Rect& window, const host::Rect& windowClip)
{
    // An empty window becomes a single pixel at farAway, so the sizes below are at least 1.
    const host::Rect place = window.Empty() ? host::Rect::At({farAway, farAway}, 1, 1) : window;
    drawRegion = ToRegion(place);
    passOrigin = place.TopLeft();
    // The limit stays in screen coordinates, since GatherPassAreas compares it with the region
    // list, while the clip below is moved into window coordinates.
    passLimit = windowClip;
    // Holds the window's own pixels, less those beyond the screen's left and top edges. A window
    // from (-10, 20) to (89, 69) is 100 by 50 and gives left 10, top 0, right 99, bottom 49.
    screenRegion = ToRegion({std::max(-place.left, 0), std::max(-place.top, 0), place.Width() - 1, place.Height() - 1});
    ClipTo(windowClip.Moved(-place.left, -place.top));
}

void QelScreenDisplay::GatherPassAreas()
{
    passAreas.clear();
    if (screenID == SCREEN_ID_DIRECT) {
        passAreas.push_back(ToRect(Bounds()));
        return;
    }
    // Keeps the parts of the screen that belong to the pass's screenID, cut to the limit. Parts
    // that fall outside it are left out, so the list may end up empty.
    for (const QelRegionElement* element : regionList) {
        const host::Rect area = ToRect(element->region).Intersection(passLimit);
        if (element->screenID == screenID && !area.Empty())
            passAreas.push_back(area);
    }
}

int QelScreenDisplay::EndDraw()
{
    // Ends of nested passes stop here; the end that brings the level back to 0 restores the state
    // for drawing outside a pass.
    if (++drawLevel < 0)
        return DISPLAY_OK;

    drawLevel = 0;
    screenID = SCREEN_ID_DIRECT;
    passOrigin = {};
    // BeginDraw copies its clip from screenRegion, so both must cover the whole screen again
    // before the next pass.
    clip = screenRegion = Bounds();
    coordinateType = QEL_PIXEL;
    mode = MODE_REPLACE;
    originX = originY = 0;
    scaleNumerator = scaleDenominator = 1;
    devicesLocked = false;
    // Lays the drag frame, or the one DragFrame has put in its place, while the console is still
    // held.
    InvertDragFrame();
    console.HoldFrame(false);
    return DISPLAY_OK;
}

int QelScreenDisplay::AddOffset(QelRegion& region) const
{
    // Window to screen coordinates: with drawRegion at (30, 40), a region at (5, 5) moves to (35,
    // 45). SubtractOffset is the way back.
    region = region.Moved(drawRegion.left, drawRegion.top);
    return DISPLAY_OK;
}

int QelScreenDisplay::SubtractOffset(QelRegion& region) const
{
    region = region.Moved(-drawRegion.left, -drawRegion.top);
    return DISPLAY_OK;
}

void QelScreenDisplay::RegionDefine(int owner, int left, int top, int right, int bottom)
{
    const host::Rect area = host::Rect{left, top, right, bottom}.Intersection(ToRect(Bounds()));
    if (area.Empty())
        return;
    // Split comes before Add so that it works on the older elements and does not meet the new one.
    regionList.Split(owner, ToRegion(area), false);
    regionList.Add(new QelRegionElement(owner, ToRegion(area)));
    // Inside a pass the areas were gathered from the old list, so they are gathered again for the
    // new owner to count at once.
    if (drawLevel < 0)
        GatherPassAreas();
}

bool QelScreenDisplay::DeviceSetImage(int index, int x, int y, int imageWidth, int imageHeight, const QelColor* pixels,
                                      const QelRegion& clipRegion, host::Point hotSpot)
{
    if (devicesLocked || index < 0 || index >= deviceImageCount)
        return false;

    DeviceImage& image = deviceImages[index];
    image = {{}, {x, y}, hotSpot};
    // With null pixels or a size below 1 the sprite stays empty, which for the pointer means
    // hiding it below.
    if (pixels && imageWidth > 0 && imageHeight > 0)
        image.sprite = {imageWidth, imageHeight, {pixels, pixels + imageWidth * imageHeight}};

    if (index == DEVICE_IMAGE_CARET) {
        console.ShowCaret(image.sprite, image.corner, ToRect(clipRegion));
        return true;
    }
    if (!image.sprite.pixels.empty())
        console.SetPointerImage(image.sprite, hotSpot);
    // The pointer is not moved here: the corner is just remembered, and DeviceMove takes the
    // pointer to its place.
    console.ShowPointer(!image.sprite.pixels.empty());
    return true;
}

bool QelScreenDisplay::DeviceMove(int index, int x, int y, const QelRegion& clipRegion)
{
    if (devicesLocked || index < 0 || index >= deviceImageCount)
        return false;
    DeviceImage& image = deviceImages[index];
    // An image without pixels, or one already at that corner, needs no work and answers false,
    // like a refused call.
    if (image.sprite.pixels.empty() || image.corner == host::Point{x, y})
        return false;

    image.corner = {x, y};
    if (index == DEVICE_IMAGE_CARET) {
        console.ShowCaret(image.sprite, image.corner, ToRect(clipRegion));
        return true;
    }
    // The console places the pointer by its hot spot, not its corner: corner (100, 50) with hot
    // spot (3, 4) gives (103, 54). If that point is off the screen, the pointer is hidden and not
    // moved.
    const host::Point tip{x + image.hotSpot.x, y + image.hotSpot.y};
    const bool onScreen = ToRect(Bounds()).Contains(tip);
    if (onScreen)
        console.MovePointer(tip);
    console.ShowPointer(onScreen);
    return true;
}

} // namespace qel
