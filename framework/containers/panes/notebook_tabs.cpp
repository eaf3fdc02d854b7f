/*
 * Runs the strip above a notebook's pages: the tabs, the window that holds them and a pair of
 * scroll arrows. The strip hands a mouse event to the arrows or to a tab under the pointer, and a
 * selected tab asks the notebook for the page at its own index, so tabs and pages must keep the
 * same order. Two weak pointers hold the shared state: the current tab, raised and painted last,
 * and the first tab, which sets the scroll offset. Tabs keep unscrolled places, and must be placed
 * before that offset is used.
 */
#include "containers/panes/notebook_tabs.hpp"

#include "containers/panes/notebook.hpp"
#include "platform/events/input_codes.hpp"
#include "windows/core/auto_repeat.hpp"
#include "windows/core/window_manager.hpp"
#include "windows/scroll/scroll_button.hpp"

#include <utility>

namespace qel {
namespace {

// In pixels
/// How far the current tab stands out, upwards and to either side.
constexpr int lift = 2;
/// The top edge of the page's frame, which is the foot of the strip.
constexpr int edgeHeight = 2;
constexpr int arrowsWidth = 21;

constexpr QelPaletteEntry tabPalettes[] = {
    {PALETTE_LIGHT_EDGE, STATE_ANY, SolidPalette(LIGHT_GRAY, WHITE, FONT_SMALL)},
    {PALETTE_DARK_EDGE, STATE_ANY, SolidPalette(DARK_GRAY, BLACK, FONT_SMALL)},
    {},
};

// Climbs from the tab over its parent to the notebook. The result is null while the tab has no
// parent or its grandparent is no notebook, so callers have to test it.
QelNotebookTabControl* StripOf(const QelNotebookTab& tab)
{
    const auto* notebook = tab.Parent() ? ClassCast<QelNotebook>(tab.Parent()->Parent()) : nullptr;
    return notebook ? notebook->TabControl() : nullptr;
}

bool IsPress(QelEventType code)
{
    // The mouse reports a quick second press as a double click.
    return code == L_BEGIN_SELECT || code == L_DOUBLE_CLICK;
}

} // namespace

// --- A tab

QelNotebookTab::QelNotebookTab(TextSource text) : QelButton(0, 0, 0, 1, text)
{
    sendOnDownClick = noncurrent = true;
    osDraw = false;
    depth = 1;
    // Tabs overlap, so the strip paints them, in its own order.
    screenObject = false;
    QelWindowObject::SetPaletteData(new QelPaletteData(tabPalettes, true));
}

QelEventType QelNotebookTab::Event(const QelEvent& event)
{
    switch (MapEvent(event)) {
    case L_SELECT: return TurnToPage();
    case S_COMPUTE_SIZE: return ComputeSize(event);
    default: return QelButton::Event(event);
    }
}

QelEventType QelNotebookTab::TurnToPage()
{
    if (const QelNotebookTabControl* strip = StripOf(*this))
        ClassCast<QelNotebook>(strip->Parent())->SetCurrentPage(strip->Index(this));
    return L_SELECT;
}

QelEventType QelNotebookTab::ComputeSize(const QelEvent& event)
{
    // Bypasses the button's own handling of this event, because the width is worked out here from
    // the text alone.
    QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)
    UseTextPalette(STATE_ANY);
    region.left = 0;
    // One cell of margin on either side, with an inclusive right edge: cells of 8 and a text of 40
    // pixels give 55, which is a width of 56. `PlaceTabs` reads only this width and then sets the
    // final region.
    region.right = 2 * display->cellWidth + TextExtent().Width() - 1;
    return S_COMPUTE_SIZE;
}

// A page that is added to a shown notebook has no tab before then.
const OptionRule* QelNotebookTab::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Free(option::hotKey)};
    return FindRule(rules, option, QelButton::RuleFor(option));
}

bool QelNotebookTab::DataChanged()
{
    // A new text can change this tab's width and so move all the tabs after it, which is why the
    // whole strip is placed again.
    if (QelNotebookTabControl* strip = StripOf(*this))
        strip->Rearrange();
    return false;
}

QelEventType QelNotebookTab::Draw(const QelEvent& event, QelEventType code)
{
    DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    // Tabs behind the current one stop two rows short, clear of the page's edge. The current one
    // keeps its full height and so joins its page.
    if (const QelNotebookTabControl* strip = StripOf(*this); strip && strip->CurrentTab() != this)
        pass.region.bottom -= edgeHeight;

    DrawBackground(pass.region, code);
    // Shrinks `pass.region` to the inside of the outline, so the clip and the centred text that
    // follow stay off the edges.
    DrawShadow(pass.region, 0, code);
    DrawingPass::NarrowClip(pass.region);
    UseTextPalette(PaletteState());
    if (Text())
        display->Text(pass.region, Text(), wholeText, HZ_CENTER, vtJustify, hotKey.index);
    return code;
}

QelEventType QelNotebookTab::DrawShadow(QelRegion& area, int, QelEventType code)
{
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    // The binding copies the edges, so `area` can be overwritten at the end.
    const auto [left, top, right, bottom, unit] = area;

    display->SetAttributes(dark);
    display->Line(right - 1, top + 2, right - 1, bottom);
    display->SetForeground(dark.background);
    display->Line(right, top + 2, right, bottom);
    display->Line(right, top + 2, right - 1, top + 1);

    display->SetForeground(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background);
    display->Line(left, top + 2, left, bottom);
    display->Line(left + 1, top + 1, left + 1, bottom);
    display->Line(left + 2, top, right - 2, top);
    display->Line(left + 2, top + 1, right - 2, top + 1);
    // The bottom stays, as no line is drawn there: {0, 0, 59, 20} becomes {1, 1, 57, 20}.
    area = {left + 1, top + 1, right - 2, bottom, unit};
    return code;
}

// --- The arrows

QelNotebookScrollArrows::QelNotebookScrollArrows() : QelButton(0, 0, 0, 0)
{
    supportObject = noncurrent = true;
    autoSize = false;
    regionType = QEL_AVAILABLE_REGION;
}

QelEventType QelNotebookScrollArrows::Event(const QelEvent& event)
{
    const QelEventType code = MapEvent(event);
    // Mouse input ends here and does not reach the button's own handling.
    if (event.InputType() == E_MOUSE)
        return TrackPointer(event, code);

    switch (code) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    // Forgets a held arrow, so that it is not drawn as pressed when the notebook is shown again.
    case S_DEINITIALIZE: pressed = Half::None; return QelButton::Event(event);
    case N_REPEAT:
    case N_REPEAT_NEXT: Scroll(); return code;
    default: return QelButton::Event(event);
    }
}

QelEventType QelNotebookScrollArrows::ComputeSize(const QelEvent& event)
{
    QelButton::Event(event);
    // Needs the right edge that the base class has just set. With 199 there, the arrows take
    // columns 179 to 199; in their own coordinates the left one has 0 to 10, the right one 11 to
    // 20.
    region.left = region.right - arrowsWidth + 1;
    split = arrowsWidth / 2;
    return S_COMPUTE_SIZE;
}

QelEventType QelNotebookScrollArrows::TrackPointer(const QelEvent& event, QelEventType code)
{
    const Half half = HalfAt(PointerPosition(event));
    // A press scrolls once at once, and the timer repeats it. While the mouse is captured, the
    // pressed half follows the pointer: outside both halves it is `None`, so repeats scroll
    // nothing until the pointer returns. Releasing the button stops the timer.
    if (IsPress(code) && half != Half::None) {
        SetPressed(half);
        Scroll();
        AutoRepeat::Start(*this, AutoRepeat::scrollTimer);
    } else if (windowManager->captureObject == this) {
        const bool held = (event.RawCode() & M_LEFT) != 0;
        SetPressed(held ? half : Half::None);
        if (!held)
            AutoRepeat::Stop(*this);
    }
    return code;
}

QelNotebookScrollArrows::Half QelNotebookScrollArrows::HalfAt(QelPosition position) const
{
    if (!OwnArea().Contains(position))
        return Half::None;
    return position.column <= split ? Half::Left : Half::Right;
}

void QelNotebookScrollArrows::SetPressed(Half half)
{
    // Repaints only when the half changes, not for each move of the pointer within it.
    if (std::exchange(pressed, half) != half)
        Send(S_REDISPLAY);
}

void QelNotebookScrollArrows::Scroll()
{
    if (pressed != Half::None && parent)
        parent->Send(QelEvent(S_HSCROLL, 0, QelScrollStruct{.delta = pressed == Half::Left ? -1 : 1}));
}

QelEventType QelNotebookScrollArrows::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    const QelRegion& area = pass.region;
    // The last two rows continue the page's edge beneath the arrows: with a bottom of 21 they are
    // 20 and 21, and the halves end at 19.
    const int edge = area.bottom - edgeHeight + 1;

    display->SetAttributes(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY));
    display->Rectangle(area.left, edge, area.right - 1, area.bottom, noOutline, true);
    display->SetForeground(LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY).background);
    display->Line(area.right, edge, area.right, area.bottom);

    DrawHalf({split + 1, area.top, area.right, edge - 1}, Half::Right, code);
    DrawHalf({area.left, area.top, split, edge - 1}, Half::Left, code);
    return code;
}

void QelNotebookScrollArrows::DrawHalf(QelRegion box, Half half, QelEventType code)
{
    // Drawn before the background, since it narrows `box` to what the background has to fill.
    DrawShadow(box, pressed == half ? heldDepth : depth, code);
    DrawBackground(box, code);

    using Kind = QelScrollButton::Kind;
    QelBitmapData& image = *QelScrollButton::ArrowImage(half == Half::Left ? Kind::LeftArrow : Kind::RightArrow);
    display->Bitmap(box.left + box.Width() / 2 - image.Width() / 2, box.top + box.Height() / 2 - image.Height() / 2,
                    image.Bitmap());
}

QelEventType QelNotebookScrollArrows::DrawShadow(QelRegion& area, int shadowDepth, QelEventType code)
{
    if (shadowDepth < 0)
        return QelButton::DrawShadow(area, shadowDepth, code);
    DrawRaisedFrame(area);
    return code;
}

// --- The strip

QelNotebookTabControl::QelNotebookTabControl() : QelWindow(0, 0, 10, 1)
{
    moveable = sizeable = false;
    noncurrent = supportObject = true;
    regionType = QEL_AVAILABLE_REGION;
    auto* arrows = new QelNotebookScrollArrows;
    arrows->SetNumberID(QEL_NUMID_OWN_PART);
    // The base version is called because the strip's own `Add` is for tabs: it would choose a
    // first tab and rearrange. `PointAtMember` expects the arrows to be first in `supportList`.
    QelWindow::Add(arrows);
}

const OptionRule* QelNotebookTabControl::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {Free(option::supportObject)};
    return FindRule(rules, option, QelWindow::RuleFor(option));
}

QelWindowObject* QelNotebookTabControl::Add(QelWindowObject* tab, QelWindowObject* before)
{
    QelWindow::Add(tab, before);
    // Only the first tab to arrive sets the left end. One inserted ahead of it later leaves the
    // view where it was.
    if (!firstTab)
        firstTab = Tab(0);
    Rearrange();
    return tab;
}

QelWindowObject* QelNotebookTabControl::Subtract(QelWindowObject* tab)
{
    // The replacement is picked while the tab still has its neighbours: the previous one, or else
    // the next.
    if (tab && tab == firstTab)
        firstTab = Tab(Index(tab->Previous() ? tab->Previous() : tab->Next()));
    if (tab == currentTab)
        currentTab = nullptr;
    QelWindowObject* following = QelWindow::Subtract(tab);
    Rearrange();
    return following;
}

void QelNotebookTabControl::SelectTab(int index)
{
    currentTab = Tab(index);
    if (!currentTab)
        return;
    // Before the strip has a width, the tabs from the first one on are kept; placing it scrolls as far as needed.
    if (!Shown()) {
        firstTab = Tab(0);
        return;
    }
    // Placing comes first, because raising a tab widens its region, and the scrolling measures
    // that region.
    PlaceTabs();
    ScrollToCurrentTab();
    RedisplayRegion();
}

void QelNotebookTabControl::ScrollToCurrentTab()
{
    // Also guarantees that the loop below, which only moves forward, meets the current tab and
    // ends there, even if that tab is wider than the view.
    if (Index(firstTab) > Index(currentTab))
        firstTab = currentTab;
    // With tabs 60 wide, a visible right edge of 178 and the fifth tab current, its right edge is
    // 303. Offsets of 0, 60 and 120 leave it at 303, 243 and 183, all too far; 180 brings it to
    // 123, so the fourth tab becomes the first.
    while (firstTab != currentTab && currentTab->Region().right - ScrollOffset().column > normalRegion.right)
        firstTab = Tab(Index(firstTab) + 1);
}

void QelNotebookTabControl::Rearrange()
{
    if (!Shown())
        return;
    PlaceTabs();
    RedisplayRegion();
}

QelEventType QelNotebookTabControl::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case N_SIZE: return PlaceAndReveal();
    case L_BEGIN_SELECT:
    case L_DOUBLE_CLICK:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return PointAtMember(event, code);
    default: return QelWindow::Event(event);
    }
}

QelEventType QelNotebookTabControl::PointAtMember(const QelEvent& event, QelEventType code)
{
    const QelPosition position = PointerPosition(event);
    // Whatever lies outside the tabs' area goes to the arrows.
    if (!normalRegion.Contains(position))
        return supportList.First()->Send(event);

    for (QelWindowObject* tab : Backwards()) {
        if (tab->Region().Contains(ToChildCoordinates(position)))
            return tab->Send(event);
    }
    return code;
}

QelEventType QelNotebookTabControl::ScrollEvent(const QelEvent& event)
{
    if (event.type != S_HSCROLL || !firstTab)
        return event.type;
    // Without a neighbour on that side the view stays put. The current tab may scroll out of
    // sight; this does not change the page.
    if (QelNotebookTab* neighbor = Tab(Index(firstTab) + (event.scroll.delta < 0 ? -1 : 1))) {
        firstTab = neighbor;
        RedisplayRegion();
    }
    return S_HSCROLL;
}

QelEventType QelNotebookTabControl::ComputeSize(const QelEvent& event)
{
    QelWindow::Event(event);
    // A tab height of 20 gives rows 0 to 21: tabs end at row 20, and the last row belongs to
    // `DrawFrame`.
    if (const auto* notebook = ClassCast<QelNotebook>(parent))
        region.bottom = region.top + notebook->TabHeight() + 1;
    return S_COMPUTE_SIZE;
}

QelEventType QelNotebookTabControl::PlaceAndReveal()
{
    PlaceTabs();
    if (currentTab && firstTab && Shown())
        ScrollToCurrentTab();
    return N_SIZE;
}

QelEventType QelNotebookTabControl::PlaceTabs()
{
    const auto* notebook = ClassCast<QelNotebook>(parent);
    if (!notebook)
        return N_SIZE;

    // Holds back updates during the loop; `SelectTab` and `Rearrange` repaint once afterwards.
    const ScopedValue silently(automaticUpdate, false);
    int left = lift;
    for (QelWindowObject* tab : *this) {
        tab->Send(S_COMPUTE_SIZE);
        const int width = notebook->TabWidth() != 0 ? notebook->TabWidth() : tab->OwnArea().Width();
        const int standOut = tab == currentTab ? lift : 0;
        // `left` advances by the plain width, so the raised tab overlaps its neighbours by two
        // pixels. With widths of 60 and the second tab current, the columns are 2 to 61, 60 to 123
        // and 122 to 181.
        tab->SetRegion({left - standOut, lift - standOut, left + width - 1 + standOut, notebook->TabHeight()});
        tab->UpdateScreenRegion();
        left += width;
    }
    return N_SIZE;
}

QelRegion QelNotebookTabControl::MaxRegion(QelWindowObject* object, VerticalPreference vertical,
                                           HorizontalPreference horizontal)
{
    QelRegion area = QelWindow::MaxRegion(object, vertical, horizontal);
    // Keeps the tabs off the row that `DrawFrame` paints; support objects get the full height.
    if (!supportList.Contains(object))
        --area.bottom;
    return area;
}

QelPosition QelNotebookTabControl::ScrollOffset() const
{
    if (!firstTab || !Shown())
        return {};
    // The first tab keeps the usual margin: one at 122 gives an offset of 120 and appears at 2,
    // while a raised one at 60 gives 60 and appears at 0.
    return {firstTab->Region().left - (firstTab == currentTab ? 0 : lift), 0};
}

QelEventType QelNotebookTabControl::Draw(const QelEvent& event, QelEventType code)
{
    QelWindow::Draw(event, code);

    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);
    display->SetForeground(LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY).background);
    display->Line(pass.region.left, pass.region.bottom, pass.region.right, pass.region.bottom);
    return code;
}

/// The row below the tabs, in which the current one opens into its page.
QelEventType QelNotebookTabControl::DrawFrame(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(FrameRegion());
    const int row = pass.region.bottom;
    DrawingPass::NarrowClip(event.region);
    // Stops short of the arrows, which draw their own piece of the edge.
    DrawingPass::NarrowClip({normalRegion.left, row, normalRegion.right, row});

    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    display->SetAttributes(light);
    display->SetForeground(light.background);
    display->Line(pass.region.left, row, pass.region.right, row);
    // A current tab scrolled off to the left opens no gap; one beyond the right end is cut by the
    // clip.
    if (currentTab && Index(currentTab) >= Index(firstTab)) {
        const QelRegion tab = currentTab->Region().Moved(-ScrollOffset().column, 0);
        display->SetForeground(light.foreground);
        display->Line(tab.left + 2, row, tab.right - 2, row);
    }
    return code;
}

void QelNotebookTabControl::RedisplayChildren(const QelRegion& area, Repair)
{
    const auto paint = [&](QelWindowObject& tab) {
        const QelRegion place = tab.Region();
        // The tab expects the area in its own coordinates: column 130 of the strip is column 8 of
        // a tab that begins at 122.
        if (tab.Drawable() && place.Overlap(area))
            tab.Draw(QelEvent(S_REDISPLAY_REGION, 0, area.Moved(-place.left, -place.top)), S_REDISPLAY_REGION);
    };
    for (QelWindowObject* tab : *this) {
        if (tab != currentTab)
            paint(*tab);
    }
    // Comes last, so that the raised tab covers the edges of both neighbours.
    if (currentTab)
        paint(*currentTab);
}

} // namespace qel
