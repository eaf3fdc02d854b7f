/*
 * Paints how far a value has come within a range, as a two-coloured bar with an optional label.
 * The range lives in a QelScrollData object; Percent reduces it to 0 to 100, and both the bar's
 * length and the percent label come from that number. Draw splits the area into a done and a
 * remaining part and has DrawPart paint each with the other's colour as ink. Styles and direction
 * are packed into one stored word, followed by the data's name and the data.
 */
#include "containers/pictures/progress_bar.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"

#include <algorithm>

namespace qel {
namespace {

constexpr int fullPercent = 100;
constexpr int edgeDepth = 2;

// The stored word has four bits for each style.
constexpr int styleMask = 0xF;
// The direction takes the lowest four bits, the bar style the next four and the text style the
// four above.
constexpr int barStyleShift = 4;
constexpr int textStyleShift = 8;

// Foreground and background are equal in each entry because one entry serves both as a fill and as
// the label's ink: blue on white over the rest, white on blue over the done part.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_BACKGROUND, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, WHITE, WHITE, MONO_WHITE, MONO_WHITE, FONT_DIALOG}},
    {PALETTE_TEXT, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLUE, BLUE, MONO_BLACK, MONO_BLACK, FONT_DIALOG}},
    {},
};

QelScrollData* NewFullRange()
{
    // With current equal to maximum, Percent answers 100.
    return new QelScrollData({.current = fullPercent, .maximum = fullPercent, .showing = 1, .delta = 1});
}

} // namespace

QelProgressBar::QelProgressBar(int left, int top, int width, int height, QelScrollData* data)
    : QelWindowObject(left, top, width, height)
{
    noncurrent = true;
    osDraw = false;
    // Null asks for a range of the bar's own, which starts out full.
    scrollData.Reset(data ? data : NewFullRange());
}

QelProgressBar::QelProgressBar(const QelProgressBar& other)
    : QelWindowObject(other), barStyle(other.barStyle), textStyle(other.textStyle), vertical(other.vertical)
{
    scrollData.CopyOrShare(other.scrollData);
}

QelProgressBar::QelProgressBar(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindowObject(name, BeginLevel<QelProgressBar>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    if (QelFile* file = level.File(); file && persistence.Error() == ERROR_NONE)
        ReadFields(*file, persistence);
}

void QelProgressBar::ReadFields(QelFile& file, QelObjectPersistence& persistence)
{
    // A word of 0x0211 means vertical, bar style 1 and text style 2. Any bit set in the lowest
    // four counts as vertical.
    const int styles = file.NextUInt16();
    vertical = (styles & styleMask) != 0;
    barStyle = static_cast<QelProgressBarStyle>(styles >> barStyleShift & styleMask);
    textStyle = static_cast<QelProgressTextStyle>(styles >> textStyleShift & styleMask);

    const OwnedText dataName = file.NextString();
    // The name tells whether data follows. Without one the bar gets the same full range as a new
    // bar.
    scrollData.Reset(IsEmpty(dataName) ? NewFullRange() : new QelScrollData(dataName, persistence));
}

void QelProgressBar::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    QelWindowObject::Write(persistence);
    if (QelFile* file = level.File()) {
        file->WriteUInt16(int{vertical} | barStyle << barStyleShift | textStyle << textStyleShift);
        file->WriteString(scrollData ? scrollData->StringID() : nullptr);
        if (scrollData)
            scrollData->Write(persistence);
    }
}

int QelProgressBar::SetScrollData(QelScrollData* data)
{
    // Unlike the constructor, this puts no full range in the place of null.
    scrollData.Reset(data);
    return RedisplayData();
}

int QelProgressBar::RedisplayData()
{
    Send(S_REDISPLAY_DATA);
    return ERROR_NONE;
}

QelProgressBarStyle QelProgressBar::SetBarStyle(QelProgressBarStyle style)
{
    return Set(option::progressBarStyle, barStyle, style);
}

QelProgressTextStyle QelProgressBar::SetTextStyle(QelProgressTextStyle style)
{
    return Set(option::progressTextStyle, textStyle, style);
}

const OptionRule* QelProgressBar::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::copyDraggable, false),
        Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false),
        Fixed(option::focus, false),
        Fixed(option::noncurrent, true),
        Fixed(option::parentDrawBorder, false),
        Fixed(option::parentDrawFocus, false),
        Fixed(option::parentPalette, false),
        Fixed(option::selected, false),
        Fixed(option::helpContext),
    };
    return FindRule(rules, option, QelWindowObject::RuleFor(option));
}

int QelProgressBar::SetBackgroundColor(int color, int monoColor)
{
    return SetPartColor(PALETTE_BACKGROUND, STATE_ANY, color, monoColor);
}

int QelProgressBar::SetTextColor(int color, int monoColor)
{
    // The text is edited for STATE_ENABLED, while the background is edited for STATE_ANY.
    return SetPartColor(PALETTE_TEXT, STATE_ENABLED, color, monoColor);
}

int QelProgressBar::SetPartColor(QelPaletteType type, QelPaletteState state, int color, int monoColor)
{
    EditPalette(type, state, [&](QelPaletteStruct& palette) {
        // Both colours are set together, since Draw uses this palette once to fill and once to
        // write.
        palette.foreground = palette.background = color;
        palette.monoForeground = palette.monoBackground = monoColor;
    });
    return color;
}

int QelProgressBar::SetFont(int font)
{
    // The label is painted once with each palette, so both need the same font or its two halves
    // would not meet.
    const auto setFont = [&](QelPaletteStruct& palette) { palette.font = font; };
    EditPalette(PALETTE_BACKGROUND, STATE_ANY, setFont);
    EditPalette(PALETTE_TEXT, STATE_ENABLED, setFont);
    return font;
}

int QelProgressBar::Percent() const
{
    if (!scrollData)
        return 0;

    // The subtraction is done in 64 bits, as the distance between two ints may not fit an int.
    const std::int64_t range = std::int64_t{scrollData->Maximum()} - scrollData->Minimum();
    const std::int64_t done = std::int64_t{scrollData->Current()} - scrollData->Minimum();
    // From 20 to 60 with 45 current, this is 25 * 100 / 40 = 62, rounded down. Values outside the
    // range count as its nearer end, and a range that is empty or reversed counts as complete.
    return range > 0 ? static_cast<int>(std::clamp<std::int64_t>(done, 0, range) * fullPercent / range) : fullPercent;
}

QelIString QelProgressBar::Label() const
{
    if (textStyle == QEL_PROGRESS_PERCENT)
        return std::to_string(Percent()) + '%';
    // The value is the raw current one, not its distance from the minimum. Other styles, and
    // missing data, give an empty label.
    return textStyle == QEL_PROGRESS_VALUE && scrollData ? std::to_string(scrollData->Current()) : QelIString();
}

QelEventType QelProgressBar::Draw(const QelEvent& event, QelEventType code)
{
    DrawingPass pass(BeginDraw());
    QelRegion& area = pass.region;
    DrawingPass::NarrowClip(event.region);
    DrawEdges(area, code);

    QelRegion done = area;
    QelRegion rest = area;
    if (vertical) {
        // A vertical bar fills from the bottom. At 62 percent, with top 10 and height 50, done
        // starts at 10 + 50 * 38 / 100 = 29 and the rest ends at 28.
        done.top = area.top + area.Height() * (fullPercent - Percent()) / fullPercent;
        rest.bottom = done.top - 1;
    } else {
        // With left 10, width 200 and 62 percent, the rest starts at 134 and done ends at 133. At
        // 0 or 100 percent one part is empty, and DrawPart skips it.
        rest.left = area.left + area.Width() * Percent() / fullPercent;
        done.right = rest.left - 1;
    }
    DrawPart(rest, area, PALETTE_BACKGROUND, PALETTE_TEXT);
    DrawPart(done, area, PALETTE_TEXT, PALETTE_BACKGROUND);
    return code;
}

/// Shrinks the area to what the edges enclose.
void QelProgressBar::DrawEdges(QelRegion& area, QelEventType code)
{
    if (bordered) {
        display->SetAttributes(LogicalPalette(PALETTE_OUTLINE, PaletteState()));
        display->Rectangle(area);
        // The shadow belongs inside the outline, so the area shrinks before DrawShadow gets it.
        --area;
    }
    if (barStyle != QEL_PROGRESS_FLAT)
        DrawShadow(area, barStyle == QEL_PROGRESS_RAISED ? edgeDepth : -edgeDepth, code);
}

void QelProgressBar::DrawPart(const QelRegion& part, const QelRegion& whole, QelPaletteType fill, QelPaletteType ink)
{
    if (part.Empty())
        return;

    const QelRegion outerClip = display->Clip();
    // The label is centred in the whole bar both times, and the clip lets through only the piece
    // over this part. That is how a character on the boundary changes colour halfway.
    DrawingPass::NarrowClip(part);
    display->SetAttributes(LogicalPalette(fill, PaletteState()));
    display->Rectangle(part, noOutline, true);
    display->SetAttributes(LogicalPalette(ink, PaletteState()));
    display->Text(whole, Label().c_str(), wholeText, HZ_CENTER, VT_CENTER);
    // The second part lies outside the first one's clip, so without this it would not appear.
    display->SetClip(outerClip);
}

const QelPaletteEntry* QelProgressBar::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    // The class's own palettes are consulted together with the base class's answer, which is
    // passed in as the fallback.
    return LookupPalette(classPalettes, type, state, QelWindowObject::MapPalette(type, state));
}

} // namespace qel
