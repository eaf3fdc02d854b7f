/*
 * Lifts a shown object out of the list that holds it for the length of a scope, then adds it again
 * before its former follower.
 */
#include "designer/protocol/off_screen.hpp"

#include "windows/core/window_manager.hpp"

namespace qel::designer {

QelWindow* ListOwner(const QelWindowObject& object)
{
    QelWindowManager* manager = QelGlobals::windowManager;
    if (manager && manager->Contains(&object))
        return manager;
    return object.List() ? ClassCast<QelWindow>(object.Parent()) : nullptr;
}

OffScreen::OffScreen(QelWindowObject& object)
    : object(&object), owner(object.Shown() ? ListOwner(object) : nullptr), next(object.Next())
{
    if (owner)
        owner->Subtract(&object);
}

OffScreen::~OffScreen()
{
    if (owner && object)
        owner->Add(object, next);
}

QelWindow* OffScreen::Parent() const
{
    return owner == QelGlobals::windowManager ? nullptr : owner.Get();
}

int OffScreen::Index() const
{
    // With no follower the object stood last, and as it is already taken out, the count of the
    // rest is its index: 3 for the fourth of four.
    return next ? next->ListIndex() : owner ? owner->Count() : 0;
}

} // namespace qel::designer
