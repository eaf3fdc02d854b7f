/*
 * Runs one title of a menu bar: it fits itself to its text, draws itself and drops its menu
 * directly below when chosen. Event sorts the mapped codes, sending pointer moves to Highlight and
 * presses or selections to Activate. Both may end in OpenMenu, which alone decides whether the
 * menu can appear. The menu's items are stored after the base class's data, and are read back in
 * the same order.
 */
#include "containers/menus/pull_down_item.hpp"

#include "foundation/storage/object_persistence.hpp"
#include "foundation/storage/persistence_level.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// The last row fits every type and state, so MapPalette passes no base class palette to fall back
// on.
constexpr QelPaletteEntry classPalettes[] = {
    {PALETTE_TEXT, STATE_DISABLED, SolidPalette(DARK_GRAY, LIGHT_GRAY, FONT_SMALL)},
    {PALETTE_TEXT, STATE_FOCUSED, SolidPalette(WHITE, BLUE, FONT_SMALL)},
    {PALETTE_BUTTON, STATE_FOCUSED, SolidPalette(WHITE, BLUE, FONT_SMALL)},
    {PALETTE_BUTTON, STATE_ANY, {LINE_SOLID, PATTERN_SOLID, BLACK, LIGHT_GRAY, MONO_WHITE, MONO_BLACK, FONT_SMALL}},
    {PALETTE_ANY, STATE_ANY, SolidPalette(BLACK, LIGHT_GRAY, FONT_SMALL)},
};

} // namespace

QelPullDownItem::QelPullDownItem(const QelIChar* name, QelObjectPersistence& persistence)
    : MenuItem(name, BeginLevel<QelPullDownItem>(persistence, LevelType::Child))
{
    const PersistenceLevel level(persistence, *this);
    // Set after the base class has read its fields, so it wins over a stored alignment.
    hzJustify = HZ_CENTER;
    if (QelFile* file = level.File())
        ReadMenu(*file, persistence);
}

void QelPullDownItem::Write(QelObjectPersistence& persistence)
{
    const PersistenceLevel level(persistence, *this, LevelType::Child);
    MenuItem::Write(persistence);
    if (QelFile* file = level.File())
        WriteMenu(*file, persistence);
}

const OptionRule* QelPullDownItem::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Fixed(option::allowToggling, false), Fixed(option::hzJustify, HZ_CENTER),
        Fixed(option::selected, false),      Fixed(option::sendMessageText),
        Fixed(option::sendMessageValue, 0),  Fixed(option::sendMessageWhenSelected, false),
    };
    return FindRule(rules, option, MenuItem::RuleFor(option));
}

QelEventType QelPullDownItem::Event(const QelEvent& event)
{
    switch (const QelEventType code = MapEvent(event)) {
    case S_COMPUTE_SIZE: return FitText(event);
    case L_MOUSE_MOVE:
    case L_CONTINUE_SELECT: return Highlight(code);
    case L_BEGIN_SELECT:
        // Goes past MenuItem's handling of a press, because Activate does the item's own part at
        // once, without waiting for the release.
        QelWindowObject::Event(event);
        return Activate(event, code); // NOLINT(bugprone-parent-virtual-call)
    case L_DOUBLE_CLICK:
    case L_SELECT: return Activate(event, code);
    case L_DOWN: OpenMenu(); return code;
    default: return MenuItem::Event(event);
    }
}

QelEventType QelPullDownItem::FitText(const QelEvent& event)
{
    MenuItem::Event(event);
    // The palette carries the font, so it must be in place before the text is measured.
    UseTextPalette(STATE_ANY);
    // One cell of room on either side: a text of 40 pixels with cells of 8 gives 56, so left 0
    // makes right 55, as the edges are inclusive.
    region.right = region.left + TextExtent().Width() + 2 * display->cellWidth - 1;
    return S_COMPUTE_SIZE;
}

/// While a menu is open, the one that is open follows the pointer along the bar.
QelEventType QelPullDownItem::Highlight(QelEventType code)
{
    // Must be read before the menus are closed, since closing them changes which window is first.
    const bool menuWasOpen = windowManager->First() != RootObject();
    if (menuWasOpen)
        QelPopUpMenu::CloseMenusBefore(RootObject(), &Menu());
    SetFocus(true);
    if (menuWasOpen)
        OpenMenu();
    return code;
}

QelEventType QelPullDownItem::Activate(const QelEvent& event, QelEventType code)
{
    if (Disabled(true))
        return code;
    // A user function takes the place of both message and menu, and sees L_SELECT whether a press,
    // a double click or a key led here.
    if (userFunction)
        return DefaultUserFunction(event, L_SELECT);

    if (!HasItems() && sendMessageWhenSelected)
        eventManager->Put(QelEvent(value));
    else
        OpenMenu();
    return code;
}

void QelPullDownItem::OpenMenu()
{
    // Callers need not check first: an item without a menu, or one whose menu is already open, is
    // left as it is.
    if (!Shown() || !HasItems() || Menu().IsOpen() || Disabled(true))
        return;

    QelPopUpMenu::CloseMenusBefore(RootObject());
    const QelRegion place = ScreenRegion();
    // The menu begins on the line just under the title, so a bottom of 39 puts it at 40.
    Menu().OpenAt({place.left, place.bottom + 1});
}

QelEventType QelPullDownItem::Draw(const QelEvent& event, QelEventType code)
{
    const DrawingPass pass(BeginDraw());
    DrawingPass::NarrowClip(event.region);

    const QelRegion face = pass.region.Inset(1);
    UseTextPalette(PaletteState());
    display->Rectangle(face, noOutline, true);
    if (const QelIChar* text = Text())
        display->Text(face, text, wholeText, HZ_CENTER, VT_CENTER, hotKey.index);
    return code;
}

const QelPaletteEntry* QelPullDownItem::MapPalette(QelPaletteType type, QelPaletteState state) const
{
    return LookupPalette(classPalettes, type, state);
}

} // namespace qel
