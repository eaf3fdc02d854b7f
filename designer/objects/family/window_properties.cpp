/*
 * Builds the rows of the window page and supplies the functions that read and write them on a live
 * window. Many rows keep no value of their own: a frame flag is the presence of the part, the
 * default button belongs to the home window, and the title and hot key of a notebook's page belong
 * to its tab. The tab rows also decide at each fetch whether they apply to the object at hand. For
 * windows inside others, the same table is one layer in a series of merges, where a later layer
 * overrides an earlier one.
 */
#include "designer/objects/family/window_properties.hpp"

#include "designer/objects/family/switched_parts.hpp"
#include "windows/button/icon.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/frame_buttons.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

using Window = QelWindow;

// --- The frame

template <class Part>
QelWindowObject* NewPart(const Window& window)
{
    // A title needs a text from the start and takes the window's string ID; the other parts are
    // made without arguments.
    if constexpr (std::is_same_v<Part, QelTitle>)
        return new QelTitle(window.StringID());
    else
        return new Part;
}

template <QelNumberID number, class Part>
void SwitchFramePart(Window& window, bool on)
{
    // A part that is already there is left alone, so storing "on" twice does not add a second
    // border.
    if (!on)
        DeleteElement(window.FramePart(number));
    else if (!window.FramePart(number))
        InsertFrameObject(window, NewPart<Part>(window));
}

// `number` and `Part` have to belong together. The row reads its state by looking for `number`, so
// a part that carried another number would leave the flag off, and each further "on" would insert
// one more.
template <QelNumberID number, class Part>
constexpr QelPropertyDescriptor FramePartRow(PropertyID id, const QelIChar* label, const QelIChar* help)
{
    return Flag<HasPart<number>, SwitchFramePart<number, Part>>(id, windowPage, label, help);
}

// Null stands for a window without a minimize icon, and `SetMinimizeIcon` takes the same null as
// the order to delete it.
const QelIChar* GetMinimizeIcon(Window& window)
{
    return window.MinimizeIcon() ? NameOf(window.MinimizeIcon()->IconData()) : nullptr;
}

void SetMinimizeIcon(Window& window, const QelIChar* name)
{
    // There are three changes to tell apart: no name deletes the icon, a name without an icon
    // makes one with the window's text, and a different name only swaps the image data of the icon
    // that is there. The name it already has changes nothing.
    QelIcon* icon = window.MinimizeIcon();
    if (!name)
        DeleteElement(icon);
    else if (!icon)
        window.Add(new QelIcon(0, 0, window.Text(), StoredData<QelIconData>(name), QEL_MINIMIZE_ICON));
    else if (View(name) != View(GetMinimizeIcon(window)))
        icon->SetIconData(StoredData<QelIconData>(name));
}

// --- The default button, which the top-level window keeps for all that it holds

Window& KeeperOfDefault(Window& window)
{
    // A window that has no home window keeps the default button itself.
    Window* home = HomeOf(window);
    return home ? *home : window;
}

const QelIChar* GetDefaultButton(Window& window)
{
    return NameOf(KeeperOfDefault(window).DefaultButton());
}

void SetDefaultButton(Window& window, const QelIChar* name)
{
    // The present name is read from the keeper, but a new one is looked up from the window being
    // edited. The comparison comes first because the present default may lie outside this window,
    // and storing its name back should not start a new search. A null name clears the default.
    if (View(name) != View(GetDefaultButton(window)))
        KeeperOfDefault(window).SetDefaultButton(name ? window.GetAs<QelButton>(name) : nullptr);
}

void OfferButtons(const PropertyExchange& exchange)
{
    // Only the window's direct children are gone through, so a button inside a group is not among
    // the names offered.
    std::vector<QelIString> names;
    for (const QelWindowObject* child : exchange.As<Window>()) {
        if (child->IsAClassID(ID_BUTTON))
            names.emplace_back(View(child->StringID()));
    }
    OfferNames(exchange, names);
}

// --- A notebook's page, whose title and hot key are its tab's

OwnedText GetTitle(Window& window)
{
    // For a notebook's page this is the text on its tab; the window's own text is read only when
    // there is no tab.
    const std::optional<PageTab> tab = TabOf(window);
    return tab ? tab->text.Get() : window.Text();
}

void SetTitle(Window& window, const QelIChar* text)
{
    // Writing needs the tab that the support object holds, not the value that `TabOf` hands out,
    // as a change to that would be lost with it. Where there is a tab, the window's own text stays
    // untouched.
    if (PageTab* tab = SupportOf(&window)->AppliedTab())
        tab->text = text;
    else if (View(text) != View(window.Text()))
        window.SetText(text);
}

void FetchTabHotKeyChar(const PropertyExchange& exchange)
{
    // The table lists this row for each window, so the fetch settles whether it applies: a page
    // gets a string field, while another window has the row marked as removed and a zero character
    // in the cell.
    const std::optional<PageTab> tab = TabOf(exchange.As<Window>());
    OfferRow(exchange, tab.has_value(), FieldKind::String);
    FetchCharacter(exchange.cell, tab ? tab->hotKeyChar : '\0');
}

void StoreTabHotKeyChar(const PropertyExchange& exchange)
{
    // Without an applied tab there is nowhere to keep the character, and the store does nothing.
    if (PageTab* tab = SupportOf(&exchange.As<Window>())->AppliedTab())
        tab->hotKeyChar = CharacterIn(exchange.cell);
}

void FetchTabHotKeyIndex(const PropertyExchange& exchange)
{
    const std::optional<PageTab> tab = TabOf(exchange.As<Window>());
    OfferRow(exchange, tab.has_value(), FieldKind::Spin);
    // A window without a tab reports `noHotKey`, not 0, since the index counts from zero and 0
    // would mean the first character.
    exchange.cell = {{}, tab ? tab->hotKeyIndex : noHotKey};
}

void StoreTabHotKeyIndex(const PropertyExchange& exchange)
{
    if (PageTab* tab = SupportOf(&exchange.As<Window>())->AppliedTab())
        tab->hotKeyIndex = exchange.cell.value;
}

// The table is merged over the common rows, so the `Removed` entries at its head switch off rows
// that other objects have, and the title row takes the place of the common one for
// `property::text`. The two tab rows stand here without a condition, because their fetch functions
// hide them where they do not apply.
constexpr QelPropertyDescriptor windowPropertyTable[] = {
    Removed(property::copyDraggable),
    Removed(property::linkDraggable),
    Removed(property::moveDraggable),
    Removed(property::parentDrawBorder),
    Removed(property::parentDrawFocus),
    Removed(property::supportObject),
    Removed(property::userFunction),
    Removed(property::selected),

    Text<GetTitle, SetTitle>(property::text, windowPage, "Window Title", "Window title bar text"),
    Name<GetDefaultButton, SetDefaultButton>(property::defaultButton, windowPage, "Default Button", OfferButtons,
                                             "stringID of default button on window, if any"),
    Flag<&Window::Destroyable, &Window::SetDestroyable>(property::destroyable, windowPage, "Destroyable",
                                                        "QEL should delete the window when closed"),
    FramePartRow<QEL_NUMID_BORDER, QelBorder>(property::hasBorder, "Has border", "Window displays a border"),
    FramePartRow<QEL_NUMID_MAXIMIZE, QelMaximizeButton>(property::hasMaximizeButton, "Has maximize button",
                                                        "Window has a maximize button"),
    FramePartRow<QEL_NUMID_MINIMIZE, QelMinimizeButton>(property::hasMinimizeButton, "Has minimize button",
                                                        "Window has a minimize button"),
    FramePartRow<QEL_NUMID_SYSTEM, QelSystemButton>(property::hasSystemButton, "Has system menu",
                                                    "Window has a native system menu button"),
    FramePartRow<QEL_NUMID_TITLE, QelTitle>(property::hasTitle, "Has title bar", "Window has a title bar"),
    Flag<&Window::Locked, &Window::SetLocked>(property::locked, windowPage, "Locked",
                                              "Window may NOT be closed by end user"),
    Flag<&Window::Maximized, &Window::SetMaximized>(property::maximized, windowPage, "Maximized",
                                                    "Window starts maximized"),
    Name<GetMinimizeIcon, SetMinimizeIcon>(property::minimizeIcon, windowPage, "Minimize icon",
                                           OfferStored<QelIconData>, "Icon to display when window is minimized"),
    Flag<&Window::Minimized, &Window::SetMinimized>(property::minimized, windowPage, "Minimized",
                                                    "Window starts minimized"),
    Flag<&Window::Modal, &Window::SetModal>(property::modal, windowPage, "Modal",
                                            "Window is modal (exclusive application focus)"),
    Flag<&Window::Moveable, &Window::SetMoveable>(property::moveable, windowPage, "Moveable",
                                                  "Window can be moved by end user"),
    Choice<&Window::SelectionType, &Window::SetSelectionType>(property::selectionType, windowPage, "Selection type",
                                                              selectionTypeChoices,
                                                              "Child object selection method for window"),
    Flag<&Window::Sizeable, &Window::SetSizeable>(property::sizeable, windowPage, "Sizeable",
                                                  "Window can be sized by end user"),
    Flag<&Window::Temporary, &Window::SetTemporary>(property::temporary, windowPage, "Temporary",
                                                    "Window is destroyed when focus lost or ESC"),
    HookName<&DesignerObjectSupport::compareFunctionName, NamePlace::Function>(
        property::compareFunction, windowPage, "Compare function name", "Name of sorting CompareFunction()"),
    Row(property::tabHotKeyChar, windowPage, "Tab Hot key char", "Notebook Tab Hot key character")
        .OnFetch(FetchTabHotKeyChar)
        .OnStore(StoreTabHotKeyChar),
    Row(property::tabHotKeyIndex, windowPage, "Tab Hot key index", "Zero based index of character to underline")
        .EditedAs(FieldKind::Spin)
        .OnFetch(FetchTabHotKeyIndex)
        .OnStore(StoreTabHotKeyIndex),
};

} // namespace

PropertyTable WindowProperties()
{
    return windowPropertyTable;
}

QelPropertyList InnerWindowProperties(PropertyTable own, std::initializer_list<PropertyID> hides,
                                      std::initializer_list<PropertyID> keeps,
                                      std::initializer_list<PropertyID> showsAgain)
{
    // The order of the merges decides which request wins: `hides` beats `showsAgain`, and the
    // class's own rows beat both. For example, with only `selectionType` in `keeps`, the other
    // fifteen of the sixteen top-level rows are marked as removed, while the compare function and
    // the tab's hot key stay unless `hides` names them.
    QelPropertyList properties{WindowObjectProperties(), WindowProperties()};
    properties.Merge(RemovedRows(topLevelWindowRows, keeps));
    properties.Merge(WindowObjectRows(showsAgain));
    properties.Merge(RemovedRows(std::span(hides.begin(), hides.size())));
    properties.Merge(own);
    return properties;
}

void OfferRow(const PropertyExchange& exchange, bool applies, FieldKind kind)
{
    // An object that no sheet shows has no row to change, but the fetch that called this still
    // goes on to fill its cell.
    if (SheetView* sheet = SheetShowing(exchange.object))
        sheet->SetPropertyKind(exchange.id, applies ? kind : FieldKind::Removed);
}

} // namespace qel::designer
