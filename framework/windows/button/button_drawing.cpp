// How a button is sized and drawn.

#include "windows/button/button.hpp"

#include "windows/button/button_marks.hpp"
#include "windows/core/window.hpp"

#include <algorithm>
#include <cstdlib>

namespace qel {
namespace {

// Entries for one state stand ahead of the STATE_ANY entry of the same type, and PALETTE_ANY
// stands last as the catch-all. PALETTE_OUTLINE, which DrawBorder asks for, has no entry of its
// own here.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY)},
    {PALETTE_BUTTON, STATE_FOCUSED, SolidPalette(BLACK, CYAN)},
    {PALETTE_BUTTON, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_DIALOG}},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_BACKGROUND,
     STATE_ANY,
     {LINE_SOLID, PATTERN_SOLID, LIGHT_GRAY, LIGHT_GRAY, MONO_WHITE, MONO_WHITE, FONT_DIALOG}},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
};

constexpr QelPaletteStruct focusPalette = SolidPalette(WHITE, BLACK);

// In pixels
constexpr int imageTextGap = 4;
constexpr int flatIndent = 4;
constexpr int textButtonHeight = 23;
constexpr int imageMargin = 3;

// Regions include both their end lines, so a box that starts at 1 has a right and bottom equal to
// its width and height. Extent(0, 0) is the empty box that stands for a missing picture or text.
constexpr QelRegion Extent(int width, int height)
{
    return QelRegion::Sized(1, 1, width, height);
}

void Place(QelRegion& box, Axis axis, int start)
{
    // The end must be set first, because Extent is worked out from the old start. A box at 5..14
    // placed at 20 gets end 29 and then start 20; with the start set first, its extent would
    // already be wrong.
    box.End(axis) = start + box.Extent(axis) - 1;
    box.Start(axis) = start;
}

} // namespace

// Moves image and text to their places in area and returns a box that has the size of both
// together, but not their position. The sizes of image and text must be set on entry; where they
// lie does not matter.
QelRegion QelButton::LayoutBitmapAndText(QelRegion& area, QelRegion& image, QelRegion& text, int gap) const
{
    // Without this, a lone picture or text would be placed as if the gap were part of it, and so
    // sit off centre.
    if (image.Width() == 0 || text.Width() == 0)
        gap = 0;

    // The two follow each other along one axis, and are centred on each other across it.
    const bool stacked = hzJustify == HZ_CENTER;
    const Axis along = stacked ? Axis::Vertical : Axis::Horizontal;
    const Axis across = Across(along);
    QelRegion content = Extent(0, 0);
    // Content starts at 1, so its end is also its size: a 16 pixel picture, a gap of 4 and a 30
    // pixel text give 50.
    content.End(along) = image.Extent(along) + gap + text.Extent(along);
    content.End(across) = std::max(image.Extent(across), text.Extent(across));

    QelPosition corner;
    for (const Axis axis : {along, across}) {
        // An area without extent grows to fit the content. FitHeight relies on this to measure
        // before the button has its final height.
        if (area.Extent(axis) == 0)
            area.End(axis) += content.Extent(axis);
        const int justify = axis == Axis::Horizontal ? hzJustify : vtJustify;
        corner.Along(axis) = area.Start(axis) + JustifiedOffset(justify, area.Extent(axis), content.Extent(axis));
    }

    // Content that is justified to the bottom or the right has its picture on that side, so the
    // text comes first.
    const bool textFirst = stacked ? vtJustify == VT_BOTTOM : hzJustify == HZ_RIGHT;
    int start = corner.Along(along);
    for (QelRegion* box : {textFirst ? &text : &image, textFirst ? &image : &text}) {
        Place(*box, along, start);
        // The smaller box is centred on the larger: a 13 pixel mark beside a 16 pixel text starts
        // (16 - 13) / 2 = 1 pixel lower.
        Place(*box, across, corner.Along(across) + (content.Extent(across) - box->Extent(across)) / 2);
        start += box->Extent(along) + gap;
    }
    return content;
}

// Call this before TextExtent, so that the text is measured with the attributes it is drawn with.
QelPaletteStruct QelButton::UseTextPalette(QelPaletteState state) const
{
    const QelPaletteStruct palette = LogicalPalette(PALETTE_TEXT, state);
    display->SetAttributes(palette);
    return palette;
}

QelRegion QelButton::TextExtent()
{
    return Text() ? display->TextSize(Text()) : Extent(0, 0);
}

QelBitmapData* QelButton::ShownImage() const
{
    // The mark is looked up by the present value of selected, so a toggled button shows the right
    // one although bitmapData still holds the mark from Initialize.
    return ShowsMark() ? &ButtonMark(buttonType, selected) : bitmapData.Get();
}

QelRegion QelButton::ImageExtent() const
{
    const QelBitmapData* image = ShownImage();
    return image ? Extent(image->Width(), image->Height()) : Extent(0, 0);
}

void QelButton::FitHeight()
{
    UseTextPalette(STATE_ANY);
    QelRegion area = Extent(0, 0);
    QelRegion image = ImageExtent();
    QelRegion text = TextExtent();
    const int contentHeight = LayoutBitmapAndText(area, image, text, imageTextGap).Height();

    if (ShowsMark()) {
        // A check box or radio button shrinks or grows about its middle. A region of 10..29 with
        // 16 pixels of content becomes top 10 + 10 - 8 = 12 and bottom 27.
        region.top += region.Height() / 2 - contentHeight / 2;
        region.bottom = region.top + contentHeight - 1;
    } else {
        const int margin = imageMargin + (HasEdges() ? depth : 0);
        // A button without a picture gets the fixed height, whatever its font. With a 16 pixel
        // picture and a depth of 2, the margin is 5 and the height 26. The bottom stays and the
        // top moves.
        const int height = bitmapData ? contentHeight + 2 * margin : textButtonHeight;
        region.top = region.bottom - height + 1;
    }
}

QelEventType QelButton::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    if (ShowsMark())
        DrawMarkAndText(pass.region, code);
    else
        DrawContents(DrawFace(pass.region, code));
    return code;
}

void QelButton::DrawMarkAndText(QelRegion area, QelEventType code)
{
    // This must come before selected is set to false below. ShownImage chooses by selected, so a
    // later lookup would give the unselected mark.
    QelBitmapRecord& mark = ShownImage()->Bitmap();
    QelRegion image = ImageExtent();

    // The mark alone shows the selection, not the colours.
    const ScopedValue unselected(selected, false);
    DrawBackground(area, code);

    UseTextPalette(PaletteState());
    QelRegion text = TextExtent();
    LayoutBitmapAndText(area, image, text, imageTextGap);
    display->Bitmap(image.left, image.top, mark);
    if (focus)
        DrawFocus(text, code);
    DrawLabel(text);
}

/// Draws everything but the contents, and answers the room that is left for them.
QelRegion QelButton::DrawFace(QelRegion area, QelEventType code)
{
    const bool framed = focus || bordered || IsDefaultButton();
    if (framed)
        DrawBorder(area, code);
    // Taken before DrawShadow narrows area, and from depth rather than ShadowDepth(), so the focus
    // rectangle stays in place while the button is held down.
    const QelRegion face = area.Inset(depth);
    if (buttonType != QEL_FLAT_BUTTON)
        DrawShadow(area, ShadowDepth(), code);
    // The border and edges can use up a very small button. DrawContents accepts the empty area and
    // draws nothing.
    if (area.Empty())
        return area;

    DrawBackground(area, code);
    if (focus)
        DrawFocus(face.Inset(1), code);
    return framed ? area.Inset(1) : area;
}

bool QelButton::IsDefaultButton()
{
    // Both lookups must give this button. If they differ, the button is not framed as the default.
    auto* window = ClassCast<QelWindow>(RootObject());
    return window && window->DefaultButton(true) == this && window->DefaultButton(false) == this;
}

// The result also selects the look in DrawShadow: heldDepth for a button held down, a negative
// depth for one that is toggled on, a positive one for a raised button. Being held takes
// precedence over being selected.
int QelButton::ShadowDepth() const
{
    if (depressed)
        return heldDepth;
    return allowToggling && selected ? -depth : depth;
}

void QelButton::DrawContents(QelRegion area)
{
    if (area.Empty())
        return;

    // The clip is set before the contents move, so the shift by one pixel cannot paint over the
    // lower and right edges.
    DrawingPass::NarrowClip(area);
    if (buttonType != QEL_FLAT_BUTTON && depressed)
        area = area.Moved(1, 1);
    if (buttonType == QEL_FLAT_BUTTON && hzJustify == HZ_LEFT)
        area.left += flatIndent;

    const QelPaletteStruct textPalette = UseTextPalette(PaletteState());
    QelRegion image = ImageExtent();
    QelRegion text = TextExtent();
    LayoutBitmapAndText(area, image, text, imageTextGap);
    if (bitmapData)
        DrawPicture(image, bitmapData->Bitmap(), textPalette);
    DrawLabel(text);
}

// A disabled button shows only the shape of its picture, engraved in the colours of its disabled text over a light
// edge, as a disabled menu item shows its text.
void QelButton::DrawPicture(const QelRegion& box, QelBitmapRecord& picture, const QelPaletteStruct& textPalette)
{
    if (!Disabled(true)) {
        display->Bitmap(box.left, box.top, picture);
        return;
    }
    // The recolouring goes to shape and not to picture, because S_SET_DATA lets several buttons
    // show one picture.
    QelBitmapRecord shape = picture;
    const auto paintShape = [&](QelColor color) {
        std::span<QelColor> pixels = shape.EditPixels();
        std::ranges::replace_if(
            pixels, [](QelColor pixel) { return pixel != TRANSPARENT; }, color);
    };
    // The light shape goes first, one pixel down and right. The text colour then covers it except
    // along those sides, which gives the engraved look. The second pass can recolour the first
    // because it replaces whatever is not transparent.
    paintShape(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background);
    display->Bitmap(box.left + 1, box.top + 1, shape);
    paintShape(textPalette.foreground);
    display->Bitmap(box.left, box.top, shape);
}

void QelButton::DrawLabel(const QelRegion& box)
{
    if (box.Empty())
        return;
    // Set again here because DrawFocus may have left its own palette on the display.
    UseTextPalette(PaletteState());
    display->Text(box, Text(), wholeText, HZ_CENTER, VT_CENTER, hotKey.index);
}

QelEventType QelButton::DrawBorder(QelRegion& area, QelEventType code)
{
    // When the parent draws the border, only the local copy can be narrowed. The caller's area
    // keeps its size, unlike below, where it shrinks to lie inside the line.
    if (parent && parentDrawBorder) {
        QelRegion whole = parent->DrawRegion(this, OwnArea());
        return parent->DrawBorder(whole, code);
    }

    display->SetAttributes(LogicalPalette(PALETTE_OUTLINE, PaletteState()));
    display->Rectangle(area);
    --area;
    return code;
}

// Draws the edges and narrows area to what lies within them. Without edges, area is left as it
// was, and DrawFace goes on regardless of the S_ERROR.
QelEventType QelButton::DrawShadow(QelRegion& area, int shadowDepth, QelEventType code)
{
    if (!HasEdges())
        return S_ERROR;

    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    const int width = std::abs(shadowDepth);
    // Edges are at most two lines wide. What a greater depth takes is blank face.
    if (width > standardDepth)
        DrawBackground(area, code);

    display->SetAttributes(dark);
    QelRegion ring = area;
    // This is tested before the sign, so heldDepth gets its plain dark ring whether it is positive
    // or negative. A depth of 0 draws no ring and takes no room.
    if (shadowDepth == heldDepth) {
        DrawingPass::DrawRing(ring, dark.foreground, dark.foreground);
    } else if (shadowDepth < 0) {
        DrawingPass::DrawRing(ring, dark.background, light.background);
        DrawingPass::DrawRing(ring, dark.foreground, light.foreground);
    } else if (shadowDepth > 0) {
        DrawingPass::DrawRing(ring, light.background, dark.background);
        if (shadowDepth > 1)
            DrawingPass::DrawRing(ring, light.foreground, dark.foreground);
    }
    area = area.Inset(width);
    return code;
}

QelEventType QelButton::DrawFocus(const QelRegion& area, QelEventType code)
{
    if (parent && parentDrawFocus)
        return parent->DrawFocus(parent->DrawRegion(this, OwnArea()), code);
    if (area.Empty())
        return code;

    display->SetAttributes(focusPalette);
    // XOR makes the outline stand out from what is already drawn. The mode must be set back, or
    // whatever is drawn next on this display would be combined with the pixels below it.
    display->SetMode(MODE_XOR);
    display->Rectangle(area);
    display->SetMode(MODE_REPLACE);
    return code;
}

const QelPaletteEntry* QelButton::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    // The base class's answer is passed along as the fallback for what the table does not settle.
    return LookupPalette(classPalettes, type, state, QelWindowObject::MapPalette(type, state));
}

} // namespace qel
