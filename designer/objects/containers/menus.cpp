// The menu bar, the pop-up menu and their items.

#include "containers/menus/pull_down_item.hpp"
#include "containers/menus/pull_down_menu.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/containers/parts.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/family/hierarchy_link.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "windows/popup/pop_up_item.hpp"

namespace qel::designer {
namespace {

// Describes to the designer how the menu bar, the pop-up menu and their items behave while they
// are being designed. The bar takes pull-down items, and these take pop-up items, which can take
// further pop-up items and so form submenus. An item keeps its entries in a menu of its own,
// reached through Menu(), and the duplicate check and the selection type both work on that menu.
// The property lists start from the general window and button rows and then have removals merged
// in for what a menu cannot use.
constexpr PropertyPage pullDownItemPage{480, "Pull down item"};
// Has the same number as the pull-down page; no property list here holds the rows of both.
constexpr PropertyPage popUpItemPage{480, "Pop up item"};

constexpr QelClassID menuBarItemClasses[] = {ID_PULL_DOWN_ITEM};
constexpr QelClassID menuItemClasses[] = {ID_POP_UP_ITEM};

constexpr PropertyChoice itemTypeChoices[] = {
    {"Normal", QEL_NORMAL_ITEM},     {"About", QEL_ABOUT_ITEM},         {"Close", QEL_CLOSE_ITEM},
    {"Maximize", QEL_MAXIMIZE_ITEM}, {"Minimize", QEL_MINIMIZE_ITEM},   {"Move", QEL_MOVE_ITEM},
    {"Restore", QEL_RESTORE_ITEM},   {"Separator", QEL_SEPARATOR_ITEM}, {"Size", QEL_SIZE_ITEM},
    {"Switch", QEL_SWITCH_ITEM},     {"Exit", QEL_EXIT_ITEM},           {"Copy", QEL_COPY_ITEM},
    {"Cut", QEL_CUT_ITEM},           {"Paste", QEL_PASTE_ITEM},
};

/// The rows that a menu or an item has no use for, beside those of the region.
QelPropertyList WithoutRegion(QelPropertyList properties, std::initializer_list<PropertyID> hidden)
{
    // Removals are merged like rows, so they come after the list that they act on has been put
    // together.
    properties.Merge(RemovedRows(regionRows));
    // The span only views the caller's array, which lasts at least until the calling expression
    // ends.
    properties.Merge(RemovedRows(std::span(hidden.begin(), hidden.size())));
    return properties;
}

// --- The menus

/// A press on one of the bar's items selects that item, so that a tool can add to its menu.
std::optional<QelEventType> MenuBarEvent(QelWindowObject& bar, const QelEvent& event, QelEventType code)
{
    // In test mode the bar has to work as a real menu, so a press is not redirected there.
    if ((code == L_BEGIN_SELECT || code == L_BEGIN_RIGHT_SELECT) && !InTestMode()) {
        // The item's answer is returned as it is, so the bar does not handle the same press as
        // well. A press beside the items finds no child and falls to the bar's own handling below.
        if (QelWindowObject* item = ChildAt(static_cast<QelWindow&>(bar), event))
            return item->Event(event);
    }
    return ShowNameInHierarchy(bar, event, code);
}

// Make is only declared here: it needs DesignerPullDownItem, whose design struct comes further
// down.
struct PullDownMenuDesign {
    using Base = QelPullDownMenu;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<menuBarItemClasses>, .ownEvent = MenuBarEvent};
    static QelPropertyList Properties()
    {
        return WithoutRegion(InnerWindowProperties({}, {}),
                             {property::acceptDrop, property::parentPalette, property::stringID, property::text,
                              property::bordered, property::disabled, property::noncurrent});
    }

    /// With one item, as the tool makes it.
    template <class Class>
    static Class* Make();
};

// Starts empty, unlike the menu bar, and has no event function of its own.
struct PopUpMenuDesign {
    using Base = QelPopUpMenu;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<menuItemClasses>};
    static QelPropertyList Properties()
    {
        return WithoutRegion(InnerWindowProperties({}, {}, {property::selectionType}),
                             {property::acceptDrop, property::parentPalette, property::text, property::bordered,
                              property::disabled, property::noncurrent});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0);
    }
};

// --- The items, which add to their menu

/// An item that is in the menu already is not added again.
std::optional<QelEventType> TakeItemOnce(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    const auto* item = code == S_ADD_OBJECT ? ClassCast<QelWindowObject>(event.object) : nullptr;
    // The cast is unchecked, so this function may serve only designs whose base is a MenuButton,
    // as both item designs are. The entries are in the item's menu, so that is where a duplicate
    // is looked for.
    if (item && static_cast<MenuButton&>(object).Menu().Contains(item))
        return code;
    // Other events still go to the hierarchy, which shows an item by its text.
    return ShowTextInHierarchy(object, event, code);
}

// The selection type belongs to the menu under the item, not to the item. It is a template so that
// one body fits the rows of both item classes.
template <class Item>
QelSelectionType MenuSelectionType(Item& item)
{
    return item.Menu().SelectionType();
}

// Changes the type for the whole menu under this item, so all its entries follow.
template <class Item>
void SetMenuSelectionType(Item& item, QelSelectionType type)
{
    item.Menu().SetSelectionType(type);
}

/// A separator has no text.
void ClearSeparatorText(const PropertyExchange& exchange)
{
    // Null when no sheet shows the object, in which case there is no row to change.
    SheetView* sheet = SheetShowing(exchange.object);
    // Reads the newly chosen type from the sheet's row, not from the item.
    const QelPropertyValue* type = sheet ? sheet->PropertyValue(exchange.id) : nullptr;
    // Choosing "Separator" sets the text row to noneText, while choosing "Copy" leaves the text
    // alone. Going back from "Separator" to "Normal" does not bring the old text back, as nothing
    // here keeps it.
    if (type && type->value == QEL_SEPARATOR_ITEM)
        sheet->SetPropertyValue(property::text, {noneText, 0});
}

constexpr QelPropertyDescriptor pullDownItemPropertyTable[] = {
    Choice<MenuSelectionType<QelPullDownItem>, SetMenuSelectionType<QelPullDownItem>>(
        property::pullDownSelectionType, pullDownItemPage, "Selection type", selectionTypeChoices,
        "Behavior on user selection"),
};

constexpr QelPropertyDescriptor popUpItemPropertyTable[] = {
    Choice<&QelPopUpItem::ItemType, &QelPopUpItem::SetItemType>(property::popUpItemType, popUpItemPage,
                                                                "Popup item type", itemTypeChoices,
                                                                "Special function for this menu item")
        .OnChanged(ClearSeparatorText),
    Choice<MenuSelectionType<QelPopUpItem>, SetMenuSelectionType<QelPopUpItem>>(
        property::popUpSelectionType, popUpItemPage, "Selection type", selectionTypeChoices, "Response to selection"),
};

// The rows of the window object that an item has no use for
constexpr std::initializer_list<PropertyID> itemHiddenRows = {
    property::acceptDrop,      property::copyDraggable,    property::linkDraggable,
    property::moveDraggable,   property::parentDrawBorder, property::parentPalette,
    property::parentDrawFocus, property::supportObject,    property::bordered,
};

// Its own entries are pop-up items, so a pull-down item cannot be put inside another.
struct PullDownItemDesign {
    using Base = QelPullDownItem;
    static constexpr DesignRules rules{
        .accepts = AcceptsAnyOf<menuItemClasses>, .ownEvent = TakeItemOnce, .afterCopy = ShareBitmap<QelButton>};
    static QelPropertyList Properties()
    {
        QelPropertyList properties =
            WithoutRegion({WindowObjectProperties(), ButtonProperties(), pullDownItemPropertyTable}, itemHiddenRows);
        // A second removal, for button rows. It also drops toggling, the message rows,
        // userFunction and selected, all of which a pop-up item keeps.
        properties.Merge(RemovedRows(std::initializer_list<PropertyID>{
            property::autoRepeat, property::buttonAutoSize, property::buttonBitmap, property::buttonType,
            property::allowDefault, property::depth, property::allowToggling, property::sendOnDoubleClick,
            property::sendOnDownClick, property::sendMessage, property::sendMessageValue, property::buttonHzJustify,
            property::buttonVtJustify, property::sendMessageText, property::userFunction, property::selected}));
        return properties;
    }

    template <class Class>
    static Class* Make()
    {
        return new Class("Item");
    }
};

// Accepts its own class, so a pop-up item can carry a submenu of any depth.
struct PopUpItemDesign {
    using Base = QelPopUpItem;
    static constexpr DesignRules rules{
        .accepts = AcceptsAnyOf<menuItemClasses>, .ownEvent = TakeItemOnce, .afterCopy = ShareBitmap<QelButton>};
    static QelPropertyList Properties()
    {
        QelPropertyList properties =
            WithoutRegion({WindowObjectProperties(), ButtonProperties(), popUpItemPropertyTable}, itemHiddenRows);
        // Shorter than the pull-down list, since choosing a pop-up item can send a message, call a
        // user function or toggle.
        properties.Merge(RemovedRows(std::initializer_list<PropertyID>{
            property::autoRepeat, property::buttonAutoSize, property::buttonBitmap, property::buttonType,
            property::allowDefault, property::depth, property::sendOnDoubleClick, property::sendOnDownClick,
            property::buttonHzJustify, property::buttonVtJustify}));
        return properties;
    }

    template <class Class>
    static Class* Make()
    {
        return new Class("Item", QEL_NORMAL_ITEM);
    }
};

using DesignerPullDownMenu = Design<PullDownMenuDesign>;
using DesignerPullDownItem = Design<PullDownItemDesign>;

// Defined here because DesignerPullDownItem is now known, with its design struct complete.
template <class Class>
Class* PullDownMenuDesign::Make()
{
    auto* menu = new Class;
    menu->Add(NewPartOf<DesignerPullDownItem, Class>("item"));
    return menu;
}

} // namespace

QelElement* NewDesignerPullDownMenu(const QelIChar* name, QelObjectPersistence& persistence)
{
    // New may give null, which is passed on to the caller. A menu that comes with a name is
    // returned as New made it; only one without a name is given the number of the window's menu.
    QelElement* menu = DesignerPullDownMenu::New(name, persistence);
    // It keeps the name by which its window finds it.
    if (menu && !name)
        IdentifyFramePart(*menu, QEL_NUMID_PULL_DOWN_MENU);
    return menu;
}

// The design structs are in an unnamed namespace, so other sources reach them only through these
// pointers and the function above.
constinit const QelObjectConstructor NewDesignerPullDownItem = DesignerPullDownItem::New<>;
constinit const QelObjectConstructor NewDesignerPopUpMenu = Design<PopUpMenuDesign>::New<>;
constinit const QelObjectConstructor NewDesignerPopUpItem = Design<PopUpItemDesign>::New<>;

} // namespace qel::designer
