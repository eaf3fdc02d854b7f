#pragma once

#include "platform/display/display.hpp"

#include "foundation/core/region_list.hpp"
#include "host/console/console.hpp"
#include "host/raster/shapes.hpp"

#include <array>
#include <bitset>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

namespace qel {

/// One font number of the screen display.
struct QelScreenFont {
    std::shared_ptr<const host::Font> data; ///< Null while no font is loaded.
    QelIString fileName;
    int fileSize = 0;
    int cellWidth = 0;
    int cellHeight = 0;
};

/// The display that draws into the frame of the process's console, which it opens and closes.
///
/// Its setters ignore a value that is out of range, and answer the value in effect. Nothing may be drawn unless it is
/// `installed`.
class QelScreenDisplay : public QelDisplay {
public:
    /// Starts in the video mode that the last argument or METAPARM names, or else in 1024 × 768 with 256 colours.
    QelScreenDisplay(int argumentCount, const char* const* arguments);
    ~QelScreenDisplay() override;

    const QelIChar* ClassName() const override { return QEL_ITEXT("QelScreenDisplay"); }

    /// These two answer a video mode's number, or 0 for none.
    static int ChooseMode(int maxWidth, int maxHeight, int maxColors);
    static int ParseOptions(int argumentCount, const char* const* arguments);

    /// Gives the size and colour count of a video mode, and answers the name of its adapter.
    static const QelIChar* ModeInfo(int videoMode, int& modeWidth, int& modeHeight, int& modeColors);

    /// The type of the mouse: every console has one, of the first type.
    static int ProbeMouse() { return 1; }

    int ColorCount() const { return colorCount; }

    int BeginDraw(QelWindowObject* object, int passScreenID, const QelRegion& region,
                  const QelRegion& clipRegion) override;
    int EndDraw() override;
    using QelDisplay::RegionDefine;
    void RegionDefine(int owner, int left, int top, int right, int bottom) override;
    void Flush() override { console.Present(); }

    /// Move a region from the coordinates of the drawing pass to those of the screen, and back.
    virtual int AddOffset(QelRegion& region) const;
    virtual int SubtractOffset(QelRegion& region) const;

    /// Give a device image a new picture or a new top-left corner, in screen pixels. Both answer false, and do nothing,
    /// during a drawing pass. The pointer shows where the mouse is, with its hot spot on that place; moving it moves
    /// the mouse.
    virtual bool DeviceSetImage(int index, int x, int y, int imageWidth, int imageHeight, const QelColor* pixels,
                                const QelRegion& clipRegion, host::Point hotSpot = {});
    virtual bool DeviceMove(int index, int x, int y, const QelRegion& clipRegion);

    int Line(int x1, int y1, int x2, int y2, int lineWidth = hairline) override;
    int Pixel(int x, int y, int color, int monoColor = MONO_BLACK) override;
    using QelDisplay::Rectangle;
    int Rectangle(int left, int top, int right, int bottom, int lineWidth = hairline, bool fill = false) override;
    int Ellipse(int left, int top, int right, int bottom, double startAngle = 0, double endAngle = 0,
                int lineWidth = hairline, bool fill = false) override;
    int Polygon(int count, const int* points, int lineWidth = hairline, bool fill = false) override;
    int RegionMove(const QelRegion& region, int newLeft, int newTop) override;
    int DragFrame(const QelRegion* oldRegion, const QelRegion* newRegion) override;

    using QelDisplay::Text;
    int Text(int left, int top, int right, int bottom, const QelIChar* text, int length = wholeText,
             int hzJustify = HZ_LEFT, int vtJustify = VT_TOP, int hotKey = noHotKey, bool fill = false) override;
    int TextAt(int left, int top, const QelIChar* text, int length = wholeText, int hotKey = noHotKey,
               bool fill = false) override;
    QelRegion TextSize(const QelIChar* text, int length = wholeText) const override;

    int Bitmap(int left, int top, QelBitmapRecord& record) override;
    int ConvertBitmap(QelBitmapRecord& record) override;
    int ConvertBitmapBack(QelBitmapRecord& record) override;
    int DestroyBitmapHandle(QelBitmapRecord& record) override;
    int Icon(int left, int top, QelIconStruct& record) override;
    int ConvertIcon(QelIconStruct& record) override;
    int ConvertIconBack(QelIconStruct& record) override;
    int DestroyIconHandle(QelIconStruct& record) override;
    int StretchImage(const QelRegion& target, const QelImageRecord& image) override;

    /// Draws nothing: a pointer is shown as a device image.
    int Mouse(int, int, QelMouseStruct&) override { return DISPLAY_OK; }

    /// Takes over the components that hold a real value, and answers `palette`.
    QelPaletteStruct SetAttributes(const QelPaletteStruct& palette) override;
    int SetBackground(int color) override;

    /// Replaces the clip with what of `region` lies inside `screenRegion`.
    QelRegion SetClip(const QelRegion& region) override;
    int SetFillPattern(int pattern) override;
    int SetFont(int font) override;
    int SetForeground(int color) override;
    int SetLineStyle(int style) override;
    int SetMode(int newMode) override;
    int SetMonoBackground(int color) override;
    int SetMonoForeground(int color) override;

    int ColorAllocate(int index, int red, int green, int blue) override;
    int ColorFree(int index) override;
    int ColorGet(int index, int& red, int& green, int& blue) const override;
    int NearestColor(int red, int green, int blue) const override;

    /// Looks for the file as named, along METAPATH and PATH, and last among the fonts that are built in.
    int FontLoad(int index, const QelIChar* fileName) override;
    int FontFree(int index) override;
    int FontGet(int index, QelIString& name, int& size, int& x, int& y) const override;

    bool installed = false;
    int screenID = SCREEN_ID_DIRECT; ///< Whose drawing pass is open.
    int drawLevel = 0;               ///< One lower for every open pass.
    bool devicesLocked = false;
    QelRegionList regionList; ///< Who owns which part of the screen; the parts never overlap.
    QelRegion drawRegion{};   ///< What the pass draws on, in screen pixels.
    QelRegion screenRegion{}; ///< What the pass can reach, in its own coordinates.

private:
    static constexpr int fontCount = 10;
    static constexpr int colorTableSize = 127;
    static constexpr int deviceImageCount = 2;

    struct DeviceImage {
        host::Sprite sprite;
        host::Point corner{-1, -1};
        host::Point hotSpot;
    };

    /// A drag frame as it lies on the screen, and the part of the screen that it shows on.
    struct LaidFrame {
        host::Rect frame;
        host::Rect visible;
    };

    bool LoadStandardFonts();
    void SetUpColors();
    void SetUpMetrics();
    void SelectFont(int font);

    static host::Rect ToRect(const QelRegion& region);
    static QelRegion ToRegion(const host::Rect& rect);
    int ApplyScale(int pixels, int offset = 0) const;
    host::Point ToPixels(int x, int y) const;
    host::Rect ToPixels(int left, int top, int right, int bottom) const;
    host::Point OnScreen(host::Point point) const { return {point.x + passOrigin.x, point.y + passOrigin.y}; }
    host::Rect OnScreen(const host::Rect& rect) const { return rect.Moved(passOrigin.x, passOrigin.y); }

    void ClipTo(const host::Rect& rect);
    host::Rect VisiblePart(const host::Rect& box) const;
    void EnterWindow(const host::Rect& window, const host::Rect& windowClip);
    void GatherPassAreas();
    void InvertDragFrame();

    /// Calls `paint` with a canvas for each visible part of `box`, which is in the coordinates of the pass.
    template <typename Painter>
    int Paint(const host::Rect& box, const Painter& paint);

    host::RasterOp Operation() const { return mode == MODE_XOR ? host::RasterOp::Xor : host::RasterOp::Replace; }
    int PenSize(int lineWidth) const;
    host::Pen MakePen(int size) const;
    bool OutlineShows(bool filled) const { return !filled || attributes.background != attributes.foreground; }

    int LineWidth(std::string_view text) const;
    int LineHeight() const;
    host::Rect ScaledLine(host::Point corner, std::string_view text) const;
    int DrawTextLine(const host::Rect& box, const host::Rect& place, std::string_view text, int hotKey, bool fill);
    int DrawDeviceImage(int left, int top, const QelImageRecord& record);

    host::Console& console;
    int colorCount = 0;
    std::bitset<colorTableSize> colorsInUse;
    std::array<QelScreenFont, fontCount> fonts;
    std::shared_ptr<const host::Font> fallbackFont;
    std::shared_ptr<const host::Font> glyphs; ///< The last font selected that had any.
    std::array<DeviceImage, deviceImageCount> deviceImages;
    host::Point passOrigin; ///< Where the pass's 0, 0 is on the screen.
    /// The clip that the pass began with. No later one reaches beyond it, or a child could paint over a frame.
    host::Rect passLimit;
    std::vector<host::Rect> passAreas; ///< The parts of the screen that `screenID` owns.
    /// Taken off for every drawing pass and laid again when it ends, so that what is painted under it cannot spoil it.
    std::optional<LaidFrame> dragFrame;
};

template <typename Painter>
int QelScreenDisplay::Paint(const host::Rect& box, const Painter& paint)
{
    const host::Rect visible = VisiblePart(box);
    if (visible.Empty())
        return DISPLAY_NOTHING_DONE;

    const DisplayPass pass(*this, SCREEN_ID_DIRECT);
    for (const host::Rect& area : passAreas) {
        if (const host::Rect part = OnScreen(visible).Intersection(area); !part.Empty()) {
            host::Canvas canvas(console.Frame(), part, Operation());
            paint(canvas);
        }
    }
    return DISPLAY_OK;
}

} // namespace qel
