#pragma once

// Where the object of each of the designer's tools goes, in windows named "Controls", "Lists", "Pages", "Above",
// "Beside" and "Documents" (an MDI parent): between them they hold what every tool places.

#include "foundation/core/region.hpp"

namespace qel::test {

/// A top-level window that the placements fill, at its place in cells.
struct PlacementWindow {
    const char* name;
    bool mdiParent;
    QelRegion place;
};

inline const PlacementWindow placementWindows[] = {
    {"Controls", false, QelRegion::Sized(0, 0, 70, 15, QEL_CELL)},
    {"Lists", false, QelRegion::Sized(71, 0, 57, 19, QEL_CELL)},
    {"Pages", false, QelRegion::Sized(0, 20, 40, 8, QEL_CELL)},
    // A splitter needs a window of its own, and an MDI child a parent.
    {"Above", false, QelRegion::Sized(41, 20, 28, 8, QEL_CELL)},
    {"Beside", false, QelRegion::Sized(70, 20, 28, 8, QEL_CELL)},
    {"Documents", true, QelRegion::Sized(99, 20, 28, 8, QEL_CELL)},
};

/// Where the object of a tool goes: into one of the windows below, or into an object placed before it, at a cell.
struct Placement {
    const char* tool;
    const char* name;
    const char* container;
    int column = 0;
    int line = 0;
};

// In the order of the tool box, each behind what it needs.
inline const Placement placements[] = {
    {"QelButton", "Button", "Controls", 1, 1},
    {"QelButtonCheck", "Check", "Controls", 18, 1},
    {"QelButtonRadio", "Radio", "Controls", 32, 1},
    {"QelScrollBar", "Slider", "Controls", 1, 3},
    {"QelSpinControl", "Spin", "Controls", 18, 3},
    {"QelWindowObject", "Custom", "Controls", 48, 1},
    {"QelPrompt", "Prompt", "Controls", 1, 5},
    {"QelString", "String", "Controls", 10, 5},
    {"QelFormattedString", "Masked", "Controls", 28, 5},
    {"QelText", "Text", "Controls", 1, 7},
    {"QelInteger", "Integer", "Controls", 18, 7},
    {"QelReal", "Real", "Controls", 18, 8},
    {"QelBignum", "Bignum", "Controls", 18, 9},
    {"QelDate", "Date", "Controls", 35, 7},
    {"QelTime", "Time", "Controls", 35, 8},
    {"QelUTime", "UTime", "Controls", 35, 9},
    {"QelVtList", "List", "Lists", 1, 1},
    {"QelHzList", "Columns", "Lists", 19, 1},
    {"QelComboBox", "Combo", "Lists", 37, 1},
    {"QelTreeList", "Tree", "Lists", 1, 7},
    {"QelTreeItem", "Branch", "Tree"},
    {"QelTable", "Rows", "Lists", 19, 7},
    {"QelGroup", "Frame", "Lists", 37, 3},
    {"QelNotebook", "Tabs", "Pages"},
    {"QelSplitterHz", "Across", "Above"},
    {"QelSplitterVt", "Down", "Beside"},
    {"QelWindow", "Page", "Tabs"},
    {"QelWindow", "Upper", "Above", 0, 0},
    {"QelWindow", "Left", "Beside", 0, 0},
    {"QelScrolledWindow", "Scrolled", "Lists", 1, 13},
    {"QelMDIWindow", "Letter", "Documents", 1, 1},
    {"QelPullDownMenu", nullptr, "Controls"},
    {"QelPullDownItem", "File", "QEL_NUMID_PULL_DOWN_MENU"},
    {"QelPopUpItem", "Open", "File"},
    {"QelToolBar", "Tools", "Controls"},
    {"QelStatusBar", "Status", "Controls"},
    {"QelProgressBar", "Progress", "Controls", 1, 11},
    {"QelBitmap", "Picture", "Controls", 18, 11},
    {"QelIcon", "Mark", "Controls", 26, 11},
    {"QelImage", "Photo", "Controls", 34, 11},
    {"QelChart", "Figures", "Controls", 52, 7},
};

} // namespace qel::test
