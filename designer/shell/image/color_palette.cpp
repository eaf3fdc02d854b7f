/*
 * Draws the colour swatches with a square for the chosen colours beside them, and turns clicks on
 * swatches into choices. The choices are not kept here but in the image canvas, which is looked up
 * through the root object for every click and every drawing; both cope with there being none.
 * Drawing places a colour with PlaceOf and a click finds it again with ColorAt, so the two must
 * stay each other's inverse. The number of colours decides how wide the window is.
 */
#include "designer/shell/image/color_palette.hpp"

#include "designer/shell/image/image_canvas.hpp"
#include "designer/shell/image/image_editor.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

namespace qel::designer {
namespace {

constexpr int swatchSize = 15;
constexpr int rows = 2;
/// The square that shows the two chosen colours is as wide as the palette is high.
constexpr int chosenWidth = rows * swatchSize;
constexpr int swatchColumns = 8;
constexpr int chosenInset = 4;
constexpr int chosenSize = 15;

/// The sixteen colours lie in two rows of eight; the empty colours of erase mode follow in columns of two.
struct SwatchPlace {
    int column;
    int row;
};

// Colour 11 lies at column 3, row 1. Colour 19 is the fourth empty colour: 3 / 2 + 8 gives column
// 9, and 3 % 2 gives row 1.
SwatchPlace PlaceOf(int color)
{
    if (color < ColorPalette::standardColors)
        return {color % swatchColumns, color / swatchColumns};
    const int extra = color - ColorPalette::standardColors;
    return {extra / rows + swatchColumns, extra % rows};
}

// Undoes PlaceOf: column 9, row 1 gives 2 * 9 + 1 = 19. The second formula needs no offset because
// eight columns of two make up the sixteen standard colours.
int ColorAt(int column, int row)
{
    return column < swatchColumns ? column + swatchColumns * row : rows * column + row;
}

void DrawWell(QelWindowObject& palette, QelRegion area, int depth, QelColor color)
{
    palette.DrawShadow(area, depth, 0);
    QelGlobals::display->SetFillPattern(PATTERN_SOLID);
    QelGlobals::display->SetBackground(color);
    QelGlobals::display->Rectangle(area, noOutline, true);
}

} // namespace

ColorPalette::ColorPalette(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<ColorPalette>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
}

void ColorPalette::Write(QelObjectPersistence& persistence)
{
    // The colour count is not stored, so a palette that is read back starts with the sixteen
    // standard colours.
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
}

void ColorPalette::SetColorCount(int count)
{
    // The count comes first, because S_COMPUTE_SIZE derives the width from it; the screen region
    // then follows the new size.
    colorCount = count;
    Send(S_COMPUTE_SIZE);
    UpdateScreenRegion();
    Send(S_REDISPLAY);
}

ImageObject* ColorPalette::Canvas()
{
    auto* editor = ClassCast<ImageEditor>(RootObject());
    return editor ? &editor->Canvas() : nullptr;
}

QelEventType ColorPalette::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE:
        // Two swatches' width is for the chosen colours' square: 16 colours make (8 + 2) * 15 =
        // 150 pixels, 20 colours make 180. The 1 comes off because the right edge is inclusive.
        region.right = region.left + (colorCount / 2 + 2) * swatchSize - 1;
        region.bottom = region.top + chosenWidth - 1;
        return code;
    case L_BEGIN_SELECT:
    case L_BEGIN_RIGHT_SELECT: QelWindowObject::Event(event); return Choose(event, code);
    default: return QelWindowObject::Event(event);
    }
}

QelEventType ColorPalette::Choose(const QelEvent& event, QelEventType code)
{
    const QelPosition at = PointerPosition(event);
    // Toward zero: the right part of the chosen colours' square counts as the first column.
    const int column = (at.column - chosenWidth) / swatchSize;
    ImageObject* canvas = Canvas();
    // A click at column 14 gives -16 / 15 = -1 and is ignored, while one at column 20 gives -10 /
    // 15 = 0 and goes on.
    if (column < 0 || !canvas)
        return code;

    const auto color = static_cast<QelColor>(ColorAt(column, at.line / swatchSize));
    // In erase mode both buttons do the same. The whole editor is redrawn, since every empty pixel
    // shows this colour.
    if (canvas->EraseMode()) {
        canvas->SetEmptyColor(color);
        RootObject()->Send(S_REDISPLAY);
    } else if (code == L_BEGIN_SELECT) {
        canvas->SetLeftColor(color);
    } else {
        canvas->SetRightColor(color);
    }
    Send(S_REDISPLAY);
    return code;
}

QelEventType ColorPalette::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    const QelRegion& area = pass.region;
    const ImageObject* canvas = Canvas();
    const QelColor empty = canvas ? canvas->EmptyColor() : QelColor{WHITE};

    const QelRegion chosen{area.left, area.top, area.left + area.Height() - 1, area.bottom};
    DrawWell(*this, chosen, -2, empty);
    // In a square from 0 to 29 the right button's well spans 13 to 27 and the left button's 4 to
    // 18. They overlap, and the left one is drawn last to lie on top. In erase mode the square
    // shows the empty colour alone.
    if (canvas && !canvas->EraseMode()) {
        const QelRegion right{chosen.right - chosenSize - 1, chosen.bottom - chosenSize - 1, chosen.right - 2,
                              chosen.bottom - 2};
        DrawWell(*this, right, 2, canvas->RightColor());
        DrawWell(*this, QelRegion::Sized(chosen.left + chosenInset, chosen.top + chosenInset, chosenSize, chosenSize),
                 2, canvas->LeftColor());
    }

    for (int color = 0; color < colorCount; ++color) {
        const SwatchPlace place = PlaceOf(color);
        DrawWell(*this,
                 QelRegion::Sized(area.left + area.Height() + swatchSize * place.column,
                                  area.top + swatchSize * place.row, swatchSize, swatchSize),
                 -2, static_cast<QelColor>(color));
    }
    return code;
}

} // namespace qel::designer
