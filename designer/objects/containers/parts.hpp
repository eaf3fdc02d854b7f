#pragma once

#include "designer/protocol/object_support.hpp"
#include "windows/core/window.hpp"

#include <type_traits>

namespace qel::designer {

/// What a container makes to hold from the start: a design object with a name of its own when the container is one,
/// and a plain one in test mode.
template <class DesignClass, class Container, class... Arguments>
QelWindowObject* NewPartOf(Arguments&&... arguments)
{
    if constexpr (std::is_base_of_v<DesignerObjectSupport, Container>) {
        auto* part = new DesignClass(std::forward<Arguments>(arguments)...);
        TakeUniqueName(*part);
        return part;
    } else {
        return new typename DesignClass::Base(std::forward<Arguments>(arguments)...);
    }
}

/// The first of the window's children that lies under the pointer; null when none does.
inline QelWindowObject* ChildAt(QelWindow& window, const QelEvent& event)
{
    const QelPosition onScreen = window.ConvertToScreenPosition(&window, window.PointerPosition(event));
    for (QelWindowObject* child : window) {
        if (child->ScreenRegion().Contains(onScreen))
            return child;
    }
    return nullptr;
}

/// Takes the object out of its window and puts it back in the same place, so that it lays itself out anew.
inline void Reinsert(QelWindowObject& object)
{
    auto* window = ClassCast<QelWindow>(object.Parent());
    if (!window || !window->Contains(&object))
        return;
    QelWindowObject* next = object.Next();
    window->Subtract(&object);
    window->Add(&object, next);
}

} // namespace qel::designer
