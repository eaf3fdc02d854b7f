/*
 * Shows a Drawing magnified in a window and turns mouse events into strokes on it. A press begins
 * a stroke and captures the mouse, each further event applies the current tool, and the release
 * ends it; `start`, `last`, `moving` and `stroking` carry the state from one event to the next.
 * Changes to pixels and selection run through Edit, which repaints just the cells that the drawing
 * reports as changed and keeps the selection's frame right. CellArea leads from the picture to the
 * window and CellAt back again, so they have to agree on where a cell begins.
 */
#include "designer/shell/image/image_canvas.hpp"

#include "controls/string/string.hpp"
#include "foundation/format/format.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scrolled_window.hpp"

#include <algorithm>
#include <cstdlib>

namespace qel::designer {
namespace {

constexpr QelColor gridColor = DARK_GRAY;

bool IsPress(QelEventType code)
{
    return code == L_BEGIN_SELECT || code == L_BEGIN_RIGHT_SELECT;
}

bool IsContinue(QelEventType code)
{
    return code == L_CONTINUE_SELECT || code == L_CONTINUE_RIGHT_SELECT;
}

bool IsShapeTool(QelEventType tool)
{
    constexpr QelEventType shapes[] = {D_IMAGE_TOOL_LINE, D_IMAGE_TOOL_RECTANGLE, D_IMAGE_TOOL_FILLED_RECTANGLE,
                                       D_IMAGE_TOOL_ELLIPSE, D_IMAGE_TOOL_FILLED_ELLIPSE};
    return std::ranges::count(shapes, tool) != 0;
}

// The brush's 3 by 3 pixels. At the picture's edge it reaches outside, where the drawing ignores
// it.
QelRegion Square(Point center)
{
    return {center.x - 1, center.y - 1, center.x + 1, center.y + 1};
}

// False for every point when the area is `noSelection`, whose right side lies left of its left
// side.
bool Contains(const QelRegion& area, Point point)
{
    return area.left <= point.x && point.x <= area.right && area.top <= point.y && point.y <= area.bottom;
}

} // namespace

ImageObject::ImageObject(const QelImageRecord& image, int zoom, bool grid)
    : QelWindowObject(0, 0, 0, 0), drawing(std::make_unique<Drawing>(image)), zoom(zoom), grid(grid)
{
    SetCoordinateType(QEL_PIXEL);
    SetImage(image);
}

// --- What the editor sets

void ImageObject::SetImage(const QelImageRecord& image)
{
    // The old drawing takes its selection and its undo list with it, so no move may stay in
    // progress.
    drawing = std::make_unique<Drawing>(image);
    moving = false;
    Send(S_COMPUTE_SIZE);
    SetAutomaticUpdate(false);
    UpdateScreenRegion();
    SetAutomaticUpdate(true);
    if (auto* window = ClassCast<QelScrolledWindow>(parent)) {
        // Taken from the region, and therefore only after S_COMPUTE_SIZE has brought that up to
        // date.
        window->SetScrollWidth(region.Width());
        window->SetScrollHeight(region.Height());
    }
    Send(S_REDISPLAY);
}

void ImageObject::SetZoom(int magnification)
{
    // Only the view changes: the drawing stays, and with it the selection and what Undo can take
    // back.
    zoom = magnification;
    Send(S_COMPUTE_SIZE);
    UpdateScreenRegion();
    if (auto* window = ClassCast<QelScrolledWindow>(parent)) {
        window->SetScrollWidth(region.Width());
        window->SetScrollHeight(region.Height());
    }
}

void ImageObject::SetGrid(bool on)
{
    if (std::exchange(grid, on) != on)
        Send(S_REDISPLAY);
}

void ImageObject::SetTool(QelEventType code)
{
    if (code == tool)
        return;
    // Leaving the group tool drops the selection. Going through Edit also takes its frame off the
    // screen.
    if (tool == D_IMAGE_TOOL_GROUP)
        Edit([&] { drawing->Select(Drawing::noSelection); });
    tool = code;
}

void ImageObject::Undo()
{
    Edit([&] { drawing->Undo(); });
}

void ImageObject::Clear()
{
    Edit([&] { drawing->Clear(); });
}

void ImageObject::Cut()
{
    Edit([&] { drawing->Cut(); });
}

void ImageObject::Paste()
{
    Edit([&] { drawing->Paste(); });
}

// --- Painting

QelRegion ImageObject::CellArea(int x, int y) const
{
    // The grid takes a cell's last column and row. At zoom 8, cell 2 covers 17 to 23 with a line
    // at 24; without a grid it covers 17 to 24. At zoom 1 a cell is a single pixel and has no room
    // for a line.
    const int inset = grid && zoom > 1 ? 1 : 0;
    return {x * zoom + 1, y * zoom + 1, x * zoom + zoom - inset, y * zoom + zoom - inset};
}

void ImageObject::PaintCell(int x, int y)
{
    const QelColor value = drawing->At(x, y);
    display->SetFillPattern(PATTERN_SOLID);
    display->SetBackground(value == TRANSPARENT ? emptyColor : value);
    display->Rectangle(CellArea(x, y), noOutline, true);
}

void ImageObject::PaintChanges()
{
    for (const Pixel& pixel : drawing->TakeChanges())
        PaintCell(pixel.x, pixel.y);
}

template <class Action>
void ImageObject::Edit(const Action& change)
{
    // The change is still made when nothing can be drawn. Its list is thrown away, because the
    // next Draw paints the whole picture anyway.
    if (!Drawable()) {
        change();
        drawing->TakeChanges();
        return;
    }
    const DrawingPass pass(BeginDraw());
    // A copy, since the action may replace the selection that the drawing hands out by reference.
    const QelRegion before = drawing->Selection();
    if (!before.Empty())
        DrawFrame(before);
    change();
    PaintChanges();
    if (!drawing->Selection().Empty())
        DrawFrame(drawing->Selection());
}

/// Drawn twice, the frame leaves the screen as it was.
void ImageObject::DrawFrame(const QelRegion& area) const
{
    // Runs along the lines around the cells: at zoom 8, columns 1 to 2 give a frame from 8 to 24.
    const QelRegion frame{area.left * zoom, area.top * zoom, (area.right + 1) * zoom, (area.bottom + 1) * zoom};
    const auto outline = [&](QelColor color) {
        display->SetForeground(color);
        display->Rectangle(frame);
    };

    display->SetMode(MODE_XOR);
    outline(WHITE);
    // On a grid line, this outline cancels the line's own colour and leaves white.
    if (grid)
        outline(gridColor);
    display->SetLineStyle(LINE_DOTTED);
    outline(WHITE);
    if (grid)
        outline(LIGHT_RED);
    // The other painting here sets neither line style nor mode, so both must be put back.
    display->SetLineStyle(LINE_SOLID);
    display->SetMode(MODE_REPLACE);
}

QelEventType ImageObject::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    // The ground is filled with the empty colour first, and the loop can then skip the empty
    // pixels.
    display->SetFillPattern(PATTERN_SOLID);
    display->SetBackground(emptyColor);
    display->Rectangle(pass.region, noOutline, true);

    for (int y = 0; y < drawing->Height(); ++y) {
        for (int x = 0; x < drawing->Width(); ++x) {
            if (drawing->At(x, y) != TRANSPARENT)
                PaintCell(x, y);
        }
    }
    if (grid && zoom > 1) {
        display->SetForeground(gridColor);
        const int right = drawing->Width() * zoom;
        const int bottom = drawing->Height() * zoom;
        // The end is included, which makes one line more than there are columns and closes the
        // last cell.
        for (int x = 0; x <= right; x += zoom)
            display->Line(x, 0, x, bottom);
        for (int y = 0; y <= bottom; y += zoom)
            display->Line(0, y, right, y);
    }
    // Comes last, as the frame must be XOR-ed over the finished picture for Edit to be able to
    // remove it.
    if (!drawing->Selection().Empty())
        DrawFrame(drawing->Selection());
    return code;
}

// --- The mouse

QelEventType ImageObject::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    switch (code) {
    case S_INITIALIZE: {
        const QelEventType answer = QelWindowObject::Event(event);
        // Looked up in the parent by name. It is null without a parent, and then no coordinates
        // are shown.
        coordinateField = parent ? parent->GetAs<QelString>(names::coordinateField) : nullptr;
        return answer;
    }
    case S_COMPUTE_SIZE:
        // No 1 comes off here: 10 pixels at zoom 8 reach from 0 to 80, which leaves room for the
        // closing grid line.
        region.right = region.left + drawing->Width() * zoom;
        region.bottom = region.top + drawing->Height() * zoom;
        return code;
    case N_MOUSE_LEAVE: {
        const QelEventType answer = QelWindowObject::Event(event);
        if (coordinateField)
            coordinateField->SetText("");
        return answer;
    }
    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_BEGIN_RIGHT_SELECT:
    case L_CONTINUE_RIGHT_SELECT: {
        const QelEventType answer = QelWindowObject::Event(event);
        // CellAt clamps to the last column and row, which needs a picture with at least one of
        // each.
        if (!HasPixels())
            return answer;
        if (IsPress(code))
            return Press(event, code);
        if (IsContinue(code))
            return Continue(event, code);
        ShowCoordinates(code, CellAt(event));
        return answer;
    }
    case L_END_SELECT:
    case L_END_RIGHT_SELECT: return HasPixels() ? Release(event, code) : code;
    default: return QelWindowObject::Event(event);
    }
}

/// A cell's own pixels begin one past the line before it, so at every zoom the pointer finds the cell that it is on.
Point ImageObject::CellAt(const QelEvent& event)
{
    const QelPosition position = PointerPosition(event);
    // At zoom 8 the columns 17 to 24 all give cell 2. Clamping matters while the mouse is
    // captured: a pointer outside the picture counts as being on the nearest edge cell.
    return {std::clamp((position.column - 1) / zoom, 0, drawing->Width() - 1),
            std::clamp((position.line - 1) / zoom, 0, drawing->Height() - 1)};
}

QelColor ImageObject::ColorFor(QelEventType code) const
{
    if (eraseMode)
        return TRANSPARENT;
    return code == L_BEGIN_SELECT || code == L_CONTINUE_SELECT ? leftColor : rightColor;
}

// Press and Continue call this before they change the drawing or `last`. The selection and `last`
// are therefore still the old ones, and adding the pointer's step to the old corner gives the
// place that the selection is about to take.
void ImageObject::ShowCoordinates(QelEventType code, Point cell)
{
    if (!coordinateField)
        return;
    const QelRegion& selection = drawing->Selection();
    // The group tool shows the selection's place and size while it is drawn or moved.
    QelIString text;
    if (tool != D_IMAGE_TOOL_GROUP || (code == L_MOUSE_MOVE && selection.Empty()))
        text = Sprintf("%d,%d", cell.x, cell.y);
    else if (IsPress(code) && !Contains(selection, cell))
        text = Sprintf("%d,%d (%d,%d)", cell.x, cell.y, 1, 1);
    else if (IsContinue(code) && moving)
        text = Sprintf("%d,%d (%d,%d)", selection.left + cell.x - last.x, selection.top + cell.y - last.y,
                       selection.Width(), selection.Height());
    else if (IsContinue(code))
        text =
            Sprintf("%d,%d (%d,%d)", start.x, start.y, std::abs(cell.x - start.x) + 1, std::abs(cell.y - start.y) + 1);
    else
        return;
    coordinateField->SetText(text.c_str());
}

QelEventType ImageObject::Press(const QelEvent& event, QelEventType code)
{
    const Point at = CellAt(event);
    ShowCoordinates(code, at);
    const QelColor color = ColorFor(code);

    stroking = true;
    windowManager->captureObject = this;
    // Empties the undo list, so that Undo reaches back to this press and no further.
    drawing->BeginStroke();
    start = at;
    Edit([&] {
        switch (tool) {
        case D_IMAGE_TOOL_BRUSH: drawing->DrawRectangle(Square(at), Filled::Yes, color); break;
        case D_IMAGE_TOOL_FILL: drawing->FloodFill(at, color); break;
        case D_IMAGE_TOOL_GROUP:
            // A press inside the selection drags it; anywhere else it starts a new one of a single
            // pixel.
            moving = Contains(drawing->Selection(), at);
            if (!moving)
                drawing->Select({at.x, at.y, at.x, at.y});
            break;
        // The pencil and the shapes begin as one pixel. For a shape, the Undo in Continue takes it
        // away again.
        default: drawing->SetPixel(at.x, at.y, color);
        }
    });
    last = at;
    return code;
}

QelEventType ImageObject::Continue(const QelEvent& event, QelEventType code)
{
    const Point at = CellAt(event);
    ShowCoordinates(code, at);
    // Nothing happens before a press, or while the pointer stays within one cell.
    if (!stroking || at == last) {
        last = at;
        return code;
    }

    const QelColor color = ColorFor(code);
    Edit([&] {
        if (tool == D_IMAGE_TOOL_PENCIL) {
            // Joins the cells of two events, so a fast pointer leaves no gaps. `start` moves
            // along, while for shapes it stays at the press.
            drawing->DrawLine(start, at, color);
            start = at;
        } else if (tool == D_IMAGE_TOOL_BRUSH) {
            drawing->DrawRectangle(Square(at), Filled::Yes, color);
        } else if (tool == D_IMAGE_TOOL_FILL) {
            drawing->FloodFill(at, color);
        } else if (IsShapeTool(tool)) {
            // Takes back the shape drawn for the previous event, so that only the latest one
            // remains. Both steps share one Edit and are painted together.
            drawing->Undo();
            DrawShape(at, color);
        } else if (tool == D_IMAGE_TOOL_GROUP && moving) {
            // Moves by the step since the last event, not since the press, because the selection
            // has already made the earlier steps.
            drawing->MoveSelection(drawing->Selection().Moved(at.x - last.x, at.y - last.y));
        } else if (tool == D_IMAGE_TOOL_GROUP) {
            drawing->Select(Spanned(start, at));
        }
    });
    last = at;
    return code;
}

void ImageObject::DrawShape(Point to, QelColor color)
{
    const QelRegion box = Spanned(start, to);
    switch (tool) {
    case D_IMAGE_TOOL_LINE: drawing->DrawLine(start, to, color); break;
    case D_IMAGE_TOOL_RECTANGLE: drawing->DrawRectangle(box, Filled::No, color); break;
    case D_IMAGE_TOOL_FILLED_RECTANGLE: drawing->DrawRectangle(box, Filled::Yes, color); break;
    case D_IMAGE_TOOL_ELLIPSE: drawing->DrawEllipse(box, Filled::No, color); break;
    // Stands for the filled ellipse. A tool added to IsShapeTool needs its own case here, or it
    // would draw one too.
    default: drawing->DrawEllipse(box, Filled::Yes, color); break;
    }
}

QelEventType ImageObject::Release(const QelEvent&, QelEventType code)
{
    if (!stroking)
        return code;
    if (tool == D_IMAGE_TOOL_GROUP) {
        // Picks up what the finished selection holds, new or moved, so that the next drag has
        // pixels to carry.
        drawing->Lift();
        moving = false;
        if (parent)
            parent->Send(D_IMAGE_SELECTION_MADE);
    }
    stroking = false;
    // The capture is given up only if this object still holds it.
    if (windowManager->captureObject == this)
        windowManager->captureObject = nullptr;
    return code;
}

} // namespace qel::designer
