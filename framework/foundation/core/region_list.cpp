#include "foundation/core/region_list.hpp"

namespace qel {
namespace {

constexpr int stripDistance = 10;
constexpr int stripHeight = 11;

} // namespace

void QelRegionList::Split(int screenID, QelRegion region, bool addWhenEmpty)
{
    for (QelRegionElement* element : *this) {
        const QelRegion& whole = element->region;
        QelRegion cut;
        if (whole.Intersect(region, cut)) {
            const QelCoordinateType unit = whole.coordinateType;
            for (const QelRegion& remainder : {QelRegion{whole.left, whole.top, whole.right, cut.top - 1, unit},
                                               QelRegion{whole.left, cut.bottom + 1, whole.right, whole.bottom, unit},
                                               QelRegion{whole.left, cut.top, cut.left - 1, cut.bottom, unit},
                                               QelRegion{cut.right + 1, cut.top, whole.right, cut.bottom, unit}}) {
                if (!remainder.Empty())
                    Add(new QelRegionElement(element->screenID, remainder));
            }
            delete element;
        } else if (whole.Inside(region)) {
            delete element;
        }
    }

    if (addWhenEmpty && Count() == 0) {
        Add(new QelRegionElement(screenID, QelRegion::Sized(region.left, region.bottom + stripDistance, region.Width(),
                                                            stripHeight, region.coordinateType)));
    }
}

} // namespace qel
