#pragma once

#include "foundation/core/list.hpp"
#include "foundation/core/region.hpp"

namespace qel {

/// A region in a list, with the screen identity that owns it (0 where that does not matter).
class QelRegionElement : public QelElement {
public:
    QelRegionElement(int screenID, const QelRegion& region) : screenID(screenID), region(region) {}
    QelRegionElement(int screenID, int left, int top, int right, int bottom, QelCoordinateType type)
        : QelRegionElement(screenID, {left, top, right, bottom, type})
    {}

    int screenID;
    QelRegion region;
};

/// An area made of rectangles, all in one unit.
class QelRegionList : public QelListOf<QelRegionElement> {
public:
    /// Cuts the region out of the area. With `addWhenEmpty`, an area that would vanish becomes a strip below the cut.
    void Split(int screenID, QelRegion region, bool addWhenEmpty);
};

} // namespace qel
