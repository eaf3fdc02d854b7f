// The parts of a tree item's row: the box, the connecting lines, the picture and the text.

#include "containers/lists/tree_list.hpp"
#include "foundation/i18n/static_release.hpp"
#include "platform/display/display.hpp"
#include "windows/button/shared_image.hpp"

#include <algorithm>

namespace qel {
namespace {

// In pixels
constexpr int indentation = 18;
// Used on both sides of a box: BoxAt leaves it before the box and LayOutParts after it.
constexpr int leftMargin = 5;
constexpr int boxSize = 13;
constexpr int gap = 4;

// Replaces the picture's region in an item without a picture, so that none stays behind from an
// earlier layout.
constexpr QelRegion noBitmap{-1, -1, -1, -1, QEL_PIXEL};

// Leaves the colours and the style to the parent, so that a row follows the colours set on its
// list.
constexpr QelPaletteStruct parentsPalette{LINE_SOLID,   PATTERN_SOLID, COLOR_PARENT, COLOR_PARENT,
                                          COLOR_PARENT, COLOR_PARENT,  STYLE_PARENT};
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_ANY, STATE_ANY, parentsPalette},
};

// clang-format off
constexpr Picture collapsedPicture{
    "DDDDDDDDD",
    "D.......D",
    "D...K...D",
    "D...K...D",
    "D.KKKKK.D",
    "D...K...D",
    "D...K...D",
    "D.......D",
    "DDDDDDDDD",
};

constexpr Picture expandedPicture{
    "DDDDDDDDD",
    "D.......D",
    "D.......D",
    "D.......D",
    "D.KKKKK.D",
    "D.......D",
    "D.......D",
    "D.......D",
    "DDDDDDDDD",
};
// clang-format on

struct Boxes {
    SharedBitmap collapsed{collapsedPicture};
    SharedBitmap expanded{expandedPicture};
};

int WidthOf(const QelBitmapData* bitmap)
{
    return bitmap ? bitmap->Width() : 0;
}

int HeightOf(const QelBitmapData* bitmap)
{
    return bitmap ? bitmap->Height() : 0;
}

} // namespace

// --- Place. The regions of the items below this one count from the list's client area too, not from this item.

bool QelTreeItem::IsOtherItem(const QelWindowObject* object) const
{
    // An item without a parent answers false, which ends the walk in PlaceKeeper before it can
    // step to a null parent.
    return parent && object && object != this && object->IsAClassID(ID_TREE_ITEM);
}

// Found by a walk up rather than by each item asking the one above, as a tree may be far deeper than the stack.
const QelWindowObject* QelTreeItem::PlaceKeeper(const QelWindowObject* object) const
{
    const QelWindowObject* keeper = this;
    // The walk also ends at an item that is the object itself. Called on that item, the conversion
    // finds it to be its own keeper and goes to QelWindow, so the calls do not circle.
    for (const QelTreeItem* item = this; item && item->IsOtherItem(object); item = ClassCast<QelTreeItem>(keeper))
        keeper = item->parent;
    return keeper;
}

QelPosition QelTreeItem::ConvertToScreenPosition(const QelWindowObject* object, QelPosition position) const
{
    const QelWindowObject* keeper = PlaceKeeper(object);
    // With no keeper above, the item passes itself on in place of the object, so positions of its
    // other parts count from the item.
    return keeper != this ? keeper->ConvertToScreenPosition(object, position)
                          : QelWindow::ConvertToScreenPosition(this, position);
}

QelPosition QelTreeItem::ConvertFromScreenPosition(const QelWindowObject* object, QelPosition position) const
{
    const QelWindowObject* keeper = PlaceKeeper(object);
    return keeper != this ? keeper->ConvertFromScreenPosition(object, position)
                          : QelWindow::ConvertFromScreenPosition(this, position);
}

void QelTreeItem::ClipRegion(const QelWindowObject* object, QelRegion& clip, QelRegion& area) const
{
    if (const QelWindowObject* keeper = PlaceKeeper(object); keeper != this)
        keeper->ClipRegion(object, clip, area);
    else
        QelWindow::ClipRegion(this, clip, area);
}

void QelTreeItem::UpdateScreenRegion()
{
    if (!Shown())
        return;
    normalRegion = OwnArea();
    // The new region is stored before N_SIZE goes out, and the event goes out only on a change.
    // Event answers it with LayOutParts, which places the parts anew for the final height.
    if (std::exchange(displayedRegion, region) != region)
        Send(N_SIZE);
}

// --- Layout

QelRegion QelTreeItem::BoxAt(int depth) const
{
    const int left = depth * indentation;
    // Without a box the region shrinks to a single column at the indentation, so the picture or
    // text starts 5 pixels after it. At depth 1 that is 18 + 5 = 23, the column where a box would
    // have begun.
    if (!expandable)
        return {left, -1, left, -1, QEL_PIXEL};
    // At depth 1 in a row 20 high, the box starts at 18 + 5 = 23 across and (20 - 13) / 2 = 3
    // down.
    return QelRegion::Sized(left + leftMargin, (region.Height() - boxSize) / 2, boxSize, boxSize);
}

// The column of the connecting lines. It depends on whether this item has a box: at depth 1 it is
// (23 + 35) / 2 = 29 with one and 18 without.
int QelTreeItem::BoxCenter(int depth) const
{
    const QelRegion box = BoxAt(depth);
    return (box.left + box.right) / 2;
}

QelRegion QelTreeItem::MeasureText()
{
    // The font stays set on the display afterwards, so DrawLabel measures first and sets its own
    // attributes later.
    display->SetFont(LogicalPalette(PALETTE_TEXT, STATE_ANY).font);
    return display->TextSize(Text());
}

void QelTreeItem::LayOutParts()
{
    boxRegion = BoxAt(Depth());
    int left = boxRegion.right + leftMargin;

    bitmapRegion = noBitmap;
    if (normalBitmap || selectedBitmap) {
        // Room is kept for the larger of the two pictures, so the text does not move when the item
        // expands and its picture changes. With widths of 16 and 20 the text starts 20 + 4 = 24
        // pixels after the picture's left edge.
        const int width = std::max(WidthOf(normalBitmap), WidthOf(selectedBitmap));
        const int height = std::max(HeightOf(normalBitmap), HeightOf(selectedBitmap));
        bitmapRegion = QelRegion::Sized(left, (region.Height() - height) / 2, width, height);
        left += width + gap;
    }
    textRegion = {left, 0, left + MeasureText().Width(), region.Height() - 1, QEL_PIXEL};
}

void QelTreeItem::ComputeOwnSize()
{
    // The layout comes first because the width below needs textRegion.right. It still centres the
    // parts by the old height, which the layout at N_SIZE corrects once the region has changed.
    LayOutParts();
    const QelTreeList* list = TreeList();
    // A row is at least as wide as the list's client area, and wider when its text needs it. The
    // right edge is inclusive, hence the 1: a text that ends at 249 in a list 200 wide gives a row
    // of 250.
    const int width = std::max(list ? list->ClientArea().Width() : 0, textRegion.right + 1);
    region = QelRegion::Sized(0, 0, width, std::max({MeasureText().Height(), boxSize, HeightOf(normalBitmap)}));
}

// --- Drawing

void QelTreeItem::RedisplayRegion(std::optional<QelRegion>, Repair, Origin origin)
{
    // The area and the time asked for are ignored: the list redraws the whole row or its whole
    // client area. An item that is not shown or has no list does nothing.
    QelTreeList* list = Shown() && AutomaticUpdate(true) ? TreeList() : nullptr;
    // The client area of an item is the rows of its children.
    if (list && origin == Origin::Client)
        list->RedisplayClientArea();
    else if (list)
        list->RedisplayItem(*this);
}

QelEventType QelTreeItem::Draw(const QelEvent&, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    // For S_REDISPLAY_DATA only the label is drawn again. RedisplayText lets that event through
    // only when the text's left edge has not moved and the item has no picture.
    if (code != S_REDISPLAY_DATA) {
        DrawPictures();
        if (const QelTreeList* list = TreeList(); list && list->DrawLines())
            DrawLines(pass.region);
    }
    DrawLabel(pass.region, code);
    return code;
}

void QelTreeItem::DrawPictures()
{
    if (expandable) {
        Boxes& boxes = SharedStatic<Boxes>::Get();
        QelBitmapData& box = expanded ? boxes.expanded : boxes.collapsed;
        // The pictures are 9 pixels wide in a box of 13, which leaves (13 - 9) / 2 = 2 on each
        // side.
        const int margin = (boxSize - box.Width()) / 2;
        display->Bitmap(boxRegion.left + margin, boxRegion.top + margin, box.Bitmap());
    }
    // An expanded item without a second picture keeps its normal one. A collapsed item that has
    // only the second picture draws none, though LayOutParts still keeps the room for it.
    if (QelBitmapData* bitmap = expanded && selectedBitmap ? selectedBitmap.Get() : normalBitmap.Get())
        display->Bitmap(bitmapRegion.left, bitmapRegion.top, bitmap->Bitmap());
}

void QelTreeItem::DrawLines(const QelRegion& row)
{
    display->SetAttributes(LogicalPalette(PALETTE_OUTLINE, PaletteState()));
    const QelRegion box = boxRegion.Inset(1);
    const int middle = (row.top + row.bottom) / 2;
    int depth = Depth();
    // The stub from the box down to the first child's row. The children's own rows carry the line
    // on from there.
    if (expanded && First())
        display->Line(BoxCenter(depth), box.bottom, BoxCenter(depth), row.bottom);

    // Each item above this one has a line that runs down to its last child.
    for (const QelTreeItem* item = this; const QelTreeItem* owner = item->ParentItem(); item = owner) {
        // The depth falls by one with each step up, so the column is always the owner's own. An
        // item at the top level has no owner and gets no lines here.
        const int column = owner->BoxCenter(--depth);
        if (item == this)
            display->Line(column, middle, box.left - 1, middle);
        // A full line means that more siblings follow below. The last child's own row stops at the
        // middle, which makes the corner, and a last child further up leaves its column empty. For
        // a last child whose owner has a later sibling, the nearest column gets the corner and the
        // next one out a full line.
        if (item->NextSibling())
            display->Line(column, row.top, column, row.bottom);
        else if (item == this)
            display->Line(column, row.top, column, middle - 1);
    }
}

void QelTreeItem::DrawLabel(const QelRegion& row, QelEventType code)
{
    // The background reaches to the end of the row, not just of the text, so a shorter text leaves
    // nothing of a longer one behind.
    DrawBackground({textRegion.left, textRegion.top, row.right, textRegion.bottom, QEL_PIXEL}, code);

    const QelRegion size = MeasureText();
    const int top = textRegion.top + textRegion.Height() / 2 - size.Height() / 2;
    // One pixel wider than the text, on the left, so that the fill and the focus outline do not
    // touch the first letter.
    const QelRegion label = QelRegion::Sized(textRegion.left - 1, top, size.Width() + 1, size.Height());
    const QelPaletteState state = PaletteState();
    display->SetAttributes(LogicalPalette(selected ? PALETTE_TEXT : PALETTE_BACKGROUND, state));
    display->Rectangle(label, noOutline, true);

    display->SetAttributes(LogicalPalette(PALETTE_TEXT, state));
    display->Text(label, Text(), wholeText, HZ_LEFT, VT_CENTER);
    if (focus)
        DrawFocus(label, code);
}

QelEventType QelTreeItem::DrawFocus(const QelRegion& area, QelEventType code)
{
    ListWindow::DrawFocusOutline(area);
    return code;
}

QelPaletteState QelTreeItem::PaletteState() const
{
    const QelTreeList* list = TreeList();
    const QelPaletteState state = QelWindow::PaletteState();
    // Only the list's current item is drawn as focused, whatever QelWindow reports for the others.
    return list && list->Current() == this ? state : state & ~STATE_FOCUSED;
}

const QelPaletteEntry* QelTreeItem::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    // Other types, such as the outline that colours the connecting lines, keep the window's own
    // palette.
    const bool asInList = type == PALETTE_TEXT || type == PALETTE_BACKGROUND;
    return asInList ? LookupPalette(classPalettes, type, state) : QelWindow::MapPalette(type, state);
}

} // namespace qel
