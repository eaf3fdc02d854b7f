#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

// The objects that show a picture or a value, and hold no children.

namespace qel::designer {

namespace property {
enum : PropertyID {
    progressVertical = 70,
    progressBarStyle = 71,
    progressTextStyle = 72,
    progressMinimum = 73,
    progressMaximum = 74,
    progressCurrent = 75,
    progressIncrement = 76,

    iconBitmap = 160,

    scrollType = 280,
    scrollMinimum = 281,
    scrollMaximum = 282,
    scrollCurrent = 283,
    scrollDelta = 284,
    scrollPaging = 285,
    scrollAutoSize = 286,

    imageAutoSize = 440,
    imageScaled = 441,
    imageTiled = 442,
    imageWallpaper = 443,
    imagePath = 444,
    imagePathID = 445,

    axisColor = 630,
    xTickMarks = 631,
    yTickMarks = 632,
    chartTitle = 633,
    xAxisLabel = 634,
    yAxisLabel = 635,
    chartType = 636,
    indexMethod = 637,
};
} // namespace property

extern const QelObjectConstructor NewDesignerChart;
extern const QelObjectConstructor NewDesignerIcon;
extern const QelObjectConstructor NewDesignerImage;
extern const QelObjectConstructor NewDesignerProgressBar;
extern const QelObjectConstructor NewDesignerScrollBar;

} // namespace qel::designer
