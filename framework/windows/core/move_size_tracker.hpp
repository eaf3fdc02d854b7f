#pragma once

#include "windows/core/window_object.hpp"

namespace qel {

/// Lets an outline follow the pointer, and gives the object that place on release. There is one pointer, so at most
/// one object is being moved or sized.
class MoveSizeTracker : QelGlobals {
public:
    /// Starts on `S_MOVE_MODE`, on `S_SIZE_MODE` (whose data names the sides) or on a press in edit mode.
    static QelEventType Event(QelWindowObject& object, const QelEvent& event);
    /// Ends the tracking of that object, if there is any, and leaves it where it is.
    static void Abandon(QelWindowObject& object);
    /// In edit mode, gives the pointer the shape of what a press would do.
    static void ShowGrip(QelWindowObject& object, const QelEvent& event);

private:
    static MoveSizeTracker& Instance();

    void Begin(QelWindowObject& target, const QelEvent& event, int movingSides);
    void Follow(const QelEvent& event);
    void End();
    void Finish();
    QelPosition ConfinedPointer(const QelEvent& event) const;
    int Stretch(Axis axis, int step);
    QelRegion AllowedArea() const;
    void ShowOutline(std::optional<QelRegion> area);

    WeakPointer<QelWindowObject> object;
    int moveSizeSides = 0;
    QelPosition moveSizeStart;        ///< the place on the screen that the pointer has been followed to
    QelRegion moveSizeRegion;         ///< the region being formed
    QelRegion startRegion;            ///< the object's region when the pointer took hold of it
    std::optional<QelRegion> outline; ///< as it stands on the screen
    QelRegion outlineClip;
};

} // namespace qel
