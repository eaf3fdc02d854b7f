/*
 * Converts lengths between coordinate types by way of whole pixels, and holds the drawing state:
 * unit, origin, scale, clip, mode and attributes. Both public conversions pack the metrics of
 * their axis into an AxisMetrics and hand it to one shared routine. The origin is converted with
 * the unit in force at that moment, so the unit has to be set first. Overloads that take a region
 * unpack it and call the virtual ones with separate edges.
 */
#include "platform/display/display.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <utility>

namespace qel {

namespace {

constexpr int pointsPerInch = 72;
constexpr int twipsPerInch = 1440;
constexpr int milliInchesPerInch = 1000;
constexpr int tenthMillimetresPerInch = 254;
constexpr int percent = 100;

/// So many pixels are as long as so many units.
struct UnitSize {
    std::int64_t pixels = 1;
    std::int64_t units = 1;
};

/// What the units measure in one direction.
struct AxisMetrics {
    int cell;
    int miniNumerator;
    int miniDenominator;
    int pixelsPerInch;

    std::optional<UnitSize> SizeOf(QelCoordinateType type) const
    {
        switch (type) {
        case QEL_CELL: return UnitSize{cell, 1};
        // With 8 pixels to a cell and a fraction of 1/10 this gives {8, 10}: eight pixels are as
        // long as ten mini-cells. Keeping two whole numbers puts off rounding until a value is
        // converted.
        case QEL_MINICELL: return UnitSize{std::int64_t{cell} * miniNumerator, miniDenominator};
        case QEL_PIXEL: return UnitSize{};
        case QEL_POINTS: return UnitSize{pixelsPerInch, pointsPerInch};
        case QEL_TWIPS: return UnitSize{pixelsPerInch, twipsPerInch};
        case QEL_MILLI_INCH: return UnitSize{pixelsPerInch, milliInchesPerInch};
        case QEL_TENTH_MM: return UnitSize{pixelsPerInch, tenthMillimetresPerInch};
        default: return std::nullopt;
        }
    }
};

int Saturated(std::int64_t value)
{
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

/// The nearest whole number to value × numerator / denominator, halves away from zero.
std::int64_t RoundedProduct(std::int64_t value, std::int64_t numerator, std::int64_t denominator)
{
    // A unit can measure nothing, as a cell does while its size is still 0; the answer is then 0
    // instead of a division by zero.
    if (denominator == 0)
        return 0;
    // Adding half a denominator, with the sign of the value, makes the truncating division round.
    // With 72/1440, 10 gives (1440 + 1440) / 2880 = 1, and -10 gives -1. The denominator must be
    // positive.
    return (2 * value * numerator + (value < 0 ? -denominator : denominator)) / (2 * denominator);
}

int Convert(int value, QelCoordinateType from, QelCoordinateType to, const AxisMetrics& axis)
{
    // Going through pixels would lose precision: at 72 pixels per inch, 10 twips become 1 pixel,
    // and that is 20 twips.
    if (from == to)
        return value;
    const UnitSize source = axis.SizeOf(from).value_or(UnitSize{});
    const std::int64_t pixels = RoundedProduct(value, source.pixels, source.units);
    const std::optional<UnitSize> target = axis.SizeOf(to);
    // The ratio is turned over to get from pixels to units. An unknown target gives 0, whereas an
    // unknown source was read as pixels.
    return target ? Saturated(RoundedProduct(pixels, target->units, target->pixels)) : 0;
}

int Replace(std::uint8_t& attribute, int value)
{
    return std::exchange(attribute, static_cast<std::uint8_t>(value));
}

} // namespace

int QelDisplay::ConvertXValue(int value, QelCoordinateType from, QelCoordinateType to) const
{
    return Convert(value, from, to, {cellWidth, miniNumeratorX, miniDenominatorX, pixelsPerInchX});
}

int QelDisplay::ConvertYValue(int value, QelCoordinateType from, QelCoordinateType to) const
{
    return Convert(value, from, to, {cellHeight, miniNumeratorY, miniDenominatorY, pixelsPerInchY});
}

QelCoordinateType QelDisplay::CoordinateType(QelCoordinateType type)
{
    return std::exchange(coordinateType, type);
}

int QelDisplay::Origin(int x, int y)
{
    originX = ConvertXValue(x, coordinateType, QEL_PIXEL);
    originY = ConvertYValue(y, coordinateType, QEL_PIXEL);
    return originY;
}

void QelDisplay::GetOrigin(int& x, int& y) const
{
    x = originX;
    y = originY;
}

int QelDisplay::Scale(int numerator, int denominator)
{
    // Scale(0, 0) changes nothing and just asks for the scale. Refusing 0 also keeps the stored
    // denominator fit for the division below.
    if (denominator != 0) {
        scaleNumerator = numerator;
        scaleDenominator = denominator;
    }
    // The fraction is cut off, so 2/3 answers 66.
    return Saturated(std::int64_t{scaleNumerator} * percent / scaleDenominator);
}

void QelDisplay::RegionDefine(int screenID, const QelRegion& region)
{
    RegionDefine(screenID, region.left, region.top, region.right, region.bottom);
}

int QelDisplay::Rectangle(const QelRegion& region, int lineWidth, bool fill)
{
    return Rectangle(region.left, region.top, region.right, region.bottom, lineWidth, fill);
}

int QelDisplay::Text(const QelRegion& box, const QelIChar* text, int length, int hzJustify, int vtJustify, int hotKey,
                     bool fill)
{
    return Text(box.left, box.top, box.right, box.bottom, text, length, hzJustify, vtJustify, hotKey, fill);
}

int QelDisplay::DestroyBitmapArray(QelBitmapRecord& record)
{
    record.DestroyArray();
    return DISPLAY_OK;
}

int QelDisplay::DestroyIconArray(QelIconStruct& record)
{
    record.DestroyArray();
    return DISPLAY_OK;
}

int QelDisplay::DestroyMouseArray(QelMouseStruct& record)
{
    record.DestroyArray();
    return DISPLAY_OK;
}

QelPaletteStruct QelDisplay::SetAttributes(const QelPaletteStruct& palette)
{
    return std::exchange(attributes, palette);
}

int QelDisplay::SetBackground(int color)
{
    return Replace(attributes.background, color);
}

QelRegion QelDisplay::SetClip(const QelRegion& region)
{
    return std::exchange(clip, region);
}

int QelDisplay::SetFillPattern(int pattern)
{
    return Replace(attributes.fillPattern, pattern);
}

int QelDisplay::SetFont(int font)
{
    // Font() turns STYLE_UNSET into builtInFont, which the raw byte that Replace answers would not
    // show.
    const int previous = Font();
    Replace(attributes.font, font);
    return previous;
}

int QelDisplay::SetForeground(int color)
{
    return Replace(attributes.foreground, color);
}

int QelDisplay::SetLineStyle(int style)
{
    return Replace(attributes.lineStyle, style);
}

int QelDisplay::SetMode(int newMode)
{
    return std::exchange(mode, newMode);
}

int QelDisplay::SetMonoBackground(int color)
{
    return Replace(attributes.monoBackground, color);
}

int QelDisplay::SetMonoForeground(int color)
{
    return Replace(attributes.monoForeground, color);
}

} // namespace qel
