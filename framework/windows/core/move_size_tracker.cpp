#include "windows/core/move_size_tracker.hpp"

#include "platform/devices/mouse.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

/// How close to an edge, in pixels, the pointer takes hold of it.
constexpr int gripWidth = 4;

// The least size of a window, in cells; a control may shrink to one cell.
constexpr QelPosition leastWindowSize{20, 4, QEL_CELL};
constexpr QelPosition leastControlSize{1, 1, QEL_CELL};

struct Grip {
    int sides;
    QelEventType pointerImage;
};

constexpr Grip grips[] = {
    {SIDE_LEFT | SIDE_TOP, DM_TOP_LEFT_CORNER},
    {SIDE_RIGHT | SIDE_BOTTOM, DM_BOTTOM_RIGHT_CORNER},
    {SIDE_RIGHT | SIDE_TOP, DM_TOP_RIGHT_CORNER},
    {SIDE_LEFT | SIDE_BOTTOM, DM_BOTTOM_LEFT_CORNER},
    {SIDE_LEFT, DM_LEFT_SIDE},
    {SIDE_RIGHT, DM_RIGHT_SIDE},
    {SIDE_TOP, DM_TOP_SIDE},
    {SIDE_BOTTOM, DM_BOTTOM_SIDE},
};
constexpr Grip middle{SIDE_ALL, DM_MOVE};

/// The grip under the pointer; `leadingWidth` is that of the left and top edges.
const Grip& GripAt(QelWindowObject& object, const QelEvent& event, int leadingWidth)
{
    const QelPosition at = object.PointerPosition(event);
    const QelRegion area = object.OwnArea();
    const int near = (at.column < leadingWidth ? SIDE_LEFT : 0) | (at.line < leadingWidth ? SIDE_TOP : 0) |
                     (at.column > area.right - gripWidth ? SIDE_RIGHT : 0) |
                     (at.line > area.bottom - gripWidth ? SIDE_BOTTOM : 0);

    const auto* grip = std::ranges::find_if(grips, [&](const Grip& each) { return (near & each.sides) == each.sides; });
    return grip == std::end(grips) ? middle : *grip;
}

QelPosition PointerOnScreen(const QelEvent& event)
{
    if (event.rawDeviceType == E_MOUSE)
        return {event.rawColumn, event.rawLine};
    for (const QelDevice* device : *QelGlobals::eventManager) {
        if (const auto* mouse = ClassCast<QelMouse>(device))
            return mouse->Position();
    }
    return {};
}

} // namespace

MoveSizeTracker& MoveSizeTracker::Instance()
{
    static MoveSizeTracker tracker;
    return tracker;
}

void MoveSizeTracker::ShowGrip(QelWindowObject& object, const QelEvent& event)
{
    if (object.editMode)
        eventManager->DeviceState(E_MOUSE, GripAt(object, event, gripWidth).pointerImage);
}

QelEventType MoveSizeTracker::Event(QelWindowObject& object, const QelEvent& event)
{
    MoveSizeTracker& tracker = Instance();
    if (tracker.object == &object) {
        // A modifier that is pressed on the way must not leave the outline stuck to the pointer.
        QelEvent plain = event;
        plain.modifiers = 0;
        const QelEventType code = QelWindowObject::MapEvent(plain);
        if (code == L_CONTINUE_SELECT || code == L_MOUSE_MOVE)
            tracker.Follow(event);
        else if (code == L_END_SELECT)
            tracker.Finish();
        return code;
    }

    const QelEventType code = QelWindowObject::MapEvent(event);
    if (code == S_MOVE_MODE || code == S_SIZE_MODE) {
        const int askedSides = event.RawCode() & SIDE_ALL;
        const int sizingSides = askedSides != 0 ? askedSides : SIDE_RIGHT | SIDE_BOTTOM;
        tracker.Begin(object, event, code == S_MOVE_MODE ? SIDE_ALL : sizingSides);
    } else if (code == L_BEGIN_SELECT && object.editMode) {
        tracker.Begin(object, event, GripAt(object, event, gripWidth + 1).sides);
    }
    return code;
}

void MoveSizeTracker::Abandon(QelWindowObject& object)
{
    if (Instance().object == &object)
        Instance().End();
}

void MoveSizeTracker::Begin(QelWindowObject& target, const QelEvent& event, int movingSides)
{
    if (!target.Shown())
        return;
    if (object)
        End();

    object = &target;
    outline.reset();
    moveSizeSides = movingSides;
    moveSizeStart = PointerOnScreen(event);
    moveSizeRegion = startRegion = target.region;
    windowManager->captureObject = &target;

    const bool moving = movingSides == SIDE_ALL;
    target.moveSizeMode = moving ? S_MOVE_MODE : S_SIZE_MODE;
    if (moving)
        eventManager->DeviceState(E_CURSOR, event.type == S_MOVE_MODE ? D_OFF : D_HIDE);

    // A mere click, to select an object that is being designed, shows no outline.
    if (!moving || event.type == S_MOVE_MODE)
        ShowOutline(moveSizeRegion);
}

void MoveSizeTracker::Follow(const QelEvent& event)
{
    const QelPosition pointer = ConfinedPointer(event);
    QelPosition step{pointer.column - moveSizeStart.column, pointer.line - moveSizeStart.line};
    if (object->editMode)
        step = ConvertPosition(ConvertPosition(step, object->coordinateType), QEL_PIXEL);

    const QelRegion before = moveSizeRegion;
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical})
        moveSizeStart.Along(axis) += Stretch(axis, step.Along(axis));
    if (moveSizeRegion != before)
        ShowOutline(moveSizeRegion);
}

QelPosition MoveSizeTracker::ConfinedPointer(const QelEvent& event) const
{
    const QelPosition pointer = PointerOnScreen(event);
    const QelRegion allowed = AllowedArea();
    if (!object->Container() || allowed.Empty() || allowed.Contains(pointer))
        return pointer;

    const QelPosition confined{std::clamp(pointer.column, allowed.left, allowed.right),
                               std::clamp(pointer.line, allowed.top, allowed.bottom)};
    if (!object->supportObject)
        eventManager->DevicePosition(E_MOUSE, confined.column, confined.line);
    return confined;
}

/// Moves the tracked sides along one axis, as far as the least size allows, and answers how far that was.
int MoveSizeTracker::Stretch(Axis axis, int step)
{
    const bool horizontal = axis == Axis::Horizontal;
    const bool leading = moveSizeSides & (horizontal ? SIDE_LEFT : SIDE_TOP);
    const bool trailing = moveSizeSides & (horizontal ? SIDE_RIGHT : SIDE_BOTTOM);

    if (step != 0 && leading != trailing) {
        const bool isWindow = !object->parent || object->IsAClassID(ID_MDI_WINDOW);
        const int least = ConvertPosition(isWindow ? leastWindowSize : leastControlSize, QEL_PIXEL).Along(axis);
        const int slack = moveSizeRegion.Extent(axis) - least;
        step = leading ? std::min(step, slack) : std::max(step, -slack);
    }

    moveSizeRegion.Start(axis) += leading ? step : 0;
    moveSizeRegion.End(axis) += trailing ? step : 0;
    return step;
}

void MoveSizeTracker::End()
{
    ShowOutline(std::nullopt);
    if (windowManager && windowManager->captureObject == object.Get())
        windowManager->captureObject = nullptr;
    object->moveSizeMode = 0;
    object = nullptr;
}

void MoveSizeTracker::Finish()
{
    QelWindowObject& target = *object;
    End();

    // An object that sizes itself has asked for another region than it has, and it is that one which changes. Only
    // what the pointer did counts: what the press itself set off, such as placing a bar in the frame of a window
    // that is being designed, may have changed the region meanwhile.
    QelRegion wanted = target.Region();
    for (const Axis axis : {Axis::Horizontal, Axis::Vertical}) {
        wanted.Start(axis) += moveSizeRegion.Start(axis) - startRegion.Start(axis);
        wanted.End(axis) += moveSizeRegion.End(axis) - startRegion.End(axis);
    }
    target.Send(QelEvent(S_SIZE, 0, wanted));

    // An object that has not moved after all announces nothing that would bring the caret back.
    if (QelWindowObject* caretOwner = windowManager->cursorObject)
        caretOwner->Send(S_RESTORE_CARET);
}

QelRegion MoveSizeTracker::AllowedArea() const
{
    QelRegion allowed = display->Bounds();
    QelRegion unused = object->region;
    if (const QelWindowObject* container = object->Container())
        container->ClipRegion(object, allowed, unused);
    return allowed;
}

void MoveSizeTracker::ShowOutline(std::optional<QelRegion> area)
{
    if (!object || (!outline && !area))
        return;

    if (!outline) {
        windowManager->RepairDamage();
        outlineClip = AllowedArea();
    }
    if (const QelWindowObject* container = object->Container(); container && area)
        area = container->ConvertToScreenRegion(object, *area);

    const DisplayPass pass(*display, SCREEN_ID_DIRECT);
    display->SetClip(outlineClip);
    display->DragFrame(outline ? &*outline : nullptr, area ? &*area : nullptr);
    outline = area;
}

} // namespace qel
