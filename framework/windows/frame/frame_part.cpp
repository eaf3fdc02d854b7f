/*
 * Holds the set-up, option rules, geometry, colours and painting that the parts of a window's
 * frame share. The rule functions form a chain: each searches its own table and falls back on the
 * rule handed to it, so the most specific class decides. TitleBarBand gives a part its place
 * during layout. ClipToFrame and FillAround work on the current drawing pass, so they may be
 * called only between its opening and its end.
 */
#include "windows/frame/frame_part.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window.hpp"
#include "windows/frame/title.hpp"

namespace qel {

void MakeFramePart(QelWindowObject& part, QelNumberID number, QelRegionType regionType)
{
    IdentifyFramePart(part, number);
    part.SetSupportObject(true);
    part.SetScreenObject(false);
    part.SetBordered(false);
    part.SetNoncurrent(true);
    // The caller chooses the region type, since the border lies outside the window's remaining
    // space while title bar parts take some of it.
    part.SetRegionType(regionType);
}

const OptionRule* FramePartRule(const Option& option, const OptionRule* inherited)
{
    static constexpr OptionRule rules[] = {
        Fixed(option::supportObject, true),
        Fixed(option::noncurrent, true),
        Fixed(option::focus, false),
        Fixed(option::selected, false),
        Fixed(option::disabled, false),
        Fixed(option::bordered, false),
        Fixed(option::acceptDrop, false),
        Fixed(option::copyDraggable, false),
        Fixed(option::linkDraggable, false),
        Fixed(option::moveDraggable, false),
        Fixed(option::parentDrawBorder, false),
        Fixed(option::parentDrawFocus, false),
        Fixed(option::parentPalette, false),
        Fixed(option::helpContext),
        Fixed(option::helpObjectTip),
        Fixed(option::quickTip),
    };
    return FindRule(rules, option, inherited);
}

const OptionRule* TitleBarRule(const Option& option, const OptionRule* inherited)
{
    static constexpr OptionRule rules[] = {
        Fixed(option::regionType, QEL_AVAILABLE_REGION),
        Fixed(option::allowDefault, false),
        Fixed(option::allowToggling, false),
        Fixed(option::autoRepeatSelection, false),
        Fixed(option::autoSize, true),
        Fixed(option::buttonType, QEL_3D_BUTTON),
        Fixed(option::depth, 1),
        Fixed(option::hotKey),
        Fixed(option::hzJustify, HZ_CENTER),
        Fixed(option::vtJustify, VT_CENTER),
        Fixed(option::sendMessageText),
        Fixed(option::sendMessageWhenSelected, true),
        Fixed(option::sendOnDoubleClick, false),
        Fixed(option::sendOnDownClick, false),
    };
    // An option is looked up here, then among the frame part rules, then in the inherited one. An
    // option that stands in two tables is decided by the first of these.
    return FindRule(rules, option, FramePartRule(option, inherited));
}

void WriteEmptyEntry(QelWindowObject& part, QelObjectPersistence& persistence)
{
    // The constructor is registered so that the class can be made again on reading. The entry is
    // then opened and left without data, as its presence is all that counts.
    persistence.AddObjectConstructor(part.ClassName(), part.ClassID(), part.ReadFunction());
    persistence.OpenFile(part.StringID(), FILE_REPLACE);
}

int TitleBarHeight()
{
    const QelDisplay& display = *QelGlobals::display;
    return display.cellHeight - display.preSpace - display.postSpace - 2;
}

QelRegion TitleBarBand(QelWindowObject& part)
{
    QelRegion band = part.Parent() ? part.Parent()->MaxRegion(&part) : part.Region();
    // Only the bottom is changed. The last line belongs to the region, hence the 1: a top of 4 and
    // a height of 20 give a bottom of 23. The band may reach below the space available, which is
    // why drawing calls ClipToFrame.
    band.bottom = band.top + TitleBarHeight() - 1;
    return band;
}

void ClipToFrame(const QelWindowObject& part)
{
    const auto* window = ClassCast<QelWindow>(part.Parent());
    // The border's region is in the window's coordinates, but the pass counts from the part's own
    // corner. For a part at 176, 4, a border region from 4, 4 to 195, 95 becomes -172, 0 to 19,
    // 91. Without a window or a border the clip stays as it is.
    if (const QelWindowObject* border = window ? window->FramePart(QEL_NUMID_BORDER) : nullptr)
        DrawingPass::NarrowClip(border->Region().Moved(-part.Region().left, -part.Region().top));
}

QelPaletteStruct TitleBarPalette(const QelWindowObject& part)
{
    const auto* window = ClassCast<QelWindow>(part.Parent());
    const QelWindowObject& source = window && window->Title() ? *window->Title() : part;
    // Type and state are both asked of the same object, so a button beside a title changes colour
    // along with it.
    return source.LogicalPalette(PALETTE_TEXT, source.PaletteState());
}

const QelPaletteEntry* TitleBarButtonPalette(QelPaletteType type, QelPaletteState state)
{
    // Static, because the entry returned may lie in this table. The rows for one state stand ahead
    // of the general ones.
    static constexpr QelPaletteEntry table[] = {
        {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY)},
        {PALETTE_BUTTON, STATE_FOCUSED, SolidPalette(BLACK, CYAN)},
        {PALETTE_BUTTON,
         STATE_ANY,
         {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_DIALOG}},
        {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE)},
        {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK)},
        {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY)},
    };
    return MatchPalette(table, type, state);
}

void FillAround(const QelRegion& inner, const QelRegion& outer)
{
    // The top and bottom strips span the full width, and the side strips only the inner rows, so
    // none overlap. For an outer 0, 0 to 19, 19 and an inner 4, 4 to 15, 15, the left strip is 0,
    // 4 to 3, 15.
    const QelRegion strips[] = {
        {outer.left, outer.top, outer.right, inner.top - 1},
        {outer.left, inner.top, inner.left - 1, inner.bottom},
        {inner.right + 1, inner.top, outer.right, inner.bottom},
        {outer.left, inner.bottom + 1, outer.right, outer.bottom},
    };
    for (const QelRegion& strip : strips) {
        // Where the inner region touches or passes the outer edge, a strip turns out empty and is
        // skipped.
        if (!strip.Empty())
            QelGlobals::display->Rectangle(strip, noOutline, true);
    }
}

} // namespace qel
