#pragma once

#include "designer/shell/image/pixel_list.hpp"
#include "foundation/core/region.hpp"
#include "foundation/images/image_records.hpp"

#include <optional>
#include <utility>

namespace qel::designer {

/// A pixel's place in its image.
struct Point {
    int x = 0;
    int y = 0;

    bool operator==(const Point&) const = default;
};

/// The rectangle that has the two points as opposite corners.
QelRegion Spanned(Point a, Point b);

enum class Filled : bool { No, Yes };

/// A picture under work, with its selection and the way back from the latest stroke. It knows no window.
///
/// Regions are in the picture's pixels, and whatever lies outside the picture is passed over.
class Drawing {
public:
    static constexpr QelRegion noSelection{0, 0, -1, -1};
    static constexpr int mostPixels = 1024 * 1024;

    explicit Drawing(const QelImageRecord& picture);

    const QelImageRecord& Image() const { return image; }
    int Width() const { return image.Width(); }
    int Height() const { return image.Height(); }
    QelColor At(int x, int y) const { return Holds(x, y) ? image.Pixels()[Index(x, y)] : QelColor{TRANSPARENT}; }
    /// The picture in the middle of a larger or smaller sheet; nothing for a size that no picture may have.
    std::optional<QelImageRecord> Resized(int width, int height) const;
    /// The pixels that have changed since the last call.
    PixelList TakeChanges() { return std::exchange(changes, {}); }

    // --- Strokes. `Undo` takes back what these have done since `BeginStroke`.

    void BeginStroke() { undoList.Clear(); }
    void SetPixel(int x, int y, QelColor value);
    void DrawLine(Point from, Point to, QelColor color);
    void DrawRectangle(const QelRegion& box, Filled filled, QelColor color);
    void DrawEllipse(const QelRegion& box, Filled filled, QelColor color);
    /// Spreads over the pixels of the same value that touch by a side.
    void FloodFill(Point start, QelColor color);
    void Undo();

    /// Empties every pixel. This is no stroke, and cannot be undone.
    void Clear();

    // --- The selection. All drawings share one clipboard.

    const QelRegion& Selection() const { return selection; }
    void Select(const QelRegion& area) { selection = area; }
    /// Picks the selected pixels up, so that moving them leaves empty ones behind.
    void Lift();
    /// Carries what was lifted or pasted to another place, and puts back what it has covered.
    void MoveSelection(const QelRegion& place);
    void Copy() const;
    void Cut();
    /// The clipboard becomes the selection, floating over the top left corner.
    void Paste();

private:
    QelRegion Bounds() const { return QelRegion::Sized(0, 0, Width(), Height()); }
    bool Holds(int x, int y) const { return 0 <= x && x < Width() && 0 <= y && y < Height(); }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * Width() + x; }
    void Store(int x, int y, QelColor value);
    void SetMirrored(const QelRegion& box, int dx, int dy, QelColor color);

    PixelList Gather(const QelRegion& area) const;
    PixelList GatherVisible(const QelRegion& area, Point origin = {}) const;
    void PastePixels(const PixelList& pixels, Point offset = {});
    void PickUpSelection();

    QelImageRecord image;
    QelRegion selection = noSelection;
    /// The selection's visible pixels, counted from its corner.
    PixelList lifted;
    /// What the selection covers where it is now.
    PixelList under;
    PixelList undoList;
    PixelList changes;
};

} // namespace qel::designer
