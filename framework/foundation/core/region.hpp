#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace qel {

enum QelCoordinateType : std::uint8_t {
    QEL_CELL = 0,     ///< the display's character cells
    QEL_MINICELL = 1, ///< a fraction of a cell
    QEL_PIXEL = 2,
    QEL_POINTS = 3,     ///< 72 to the inch
    QEL_TWIPS = 4,      ///< 1440 to the inch
    QEL_MILLI_INCH = 5, ///< 1000 to the inch
    QEL_TENTH_MM = 6,   ///< 254 to the inch
};

/// Lets one routine serve what would otherwise be a horizontal and a vertical twin.
enum class Axis : bool { Horizontal, Vertical };

constexpr Axis Across(Axis axis)
{
    return axis == Axis::Horizontal ? Axis::Vertical : Axis::Horizontal;
}

/// Converts values between units. The display is one; where none is given, the application's is used.
class QelCoordinateConverter {
public:
    virtual int ConvertXValue(int value, QelCoordinateType from, QelCoordinateType to) const = 0;
    virtual int ConvertYValue(int value, QelCoordinateType from, QelCoordinateType to) const = 0;

protected:
    ~QelCoordinateConverter() = default;
};

/// A place and its unit. A comparison converts the other operand into this one's unit.
struct QelPosition {
    int column = 0;
    int line = 0;
    QelCoordinateType coordinateType = QEL_PIXEL;

    int& Along(Axis axis) { return axis == Axis::Horizontal ? column : line; }
    int Along(Axis axis) const { return axis == Axis::Horizontal ? column : line; }

    void ConvertCoordinates(QelCoordinateType type, const QelCoordinateConverter* display = nullptr);
    bool operator==(const QelPosition& other) const;
};

/// A rectangle and its unit; all four edges belong to it. A comparison converts the other operand into this
/// one's unit.
struct QelRegion {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QelCoordinateType coordinateType = QEL_PIXEL;

    static constexpr QelRegion Sized(int left, int top, int width, int height, QelCoordinateType type = QEL_PIXEL)
    {
        return {left, top, left + width - 1, top + height - 1, type};
    }

    /// A size beyond an `int` becomes the nearest one, as do edges pushed past its limits.
    constexpr int Width() const { return Span(left, right); }
    constexpr int Height() const { return Span(top, bottom); }
    constexpr bool Empty() const { return left > right || top > bottom; }

    int& Start(Axis axis) { return axis == Axis::Horizontal ? left : top; }
    int& End(Axis axis) { return axis == Axis::Horizontal ? right : bottom; }
    int Start(Axis axis) const { return axis == Axis::Horizontal ? left : top; }
    int End(Axis axis) const { return axis == Axis::Horizontal ? right : bottom; }
    int Extent(Axis axis) const { return Span(Start(axis), End(axis)); }

    [[nodiscard]] constexpr QelRegion Moved(int dx, int dy) const
    {
        return {left + dx, top + dy, right + dx, bottom + dy, coordinateType};
    }

    [[nodiscard]] constexpr QelRegion Moved(Axis axis, int distance) const
    {
        return axis == Axis::Horizontal ? Moved(distance, 0) : Moved(0, distance);
    }

    /// Smaller by the margin on every side.
    [[nodiscard]] constexpr QelRegion Inset(int margin) const
    {
        return {Shifted(left, margin), Shifted(top, margin), Shifted(right, -std::int64_t{margin}),
                Shifted(bottom, -std::int64_t{margin}), coordinateType};
    }

    /// The size is rounded on its own, so that it does not depend on where the region lies.
    void ConvertCoordinates(QelCoordinateType type, const QelCoordinateConverter* display = nullptr);

    /// True when this region lies wholly within the other.
    bool Inside(const QelRegion& other) const;
    bool Overlap(const QelRegion& other) const;
    /// Stores the common part, and answers whether it holds anything.
    bool Intersect(const QelRegion& other, QelRegion& result) const;
    bool Contains(const QelPosition& position) const { return ContainsOffset(position, 0, 0); }
    bool ContainsOffset(const QelPosition& position, int dx, int dy) const;
    bool OnEdge(const QelPosition& position) const;
    bool operator==(const QelRegion& other) const;

    // One unit larger, or smaller, on every side.
    QelRegion& operator++() { return *this = Inset(-1); }
    QelRegion& operator--() { return *this = Inset(1); }
    QelRegion operator++(int) { return std::exchange(*this, Inset(-1)); }
    QelRegion operator--(int) { return std::exchange(*this, Inset(1)); }

private:
    static constexpr int Nearest(std::int64_t value)
    {
        return static_cast<int>(
            std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
    }
    static constexpr int Shifted(int edge, std::int64_t distance) { return Nearest(edge + distance); }
    static constexpr int Span(int first, int last) { return Nearest(std::int64_t{last} - first + 1); }
};

QelPosition ConvertPosition(QelPosition position, QelCoordinateType type);
QelRegion ConvertRegion(QelRegion region, QelCoordinateType type);

} // namespace qel
