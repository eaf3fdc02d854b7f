/*
 * Numbers the properties that the container design classes add to their sheets, and declares the
 * constructors that make those classes. The descriptor tables in the sources tie a number here to
 * its getter and setter.
 */
#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

// The design classes of the lists, menus, tables, panes and bars.

namespace qel::designer {

namespace property {
// A sheet finds a row by its number alone, so two rows that can meet in one sheet must not share a
// number. The enum is unscoped and has PropertyID as its base, so its names go into lists of
// PropertyID without a cast.
enum : PropertyID {
    groupAutoSelect = 170,
    groupHotKeyChar = 171,
    groupHotKeyIndex = 172,

    dockLocation = 181,
    wrapChildren = 182,

    vtListAutoSort = 210,
    vtListVerticalScroll = 211,

    cellWidth = 220,
    cellHeight = 221,
    hzListAutoSort = 222,
    hzListHorizontalScroll = 223,

    comboAutoSort = 250,
    comboVerticalScroll = 251,
    viewOnly = 252,

    tabHeight = 270,
    tabWidth = 271,

    treeAutoSort = 290,
    treeVerticalScroll = 291,
    treeHorizontalScroll = 292,
    drawLines = 293,

    itemAutoSort = 300,
    expandable = 301,
    expanded = 302,
    normalBitmap = 303,
    selectedBitmap = 304,

    maxRecords = 320,
    drawGrid = 321,
    tableVerticalScroll = 322,
    tableHorizontalScroll = 323,
    columnHeader = 324,
    rowHeader = 325,
    recordHeight = 326,

    headerType = 330,

    pullDownSelectionType = 370,
    popUpItemType = 380,
    popUpSelectionType = 381,

    splitterPosition = 690,
    immediateUpdate = 691,
    thickness = 692,
    orientation = 693,
    previousPane = 694,
    nextPane = 695,
    inPercent = 696,
};
} // namespace property

// A const at namespace scope is local to its source unless declared extern, so the definitions
// need these declarations in sight.
extern const QelObjectConstructor NewDesignerComboBox;
extern const QelObjectConstructor NewDesignerHzList;
extern const QelObjectConstructor NewDesignerVtList;
extern const QelObjectConstructor NewDesignerTreeList;
extern const QelObjectConstructor NewDesignerTreeItem;

// A function and not a constant, because it still has to identify a menu made without a name after
// constructing it.
QelElement* NewDesignerPullDownMenu(const QelIChar* name, QelObjectPersistence& persistence);
extern const QelObjectConstructor NewDesignerPullDownItem;
extern const QelObjectConstructor NewDesignerPopUpMenu;
extern const QelObjectConstructor NewDesignerPopUpItem;

/// Makes a design table in test mode, too.
extern const QelObjectConstructor NewDesignerTable;
QelElement* NewDesignerTableHeader(const QelIChar* name, QelObjectPersistence& persistence);
extern const QelObjectConstructor NewDesignerTableRecord;

extern const QelObjectConstructor NewDesignerGroup;
extern const QelObjectConstructor NewDesignerNotebook;
extern const QelObjectConstructor NewDesignerStatusBar;
extern const QelObjectConstructor NewDesignerToolBar;
/// A horizontal splitter; the other makes a vertical one.
extern const QelObjectConstructor NewDesignerSplitter;
extern const QelObjectConstructor NewDesignerVerticalSplitter;

} // namespace qel::designer
