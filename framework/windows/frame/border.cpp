/*
 * Lays out and draws the edge of a window, and turns the mouse on it into sizing. On layout,
 * ComputeSize copies the shared width to laidOutWidth and shrinks region by it, so region ends at
 * the inner side of the edge. Clipping and drawing use that same laidOutWidth to get back to the
 * outer corner, so a new shared width shows in a border only after its next layout. Mouse moves
 * and presses go to Grip, which either sets the pointer or asks the window to start sizing.
 */
#include "windows/frame/border.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window.hpp"
#include "windows/frame/frame_part.hpp"

#include <algorithm>
#include <utility>

namespace qel {
namespace {

constexpr QelPaletteEntry paletteTable[] = {
    {PALETTE_BACKGROUND, STATE_ANY, SolidPalette(LIGHT_GRAY, LIGHT_GRAY)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
};

QelEventType SizingPointer(int sides)
{
    // Opposite corners share a pointer, and so do opposite sides. No sides at all, which is what
    // Grip passes for a window that cannot be sized, gives the plain arrow.
    switch (sides) {
    case SIDE_LEFT | SIDE_TOP:
    case SIDE_RIGHT | SIDE_BOTTOM: return DM_TOP_LEFT_CORNER;
    case SIDE_LEFT | SIDE_BOTTOM:
    case SIDE_RIGHT | SIDE_TOP: return DM_TOP_RIGHT_CORNER;
    case SIDE_LEFT:
    case SIDE_RIGHT: return DM_LEFT_SIDE;
    case SIDE_TOP:
    case SIDE_BOTTOM: return DM_TOP_SIDE;
    default: return DM_ARROW;
    }
}

} // namespace

QelBorder::QelBorder() : QelWindowObject(0, 0, 0, 0)
{
    MakeFramePart(*this, QEL_NUMID_BORDER, QEL_OUTSIDE_REGION);
}

void QelBorder::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    WriteEmptyEntry(*this, persistence);
}

int QelBorder::Width()
{
    // The hook's answer is dropped. It runs first so that an override can still change sharedWidth
    // before it is read.
    WidthHook();
    return sharedWidth;
}

int QelBorder::SetWidth(int pixels)
{
    // The new width is in place before the hook runs, so an override can look at it; a nonzero
    // answer puts the old one back. The least width is 1: SetWidth(0) stores 1.
    const int before = std::exchange(sharedWidth, std::max(pixels, 1));
    const int refusal = SetWidthHook();
    if (refusal != 0)
        sharedWidth = before;
    return refusal;
}

QelEventType QelBorder::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_INITIALIZE: SetWidth(standardWidth); return QelWindowObject::Event(event);
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case S_REDISPLAY_REGION: return QelWindowObject::Event(QelEvent(S_REDISPLAY));
    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT: return Grip(event, code);
    default: return QelWindowObject::Event(event);
    }
}

QelEventType QelBorder::ComputeSize(const QelEvent& event)
{
    // The base class has to place the border first, since the inset is taken from the region that
    // it leaves.
    const QelEventType answer = QelWindowObject::Event(event);
    laidOutWidth = Width();
    SetRegion(region.Inset(laidOutWidth));
    return answer;
}

QelEventType QelBorder::Grip(const QelEvent& event, QelEventType code)
{
    auto* window = ClassCast<QelWindow>(parent);
    const bool sizes = window && window->Sizeable() && !window->Maximized() && !window->Minimized();
    const int sides = sizes ? SidesAt(PointerPosition(event)) : 0;

    // A press on a window that cannot be sized falls to the other branch and, with sides at 0,
    // just sets the arrow.
    if (sizes && code == L_BEGIN_SELECT) {
        QelEvent request = Retyped(event, S_SIZE_MODE);
        request.data = sides;
        window->Send(request);
    } else {
        eventManager->DeviceState(E_MOUSE, SizingPointer(sides));
    }
    return code;
}

/// Within a cell's height of a corner, both of its sides are meant.
int QelBorder::SidesAt(QelPosition position) const
{
    const QelRegion inside = OwnArea();
    const int reach = display->cellHeight;
    // In a low window the two corner zones would overlap, so each takes half the height. With a
    // reach of 20, a bottom of 29 and a height of 30, 20 < 9 fails and the reach becomes 15: lines
    // up to 15 count as top and the rest as bottom.
    const int verticalReach = reach < inside.bottom - reach ? reach : inside.Height() / 2;

    int sides = 0;
    if (position.column <= reach)
        sides |= SIDE_LEFT;
    else if (position.column >= inside.right - reach)
        sides |= SIDE_RIGHT;
    if (position.line <= verticalReach)
        sides |= SIDE_TOP;
    else if (position.line >= inside.bottom - verticalReach)
        sides |= SIDE_BOTTOM;
    return sides;
}

void QelBorder::UpdateScreenRegion()
{
    if (!Shown() || region == displayedRegion)
        return;
    // Recorded before the redisplay, so a further call with the same region returns early.
    displayedRegion = region;
    RedisplayRegion();
    Send(N_SIZE);
}

void QelBorder::ClipRegion(const QelWindowObject*, QelRegion& clip, QelRegion& area) const
{
    if (const QelWindowObject* container = Container())
        container->ClipRegion(this, clip, area);
    // Moves the area from the border's own coordinates to those of region, then grows it by the
    // laid-out width, because region leaves the edge itself out.
    area = area.Moved(region.left, region.top).Inset(-laidOutWidth);
}

QelRegion QelBorder::BeginDraw()
{
    QelRegion clip = display->Bounds();
    QelRegion area = OwnArea();
    ClipRegion(this, clip, area);
    display->BeginDraw(this, screenID, area, clip);
    return DrawRegion(this, area);
}

QelEventType QelBorder::Draw(const QelEvent&, QelEventType code)
{
    const QelPaletteStruct face = LogicalPalette(PALETTE_BACKGROUND, STATE_ANY);
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);

    DrawingPass pass(BeginDraw());
    const QelRegion inside = pass.region.Inset(laidOutWidth);
    display->SetAttributes(dark);
    DrawingPass::DrawRing(pass.region, light.foreground, dark.background);
    // A border one pixel wide has room for the outer ring only. At the standard 4, the second ring
    // is drawn too, and the face colour fills up to the inside.
    if (laidOutWidth > 1)
        DrawingPass::DrawRing(pass.region, light.background, dark.foreground);

    display->SetAttributes(face);
    FillAround(inside, pass.region);
    return code;
}

const QelPaletteEntry* QelBorder::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(paletteTable, type, state, QelWindowObject::MapPalette(type, state));
}

const OptionRule* QelBorder::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Fixed(option::regionType, QEL_OUTSIDE_REGION)};
    return FindRule(rules, option, FramePartRule(option, QelWindowObject::RuleFor(option)));
}

} // namespace qel
