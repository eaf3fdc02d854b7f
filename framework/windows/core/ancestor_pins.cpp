#include "windows/core/ancestor_pins.hpp"

#include "windows/core/window_object.hpp"

namespace qel {

AncestorPins::AncestorPins(QelWindowObject* object)
{
    if (!object)
        return;
    Push(*object);
    for (QelWindowObject* above = object->parent; above && above->ancestorPins == 0; above = above->parent)
        Push(*above);
}

AncestorPins::~AncestorPins()
{
    // The top goes first, as it would if each level pinned its own.
    while (count > 0)
        Pop();
}

Pin& AncestorPins::Slot(std::size_t index)
{
    return index < near.size() ? near[index] : (*far)[index - near.size()];
}

void AncestorPins::Push(QelWindowObject& child)
{
    if (count >= near.size()) {
        if (!far)
            far = std::make_unique<std::deque<Pin>>();
        far->emplace_back();
    }
    Slot(count++).Hold(&child);
    ++child.ancestorPins;
}

void AncestorPins::Pop()
{
    Pin& last = Slot(--count);
    // An object that its owner has destroyed regardless is no longer counted.
    if (auto* object = static_cast<QelWindowObject*>(last.Held()); object && --object->ancestorPins == 0)
        object->pinsAfterMove.reset();
    last.Hold(nullptr);
    if (count >= near.size())
        far->pop_back();
}

} // namespace qel
