// The lists, the combo box and the tree.

#include "containers/lists/combo_box.hpp"
#include "containers/lists/hz_list.hpp"
#include "containers/lists/tree_list.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/containers/parts.hpp"
#include "designer/objects/family/design.hpp"
#include "designer/objects/family/hierarchy_link.hpp"
#include "designer/objects/family/switched_parts.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/protocol/names/editors.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

// Describes to the designer how the lists, the combo box, the tree and its items behave while they
// are being designed. Each control has a struct naming its base class, its rules, its property
// rows and a Make function, and the Design template turns that struct into a class and a
// constructor. Events pass through the rules' ownEvent function where there is one; a code
// returned there answers the event, and an empty optional leaves it to the general handling. The
// scroll bar rows keep no flag of their own: they ask whether the bar exists as a part, and add or
// remove it.
constexpr PropertyPage comboPage{360, "Combo Box"};
constexpr PropertyPage hzListPage{240, "Hz List"};
constexpr PropertyPage vtListPage{350, "Vt List"};
constexpr PropertyPage treePage{400, "Tree"};
constexpr PropertyPage treeItemPage{410, "Tree item"};

// clang-format off
constexpr QelClassID comboItemClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_ICON, ID_WINDOW_OBJECT,
};
// The same classes as for the combo box, with ID_PROMPT besides.
constexpr QelClassID listItemClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_PROMPT, ID_ICON, ID_WINDOW_OBJECT,
};
// clang-format on
constexpr QelClassID treeItemClasses[] = {ID_TREE_ITEM};

// Shared by both scrolling lists and the tree. The combo box writes out the same three because it
// adds parentPalette to them. At namespace scope the array behind the list lives as long as the
// program.
constexpr std::initializer_list<PropertyID> dragRows = {property::copyDraggable, property::linkDraggable,
                                                        property::moveDraggable};

// --- The combo box, whose list holds what is added to it

/// What is already in the list is not added again, whatever its class.
std::optional<QelEventType> TakeItemOnce(QelWindowObject& object, const QelEvent& event, QelEventType code)
{
    // The combo box keeps its items in an inner list, so a duplicate has to be looked for there
    // and not among the children of the box.
    QelVtList& list = static_cast<QelComboBox&>(object).Items();
    // For a code other than S_ADD_OBJECT the item stays null, and the event falls through to the
    // empty answer below.
    const auto* item = code == S_ADD_OBJECT ? ClassCast<QelWindowObject>(event.object) : nullptr;
    // Ordinary items and support objects are held in separate lists, and an object in either
    // counts as present. Returning the code reports the event as handled, so adding the same
    // string twice leaves one entry.
    if (item && (list.Contains(item) || list.supportList.Contains(item)))
        return code;
    return std::nullopt;
}

// The bar is a part of the inner list, so asking the box itself would miss it.
bool HasVerticalBar(QelComboBox& box)
{
    return HasPart<QEL_NUMID_VERTICAL_SCROLL>(box.Items());
}

// Works on the inner list for the same reason as HasVerticalBar; the two must look in the same
// place, or the row would show a state that its setter does not change.
void SwitchVerticalBar(QelComboBox& box, bool on)
{
    SwitchPart(box.Items(), verticalScrollBar, on);
}

// Each row is bound at compile time to a getter and a setter. Member functions and free functions
// taking the object both fit, which lets the scroll bar row use the pair above beside the box's
// own methods.
constexpr QelPropertyDescriptor comboPropertyTable[] = {
    Flag<&QelComboBox::AutoSort, &QelComboBox::SetAutoSort>(property::comboAutoSort, comboPage, "Auto sort",
                                                            "Insert list items in CompareFunction() order"),
    Flag<HasVerticalBar, SwitchVerticalBar>(property::comboVerticalScroll, comboPage, "Vertical scrollbar",
                                            "Use vertical scrollbar"),
    Flag<&QelComboBox::ViewOnly, &QelComboBox::SetViewOnly>(property::viewOnly, comboPage, "View only",
                                                            "Prevent keyboard editing (mouse selection only)"),
};

// The only list design here with a duplicate check of its own, as its items go to the inner list.
struct ComboBoxDesign {
    using Base = QelComboBox;
    static constexpr DesignRules rules{
        .withholdsKeys = true, .accepts = AcceptsAnyOf<comboItemClasses>, .ownEvent = TakeItemOnce};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(
            comboPropertyTable, {property::text, property::bordered}, {},
            {property::copyDraggable, property::linkDraggable, property::moveDraggable, property::parentPalette});
    }

    // The caller picks Class, so the object made can be the design class and not just Base. That
    // is why Make is a template and returns Class.
    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 3);
    }
};

// --- The two scrolling lists

template <class List, const CorneredPart& bar>
bool HasBar(List& list)
{
    // The bar is a template argument, so its number is a constant that HasPart can take as its own
    // argument. One template thus serves both directions: the tree uses it with verticalScrollBar
    // and with horizontalScrollBar.
    return HasPart<bar.number>(list);
}

// Must be given the same bar as the HasBar beside it in a row, since the getter reads back what
// this switches.
template <class List, const CorneredPart& bar>
void SwitchBar(List& list, bool on)
{
    SwitchPart(list, bar, on);
}

// Width and height apply to the cells, not to the list, so a change reaches all its items alike.
constexpr QelPropertyDescriptor hzListPropertyTable[] = {
    Flag<&QelHzList::AutoSort, &QelHzList::SetAutoSort>(property::hzListAutoSort, hzListPage, "Auto sort",
                                                        "Insert list items in CompareFunction() order"),
    Number<&QelHzList::CellWidth, &QelHzList::SetCellWidth>(property::cellWidth, hzListPage, "Child width",
                                                            "Width in pixels of each list item"),
    Number<&QelHzList::CellHeight, &QelHzList::SetCellHeight>(property::cellHeight, hzListPage, "Child height",
                                                              "Height in pixels of each list item"),
    Flag<HasBar<QelHzList, horizontalScrollBar>, SwitchBar<QelHzList, horizontalScrollBar>>(
        property::hzListHorizontalScroll, hzListPage, "Horizontal scroll", "Use horizontal scrollbar"),
};

// Has no ownEvent, so events get the general handling with no check for duplicates in this struct.
struct HzListDesign {
    using Base = QelHzList;
    static constexpr DesignRules rules{.withholdsKeys = true, .accepts = AcceptsAnyOf<listItemClasses>};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(hzListPropertyTable, {property::text}, {property::selectionType}, dragRows);
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4, 10, 1);
    }
};

constexpr QelPropertyDescriptor vtListPropertyTable[] = {
    Flag<&QelVtList::AutoSort, &QelVtList::SetAutoSort>(property::vtListAutoSort, vtListPage, "Auto sort",
                                                        "Insert children in CompareFunction() order"),
    Flag<HasBar<QelVtList, verticalScrollBar>, SwitchBar<QelVtList, verticalScrollBar>>(
        property::vtListVerticalScroll, vtListPage, "Vertical scroll", "Use vertical scrollbar"),
};

// Takes the same item classes and keys rule as the horizontal list, but has no cell size, neither
// in its rows nor in its constructor call.
struct VtListDesign {
    using Base = QelVtList;
    static constexpr DesignRules rules{.withholdsKeys = true, .accepts = AcceptsAnyOf<listItemClasses>};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(vtListPropertyTable, {property::text}, {property::selectionType}, dragRows);
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4);
    }
};

// --- The tree

constexpr QelPropertyDescriptor treeListPropertyTable[] = {
    Flag<&QelTreeList::AutoSort, &QelTreeList::SetAutoSort>(property::treeAutoSort, treePage, "Auto sort",
                                                            "Insert children in CompareFunction() order"),
    Flag<&QelTreeList::DrawLines, &QelTreeList::SetDrawLines>(property::drawLines, treePage, "Draw connecting lines",
                                                              "Draw lines between tree items"),
    Flag<HasBar<QelTreeList, verticalScrollBar>, SwitchBar<QelTreeList, verticalScrollBar>>(
        property::treeVerticalScroll, treePage, "Vertical scroll", "Use vertical scrollbar"),
    Flag<HasBar<QelTreeList, horizontalScrollBar>, SwitchBar<QelTreeList, horizontalScrollBar>>(
        property::treeHorizontalScroll, treePage, "Horizontal scroll", "Use horizontal scrollbar"),
};

// The sheet edits a bitmap by name while the item holds bitmap data, so the getter turns the data
// back into its name.
const QelIChar* GetNormalBitmap(QelTreeItem& item)
{
    return NameOf(item.NormalBitmap());
}

void SetNormalBitmap(QelTreeItem& item, const QelIChar* name)
{
    // Compares the text and not the pointers, as equal names may lie at different addresses.
    // Setting "folder" on an item that already shows "folder" neither looks up the stored bitmap
    // nor touches the item.
    if (View(name) != View(GetNormalBitmap(item)))
        item.SetNormalBitmap(StoredData<QelBitmapData>(name));
}

const QelIChar* GetSelectedBitmap(QelTreeItem& item)
{
    return NameOf(item.SelectedBitmap());
}

// Works as SetNormalBitmap does, but for the second bitmap; the two are independent, and setting
// one leaves the other as it was.
void SetSelectedBitmap(QelTreeItem& item, const QelIChar* name)
{
    if (View(name) != View(GetSelectedBitmap(item)))
        item.SetSelectedBitmap(StoredData<QelBitmapData>(name));
}

// The two plain rows at the top name no getter or setter; they only place text and userFunction on
// the general page with captions that suit an item.
constexpr QelPropertyDescriptor treeItemPropertyTable[] = {
    Row(property::text, generalPage, "Text", "Initial text"),
    Row(property::userFunction, generalPage, "User function", "Name of EXTERN referenced global function"),
    Flag<&QelTreeItem::AutoSort, &QelTreeItem::SetAutoSort>(property::itemAutoSort, treeItemPage, "Auto sort",
                                                            "Insert children in CompareFunction() order"),
    Flag<&QelTreeItem::Expandable, &QelTreeItem::SetExpandable>(property::expandable, treeItemPage, "Expandable",
                                                                "Show expansion box and allow children"),
    Flag<&QelTreeItem::Expanded, &QelTreeItem::SetExpanded>(property::expanded, treeItemPage, "Expanded",
                                                            "Subtree initially expanded"),
    Name<GetNormalBitmap, SetNormalBitmap>(property::normalBitmap, treeItemPage, "Normal bitmap",
                                           OfferStored<QelBitmapData>, "Bitmap to display in normal state"),
    Name<GetSelectedBitmap, SetSelectedBitmap>(property::selectedBitmap, treeItemPage, "Selected bitmap",
                                               OfferStored<QelBitmapData>,
                                               "Bitmap to display when selected or expanded"),
};

// Accepts its own class, which is what lets items nest to form subtrees. Its event function
// follows the text, while the tree's follows the name.
struct TreeItemDesign {
    using Base = QelTreeItem;
    static constexpr DesignRules rules{
        .withholdsKeys = true, .accepts = AcceptsAnyOf<treeItemClasses>, .ownEvent = ShowTextInHierarchy};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(treeItemPropertyTable,
                                     {property::acceptDrop, property::regionType, property::bordered}, {},
                                     {property::parentDrawFocus, property::parentPalette, property::selected});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(nullptr, nullptr, "Tree item");
    }
};

using DesignerTreeItem = Design<TreeItemDesign>;

/// A tree that the hierarchy editor has open is edited there: selecting it on the screen turns to the editor, which
/// answers `D_GET_PATH` with the path of what it edits.
std::optional<QelEventType> TreeListEvent(QelWindowObject& tree, const QelEvent& event, QelEventType code)
{
    // Only the selection of a tree that is on the screen can turn to the editor; everything else
    // takes the usual route to the hierarchy.
    if (code != D_SELECT || !tree.Shown())
        return ShowNameInHierarchy(tree, event, code);
    for (QelWindowObject* window : *QelGlobals::windowManager) {
        // Both tests are needed: the class name finds hierarchy editors, and the path picks the
        // one that has this very tree open, as several may be open on different trees.
        if (View(window->ClassName()) == View(names::hierarchyEditor) && PathOf(*window) == PathOf(tree)) {
            // The editor gets the focus, and the returned code ends the event here, so the tree
            // itself is not selected for editing in place.
            window->SetFocus(true);
            return code;
        }
    }
    // No editor has this tree open, so the selection goes on to the general handling.
    return std::nullopt;
}

// Stands after DesignerTreeItem because Make builds one, and takes tree items only.
struct TreeListDesign {
    using Base = QelTreeList;
    static constexpr DesignRules rules{
        .withholdsKeys = true, .accepts = AcceptsAnyOf<treeItemClasses>, .ownEvent = TreeListEvent};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(treeListPropertyTable, {property::text}, {}, dragRows);
    }

    /// With one item, as the tool makes it.
    template <class Class>
    static Class* Make()
    {
        auto* list = new Class(0, 0, 15, 4);
        // The item is made as a design object, not a plain QelTreeItem, so that it too can be
        // selected and edited.
        list->Add(NewPartOf<DesignerTreeItem, Class>(nullptr, nullptr, "Tree item"));
        return list;
    }
};

} // namespace

// With constinit the pointers are set before dynamic initialization begins, so an initializer in
// another source can already read them.
constinit const QelObjectConstructor NewDesignerComboBox = Design<ComboBoxDesign>::New<>;
constinit const QelObjectConstructor NewDesignerHzList = Design<HzListDesign>::New<>;
constinit const QelObjectConstructor NewDesignerVtList = Design<VtListDesign>::New<>;
constinit const QelObjectConstructor NewDesignerTreeList = Design<TreeListDesign>::New<>;
constinit const QelObjectConstructor NewDesignerTreeItem = DesignerTreeItem::New<>;

} // namespace qel::designer
