#pragma once

#include "designer/objects/family/common_properties.hpp"

namespace qel::designer {

inline constexpr PropertyPage windowPage{130, "Window"};

namespace property {
enum : PropertyID {
    destroyable = 230,
    locked = 231,
    maximized = 232,
    minimized = 233,
    moveable = 234,
    sizeable = 235,
    temporary = 236,
    selectionType = 237,
    minimizeIcon = 238,
    modal = 239,
    compareFunction = 240,
    hasBorder = 241,
    hasTitle = 242,
    hasMinimizeButton = 243,
    hasMaximizeButton = 244,
    hasSystemButton = 245,
    defaultButton = 246,
    tabHotKeyChar = 247,
    tabHotKeyIndex = 248,
};
} // namespace property

/// For every class that derives from the window, after `WindowObjectProperties`.
PropertyTable WindowProperties();

/// Lets a row of the object that the sheet shows be edited as that kind, or marks it as not applying.
void OfferRow(const PropertyExchange& exchange, bool applies, FieldKind kind);

} // namespace qel::designer
