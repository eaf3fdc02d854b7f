#pragma once

#include "designer/protocol/codes.hpp"
#include "designer/protocol/storage_path.hpp"
#include "foundation/core/event.hpp"

// The designer talks to design objects through their `Event`. These functions put its questions, to window objects
// and data objects alike; an object that is not a design object leaves them unanswered.

namespace qel::designer {

/// Sends an event to a window object or a data object, which may delete itself.
QelEventType Tell(QelEventTarget& object, const QelEvent& event);

/// An event whose `data` points at an argument of the sender's, and the receiver's way to it.
template <class Argument>
QelEvent Request(QelEventType code, Argument& argument)
{
    return QelEvent(code, reinterpret_cast<std::intptr_t>(&argument));
}

template <class Argument>
Argument* ArgumentOf(const QelEvent& event)
{
    return reinterpret_cast<Argument*>(event.data); // NOLINT(performance-no-int-to-ptr)
}

bool IsDesignObject(QelEventTarget& object);
/// Whether it has changes that are not in the open file's storage yet.
bool HasChanges(QelEventTarget& object);
int ChangeCount(QelEventTarget& object);
void SetChangeCount(QelEventTarget& object, int count);

/// Where the object is stored, and the directory that holds it. The argument of both is a `StoragePath`.
StoragePath PathOf(QelEventTarget& object);
StoragePath DirectoryOf(QelEventTarget& object);

/// Empty for none. The argument of both is a `QelIString`; setting answers false when the name is refused.
QelIString DerivedName(QelEventTarget& object);
bool SetDerivedName(QelEventTarget& object, QelIString name);

/// Takes the latest apply back. A window object answers the copy that has taken its place, and is left for the
/// caller to delete. The argument is that pointer.
QelWindowObject* UndoChanges(QelEventTarget& object);

/// The time of day as digits, to follow a class name; never the same twice.
QelIString UniqueObjectName();

} // namespace qel::designer
