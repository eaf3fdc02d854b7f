#pragma once

#include "foundation/core/region.hpp"
#include "foundation/images/image_records.hpp"
#include "foundation/images/palette.hpp"
#include "foundation/text/ichar.hpp"

namespace qel {

class QelWindowObject;

/// Who owns a part of the screen. Every window on the screen has an ID of its own besides these two.
enum : int {
    SCREEN_ID_BACKGROUND = 1, ///< Draws where no window is.
    SCREEN_ID_DIRECT = 0xFFFF ///< Draws anywhere, over every window.
};

/// What the display's operations answer.
enum : int {
    DISPLAY_OK = 0,
    DISPLAY_NOTHING_DONE = 1, ///< Nothing was visible, or there was nothing to act on.
    DISPLAY_EMPTY_SHAPE = 4,  ///< An ellipse without an inside, or an image without pixels.
    DISPLAY_IMAGE_INVISIBLE = 5,
    DISPLAY_IMAGE_NOT_OWNED = 10, ///< Converting would replace a shared device image or a static array.
    DISPLAY_NOTHING_TO_CONVERT = 11,
    DISPLAY_BAD_INDEX = 19
};

enum : int { MODE_REPLACE = 0, MODE_XOR = 1 };
enum : int { HZ_LEFT = 0, HZ_RIGHT = 1, HZ_CENTER = 2 };
enum : int { VT_TOP = 0, VT_BOTTOM = 1, VT_CENTER = 2 };

/// The pictures that are shown over the screen without being part of it.
enum : int { DEVICE_IMAGE_POINTER = 0, DEVICE_IMAGE_CARET = 1 };

inline constexpr int wholeText = -1; ///< As a length: up to the end of the text.
inline constexpr int noHotKey = -1;  ///< As a hot-key index: underline nothing.
inline constexpr int hairline = -1;  ///< As a line width: one pixel, whatever the unit and the scale.
inline constexpr int noOutline = 0;  ///< As a line width: only the filling.
inline constexpr int anyFreeColor = -2;
inline constexpr int colorNotAllocated = 254;
inline constexpr int anyFreeFont = -1;
inline constexpr int fontNotLoaded = 255;
inline constexpr int builtInFont = -1; ///< As a font number: the font that is there when no other is.
/// A fill pattern repeats every so many pixels across and down, counted from the screen's corner. Pixels moved by
/// a multiple of it look as if they had been painted where they land.
inline constexpr int fillPatternRepeat = 2;

/// The surface that every window object draws on, and the measure of every coordinate type.
///
/// Positions are given in `coordinateType`; they are turned into pixels, scaled, and moved by the origin. Lines and
/// text take the foreground colour, fillings the background colour. The application owns the one display.
class QelDisplay : public QelCoordinateConverter {
public:
    QelDisplay() = default;
    QelDisplay(const QelDisplay&) = delete;
    QelDisplay& operator=(const QelDisplay&) = delete;
    virtual ~QelDisplay() = default;

    virtual const QelIChar* ClassName() const { return QEL_ITEXT("QelDisplay"); }
    virtual bool DisplayFlag() const { return displayFlag; }

    /// The whole screen, in pixels.
    QelRegion Bounds() const { return {0, 0, width - 1, height - 1, QEL_PIXEL}; }

    // --- Coordinates

    /// Converts through pixels, rounding halves away from zero.
    int ConvertXValue(int value, QelCoordinateType from, QelCoordinateType to) const final;
    int ConvertYValue(int value, QelCoordinateType from, QelCoordinateType to) const final;

    /// Sets the unit of the positions that follow and answers the one before.
    virtual QelCoordinateType CoordinateType(QelCoordinateType type);

    /// Sets the origin, given in the current unit, and answers its y in pixels.
    virtual int Origin(int x, int y);
    void GetOrigin(int& x, int& y) const;

    /// Sets the scale, unless the denominator is 0, and answers the scale in per cent.
    virtual int Scale(int numerator, int denominator);

    // --- Drawing passes

    /// Opens a drawing pass for the owner of `screenID`, whose positions count from the corner of `region` and stay
    /// inside `clipRegion`; both are in screen pixels. Passes nest, and only the outermost one counts.
    virtual int BeginDraw(QelWindowObject* object, int screenID, const QelRegion& region,
                          const QelRegion& clipRegion) = 0;

    /// Closes a pass. The outermost resets the clip, the coordinate type, the mode, the origin and the scale.
    virtual int EndDraw() = 0;

    /// Hands a rectangle of the screen, in pixels, to `screenID`, taking it from whoever had it.
    virtual void RegionDefine(int screenID, int left, int top, int right, int bottom) = 0;
    void RegionDefine(int screenID, const QelRegion& region);

    /// Shows what has been drawn, for a program that stays busy and does not ask for events.
    virtual void Flush() {}

    // --- Shapes. They answer `DISPLAY_NOTHING_DONE` when they lie outside the clip.

    virtual int Line(int x1, int y1, int x2, int y2, int lineWidth = hairline) = 0;

    /// Leaves the two colours as the foreground.
    virtual int Pixel(int x, int y, int color, int monoColor = MONO_BLACK) = 0;

    virtual int Rectangle(int left, int top, int right, int bottom, int lineWidth = hairline, bool fill = false) = 0;
    int Rectangle(const QelRegion& region, int lineWidth = hairline, bool fill = false);

    /// The angles are degrees, anticlockwise from three o'clock; equal ones give the whole ellipse.
    virtual int Ellipse(int left, int top, int right, int bottom, double startAngle = 0, double endAngle = 0,
                        int lineWidth = hairline, bool fill = false) = 0;

    /// `points` holds `count` pairs of x and y. Only a filled polygon is closed.
    virtual int Polygon(int count, const int* points, int lineWidth = hairline, bool fill = false) = 0;

    /// Copies pixels within the current pass, whatever the clip and whoever owns them. Positions are pixels.
    virtual int RegionMove(const QelRegion& region, int newLeft, int newTop) = 0;

    /// Erases one outline and draws another, both by inversion and over every window. Either may be null. The outline
    /// that lies on the screen stays whole, whatever is drawn under it, until it is erased.
    virtual int DragFrame(const QelRegion* oldRegion, const QelRegion* newRegion) = 0;

    // --- Text

    /// One line of text, justified in a box that does not clip it. `hotKey` is the index of the character to underline.
    virtual int Text(int left, int top, int right, int bottom, const QelIChar* text, int length = wholeText,
                     int hzJustify = HZ_LEFT, int vtJustify = VT_TOP, int hotKey = noHotKey, bool fill = false) = 0;
    int Text(const QelRegion& box, const QelIChar* text, int length = wholeText, int hzJustify = HZ_LEFT,
             int vtJustify = VT_TOP, int hotKey = noHotKey, bool fill = false);
    virtual int TextAt(int left, int top, const QelIChar* text, int length = wholeText, int hotKey = noHotKey,
                       bool fill = false) = 0;

    /// {1, 1, width, height} of a text in the current font and unit; an empty text has neither.
    virtual QelRegion TextSize(const QelIChar* text, int length = wholeText) const = 0;

    // --- Images. Drawing makes the record's device image when it has none.

    virtual int Bitmap(int left, int top, QelBitmapRecord& record) = 0;
    virtual int ConvertBitmap(QelBitmapRecord&) { return DISPLAY_OK; }
    virtual int ConvertBitmapBack(QelBitmapRecord&) { return DISPLAY_OK; }
    virtual int DestroyBitmapHandle(QelBitmapRecord&) { return DISPLAY_OK; }
    virtual int DestroyBitmapArray(QelBitmapRecord& record);

    virtual int Icon(int left, int top, QelIconStruct& record) = 0;
    virtual int ConvertIcon(QelIconStruct&) { return DISPLAY_OK; }
    virtual int ConvertIconBack(QelIconStruct&) { return DISPLAY_OK; }
    virtual int DestroyIconHandle(QelIconStruct&) { return DISPLAY_OK; }
    virtual int DestroyIconArray(QelIconStruct& record);

    virtual int Mouse(int left, int top, QelMouseStruct& record) = 0;
    virtual int ConvertMouse(QelMouseStruct&) { return DISPLAY_OK; }
    virtual int ConvertMouseBack(QelMouseStruct&) { return DISPLAY_OK; }
    virtual int DestroyMouseHandle(QelMouseStruct&) { return DISPLAY_OK; }
    virtual int DestroyMouseArray(QelMouseStruct& record);

    /// Draws every pixel of an image, none of them as transparent, stretched over `target`, which is in pixels.
    virtual int StretchImage(const QelRegion& target, const QelImageRecord& image) = 0;

    // --- Attributes. The setters of this class answer the value they replace.

    virtual QelPaletteStruct Attributes() const { return attributes; }
    virtual int Background() const { return attributes.background; }
    virtual QelRegion Clip() const { return clip; }
    virtual int FillPattern() const { return attributes.fillPattern; }
    virtual int Font() const { return attributes.font == STYLE_UNSET ? builtInFont : attributes.font; }
    virtual int Foreground() const { return attributes.foreground; }
    virtual int LineStyle() const { return attributes.lineStyle; }
    virtual int Mode() const { return mode; }
    virtual int MonoBackground() const { return attributes.monoBackground; }
    virtual int MonoForeground() const { return attributes.monoForeground; }

    virtual QelPaletteStruct SetAttributes(const QelPaletteStruct& palette);
    virtual int SetBackground(int color);
    virtual QelRegion SetClip(const QelRegion& region);
    virtual int SetFillPattern(int pattern);
    virtual int SetFont(int font);
    virtual int SetForeground(int color);
    virtual int SetLineStyle(int style);
    virtual int SetMode(int newMode);
    virtual int SetMonoBackground(int color);
    virtual int SetMonoForeground(int color);

    // --- Colours and fonts

    /// Defines a free colour, or `anyFreeColor`, and answers its index or `colorNotAllocated`.
    virtual int ColorAllocate(int index, int red, int green, int blue) = 0;
    virtual int ColorFree(int index) = 0;
    virtual int ColorGet(int index, int& red, int& green, int& blue) const = 0;
    virtual int NearestColor(int red, int green, int blue) const = 0;

    /// Loads a font file as that font number, or as `anyFreeFont`, and answers the number or `fontNotLoaded`.
    virtual int FontLoad(int index, const QelIChar* fileName) = 0;
    virtual int FontFree(int index) = 0;

    /// Gives a loaded font's file name and file size; `x` and `y` are 0 for a font of fixed size.
    virtual int FontGet(int index, QelIString& name, int& size, int& x, int& y) const = 0;

    int width = 0;
    int height = 0;
    int pixelsPerInchX = 0;
    int pixelsPerInchY = 0;
    int preSpace = 0;  ///< Pixels above the line of text in a cell.
    int postSpace = 0; ///< Pixels below it.
    int cellWidth = 0;
    int cellHeight = 0;

    /// A mini-cell is this fraction of a cell.
    int miniNumeratorX = 1;
    int miniDenominatorX = 1;
    int miniNumeratorY = 1;
    int miniDenominatorY = 1;

protected:
    static constexpr int farAway = 10000;

    QelCoordinateType coordinateType = QEL_PIXEL;
    bool displayFlag = true;
    int mode = MODE_REPLACE;
    int originX = 0;
    int originY = 0;
    int scaleNumerator = 1;
    int scaleDenominator = 1;
    QelRegion clip{-farAway, -farAway, farAway, farAway, QEL_PIXEL};
    QelPaletteStruct attributes = SolidPalette(BLACK, WHITE);
};

/// Keeps a drawing pass open for as long as it lives.
class DisplayPass {
public:
    DisplayPass(QelDisplay& display, int screenID, const QelRegion& region, const QelRegion& clip) : display(display)
    {
        display.BeginDraw(nullptr, screenID, region, clip);
    }

    /// A pass over the whole screen.
    DisplayPass(QelDisplay& display, int screenID) : DisplayPass(display, screenID, display.Bounds(), display.Bounds())
    {}

    DisplayPass(const DisplayPass&) = delete;
    DisplayPass& operator=(const DisplayPass&) = delete;
    ~DisplayPass() { display.EndDraw(); }

private:
    QelDisplay& display;
};

} // namespace qel
