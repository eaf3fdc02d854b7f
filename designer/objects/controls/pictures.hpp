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

QelElement* NewDesignerChart(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerIcon(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerImage(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerProgressBar(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerScrollBar(const QelIChar* name, QelObjectPersistence& persistence);

} // namespace qel::designer
