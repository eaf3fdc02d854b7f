#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

namespace qel::designer {

inline constexpr PropertyPage buttonPage{120, "Button"};

namespace property {
enum : PropertyID {
    allowToggling = 50,
    autoRepeat = 51,
    buttonAutoSize = 52,
    buttonBitmap = 53,
    buttonType = 54,
    allowDefault = 55,
    depth = 56,
    hotKeyChar = 57,
    hotKeyIndex = 58,
    sendOnDoubleClick = 59,
    sendOnDownClick = 60,
    sendMessage = 61,
    sendMessageValue = 62,
    buttonHzJustify = 63,
    buttonVtJustify = 64,
    sendMessageText = 65,
};
} // namespace property

/// For every class that derives from the button.
PropertyTable ButtonProperties();

extern const QelObjectConstructor NewDesignerButton;
extern const QelObjectConstructor NewDesignerCheckBox;
extern const QelObjectConstructor NewDesignerRadioButton;

} // namespace qel::designer
