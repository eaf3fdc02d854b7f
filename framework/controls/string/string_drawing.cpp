// Where the string field's characters and its caret lie, and how it is drawn.

#include "controls/string/string.hpp"

#include "platform/events/event_manager.hpp"

#include <algorithm>

namespace qel {
namespace {

// In pixels
constexpr int borderWidth = 2;
constexpr int textMargin = 2;
constexpr int caretRoom = 3;

/// The text scrolls by this part of the field's width.
constexpr int scrollStepsPerField = 4;

constexpr QelIChar passwordCharacter = '*';

constexpr QelPaletteEntry paletteTable[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, WHITE)},
    {PALETTE_TEXT, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_BACKGROUND, STATE_SELECTED, SolidPalette(WHITE, BLUE)},
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, WHITE)},
};

} // namespace

/// The field's text, measured once, in the field's own coordinates. It leaves the text's palette selected.
class QelString::Layout {
public:
    explicit Layout(const QelString& field)
        : text(field.DisplayedText()), palette(field.LogicalPalette(PALETTE_TEXT, field.PaletteState())),
          inside(field.OwnArea().Inset(field.bordered ? borderWidth : 0)), field(field)
    {
        display->SetAttributes(palette);
        for (const QelIChar& character : text)
            offsets.push_back(offsets.back() + display->TextSize(&character, 1).Width());
    }

    int Width(int from, int to) const { return Offset(to) - Offset(from); }

    /// Where the character at the position begins. Text that does not fit starts at the left.
    int Column(int position) const
    {
        const int left = borderWidth + textMargin;
        const int room = inside.right + 1 - textMargin - left;
        const int shift = JustifiedOffset(field.hzJustify, room, Width(field.firstVisible, field.Length()));
        return left + std::max(shift, 0) + Width(field.firstVisible, position);
    }

    int TextTop() const { return inside.top + textMargin; }

    const QelIString text;
    const QelPaletteStruct palette;
    const QelRegion inside;

private:
    int Offset(int position) const { return offsets[std::min<std::size_t>(position, text.size())]; }

    const QelString& field;
    std::vector<int> offsets{0};
};

QelIString QelString::DisplayedText() const
{
    return password ? QelIString(Length(), passwordCharacter) : QelIString(Characters());
}

bool QelString::Overflows() const
{
    return Shown() && Layout(*this).Width(0, Length()) >= region.Width();
}

/// The boundary between characters that lies nearest to the column.
int QelString::PositionAt(int column) const
{
    const Layout layout(*this);
    int position = std::min(firstVisible, Length());
    while (position < Length() && layout.Column(position) + layout.Width(position, position + 1) / 2 < column)
        ++position;
    return position;
}

// --- The caret

int QelString::SetCursorPosition(int position)
{
    if (position < 0 || position > Length())
        return ERROR_INVALID;
    if (!screenObject || !Shown())
        return ERROR_MISMATCH;

    const Layout layout(*this);
    const int shownFrom = std::exchange(firstVisible, ScrolledFor(layout, position));
    cursor = position;
    if (focus)
        ShowCaret(layout);
    if (firstVisible != shownFrom)
        RedisplayRegion();
    return ERROR_NONE;
}

/// The first character to show, for the position to be in view.
int QelString::ScrolledFor(const Layout& layout, int position) const
{
    const int step = std::max(region.Width() / (scrollStepsPerField * display->cellWidth), 1);
    const int room = region.Width() - (position < Length() ? display->cellWidth : 2 * borderWidth);

    int first = firstVisible;
    while (position <= first && first > 0)
        first = std::max(first - step, 0);
    while (region.Width() > 0 && first < position && layout.Width(first, position) + caretRoom > room)
        first = std::min(first + step, position);
    return first;
}

void QelString::ShowCaret(const Layout& layout) const
{
    if (!AutomaticUpdate()) {
        eventManager->DeviceState(E_CURSOR, D_OFF);
        return;
    }
    // The caret straddles the boundary between two characters.
    const QelRegion place = ScreenRegion();
    eventManager->DeviceState(E_CURSOR, DC_CARET_WIDE);
    eventManager->DevicePosition(E_CURSOR, place.left + layout.Column(cursor) - 1, place.top + layout.TextTop());
}

// --- Drawing

void QelString::RepaintCharacters(Span span)
{
    if (span.start >= span.end || !Drawable())
        return;
    const Layout layout(*this);
    RedisplayRegion(QelRegion{layout.Column(span.start), 0, layout.Column(span.end), region.Height() - 1});
}

/// Repaints what moves when the text changes at the position.
void QelString::RepaintFrom(int position)
{
    if (!Drawable())
        return;
    QelRegion area = OwnArea();
    if (hzJustify == HZ_LEFT && position > firstVisible)
        area.left = Layout(*this).Column(position);
    RedisplayRegion(area);
}

QelEventType QelString::Draw(const QelEvent& event, QelEventType code)
{
    DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    if (!pass.region.Overlap(display->Clip()))
        return code;

    if (bordered)
        DrawBorder(pass.region, code);
    DrawingPass::NarrowClip(pass.region);
    DrawBackground(pass.region, code == S_REDISPLAY_DATA || code == L_SELECT ? S_REDISPLAY : code);

    const Layout layout(*this);
    DrawCharacters(layout, {0, Length()}, /*marked=*/false);
    DrawCharacters(layout, {markStart, markEnd}, /*marked=*/true);
    if (focus)
        DrawFocus(pass.region, code);
    return code;
}

void QelString::DrawCharacters(const Layout& layout, Span span, bool marked) const
{
    const int start = std::max(span.start, firstVisible);
    const int end = std::min(span.end, Length());
    if (start >= end)
        return;

    // The font stays the field's: the text has been measured in it.
    QelPaletteStruct palette = marked ? markedTextPalette : layout.palette;
    palette.font = layout.palette.font;
    display->SetAttributes(palette);
    display->TextAt(layout.Column(start), layout.TextTop(), &layout.text[start], end - start, noHotKey, marked);
}

const QelPaletteEntry* QelString::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(paletteTable, type, state);
}

} // namespace qel
