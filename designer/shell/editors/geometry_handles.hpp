#pragma once

#include "windows/geometry/geometry_manager.hpp"

// Which rule of a window's geometry places which side or size of an object. No window here.

namespace qel::designer {

/// A side or a size of an object, as the geometry editor shows it.
enum class Handle : std::uint8_t { None, Left, Top, Right, Bottom, Width, Height };

inline constexpr Handle edgeHandles[] = {Handle::Left, Handle::Top, Handle::Right, Handle::Bottom};
inline constexpr Handle sizeHandles[] = {Handle::Width, Handle::Height};

constexpr bool IsSizeHandle(Handle handle)
{
    return handle == Handle::Width || handle == Handle::Height;
}

constexpr QelConstraintSide SideOf(Handle handle)
{
    return IsSizeHandle(handle) || handle == Handle::None ? QEL_LEFT_SIDE
                                                          : static_cast<QelConstraintSide>(int(handle) - 1);
}

/// How firmly a handle is held.
enum class Hold : std::uint8_t { None, Hard, Soft };

/// The handle that the constraint places; `None` for one of another kind.
Handle HandleOf(const QelConstraint& constraint);
Hold HoldOf(const QelConstraint& constraint);

/// The first in the manager's order that places the object's handle; null when there is none.
QelConstraint* FirstConstraint(QelGeometryManager& manager, const QelWindowObject* object, Handle handle);

// Where a new rule starts, so that the object stays where it is. Regions are in pixels.

/// How far the edge lies from the reference's like edge, inwards, or with `opposite` from its far one.
int DistanceToEdge(const QelRegion& object, EdgeRule edge, const QelRegion& reference);
/// The share, in per cent and rounded down, of the client area that lies before the edge, counted from the area's
/// like edge or with `opposite` from its far one. An area without room gives 0.
int ShareOfArea(const QelRegion& object, EdgeRule edge, const QelRegion& client);

} // namespace qel::designer
