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

inline constexpr PropertyChoice selectionTypeChoices[] = {
    {"Single", QEL_SINGLE_SELECTION}, {"Multiple", QEL_MULTIPLE_SELECTION}, {"Extended", QEL_EXTENDED_SELECTION}};

/// For every class that derives from the window, after `WindowObjectProperties`.
PropertyTable WindowProperties();

/// The place and size, which a menu takes for itself.
inline constexpr PropertyID regionRows[] = {property::regionType, property::coordinateType, property::left,
                                            property::top,        property::width,          property::height};

/// The rows of the window page that mean nothing for a window that is a part of another, such as a list or a bar:
/// all but the name of the compare function and the hot key of a notebook's tab.
inline constexpr PropertyID topLevelWindowRows[] = {
    property::destroyable,       property::locked,
    property::maximized,         property::minimized,
    property::moveable,          property::sizeable,
    property::temporary,         property::selectionType,
    property::minimizeIcon,      property::modal,
    property::hasBorder,         property::hasTitle,
    property::hasMinimizeButton, property::hasMaximizeButton,
    property::hasSystemButton,   property::defaultButton,
};

/// The properties of a window within another: the window object's, those of the window page that it `keeps`, the
/// window object's rows that it `showsAgain`, without those that it `hides`, and last its own.
QelPropertyList InnerWindowProperties(PropertyTable own, std::initializer_list<PropertyID> hides,
                                      std::initializer_list<PropertyID> keeps = {},
                                      std::initializer_list<PropertyID> showsAgain = {});

/// Lets a row of the object that the sheet shows be edited as that kind, or marks it as not applying.
void OfferRow(const PropertyExchange& exchange, bool applies, FieldKind kind);

} // namespace qel::designer
