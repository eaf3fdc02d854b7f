#pragma once

#include <span>

namespace qel::host {

/// The place of a pixel: x grows to the right and y downwards.
struct Point {
    int x = 0;
    int y = 0;

    friend constexpr bool operator==(Point, Point) = default;
};

/// A rectangle of pixels. `right` and `bottom` are the last column and row that belong to it.
struct Rect {
    int left = 0;
    int top = 0;
    int right = -1;
    int bottom = -1;

    static constexpr Rect At(Point corner, int width, int height)
    {
        return {corner.x, corner.y, corner.x + width - 1, corner.y + height - 1};
    }

    /// The smallest rectangle that holds both points.
    static constexpr Rect Spanning(Point a, Point b) { return At(a, 1, 1).Union(At(b, 1, 1)); }

    /// The smallest rectangle that holds all the points.
    static constexpr Rect Around(std::span<const Point> points)
    {
        Rect extent;
        for (const Point point : points)
            extent = extent.Union(At(point, 1, 1));
        return extent;
    }

    constexpr int Width() const { return right - left + 1; }
    constexpr int Height() const { return bottom - top + 1; }
    constexpr bool Empty() const { return right < left || bottom < top; }
    constexpr Point TopLeft() const { return {left, top}; }

    constexpr bool Contains(Point point) const
    {
        return left <= point.x && point.x <= right && top <= point.y && point.y <= bottom;
    }
    constexpr bool Contains(const Rect& other) const { return Intersection(other) == other; }

    constexpr Rect Moved(int dx, int dy) const { return {left + dx, top + dy, right + dx, bottom + dy}; }

    /// Larger by `margin` on every side; a negative margin shrinks it.
    constexpr Rect Grown(int margin) const { return {left - margin, top - margin, right + margin, bottom + margin}; }

    constexpr Rect Intersection(const Rect& other) const
    {
        return {Larger(left, other.left), Larger(top, other.top), Smaller(right, other.right),
                Smaller(bottom, other.bottom)};
    }

    /// The smallest rectangle that holds both; an empty one adds nothing.
    constexpr Rect Union(const Rect& other) const
    {
        if (Empty() || other.Empty())
            return Empty() ? other : *this;
        return {Smaller(left, other.left), Smaller(top, other.top), Larger(right, other.right),
                Larger(bottom, other.bottom)};
    }

    friend constexpr bool operator==(const Rect&, const Rect&) = default;

private:
    static constexpr int Smaller(int a, int b) { return a < b ? a : b; }
    static constexpr int Larger(int a, int b) { return a < b ? b : a; }
};

} // namespace qel::host
