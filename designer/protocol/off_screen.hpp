#pragma once

#include "windows/core/window.hpp"

namespace qel::designer {

/// Takes a shown object out of its window (or off the window manager) and puts it back in the same place at the end
/// of the scope. Meanwhile it accepts the options that a shown object refuses.
class OffScreen {
public:
    explicit OffScreen(QelWindowObject& object);
    OffScreen(const OffScreen&) = delete;
    OffScreen& operator=(const OffScreen&) = delete;
    ~OffScreen();

    /// The window that it came from; null for a top-level window, and for an object that was not shown.
    QelWindow* Parent() const;
    /// How many objects came before it there.
    int Index() const;

private:
    WeakPointer<QelWindowObject> object;
    WeakPointer<QelWindow> owner;
    WeakPointer<QelWindowObject> next;
};

/// The window whose list the object is in: its parent, or the window manager.
QelWindow* ListOwner(const QelWindowObject& object);

} // namespace qel::designer
