// The screen: who owns which part of it, and the repair of what is damaged.

#include "windows/core/window_manager.hpp"

#include "foundation/core/scoped_value.hpp"
#include "platform/devices/timer.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

// Collects damaged parts of the screen and repaints them in one pass. RedisplayRegion() adds areas
// to damageList, and RepairDamage() moves them to a list of its own, settles which window owns
// which area, and lets the windows paint from front to back. Each window's place is removed from
// the damage after its turn, so PaintBackground() gets only what no window covered. The
// conversions at the end correct sizes by a frame allowance.
constexpr QelPaletteStruct desktop{LINE_SOLID, PATTERN_CHECKER, BLACK, CYAN, COLOR_UNSET, MONO_WHITE, FONT_DIALOG};
constexpr QelPaletteEntry classPalettes[] = {{PALETTE_ANY, STATE_ANY, desktop}};

/// Adds the allowance for a frame, on both sides, to the region's size (1), or takes it off (-1).
QelRegion WithFrameAllowance(QelRegion area, int direction)
{
    constexpr int cellMargin = 2;
    // Only the far edges move, so the corner stays put. With cells 10 pixels wide and direction 1,
    // right grows by 2 * (10 - 2) = 16.
    area.right += direction * 2 * (QelGlobals::display->cellWidth - cellMargin);
    area.bottom += direction * 2 * (QelGlobals::display->cellHeight - cellMargin);
    return area;
}

/// Past this many separate areas, it costs less to repaint all that encloses them than to keep them apart.
constexpr int mostDamagedAreas = 64;

QelRegion Enclosing(const QelRegionList& areas, QelRegion whole)
{
    for (const QelRegionElement* element : areas) {
        const QelRegion& area = element->region;
        whole = {std::min(whole.left, area.left), std::min(whole.top, area.top), std::max(whole.right, area.right),
                 std::max(whole.bottom, area.bottom), whole.coordinateType};
    }
    return whole;
}

/// Has the window repaint its share of the damage, and takes that share out of it.
void RepairWindow(QelWindowObject& window, QelRegionList& damage)
{
    const Pin pin(&window);
    const QelRegion place = window.Region();
    for (const QelRegionElement* element : damage) {
        // Damage is in screen coordinates, but the window counts from its own corner: for a window
        // at left 100, damage at 120 becomes 20.
        if (QelRegion part; element->region.Intersect(place, part))
            window.RedisplayRegion(part.Moved(-place.left, -place.top), Repair::Now);
    }
    damage.Split(0, place, false);
}

} // namespace

void QelWindowManager::RedisplayRegion(std::optional<QelRegion> area, Repair when, Origin)
{
    // Only damage that lies wholly inside one recorded area is skipped.
    const auto alreadyDamaged = [&](const QelRegion& damaged) {
        for (const QelRegionElement* element : damageList) {
            if (damaged.Inside(element->region))
                return true;
        }
        return false;
    };
    if (QelRegion damaged; region.Intersect(area.value_or(region), damaged) && !alreadyDamaged(damaged)) {
        // The timer runs only while damage is waiting: the first area starts it and RepairDamage()
        // stops it.
        if (!damageList.First() && damageTimer)
            damageTimer->Event(QelEvent(D_ON));
        // At 64 areas the list collapses into one rectangle around them and the new one; areas
        // spanning 0 to 10 and 50 to 60 become 0 to 60.
        if (damageList.Count() >= mostDamagedAreas) {
            damaged = Enclosing(damageList, damaged);
            damageList.Destroy();
        }
        // Cutting the new area out of the old ones first keeps the list free of overlaps, so
        // nothing is painted twice.
        damageList.Split(0, damaged, false);
        damageList.Add(new QelRegionElement(0, damaged));
    }
    if (when == Repair::Now)
        RepairDamage();
}

void QelWindowManager::RepairDamage()
{
    // What is damaged by the painting itself waits for the next repair.
    if (!damageList.First() || repairing)
        return;
    const ScopedValue busy(repairing, true);
    QelRegionList damage;
    // Add() must unlink the element from damageList, which is what ends this loop. Painting can
    // then record new damage there without disturbing the list being walked.
    while (QelRegionElement* element = damageList.First())
        damage.Add(element);
    if (damageTimer)
        damageTimer->Event(QelEvent(D_OFF));

    // The caret is off while windows paint and gets its earlier state back at the end.
    const QelEventType caretState = eventManager->DeviceState(E_CURSOR, D_STATE);
    eventManager->DeviceState(E_CURSOR, D_OFF);

    // Painting relies on these areas, so they are assigned before any window draws.
    AssignScreenAreas();
    for (QelWindowObject* window : *this) {
        if (window->Shown() && window->Visible())
            RepairWindow(*window, damage);
    }
    PaintBackground(damage);
    eventManager->DeviceState(E_CURSOR, caretState);
}

void QelWindowManager::AssignScreenAreas()
{
    display->RegionDefine(SCREEN_ID_BACKGROUND, region);
    // Going from back to front lets a nearer window claim its area over those behind it.
    for (QelWindowObject* object : Backwards()) {
        if (!object->Shown() || !object->Visible())
            continue;
        if (auto* window = ClassCast<QelWindow>(object))
            window->ClaimScreenArea();
        else
            display->RegionDefine(object->ScreenID(), object->Region());
    }
}

void QelWindowManager::PaintBackground(const QelRegionList& area)
{
    const DisplayPass pass(*display, SCREEN_ID_BACKGROUND);
    display->SetAttributes(LogicalPalette(PALETTE_BACKGROUND, STATE_ANY));
    for (const QelRegionElement* element : area)
        display->Rectangle(element->region, noOutline, true);
}

QelRegion QelWindowManager::MaxRegion(QelWindowObject*, VerticalPreference, HorizontalPreference)
{
    return display->Bounds();
}

QelRegion QelWindowManager::ConvertToScreenRegion(const QelWindowObject* object, const QelRegion& area) const
{
    // Taking the allowance off here mirrors adding it in ConvertFromScreenRegion(), so the two
    // undo each other.
    return WithFrameAllowance(QelWindow::ConvertToScreenRegion(object, area), -1);
}

QelRegion QelWindowManager::ConvertFromScreenRegion(const QelWindowObject* object, const QelRegion& area) const
{
    return WithFrameAllowance(QelWindow::ConvertFromScreenRegion(object, area), 1);
}

const QelPaletteEntry* QelWindowManager::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

} // namespace qel
