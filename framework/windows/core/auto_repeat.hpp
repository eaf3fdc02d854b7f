#pragma once

#include "foundation/text/ichar.hpp"

namespace qel {

class QelWindowObject;

/// Repeats the action of an object on which the mouse button is held.
///
/// The object captures the mouse and is sent `N_REPEAT`: once after `RepeatDelay`, then at `RepeatRate`. There is one
/// mouse, so one object repeats at a time. It stops by itself when the object leaves the screen.
class AutoRepeat {
public:
    // What the timer is called among the event manager's devices
    static constexpr const QelIChar* buttonTimer = "QelButtonRepeat";
    static constexpr const QelIChar* scrollTimer = "QelScrollRepeat";

    /// Does nothing for an object that is not shown.
    static void Start(QelWindowObject& object, const QelIChar* timerName = buttonTimer);
    /// Also gives up the capture. Does nothing unless this is the object that repeats.
    static void Stop(const QelWindowObject& object);
};

} // namespace qel
