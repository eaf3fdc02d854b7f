/*
 * Gives lists and combo boxes their shared colours, pointer handling and drag and drop. Colour
 * changes are written to the palette in pairs, so that a selected item stays the inverse of an
 * unselected one. Pointer input passes through TrackDrag before a list acts on it, and an accepted
 * drop goes to the derived class's TakeDrop, which can collect the items with TakeSelectedItems.
 */
#include "containers/lists/list_window.hpp"

#include "platform/display/display.hpp"
#include "windows/core/window_manager.hpp"

namespace qel {
namespace {

// Pen and Fill return small edits for EditPalette that touch only the foreground or only the
// background, so the rest of an entry is kept.
auto Pen(int color, int monoColor)
{
    return [=](QelPaletteStruct& palette) {
        palette.foreground = color;
        palette.monoForeground = monoColor;
    };
}

auto Fill(int color, int monoColor)
{
    return [=](QelPaletteStruct& palette) {
        palette.background = color;
        palette.monoBackground = monoColor;
    };
}

constexpr QelPaletteState selectedText = STATE_ENABLED | STATE_SELECTED;
constexpr QelPaletteState unselectedText = STATE_ENABLED | STATE_UNSELECTED;

constexpr QelPaletteStruct focusPalette{LINE_SOLID, PATTERN_SOLID, WHITE, BLACK, COLOR_UNSET, MONO_WHITE, FONT_DIALOG};

} // namespace

ListWindow::ListWindow(int left, int top, int width, int height) : QelWindow(left, top, width, height)
{
    bordered = true;
    destroyable = moveable = sizeable = false;
}

int ListWindow::SetBackgroundColor(int color, int monoColor)
{
    EditPalette(PALETTE_BACKGROUND, STATE_UNSELECTED, Fill(color, monoColor));
    // The background of unselected items doubles as the text colour of selected ones.
    SetSelectedTextColor(color, monoColor);
    return color;
}

int ListWindow::SetTextColor(int color, int monoColor)
{
    EditPalette(PALETTE_TEXT, unselectedText, Pen(color, monoColor));
    SetSelectedBackgroundColor(color, monoColor);
    return color;
}

void ListWindow::SetSelectedTextColor(int color, int monoColor)
{
    EditPalette(PALETTE_TEXT, selectedText, Pen(color, monoColor));
}

void ListWindow::SetSelectedBackgroundColor(int color, int monoColor)
{
    EditPalette(PALETTE_BACKGROUND, STATE_SELECTED, Fill(color, monoColor));
}

void ListWindow::DrawFocusOutline(const QelRegion& area)
{
    display->SetAttributes(focusPalette);
    // Inverting the same outline a second time restores the pixels beneath it, so one routine both
    // draws and removes the mark.
    display->SetMode(MODE_XOR);
    display->Rectangle(area);
    // The mode belongs to the shared display, so it is put back for whatever is drawn next.
    display->SetMode(MODE_REPLACE);
}

int ListWindow::SetFont(int font)
{
    // The two enabled states can have entries of their own through the colour setters, so the font
    // is set in those as well as in the general one.
    for (const QelPaletteState state : {unselectedText, selectedText, QelPaletteState{STATE_ANY}})
        EditPalette(PALETTE_TEXT, state, [&](QelPaletteStruct& palette) { palette.font = font; });
    return font;
}

const OptionRule* ListWindow::RuleFor(const Option& option) const
{
    static constexpr OptionRule rules[] = {
        Free(option::copyDraggable),
        Free(option::linkDraggable),
        Free(option::moveDraggable),
        Fixed(option::hotKeysWithoutAlt, false),
    };
    return FindRule(rules, option, InnerWindowRule(option, QelWindow::RuleFor(option)));
}

QelEventType ListWindow::PointerEvent(const QelEvent& event)
{
    return QelWindowObject::PointerEvent(event); // NOLINT(bugprone-parent-virtual-call)
}

QelWindowObject* ListWindow::HitTest(const QelEvent& event)
{
    return QelWindowObject::HitTest(event); // NOLINT(bugprone-parent-virtual-call)
}

bool ListWindow::TrackDrag(const QelEvent& event, QelEventType code)
{
    // This is noted before the event is handled, because handling it may end the drag. The input
    // that ends a drag still counts as used up.
    const bool wasBusy = editMode || windowManager->dragObject;
    // A mere move does not start a drag, but it is passed on while one is under way.
    if (wasBusy || (Draggable() && code != L_MOUSE_MOVE))
        QelWindowObject::Event(event); // NOLINT(bugprone-parent-virtual-call)
    // A list that is no longer shown after the event also counts as done, so the caller leaves it
    // alone.
    return wasBusy || windowManager->dragObject || !Shown();
}

QelEventType ListWindow::TrackPointerOnFrame(const QelEvent& event, QelEventType code)
{
    QelWindowObject* part = MemberAt(PointerPosition(event));
    return part ? part->SendPointer(event) : code;
}

QelEventType ListWindow::DragDropEvent(const QelEvent& event)
{
    if (event.type != S_MOVE_DROP && event.type != S_COPY_DROP && event.type != S_DEFAULT_DROP)
        return QelWindow::DragDropEvent(event);

    QelWindowObject* dragged = windowManager->dragObject;
    // Comparing the item windows also refuses a drop between a combo box and its own list.
    if (!dragged || !acceptDrop || Disabled(true) || dragged == this || ItemsOf(*dragged) == &Items())
        return S_ERROR;

    // A source that offers only copies never loses what is dragged from it.
    const QelEventType byDefault = dragged->MoveDraggable() ? S_MOVE_DROP : S_COPY_DROP;
    // The source is pinned for the length of the drop, since taking it may run code that affects
    // the dragged object.
    return dragged->WhilePinned(
        [&] { return TakeDrop(*dragged, event.type == S_DEFAULT_DROP ? byDefault : event.type); });
}

QelWindow* ListWindow::ItemsOf(QelWindowObject& object)
{
    // A combo box holds its items in an inner list, while any other list holds them itself.
    if (object.IsAClassID(ID_COMBO_BOX))
        return &static_cast<ListWindow&>(object).Items();
    return object.IsAClassID(LIST_CLASS_ID) ? ClassCast<QelWindow>(&object) : nullptr;
}

std::vector<QelWindowObject*> ListWindow::TakeSelectedItems(QelWindowObject& list, QelEventType code)
{
    auto& source = static_cast<QelWindow&>(list);
    const bool wasUpdating = source.AutomaticUpdate();
    // Updating is off while items leave, so the source is not redrawn for each one. The earlier
    // setting is restored at the end.
    source.SetAutomaticUpdate(false);

    std::vector<QelWindowObject*> taken;
    for (QelWindowObject* item : *ItemsOf(source)) {
        if (!item->Selected())
            continue;
        // Items are subtracted through the source, not through the window that holds them, so that
        // a combo box's own Subtract takes part.
        if (code == S_MOVE_DROP)
            source.Subtract(item);
        // Duplicate may answer null for an object that is not to be copied, and such an item is
        // left out.
        if (QelWindowObject* dropped = code == S_MOVE_DROP ? item : item->Duplicate())
            taken.push_back(dropped);
    }

    source.SetAutomaticUpdate(wasUpdating);
    return taken;
}

} // namespace qel
