#pragma once

#include "host/raster/canvas.hpp"
#include "host/raster/font.hpp"

#include <span>
#include <string_view>

// Every shape is drawn as spans on the rows of the canvas's clip, so its cost does not grow with the part that is out
// of sight, and touches each of its pixels once, so it can be drawn and erased with exclusive-or.

namespace qel::host {

/// A square nib of `size` pixels, centred on the path it follows.
struct Pen {
    ColorIndex color = 0;
    int size = 1;
    bool dotted = false;

    /// The pixels that the nib covers while its centre moves over `path`.
    constexpr Rect Covering(const Rect& path) const
    {
        const int before = size / 2;
        const int after = (size - 1) / 2;
        return {path.left - before, path.top - before, path.right + after, path.bottom + after};
    }
};

/// A part of an oval. Angles are degrees, anticlockwise from three o'clock, and stretch with the oval: 45 always
/// points at the corner of its box.
struct Sector {
    static constexpr double fullTurn = 360;

    double start = 0;
    double sweep = fullTurn;
};

/// A line that includes both of its ends.
void DrawLine(Canvas& canvas, Point from, Point to, const Pen& pen);

void DrawFrame(Canvas& canvas, const Rect& box, const Pen& pen);

/// Lines from each point to the next.
void DrawPolyline(Canvas& canvas, std::span<const Point> points, const Pen& pen);

/// Fills the inside of a closed path, by the even-odd rule, and the path itself, both in the pen's colour.
void FillPolygon(Canvas& canvas, std::span<const Point> points, const Pen& pen);

/// The outline of the oval that touches the four sides of `box`, or an arc of it.
void DrawOval(Canvas& canvas, const Rect& box, const Pen& pen, const Sector& sector = {});

/// The same oval with its inside, or a slice of it.
void FillOval(Canvas& canvas, const Rect& box, ColorIndex color, const Sector& sector = {});

/// One line of text whose top-left corner is `corner`. What lies between the strokes stays as it is.
void DrawText(Canvas& canvas, Point corner, std::string_view text, const Font& font, ColorIndex color);

} // namespace qel::host
