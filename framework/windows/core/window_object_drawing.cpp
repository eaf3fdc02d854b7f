// Drawing passes, backgrounds and three-dimensional edges.

#include "windows/core/window_object.hpp"

#include "foundation/core/scoped_value.hpp"
#include "platform/display/display.hpp"
#include "windows/core/overlap.hpp"

#include <cstdlib>

namespace qel {

void DrawingPass::DrawRing(QelRegion& area, QelColor topLeft, QelColor bottomRight)
{
    QelDisplay& display = *QelGlobals::display;
    display.SetForeground(topLeft);
    display.Line(area.left, area.top, area.right - 1, area.top);
    display.Line(area.left, area.top + 1, area.left, area.bottom - 1);
    display.SetForeground(bottomRight);
    display.Line(area.right, area.top, area.right, area.bottom);
    display.Line(area.left, area.bottom, area.right, area.bottom);
    --area;
}

void DrawingPass::NarrowClip(const QelRegion& area)
{
    QelRegion clip;
    QelGlobals::display->Clip().Intersect(area, clip);
    QelGlobals::display->SetClip(clip);
}

void QelWindowObject::DrawInside(QelWindowObject& host, const QelRegion& place)
{
    const ScopedValue asChild(parent, &host);
    const ScopedValue atPlace(region, place);
    const ScopedValue onScreen(screenID, host.screenID);
    const ScopedValue withFocus(focus, host.focus);
    const ScopedValue unselected(selected, false);
    Draw(QelEvent(S_REDISPLAY_REGION, 0, OwnArea()), S_REDISPLAY_REGION);
}

QelRegion QelWindowObject::BeginDraw()
{
    QelRegion clip = display->Bounds();
    QelRegion area = OwnArea();
    QelWindowObject::ClipRegion(this, clip, area);
    DamageCoveringSiblings(*this, clip);
    display->BeginDraw(this, screenID, area, clip);
    return DrawRegion(this, area);
}

void QelWindowObject::EndDraw()
{
    display->EndDraw();
}

void QelWindowObject::ClipRegion(const QelWindowObject*, QelRegion& clip, QelRegion& area) const
{
    QelRegion whole = region;
    if (const QelWindowObject* container = Container())
        container->ClipRegion(this, clip, whole);
    clip.Intersect(whole, clip);
    area = area.Moved(whole.left, whole.top);
}

QelRegion QelWindowObject::CaretClip(const QelRegion& screen) const
{
    QelRegion clip = screen;
    QelRegion area = OwnArea();
    QelWindowObject::ClipRegion(this, clip, area);
    return clip;
}

QelRegion QelWindowObject::DrawRegion(const QelWindowObject* object, std::optional<QelRegion> area) const
{
    const QelRegion result = area.value_or(object ? object->region : region);
    return object == this ? result.Moved(-result.left, -result.top) : result;
}

QelEventType QelWindowObject::DrawBackground(const QelRegion& area, QelEventType code)
{
    display->SetAttributes(LogicalPalette(PALETTE_BACKGROUND, PaletteState()));
    display->Rectangle(area, noOutline, true);
    return code;
}

QelEventType QelWindowObject::DrawBorder(QelRegion& area, QelEventType code)
{
    if (parent && parentDrawBorder)
        return parent->DrawBorder(area, code);

    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    display->SetAttributes(dark);
    DrawingPass::DrawRing(area, dark.foreground, light.background);
    DrawingPass::DrawRing(area, light.foreground, dark.background);
    return code;
}

void QelWindowObject::DrawRaisedFrame(QelRegion& area) const
{
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    display->SetAttributes(dark);
    DrawingPass::DrawRing(area, light.foreground, dark.background);
    DrawingPass::DrawRing(area, light.background, dark.foreground);
}

QelEventType QelWindowObject::DrawShadow(QelRegion& area, int depth, QelEventType code)
{
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    const int rings = std::abs(depth);
    for (int ring = 0; ring < rings && !area.Empty(); ++ring) {
        const bool outer = ring <= rings / 2;
        const QelColor lit = outer ? light.background : light.foreground;
        const QelColor shaded = outer ? dark.foreground : dark.background;
        display->SetAttributes(dark);
        DrawingPass::DrawRing(area, depth > 0 ? lit : shaded, depth > 0 ? shaded : lit);
    }
    return code;
}

QelEventType QelWindowObject::DrawFocus(const QelRegion& area, QelEventType code)
{
    return screenObject || !parent ? code : parent->DrawFocus(area, code);
}

} // namespace qel
