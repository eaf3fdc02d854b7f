#pragma once

#include "foundation/core/lifetime.hpp"

#include <array>
#include <cstddef>
#include <deque>
#include <memory>

namespace qel {

class QelWindowObject;

/// Keeps an object and every object above it in memory while an event runs in it, however deep it lies.
///
/// Events nest: an object above is often pinned already by the event that led to this one, and then so is all that
/// is above that, so only the objects in between are pinned here. An object that is moved while it is pinned has its
/// new owners pinned until its last pin drops.
class AncestorPins {
public:
    explicit AncestorPins(QelWindowObject* object);
    AncestorPins(const AncestorPins&) = delete;
    AncestorPins& operator=(const AncestorPins&) = delete;
    ~AncestorPins();

    /// Pins a child of the object that was pinned last, as a walk down a tree goes; `Pop` lets go of the last one.
    void Push(QelWindowObject& child);
    void Pop();

private:
    Pin& Slot(std::size_t index);

    // Most chains are short, and one is pinned with every event: those need no memory of their own.
    std::array<Pin, 4> near;
    std::unique_ptr<std::deque<Pin>> far;
    std::size_t count = 0;
};

} // namespace qel
