#include "foundation/core/region.hpp"

#include "foundation/core/globals.hpp"

#include <algorithm>

namespace qel {

void QelPosition::ConvertCoordinates(QelCoordinateType type, const QelCoordinateConverter* display)
{
    if (!display)
        display = QelGlobals::coordinateConverter;
    if (type == coordinateType || !display)
        return;

    column = display->ConvertXValue(column, coordinateType, type);
    line = display->ConvertYValue(line, coordinateType, type);
    coordinateType = type;
}

bool QelPosition::operator==(const QelPosition& other) const
{
    const QelPosition converted = ConvertPosition(other, coordinateType);
    return column == converted.column && line == converted.line;
}

void QelRegion::ConvertCoordinates(QelCoordinateType type, const QelCoordinateConverter* display)
{
    if (type == coordinateType)
        return;

    QelPosition corner{left, top, coordinateType};
    QelPosition size{Width(), Height(), coordinateType};
    corner.ConvertCoordinates(type, display);
    size.ConvertCoordinates(type, display);
    *this = Sized(corner.column, corner.line, size.column, size.line, corner.coordinateType);
}

bool QelRegion::Inside(const QelRegion& other) const
{
    const QelRegion outer = ConvertRegion(other, coordinateType);
    return left >= outer.left && top >= outer.top && right <= outer.right && bottom <= outer.bottom;
}

bool QelRegion::Overlap(const QelRegion& other) const
{
    QelRegion common;
    return Intersect(other, common);
}

bool QelRegion::Intersect(const QelRegion& other, QelRegion& result) const
{
    const QelRegion converted = ConvertRegion(other, coordinateType);
    result = {std::max(left, converted.left), std::max(top, converted.top), std::min(right, converted.right),
              std::min(bottom, converted.bottom), coordinateType};
    return !result.Empty();
}

bool QelRegion::ContainsOffset(const QelPosition& position, int dx, int dy) const
{
    const QelPosition converted = ConvertPosition(position, coordinateType);
    const int column = converted.column + dx;
    const int line = converted.line + dy;
    return left <= column && column <= right && top <= line && line <= bottom;
}

bool QelRegion::OnEdge(const QelPosition& position) const
{
    return Contains(position) && !Inset(1).Contains(position);
}

bool QelRegion::operator==(const QelRegion& other) const
{
    const QelRegion converted = ConvertRegion(other, coordinateType);
    return left == converted.left && top == converted.top && right == converted.right && bottom == converted.bottom;
}

QelPosition ConvertPosition(QelPosition position, QelCoordinateType type)
{
    position.ConvertCoordinates(type);
    return position;
}

QelRegion ConvertRegion(QelRegion region, QelCoordinateType type)
{
    region.ConvertCoordinates(type);
    return region;
}

} // namespace qel
