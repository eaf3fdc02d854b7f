// Coordinates, screen identities, and the repainting that follows a change of place.

#include "windows/core/window_object.hpp"

#include "foundation/core/region_list.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Converts positions and regions between units and between an object's own space and the screen,
// and repaints what a change of place or visibility affects. An object's region is relative to its
// container, so screen conversions add or subtract one offset per level while climbing the
// containers. The object also remembers in displayedRegion where it was last shown;
// UpdateScreenRegion compares that with region, repaints the difference and sends the notices.
// Repaint requests climb through the parents until they reach an object that draws for itself.
template <class Convert>
QelRegion ConvertCorners(const QelRegion& area, Convert convert)
{
    const QelPosition first = convert({area.left, area.top, area.coordinateType});
    const QelPosition last = convert({area.right, area.bottom, area.coordinateType});
    return {first.column, first.line, last.column, last.line, QEL_PIXEL};
}

QelPosition Moved(QelPosition position, int dx, int dy)
{
    return {position.column + dx, position.line + dy, position.coordinateType};
}

/// Takes a cell's margins, the space above and below its text, off the region (1) or adds them (-1).
void TrimCellMargins(QelRegion& area, const QelDisplay& display, int direction)
{
    // The spaces are pixel counts, converted to whatever unit the area has at the time of the
    // call. With a preSpace of 2, direction 1 moves the top of a pixel area from 10 to 12, and -1
    // moves it back.
    area.top += direction * display.ConvertYValue(display.preSpace, QEL_PIXEL, area.coordinateType);
    area.bottom -= direction * display.ConvertYValue(display.postSpace, QEL_PIXEL, area.coordinateType);
}

} // namespace

QelRegion QelWindowObject::MaxRegion(QelWindowObject*, VerticalPreference, HorizontalPreference)
{
    return OwnArea();
}

void QelWindowObject::ConvertRegion(QelRegion& area, QelCoordinateType type) const
{
    if (area.coordinateType == type)
        return;

    // Margins apply only to an object with a display and a parent that is not placed in the
    // available region.
    const bool hasMargins = display && parent && regionType != QEL_AVAILABLE_REGION;
    // The margins go back on before the conversion, while the area is still in its old unit, so
    // that the cells are counted from the full height.
    if (hasMargins && type == QEL_CELL)
        TrimCellMargins(area, *display, -1);
    area.ConvertCoordinates(type);
    if (hasMargins && coordinateType == QEL_CELL)
        TrimCellMargins(area, *display, 1);
}

// A point (3, 2) in an object at (10, 5) becomes (13, 7) in the container, which then adds its own
// offset if it uses this version too. Without a container the sum is already the screen position.
QelPosition QelWindowObject::ConvertToScreenPosition(const QelWindowObject*, QelPosition position) const
{
    position = Moved(position, region.left, region.top);
    const QelWindowObject* container = Container();
    return container ? container->ConvertToScreenPosition(this, position) : position;
}

QelPosition QelWindowObject::ConvertFromScreenPosition(const QelWindowObject*, QelPosition position) const
{
    position = Moved(position, -region.left, -region.top);
    const QelWindowObject* container = Container();
    return container ? container->ConvertFromScreenPosition(this, position) : position;
}

QelRegion QelWindowObject::ConvertToScreenRegion(const QelWindowObject* object, const QelRegion& area) const
{
    return ConvertCorners(area, [&](QelPosition corner) { return ConvertToScreenPosition(object, corner); });
}

QelRegion QelWindowObject::ConvertFromScreenRegion(const QelWindowObject* object, const QelRegion& area) const
{
    return ConvertCorners(area, [&](QelPosition corner) { return ConvertFromScreenPosition(object, corner); });
}

QelPosition QelWindowObject::ConvertPointToScreen(QelPosition position) const
{
    return ConvertToScreenPosition(nullptr, position);
}

QelPosition QelWindowObject::ConvertPointFromScreen(QelPosition position) const
{
    // The qualified call uses this class's version for the object itself, whatever a derived class
    // defines; the containers above are still called in the ordinary way.
    return QelWindowObject::ConvertFromScreenPosition(this, position);
}

QelRegion QelWindowObject::ScreenRegion() const
{
    const QelWindowObject* container = Container();
    return container ? container->ConvertToScreenRegion(this, region) : region;
}

// Zero means that no identity has been given yet. A child shares its parent's, and an object
// without a parent takes a new one; counting up before use turns a counter of 0 into 1.
void QelWindowObject::AssignScreenID()
{
    if (screenID == 0)
        screenID = parent ? parent->ScreenID() : ++screenCounter;
}

// Only a screen object may start a new identity. Any other copies its parent's, and without a
// parent it stays at 0, so a later call tries again.
void QelWindowObject::EnsureScreenID()
{
    if (screenID != 0)
        return;
    if (screenObject)
        AssignScreenID();
    else if (parent)
        screenID = parent->ScreenID();
}

void QelWindowObject::UpdateScreenRegion()
{
    if (!Shown() || region == displayedRegion)
        return;

    // This and the test for a move need the old place, so both come before displayedRegion is
    // overwritten.
    RepaintUncovered();
    const bool moved = displayedRegion.left != region.left || displayedRegion.top != region.top;
    displayedRegion = region;
    if (Drawable())
        RedisplayRegion();

    if (moved)
        Send(N_MOVE);
    // Sent after a pure move as well, so N_SIZE alone does not prove that the size changed.
    Send(N_SIZE);
}

void QelWindowObject::RepaintUncovered()
{
    if (!parent || supportObject || displayedRegion.Empty() || displayedRegion == neverPlaced || !parent->Drawable())
        return;

    QelRegionList uncovered;
    uncovered.Add(new QelRegionElement(0, displayedRegion));
    uncovered.Split(0, region, false);
    // The pieces are already in the parent's coordinates, as region is, so they go up unshifted.
    for (const QelRegionElement* part : uncovered)
        parent->RedisplayRegion(part->region, Repair::Later, Origin::Client);
}

void QelWindowObject::RepaintForVisibility()
{
    QelWindowObject* container = Container();
    if (!container) {
        windowManager->RedisplayRegion(region, Repair::Now);
        return;
    }

    // Showing an object that takes up available space, or showing or hiding such a support object,
    // can alter what is left for the others, so the container is updated before any repainting.
    const bool changesFreeSpace = regionType == QEL_AVAILABLE_REGION && (visible || supportObject);
    if (changesFreeSpace)
        container->UpdateScreenRegion();
    if (visible)
        Send(S_REDISPLAY);
    else
        container->RedisplayRegion(region, Repair::Later, supportObject ? Origin::Object : Origin::Client);
}

void QelWindowObject::RedisplayRegion(std::optional<QelRegion> area, Repair when, Origin)
{
    if (!Drawable())
        return;

    const QelRegion part = area.value_or(OwnArea());
    // Screen and support objects draw themselves. Others hand the part to the parent, shifted into
    // its coordinates: columns 0 to 9 of an object whose left is 20 become 20 to 29.
    if (screenObject || supportObject)
        Draw(QelEvent(S_REDISPLAY_REGION, 0, part), S_REDISPLAY_REGION);
    else if (parent)
        parent->RedisplayRegion(part.Moved(region.left, region.top), when, Origin::Client);
}

} // namespace qel
