#include "windows/core/overlap.hpp"

#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

bool inOrder = false;

bool Covers(const QelWindowObject& sibling, const QelWindowObject& object)
{
    return sibling.Region().Overlap(object.Region()) && sibling.ScreenID() == object.ScreenID() &&
           sibling.ScreenObject() && sibling.Visible();
}

} // namespace

ScopedValue<bool> PaintingInOrder()
{
    return {inOrder, true};
}

void DamageCoveringSiblings(const QelWindowObject& object, const QelRegion& area)
{
    if (inOrder)
        return;
    for (const QelWindowObject* drawn = &object; drawn->Container(); drawn = drawn->Container()) {
        if (!drawn->ScreenObject() || drawn->SupportObject())
            continue;
        for (const QelWindowObject* sibling = drawn->Next(); sibling; sibling = sibling->Next()) {
            if (QelRegion part; Covers(*sibling, *drawn) && sibling->ScreenRegion().Intersect(area, part))
                QelGlobals::windowManager->RedisplayRegion(part);
        }
    }
}

} // namespace qel
