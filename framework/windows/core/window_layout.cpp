// Where things lie: the frame around the client area, the window's own place, and maximizing and minimizing.

#include "windows/core/window.hpp"

#include "foundation/core/region_list.hpp"
#include "foundation/core/scoped_value.hpp"
#include "platform/display/display.hpp"
#include "windows/core/move_size_tracker.hpp"
#include "windows/core/nested_work.hpp"
#include "windows/core/window_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

/// The width of the well that `DrawBorder` draws.
constexpr int wellWidth = 2;

/// A frame whose thickness depends on the window's size, such as a menu bar that wraps, may never settle.
constexpr int maxSizingPasses = 10;

// A minimized window and the room beside it, in cells
constexpr int iconWidth = 30;
constexpr int iconSpacing = 2;

/// The order in which the border and the title's row take their space.
constexpr QelNumberID frameOrder[] = {QEL_NUMID_BORDER,   QEL_NUMID_CLOSE,  QEL_NUMID_MAXIMIZE,
                                      QEL_NUMID_MINIMIZE, QEL_NUMID_SYSTEM, QEL_NUMID_TITLE};

/// Numbers fall along the list for as long as the border or a part of the title's row is still to come.
bool InFrameOrder(const QelListOf<QelWindowObject>& parts)
{
    bool numbersRose = false;
    for (const QelWindowObject* part : parts) {
        const QelNumberID number = part->NumberID();
        const QelWindowObject* before = part->Previous();
        numbersRose = numbersRose || (before && number > before->NumberID() && before->NumberID() != QEL_NUMID_CLOSE);
        if (numbersRose && QEL_NUMID_TITLE <= number && number <= QEL_NUMID_BORDER)
            return false;
    }
    return true;
}

bool HasPlace(const QelRegion& area)
{
    return area.right >= 0 && area.bottom >= 0;
}

bool SameSize(const QelRegion& a, const QelRegion& b)
{
    return a.Width() == b.Width() && a.Height() == b.Height();
}

/// Where something that starts at `start` and is `length` long is to start so that it lies within `first`..`last`. It
/// moves by whole steps, unless those would take it beyond the other end.
int StartWithin(int start, int length, int first, int last, int step)
{
    const int exact = std::clamp(start, first, last + 1 - length);
    const int shift = exact - start;
    if (step <= 1 || shift % step == 0)
        return exact;
    const int whole = start + (shift / step + (shift > 0 ? 1 : -1)) * step;
    return first <= whole && whole + length - 1 <= last ? whole : exact;
}

void Reset(QelRegionList& space, const QelRegion& area)
{
    space.Destroy();
    space.Add(new QelRegionElement(0, area));
}

QelRegion Pick(const QelRegionList& space, VerticalPreference vertical, HorizontalPreference horizontal)
{
    QelRegion pick = space.First()->region;
    for (const QelRegionElement* element : space) {
        const QelRegion& area = element->region;
        if ((vertical == VerticalPreference::Top && area.top < pick.top) ||
            (vertical == VerticalPreference::Bottom && area.bottom > pick.bottom) ||
            (horizontal == HorizontalPreference::Left && area.left < pick.left) ||
            (horizontal == HorizontalPreference::Right && area.right > pick.right))
            pick = area;
    }
    return pick;
}

} // namespace

void QelWindow::OrderFrame()
{
    if (InFrameOrder(supportList))
        return;

    QelWindowObject* position = supportList.First();
    for (const QelNumberID number : frameOrder) {
        QelWindowObject* part = FramePart(number);
        if (part && part == position)
            position = part->Next();
        else if (part)
            supportList.Insert(part, position);
    }
}

/// Finds the rectangles that the support objects before `stop` leave free. There is always at least one.
void QelWindow::GatherFrameSpace(QelRegionList& space, const QelWindowObject* stop) const
{
    Reset(space, OwnArea().Inset(bordered ? wellWidth : 0));
    for (const QelWindowObject* part = supportList.First(); part && part != stop; part = part->Next()) {
        if (!HasPlace(part->region))
            continue;
        if (part->regionType == QEL_OUTSIDE_REGION)
            Reset(space, part->region);
        else if (part->regionType == QEL_AVAILABLE_REGION && part->visible)
            space.Split(0, part->region, true);
    }
}

QelRegion QelWindow::MaxRegion(QelWindowObject* object, VerticalPreference vertical, HorizontalPreference horizontal)
{
    QelRegionList space;
    if (!object || object == this) {
        GatherFrameSpace(space, nullptr);
        return space.First()->region;
    }

    if (object->supportObject) {
        GatherFrameSpace(space, object);
    } else if (object->regionType == QEL_AVAILABLE_REGION && object->visible) {
        Reset(space, ClientArea());
        for (const QelWindowObject* child = First(); child && child != object; child = child->Next()) {
            if (child->regionType == QEL_AVAILABLE_REGION && HasPlace(child->region))
                space.Split(0, child->region, true);
        }
    } else {
        return ClientArea();
    }
    return Pick(space, vertical, horizontal);
}

void QelWindow::LayOutFrame()
{
    for (QelWindowObject* part : supportList)
        part->Send(S_COMPUTE_SIZE);
    normalRegion = MaxRegion(this);
}

void QelWindow::GrowToClientSize(const QelRegion& wanted)
{
    const bool wasOnScreen = region.Inside(display->Bounds());
    for (int pass = 0; pass < maxSizingPasses && !SameSize(normalRegion, wanted); ++pass) {
        const QelRegion before = normalRegion;
        region.right += wanted.Width() - before.Width();
        region.bottom += wanted.Height() - before.Height();
        LayOutFrame();
        if (SameSize(normalRegion, before))
            break;
    }
    sizeFromClient = false;

    // The room for the frame does not push a window that was placed on the screen, as `Center` places it, off it.
    if (wasOnScreen)
        MoveOntoScreen();
}

/// Moves the window so that it lies on the screen, and makes it smaller where it is larger than the screen. A window in
/// cells moves by whole cells where they fit, so that it stays where its own unit can say.
void QelWindow::MoveOntoScreen()
{
    const QelRegion screen = display->Bounds();
    const int width = std::min(region.Width(), screen.Width());
    const int height = std::min(region.Height(), screen.Height());
    const bool inCells = coordinateType == QEL_CELL;
    const QelRegion onScreen =
        QelRegion::Sized(StartWithin(region.left, width, screen.left, screen.right, inCells ? display->cellWidth : 1),
                         StartWithin(region.top, height, screen.top, screen.bottom, inCells ? display->cellHeight : 1),
                         width, height, region.coordinateType);
    if (onScreen == region)
        return;
    const bool resized = !SameSize(onScreen, region);
    region = onScreen;
    if (resized)
        LayOutFrame();
}

QelRegion QelWindow::ClientSizeToGrowTo(const QelRegion& asked) const
{
    if (!storedClientSize)
        return asked;

    // Neither stored size need be exact: the outer region, as read, stands on an axis where growing to the stored
    // client size would give another stored outer size, and its own client area has the stored client size.
    const QelCoordinateType unit = storedClientSize->coordinateType;
    const auto inStoredUnit = [&](QelRegion area) {
        ConvertRegion(area, unit);
        return area;
    };
    QelRegion grown = region;
    grown.right += asked.Width() - normalRegion.Width();
    grown.bottom += asked.Height() - normalRegion.Height();
    const QelRegion storedOuter = inStoredUnit(region);
    const QelRegion outerOfAsked = inStoredUnit(grown);
    const QelRegion given = inStoredUnit(normalRegion);

    QelRegion wanted = asked;
    if (outerOfAsked.Width() != storedOuter.Width() && given.Width() == storedClientSize->Width())
        wanted.right = wanted.left + normalRegion.Width() - 1;
    if (outerOfAsked.Height() != storedOuter.Height() && given.Height() == storedClientSize->Height())
        wanted.bottom = wanted.top + normalRegion.Height() - 1;
    return wanted;
}

void QelWindow::SetRegion(const QelRegion& newRegion)
{
    if (newRegion != region)
        sizeFromClient = false;
    region = newRegion;
}

void QelWindow::UpdateScreenRegion()
{
    if (!Shown())
        return;

    const Pin pin(this);
    if (displayedRegion != neverPlaced || !(maximized || minimized)) {
        Place();
        return;
    }

    // A window that comes to the screen in one of these states needs a normal place to go back to.
    const bool startsMinimized = minimized;
    maximized = minimized = false;
    Place();
    if (startsMinimized)
        SetMinimized(true);
    else
        SetMaximized(true);
}

void QelWindow::Place()
{
    const QelRegion oldPlace = displayedRegion;
    const QelRegion oldClientArea = normalRegion;
    LayOutFrame();
    if (region == oldPlace && normalRegion == oldClientArea) {
        PlaceSupportObjects();
        return;
    }

    if (sizeFromClient && !parent)
        GrowToClientSize(ClientSizeToGrowTo(oldClientArea));
    storedClientSize.reset();
    displayedRegion = region;
    {
        const ScopedValue silently(automaticUpdate, false);
        if (oldPlace != neverPlaced && !oldPlace.Inside(region) && Visible(true))
            RepaintPlace(oldPlace, Repair::Later);
        PlaceSupportObjects();
        if (region.left != oldPlace.left || region.top != oldPlace.top)
            Send(N_MOVE);
        Send(N_SIZE);
    }

    // Those notifications may have adjusted the region.
    displayedRegion = region;
    if (Shown() && Visible(true))
        RepaintPlace(region, AutomaticUpdate(true) ? Repair::Now : Repair::Later);
}

void QelWindow::PlaceSupportObjects()
{
    for (QelWindowObject* part : supportList)
        part->UpdateScreenRegion();
}

QelEventType QelWindow::PlaceChildren()
{
    nested_work::Run({nested_work::Family::Layout}, *this, [](QelWindow& window) { window.LayOutChildren(); });
    return N_SIZE;
}

void QelWindow::LayOutChildren()
{
    SendToChildren(QelEvent(S_COMPUTE_SIZE));
    if (QelWindowObject* geometryManager = FramePart(QEL_NUMID_GEOMETRY))
        geometryManager->Send(S_COMPUTE_SIZE);
    for (QelWindowObject* child : *this)
        child->WhilePinned([&] { child->UpdateScreenRegion(); });

    if (windowManager && windowManager->cursorObject)
        windowManager->cursorObject->Send(S_RESTORE_CARET);
}

bool QelWindow::SetMaximized(bool value)
{
    const Pin pin(this);
    if (FramePart(QEL_NUMID_MAXIMIZE) && Change(option::maximized, maximized, value)) {
        minimized = false;
        ApplyState();
    }
    return maximized;
}

bool QelWindow::SetMinimized(bool value)
{
    const Pin pin(this);
    if (FramePart(QEL_NUMID_MINIMIZE) && Change(option::minimized, minimized, value)) {
        maximized = false;
        ApplyState();
    }
    return minimized;
}

QelEventType QelWindow::Restore()
{
    if (maximized)
        SetMaximized(false);
    else if (minimized)
        SetMinimized(false);
    return S_RESTORE;
}

/// Moves the window to where `maximized` and `minimized` want it.
void QelWindow::ApplyState()
{
    // An outline that the pointer is dragging would otherwise give the window a place of its own when let go.
    MoveSizeTracker::Abandon(*this);
    UpdateStateButtons();
    if (!Shown()) {
        ReturnToNormalPlace();
        return;
    }

    // Going straight from one state to the other keeps the normal place that the first has noted.
    if (!restoreClientArea) {
        restoreRegion = region;
        restoreClientArea = normalRegion;
    }
    if (maximized) {
        SetRegion(MaximizedRegion());
    } else if (minimized) {
        SetRegion(PlaceMinimizeIcon());
    } else {
        SetRegion(restoreRegion);
        restoreClientArea.reset();
    }

    Send(S_COMPUTE_SIZE);
    const bool staysInPlace = region == displayedRegion;
    UpdateScreenRegion();
    if (staysInPlace)
        RedisplayRegion();
}

void QelWindow::ReturnToNormalPlace()
{
    if (!restoreClientArea)
        return;
    region = restoreRegion;
    normalRegion = *restoreClientArea;
    restoreClientArea.reset();
}

QelRegion QelWindow::MaximizedRegion() const
{
    return display->Bounds();
}

QelRegion QelWindow::FindIconPlace() const
{
    return FreeIconPlace(display->height);
}

QelRegion QelWindow::FreeIconPlace(int baseline) const
{
    const auto* container = ClassCast<QelWindow>(parent);
    const QelWindow& host = container ? *container : *windowManager;
    const auto occupant = [&](const QelRegion& place) -> const QelWindow* {
        for (const QelWindowObject* sibling : host.Backwards()) {
            const auto* window = ClassCast<QelWindow>(sibling);
            if (window && window != this && window->minimized && window->region.Overlap(place))
                return window;
        }
        return nullptr;
    };

    const int margin = display->cellWidth;
    const int rowHeight = display->cellHeight;
    QelRegion place{margin, baseline - 2 * rowHeight, margin + iconWidth * margin, baseline - rowHeight};
    while (const QelWindow* other = occupant(place)) {
        const int left = other->region.right + iconSpacing * margin;
        const bool fitsInRow = left + place.Width() <= host.normalRegion.right;
        place = fitsInRow ? place.Moved(left - place.left, 0)
                          : place.Moved(margin - place.left, -(place.Height() + rowHeight));
    }
    return place;
}

QelPosition QelWindow::ToChildCoordinates(QelPosition position) const
{
    const QelPosition offset = ScrollOffset();
    return {position.column - normalRegion.left + offset.column, position.line - normalRegion.top + offset.line};
}

/// Where the origin of the coordinates that `object` counts in lies, in the window's own.
QelPosition QelWindow::OriginOf(const QelWindowObject* object) const
{
    if (!InClientArea(object))
        return {};
    const QelPosition corner = ToChildCoordinates({});
    return {-corner.column, -corner.line};
}

bool QelWindow::InClientArea(const QelWindowObject* object) const
{
    return object != this && !(object && object->supportObject);
}

QelPosition QelWindow::ConvertToScreenPosition(const QelWindowObject* object, QelPosition position) const
{
    const QelPosition origin = OriginOf(object);
    position.column += origin.column;
    position.line += origin.line;
    return QelWindowObject::ConvertToScreenPosition(this, position);
}

QelPosition QelWindow::ConvertFromScreenPosition(const QelWindowObject* object, QelPosition position) const
{
    const QelPosition origin = OriginOf(object);
    position.column -= origin.column;
    position.line -= origin.line;
    return QelWindowObject::ConvertFromScreenPosition(this, position);
}

} // namespace qel
