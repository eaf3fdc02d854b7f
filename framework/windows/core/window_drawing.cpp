// Painting a window, and the part of the screen that it may paint.

#include "windows/core/window.hpp"

#include "foundation/core/region_list.hpp"
#include "platform/display/display.hpp"
#include "windows/core/overlap.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE)},
    {PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
};

/// The area as it counts from the corner of `base`, without what lies above or left of that corner.
QelRegion RelativeTo(const QelRegion& base, QelRegion area)
{
    area = area.Moved(-base.left, -base.top);
    area.left = std::max(area.left, 0);
    area.top = std::max(area.top, 0);
    return area;
}

/// What can be seen of a member's place in its container, in the screen's coordinates; empty when nothing is.
QelRegion SeenPart(const QelWindowObject* container, const QelWindowObject& member, QelRegion place)
{
    QelRegion clip = QelGlobals::display->Bounds();
    if (container)
        container->ClipRegion(&member, clip, place);
    place.Intersect(clip, place);
    return place;
}

} // namespace

void QelWindow::AssignScreenID()
{
    if (screenID == 0 && temporary)
        screenID = ++screenCounter;
    QelWindowObject::AssignScreenID();
}

bool QelWindow::HasOwnScreenArea() const
{
    const QelWindowObject* container = Container();
    return !container || container->ScreenID() != screenID;
}

/// What can be seen of a place in the container, in the screen's coordinates.
QelRegion QelWindow::VisiblePart(QelRegion place) const
{
    return SeenPart(Container(), *this, place);
}

QelRegion QelWindow::VisiblePartOf(const QelWindowObject& member) const
{
    return SeenPart(this, member, member.region);
}

void QelWindow::ClaimScreenArea()
{
    display->RegionDefine(screenID, VisiblePart(region));
    for (QelWindowObject* child : Backwards()) {
        const bool standsApart = child->Shown() && child->visible && child->screenID != screenID;
        if (auto* window = standsApart ? ClassCast<QelWindow>(child) : nullptr)
            window->ClaimScreenArea();
    }
}

/// Repaints a place that the window has or had in its container, with whatever else lies there.
void QelWindow::RepaintPlace(const QelRegion& place, Repair when)
{
    if (HasOwnScreenArea())
        windowManager->RedisplayRegion(VisiblePart(place), when);
    else
        parent->RedisplayRegion(place, when, supportObject ? Origin::Object : Origin::Client);
}

void QelWindow::RepaintFrame()
{
    if (!Drawable())
        return;
    QelRegionList frame;
    frame.Add(new QelRegionElement(0, OwnArea()));
    frame.Split(0, normalRegion, false);
    for (const QelRegionElement* band : frame)
        RedisplayRegion(band->region, Repair::Later, Origin::Object);
}

void QelWindow::RedisplayRegion(std::optional<QelRegion> area, Repair when, Origin origin)
{
    if (!Drawable())
        return;

    const QelPosition childOrigin = OriginOf(nullptr);
    const bool clientOnly = origin == Origin::Client;
    QelRegion part = area.value_or(clientOnly ? normalRegion : OwnArea());
    if (area && clientOnly)
        part = part.Moved(childOrigin.column, childOrigin.line);

    if (Container() && !screenObject && !supportObject) {
        parent->RedisplayRegion(part.Moved(region.left, region.top), when, Origin::Client);
        return;
    }

    const Pin pin(this);
    if (!clientOnly) {
        DrawFrameGaps(part);
        DrawFrame(QelEvent(S_REDISPLAY_REGION, 0, part), S_REDISPLAY_REGION);
    }
    Draw(QelEvent(S_REDISPLAY_REGION, 0, RelativeTo(normalRegion, part)), S_REDISPLAY_REGION);
    if (!clientOnly)
        RedisplaySupportObjects(part, when);
    if (normalRegion.Intersect(part, part))
        RedisplayChildren(part.Moved(-childOrigin.column, -childOrigin.line), when);
}

void QelWindow::RedisplaySupportObjects(const QelRegion& area, Repair when)
{
    for (QelWindowObject* part : supportList) {
        // The wallpaper has been painted with the client area. A border lies around its region, not in it.
        if (part->IsAClassID(ID_IMAGE))
            continue;
        if (part->IsAClassID(ID_BORDER) ? !area.Inside(part->region) : area.Overlap(part->region))
            part->RedisplayRegion(RelativeTo(part->region, area), when);
    }
}

void QelWindow::RedisplayChildren(const QelRegion& area, Repair when)
{
    const bool wallpapered = SupportObjectOfClass(ID_IMAGE) != nullptr;
    const auto inOrder = PaintingInOrder();
    // A child may paint more of itself than it is asked to, and so over a later one.
    std::vector<QelRegion> spilled;
    for (QelWindowObject* child : *this) {
        if (!child->screenObject)
            continue;
        const auto overlaps = [child](const QelRegion& other) { return child->region.Overlap(other); };
        const bool paintedOver = std::ranges::any_of(spilled, overlaps);
        QelRegion part;
        if (!child->region.Intersect(area, part) && !paintedOver)
            continue;
        child->RedisplayRegion(wallpapered || paintedOver ? child->OwnArea() : RelativeTo(child->region, part), when);
        if (child->visible && !child->region.Inside(area))
            spilled.push_back(child->region);
    }
}

QelEventType QelWindow::DrawFrame(const QelEvent& event, QelEventType code)
{
    if (bordered) {
        // The frame lies beneath the children, so it must stay out of what they painted outside the area.
        DrawingPass pass(FrameRegion());
        DrawingPass::NarrowClip(event.region);
        DrawBorder(pass.region, code);
    }
    return code;
}

/// Fills what neither the frame's parts nor the client area take, such as the row of a button without a title.
void QelWindow::DrawFrameGaps(const QelRegion& area)
{
    QelRegionList gaps;
    GatherFrameSpace(gaps, nullptr);
    gaps.Split(0, normalRegion, false);
    for (const QelRegionElement* gap : gaps) {
        if (QelRegion part; gap->region.Intersect(area, part)) {
            const DrawingPass pass(FrameRegion());
            DrawBackground(part, S_REDISPLAY_REGION);
        }
    }
}

QelEventType QelWindow::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    QelRegion clip;
    if (!display->Clip().Intersect(event.region, clip))
        return code;
    display->SetClip(clip);

    QelWindowObject* wallpaper = SupportObjectOfClass(ID_IMAGE);
    if (!wallpaper)
        return DrawBackground(pass.region, code);

    if (wallpaper->Region() != ClientArea()) {
        wallpaper->SetRegion(normalRegion);
        wallpaper->UpdateScreenRegion();
    }
    return wallpaper->Draw(event, code);
}

QelRegion QelWindow::BeginDraw()
{
    QelRegion clip = display->Bounds();
    QelRegion area = normalRegion;
    ClipRegion(this, clip, area);
    DamageCoveringSiblings(*this, clip);
    display->BeginDraw(this, screenID, area, clip);
    return DrawRegion(this, area);
}

void QelWindow::ClipRegion(const QelWindowObject* object, QelRegion& clip, QelRegion& area) const
{
    QelRegion whole = OwnArea();
    QelWindowObject::ClipRegion(this, clip, whole);

    const QelPosition origin = OriginOf(object);
    area = area.Moved(whole.left + origin.column, whole.top + origin.line);
    if (InClientArea(object))
        clip.Intersect(normalRegion.Moved(whole.left, whole.top), clip);
    else if (object == this)
        clip.Intersect(area, clip);
}

const QelPaletteEntry* QelWindow::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

} // namespace qel
