/*
 * Sizes, paints and stores the bar at the bottom of a window, and works its size grip. Children
 * become items that are no screen objects, whether they come through Add or with a copied or read
 * bar, so RedisplayChildren has to paint them. ComputeSize settles the height at each layout;
 * squeezedHeight carries the full height over layouts that lack room, and Write depends on it too.
 * WorkGrip turns a press on the grip into a sizing request to the parent.
 */
#include "containers/panes/status_bar.hpp"

#include "foundation/core/scoped_value.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"

namespace qel {
namespace {

// In pixels
constexpr int gripSize = 12;
// Three pixels, of which ConvertRegion and the children's places count two as borderAllowance;
// ScrollOffset makes up the remaining one.
constexpr int clientTop = 3;
/// What the border adds to the bar's height, and to the place of its children.
constexpr int borderAllowance = 2;

// The item takes the bar's palette and leaves its border to the bar, whose DrawBorder draws the
// well.
void MakeItem(QelWindowObject& child)
{
    child.SetScreenObject(false);
    child.SetParentPalette(true);
    child.SetParentDrawBorder(true);
}

/// A window that is no screen object draws neither its frame nor its members by itself.
void DrawItemWindow(QelWindow& window)
{
    // Back to front: the frame, the client area, then the support parts and members, so that no
    // later step is covered by an earlier one.
    window.DrawFrame(QelEvent(S_REDISPLAY_REGION, 0, window.OwnArea()), S_REDISPLAY_REGION);
    window.Draw(QelEvent(S_REDISPLAY_REGION, 0, window.ClientArea()), S_REDISPLAY_REGION);
    for (QelWindowObject* part : window.supportList)
        part->RedisplayRegion();
    for (QelWindowObject* child : window) {
        if (child->ScreenObject())
            child->RedisplayRegion();
    }
}

} // namespace

QelStatusBar::QelStatusBar(int left, int top, int width, int height) : PaneWindow(left, top, width, height)
{
    // RuleFor holds these same values fixed, so the two places have to agree.
    noncurrent = supportObject = true;
    regionType = QEL_AVAILABLE_REGION;
}

// squeezedHeight goes along, so that a copy made while the window is too small can still grow
// back.
QelStatusBar::QelStatusBar(const QelStatusBar& other) : PaneWindow(other), squeezedHeight(other.squeezedHeight)
{
    AdoptChildren();
}

QelStatusBar::QelStatusBar(const QelIChar* name, QelObjectPersistence& persistence)
    : PaneWindow(name, BeginLevel<QelStatusBar>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    AdoptChildren();
}

void QelStatusBar::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    const ScopedValue ownTop(region.top, region.bottom - OwnHeight() + 1);
    QelWindow::Write(persistence);
}

// Needed after copying and reading: while a base constructor runs, a virtual call cannot reach
// this class's Add, so children that arrive then have not been through MakeItem.
void QelStatusBar::AdoptChildren()
{
    for (QelWindowObject* child : *this)
        MakeItem(*child);
}

QelWindowObject* QelStatusBar::Add(QelWindowObject* object, QelWindowObject* position)
{
    // Support objects are parts of the bar's frame, not items, and keep their own settings.
    if (object && !object->SupportObject())
        MakeItem(*object);
    return QelWindow::Add(object, position);
}

const OptionRule* QelStatusBar::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::focus, false),
        Fixed(option::hotKeysWithoutAlt, false),
        Fixed(option::noncurrent, true),
        Fixed(option::regionType, QEL_AVAILABLE_REGION),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::supportObject, true),
    };
    return FindRule(rules, option, PaneWindow::RuleFor(option));
}

// --- Events

QelEventType QelStatusBar::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT: return WorkGrip(event, code);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelStatusBar::ComputeSize(const QelEvent& event)
{
    // Asked before the base handler, which may change region and with it the height that OwnHeight
    // answers.
    const int height = OwnHeight();
    QelWindow::Event(event);
    // Where the window has less room than the bar's height, the bar takes what there is rather than lie over the
    // title or the scroll bars; it grows back when the room comes back.
    const int top = region.bottom - height + 1;
    // With a height of 20 and an area from 90 to 99, top would be 80: squeezedHeight becomes 20
    // and the bar keeps its 10 lines. When the area reaches up to 0 again, OwnHeight still answers
    // 20, top is 80 and squeezedHeight returns to 0.
    squeezedHeight = top < region.top ? height : 0;
    region.top = std::max(top, region.top);
    return S_COMPUTE_SIZE;
}

int QelStatusBar::OwnHeight() const
{
    return squeezedHeight ? squeezedHeight : region.Height();
}

QelEventType QelStatusBar::WorkGrip(const QelEvent& event, QelEventType code)
{
    // In edit mode the grip does not work, and QelWindow's own handling is passed over as well.
    if (editMode)
        return QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)

    if (code == L_MOUSE_MOVE) {
        // Set on every move, so that the arrow returns once the pointer has left the grip.
        eventManager->DeviceState(E_MOUSE, OnUsableGrip(event) ? DM_BOTTOM_RIGHT_CORNER : DM_ARROW);
    } else if (OnUsableGrip(event)) {
        // The parent does the sizing, by its right and bottom sides. OnUsableGrip has already made
        // sure that there is a parent and that it is a window.
        QelEvent request = Retyped(event, S_SIZE_MODE);
        request.data = SIDE_RIGHT | SIDE_BOTTOM;
        parent->Send(request);
    }
    return code;
}

bool QelStatusBar::OnUsableGrip(const QelEvent& event)
{
    const auto* window = ClassCast<QelWindow>(parent);
    QelRegion grip = OwnArea();
    // The grip lies right of the children's area. Its top is bottom - 13, the height at which the
    // longest line of DrawGrip ends.
    grip.left = normalRegion.right + 1;
    grip.top = grip.bottom - gripSize - 1;
    return window && window->Sizeable() && !window->Maximized() && grip.Contains(PointerPosition(event));
}

// --- Place

QelRegion QelStatusBar::Interior()
{
    // The right edge stops gripSize pixels short, which keeps the children off the grip.
    const QelRegion area = OwnArea();
    return {0, bordered ? clientTop : 0, area.right - gripSize, area.bottom + 1, area.coordinateType};
}

QelPosition QelStatusBar::ScrollOffset() const
{
    return {0, bordered ? clientTop - borderAllowance : 0};
}

void QelStatusBar::ConvertRegion(QelRegion& area, QelCoordinateType type) const
{
    // Without a display there is no preSpace to take off, so a region can be converted before one
    // exists.
    ConvertWithExtraHeight(area, type, (bordered ? borderAllowance : 0) - (display ? display->preSpace : 0));
}

// --- Drawing

QelEventType QelStatusBar::DrawFrame(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(FrameRegion());
    // Limits the painting to the part that the event asks for. The background must come before the
    // groove and the grip, which it would otherwise cover.
    DrawingPass::NarrowClip(event.region);
    DrawBackground(pass.region, code);
    if (bordered)
        DrawGroove(pass.region, Axis::Horizontal);
    DrawGrip(pass.region);
    return code;
}

void QelStatusBar::DrawGrip(const QelRegion& bar) const
{
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    const QelColor ridge[] = {light.foreground, dark.foreground, dark.foreground, light.background};

    display->SetAttributes(dark);
    for (int line = 1; line <= gripSize; ++line) {
        display->SetForeground(ridge[line % std::size(ridge)]);
        display->Line(bar.right - line, bar.bottom - 1, bar.right, bar.bottom - 1 - line);
    }
}

void QelStatusBar::RedisplayChildren(const QelRegion& area, Repair)
{
    for (QelWindowObject* child : *this) {
        if (!child->Drawable())
            continue;
        // The area is measured from the child's corner from here on: with the child at column 50,
        // an area from 40 to 60 becomes -10 to 10, which is then checked against the child's own
        // area.
        const QelRegion place = ConvertFromScreenRegion(child, child->ScreenRegion());
        const QelRegion part = area.Moved(-place.left, -place.top);
        if (!part.Overlap(child->OwnArea()))
            continue;
        // A window is painted whole with all its parts; any other child gets just the part that
        // needs it.
        if (auto* window = ClassCast<QelWindow>(child))
            DrawItemWindow(*window);
        else
            child->Draw(QelEvent(S_REDISPLAY_REGION, 0, part), S_REDISPLAY_REGION);
    }
}

QelEventType QelStatusBar::DrawBorder(QelRegion& area, QelEventType code)
{
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    display->SetAttributes(dark);
    DrawingPass::DrawRing(area, dark.foreground, LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background);
    return code;
}

} // namespace qel
