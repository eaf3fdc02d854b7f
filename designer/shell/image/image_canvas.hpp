#pragma once

#include "designer/protocol/names/image.hpp"
#include "designer/shell/image/drawing.hpp"
#include "windows/core/window_object.hpp"

#include <memory>

namespace qel {
class QelString;
}

namespace qel::designer {

/// The magnified picture of the image editor, which the user draws on with the mouse. Each pixel of the picture is a
/// square cell of `Zoom` screen pixels. The editor chooses the tool, the colours and the modes; the canvas tells its
/// parent `D_IMAGE_SELECTION_MADE` when the selection has been drawn or moved. It is not stored.
class ImageObject : public QelWindowObject {
public:
    ImageObject(const QelImageRecord& image, int zoom, bool grid);

    const QelImageRecord& Image() const { return drawing->Image(); }
    /// Takes a copy. The selection, the way back and what was lifted start afresh.
    void SetImage(const QelImageRecord& image);
    Drawing& Picture() { return *drawing; }

    int Zoom() const { return zoom; }
    void SetZoom(int magnification);
    bool Grid() const { return grid; }
    void SetGrid(bool on);
    bool EraseMode() const { return eraseMode; }
    void SetEraseMode(bool on) { eraseMode = on; }
    QelColor LeftColor() const { return leftColor; }
    QelColor RightColor() const { return rightColor; }
    QelColor EmptyColor() const { return emptyColor; }
    void SetLeftColor(QelColor color) { leftColor = color; }
    void SetRightColor(QelColor color) { rightColor = color; }
    void SetEmptyColor(QelColor color) { emptyColor = color; }
    QelEventType Tool() const { return tool; }
    /// Leaving the group tool drops the selection.
    void SetTool(QelEventType code);

    // The commands of the editor's menu
    void Undo();
    void Clear();
    void Copy() const { drawing->Copy(); }
    void Cut();
    void Paste();

    QelEventType Event(const QelEvent& event) override;
    QelEventType Draw(const QelEvent& event, QelEventType code) override;

private:
    /// A picture of no pixels, as a stored one may be, is shown but not drawn on.
    bool HasPixels() const { return drawing->Width() > 0 && drawing->Height() > 0; }
    /// The pixel under the pointer, or the nearest one.
    Point CellAt(const QelEvent& event);
    QelRegion CellArea(int x, int y) const;
    QelColor ColorFor(QelEventType code) const;
    /// Runs a change to the picture, and repaints the cells that it has changed and the selection's frame.
    template <class Action>
    void Edit(const Action& change);
    void PaintCell(int x, int y);
    void PaintChanges();
    void DrawFrame(const QelRegion& area) const;
    void ShowCoordinates(QelEventType code, Point cell);

    QelEventType Press(const QelEvent& event, QelEventType code);
    QelEventType Continue(const QelEvent& event, QelEventType code);
    QelEventType Release(const QelEvent& event, QelEventType code);
    void DrawShape(Point to, QelColor color);

    std::unique_ptr<Drawing> drawing;
    QelString* coordinateField = nullptr;
    QelEventType tool = D_IMAGE_TOOL_PENCIL;
    int zoom;
    bool grid;
    bool stroking = false; ///< a button was pressed on the canvas, and is held
    bool moving = false;
    bool eraseMode = false;
    QelColor leftColor = BLACK;
    QelColor rightColor = WHITE;
    QelColor emptyColor = WHITE;
    /// Where the stroke began, and where the pointer was last; in the picture's pixels.
    Point start;
    Point last;
};

} // namespace qel::designer
