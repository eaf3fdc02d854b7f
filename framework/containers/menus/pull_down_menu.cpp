/*
 * Lays out a menu bar in rows at the top of a window, draws its groove, and shares the pointer
 * between its titles and their open menus. Adding or removing an item goes through Rearrange,
 * which has the parent work out its layout before the items are placed and redrawn. While the bar
 * is active it holds windowManager->captureObject; TrackPointer takes and gives up that capture,
 * and passes each event to the item or menu under the pointer.
 */
#include "containers/menus/pull_down_menu.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Both the room that BorderHeight sets aside and the number of lines that DrawBorder draws, so the
// two stay equal.
constexpr int grooveHeight = 4;

} // namespace

QelPullDownMenu::QelPullDownMenu() : QelWindow(0, 0, 0, 0)
{
    bordered = hotKeysWithoutAlt = supportObject = true;
    destroyable = moveable = sizeable = false;
    // The bar starts with no size of its own: ComputeSize works out its height from the rows the
    // items need.
    regionType = QEL_AVAILABLE_REGION;
    IdentifyFramePart(*this, QEL_NUMID_PULL_DOWN_MENU);
}

QelPullDownMenu::QelPullDownMenu(const QelPullDownMenu& other) : QelWindow(other)
{
    SetNumberID(QEL_NUMID_PULL_DOWN_MENU);
}

QelPullDownMenu::QelPullDownMenu(const QelIChar* name, QelObjectPersistence& persistence)
    : QelWindow(name, BeginLevel<QelPullDownMenu>(persistence, LevelType::TopLevel))
{
    const PersistenceLevel level(persistence, *this);
    // The frame part's number is set again here, as in the copy constructor, whatever the base
    // class has read.
    SetNumberID(QEL_NUMID_PULL_DOWN_MENU);
}

void QelPullDownMenu::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::TopLevel);
    QelWindow::Write(persistence);
}

const OptionRule* QelPullDownMenu::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::acceptDrop, false),
        Fixed(option::bordered, true),
        Fixed(option::disabled, false),
        Fixed(option::hotKeysWithoutAlt, true),
        Fixed(option::noncurrent, false),
        Fixed(option::parentPalette, false),
        Fixed(option::regionType, QEL_AVAILABLE_REGION),
        Fixed(option::selectionType, QEL_SINGLE_SELECTION),
        Fixed(option::supportObject, true),
        Fixed(option::temporary, false),
    };
    // The bar's own rules come first, then those for inner windows, then QelWindow's.
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

QelEventType QelPullDownMenu::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return ComputeSize(event);
    case N_SIZE: return PlaceItems();
    // The capture is given up before the base class reacts, so a bar that is no longer current
    // does not go on holding the pointer.
    case S_NON_CURRENT: ReleasePointer(); return QelWindow::Event(event);

    // Goes straight to the base class: sent through this Event, L_PREVIOUS would be answered with
    // S_UNKNOWN below. The arrows thus move among the titles, while a plain L_NEXT or L_PREVIOUS
    // is left unhandled.
    case L_LEFT: return QelWindow::Event(QelEvent(L_PREVIOUS));
    case L_RIGHT: return QelWindow::Event(QelEvent(L_NEXT));
    case L_NEXT:
    case L_PREVIOUS: return S_UNKNOWN;

    case L_MOUSE_MOVE:
    case L_BEGIN_SELECT:
    case L_CONTINUE_SELECT:
    case L_END_SELECT: return TrackPointer(event, code);
    default: return QelWindow::Event(event);
    }
}

// --- Layout

QelWindowObject* QelPullDownMenu::Add(QelWindowObject* item, QelWindowObject* position)
{
    QelWindow::Add(item, position);
    Rearrange();
    return item;
}

QelWindowObject* QelPullDownMenu::Subtract(QelWindowObject* item)
{
    // Keeps the bar alive through the removal, because Rearrange still uses it afterwards.
    const Pin pin(this);
    QelWindowObject* following = QelWindow::Subtract(item);
    Rearrange();
    return following;
}

void QelPullDownMenu::Rearrange()
{
    if (!Shown() || !parent)
        return;

    // The number of rows may change, and with it the window's client area.
    parent->UpdateScreenRegion();
    PlaceItems();
    RedisplayRegion();
}

int QelPullDownMenu::BorderHeight() const
{
    return bordered ? grooveHeight : 0;
}

QelEventType QelPullDownMenu::ComputeSize(const QelEvent& event)
{
    QelWindow::Event(event);

    const int rowHeight = display->cellHeight - display->preSpace - display->postSpace + 1;
    QelPosition corner;
    for (QelWindowObject* item : *this) {
        item->Send(S_COMPUTE_SIZE);
        const int width = item->OwnArea().Width();
        // With a width of 300, items of 100 and 120 share a row, and one of 90 would reach 310 and
        // starts the next. An item that would exactly fill the row wraps too. The test on the
        // column keeps an item wider than the bar from leaving an empty row before it.
        if (corner.column > 0 && corner.column + width >= region.Width())
            corner = {0, corner.line + rowHeight};
        item->SetRegion(QelRegion::Sized(corner.column, corner.line, width, rowHeight));
        corner.column += width;
    }
    // An empty bar still gets one row. Two rows of 20 with the groove give 20 + 20 + 4 - 1, so top
    // 0 makes bottom 43.
    region.bottom = region.top + corner.line + rowHeight + BorderHeight() - 1;
    return S_COMPUTE_SIZE;
}

QelEventType QelPullDownMenu::PlaceItems()
{
    const auto* window = ClassCast<QelWindow>(parent);
    // The geometry manager settles its objects before the items' screen regions are worked out. A
    // parent that is no window, or has no such part, skips this.
    if (QelWindowObject* geometryManager = window ? window->FramePart(QEL_NUMID_GEOMETRY) : nullptr)
        geometryManager->Send(S_COMPUTE_SIZE);
    for (QelWindowObject* item : *this)
        item->UpdateScreenRegion();
    return N_SIZE;
}

QelRegion QelPullDownMenu::MaxRegion(QelWindowObject*, VerticalPreference, HorizontalPreference)
{
    QelRegion area = OwnArea();
    // Keeps the items off the groove.
    area.bottom -= BorderHeight();
    return area;
}

QelEventType QelPullDownMenu::DrawBorder(QelRegion& area, QelEventType code)
{
    const QelPaletteStruct light = LogicalPalette(PALETTE_LIGHT_EDGE, STATE_ANY);
    const QelPaletteStruct dark = LogicalPalette(PALETTE_DARK_EDGE, STATE_ANY);
    // From the lowest line upward. With a bottom of 43 the lines fall on 43 to 40, and the
    // caller's area is left ending at 39.
    const QelColor bottomUp[grooveHeight] = {light.foreground, light.background, dark.foreground, light.foreground};

    display->SetAttributes(light);
    for (const QelColor color : bottomUp) {
        display->SetForeground(color);
        display->Line(area.left, area.bottom, area.right, area.bottom);
        --area.bottom;
    }
    return code;
}

// --- The pointer

QelEventType QelPullDownMenu::PointerEvent(const QelEvent& event)
{
    return QelWindowObject::PointerEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

QelWindowObject* QelPullDownMenu::HitTest(const QelEvent& event)
{
    return QelWindowObject::HitTest(event); // NOLINT(bugprone-parent-virtual-call)
}

void QelPullDownMenu::ReleasePointer()
{
    if (windowManager->captureObject == this)
        windowManager->captureObject = nullptr;
}

QelEventType QelPullDownMenu::TrackPointer(const QelEvent& event, QelEventType code)
{
    const bool captured = windowManager->captureObject == this;
    const bool onBar = OwnArea().Contains(PointerPosition(event));
    // Without the focus the bar is not active, so a mere move must not capture the pointer.
    if (code == L_MOUSE_MOVE && !focus) {
        ReleasePointer();
        return QelWindow::Event(event);
    }
    // A press off the bar ends the capture and is sent round again, so that whatever lies under
    // the pointer can get it. The release must come first, or the bar would still hold the
    // pointer.
    if (code == L_BEGIN_SELECT && captured && !onBar) {
        ReleasePointer();
        return windowManager->PointerEvent(event);
    }
    // A drag that the bar has not captured is ignored.
    if (code == L_CONTINUE_SELECT && !captured)
        return code;

    // Set before the event is passed on, so an item or menu that changes the capture has the last
    // word.
    windowManager->captureObject = code == L_END_SELECT ? nullptr : this;
    return onBar ? PointAtItem(event, code) : PointAtMenus(event, code);
}

QelEventType QelPullDownMenu::PointAtItem(const QelEvent& event, QelEventType code)
{
    QelWindowObject* item = MemberAt(PointerPosition(event));
    return item ? item->SendPointer(event) : code;
}

QelEventType QelPullDownMenu::PointAtMenus(const QelEvent& event, QelEventType code)
{
    // The menus are windows of their own, so they are compared in screen coordinates.
    const QelPosition onScreen = windowManager->PointerPosition(event);
    // Runs from the front window down to the bar's own root, so where menus overlap the foremost
    // gets the event.
    for (QelWindowObject* menu = windowManager->First(); menu && menu != RootObject(); menu = menu->Next()) {
        if (menu->Region().Contains(onScreen))
            return menu->SendPointer(event);
    }

    // Letting go over neither the bar nor a menu is treated like the Alt key pressed by itself.
    if (code == L_END_SELECT)
        windowManager->Send(E_ALT_ALONE);
    return code;
}

} // namespace qel
