#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"
#include "windows/core/window.hpp"

// The design classes of the plain window object and of the five windows.

namespace qel::designer {

namespace property {
enum : PropertyID {
    scrollWidth = 350,
    scrollHeight = 351,
    horizontalPosition = 352,
    verticalPosition = 353,
    horizontalScroll = 354,
    verticalScroll = 355,

    mdiType = 460,

    okButton = 470,
    yesButton = 471,
    noButton = 472,
    abortButton = 473,
    retryButton = 474,
    ignoreButton = 475,
    cancelButton = 476,
    helpButton = 477,
    defaultButtonFlag = 478,
    message = 479,
    messageIcon = 480,
};
} // namespace property

/// Makes a design object in test mode, too.
extern const QelObjectConstructor NewDesignerWindowObject;

extern const QelObjectConstructor NewDesignerWindow;
extern const QelObjectConstructor NewDesignerDialogWindow;
extern const QelObjectConstructor NewDesignerMDIWindow;
extern const QelObjectConstructor NewDesignerMessageWindow;
extern const QelObjectConstructor NewDesignerScrolledWindow;

// The windows with which the user begins: at that place and of that size, in cells, and with a name of their own.
QelWindow* NewTopLevelWindow(const QelRegion& place);
QelWindow* NewTopLevelDialog(const QelRegion& place);
QelWindow* NewTopLevelMDIParent(const QelRegion& place);
QelWindow* NewTopLevelScrolledWindow(const QelRegion& place);

} // namespace qel::designer
