#pragma once

#include "designer/protocol/property.hpp"
#include "foundation/storage/object_persistence.hpp"

// The design classes of the lists, menus, tables, panes and bars.

namespace qel::designer {

namespace property {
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

QelElement* NewDesignerComboBox(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerHzList(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerVtList(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerTreeList(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerTreeItem(const QelIChar* name, QelObjectPersistence& persistence);

QelElement* NewDesignerPullDownMenu(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerPullDownItem(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerPopUpMenu(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerPopUpItem(const QelIChar* name, QelObjectPersistence& persistence);

/// Makes a design table in test mode, too.
QelElement* NewDesignerTable(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerTableHeader(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerTableRecord(const QelIChar* name, QelObjectPersistence& persistence);

QelElement* NewDesignerGroup(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerNotebook(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerStatusBar(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerToolBar(const QelIChar* name, QelObjectPersistence& persistence);
/// A horizontal splitter; the other makes a vertical one.
QelElement* NewDesignerSplitter(const QelIChar* name, QelObjectPersistence& persistence);
QelElement* NewDesignerVerticalSplitter(const QelIChar* name, QelObjectPersistence& persistence);

} // namespace qel::designer
