#include "application/built_in_classes.hpp"

#include "qel.hpp"

namespace qel {

// clang-format off
const QelDataConstructorEntry builtInDataClasses[] = {
    ConstructorRow<QelBignumData>(),
    ConstructorRow<QelBitmapData>(),
    ConstructorRow<QelCodeSetData>(),
    ConstructorRow<QelDateData>(),
    ConstructorRow<QelIconData>(),
    ConstructorRow<QelIntegerData>(),
    ConstructorRow<QelLanguageData>(),
    ConstructorRow<QelLocaleData>(),
    ConstructorRow<QelMouseData>(),
    ConstructorRow<QelRealData>(),
    ConstructorRow<QelScrollData>(),
    ConstructorRow<QelStringData>(),
    ConstructorRow<QelTimeData>(),
    ConstructorRow<QelUTimeData>(),
    {ID_END, nullptr, nullptr},
};

// The controls by name, then the windows, then the geometry manager with its constraints.
const QelObjectConstructorEntry builtInObjectClasses[] = {
    ConstructorRow<QelBignum>(),
    ConstructorRow<QelBitmap>(),
    ConstructorRow<QelBorder>(),
    ConstructorRow<QelButton>(),
    ConstructorRow<QelComboBox>(),
    ConstructorRow<QelDate>(),
    ConstructorRow<QelFormattedString>(),
    ConstructorRow<QelGroup>(),
    ConstructorRow<QelHzList>(),
    ConstructorRow<QelIcon>(),
    ConstructorRow<QelImage>(),
    ConstructorRow<QelInteger>(),
    ConstructorRow<QelMaximizeButton>(),
    ConstructorRow<QelMinimizeButton>(),
    ConstructorRow<QelNotebook>(),
    ConstructorRow<QelPopUpItem>(),
    ConstructorRow<QelPopUpMenu>(),
    ConstructorRow<QelProgressBar>(),
    ConstructorRow<QelPrompt>(),
    ConstructorRow<QelPullDownItem>(),
    ConstructorRow<QelPullDownMenu>(),
    ConstructorRow<QelReal>(),
    ConstructorRow<QelScrollBar>(),
    ConstructorRow<QelSpinControl>(),
    ConstructorRow<QelSplitter>(),
    ConstructorRow<QelStatusBar>(),
    ConstructorRow<QelString>(),
    ConstructorRow<QelSystemButton>(),
    ConstructorRow<QelTable>(),
    ConstructorRow<QelTableHeader>(),
    ConstructorRow<QelTableRecord>(),
    ConstructorRow<QelText>(),
    ConstructorRow<QelTreeItem>(),
    ConstructorRow<QelTreeList>(),
    ConstructorRow<QelTime>(),
    ConstructorRow<QelTitle>(),
    ConstructorRow<QelToolBar>(),
    ConstructorRow<QelUTime>(),
    ConstructorRow<QelVtList>(),
    ConstructorRow<QelWindow>(),
    ConstructorRow<QelDialogWindow>(),
    ConstructorRow<QelMDIWindow>(),
    ConstructorRow<QelMessageWindow>(),
    ConstructorRow<QelScrolledWindow>(),
    ConstructorRow<QelGeometryManager>(),
    ConstructorRow<QelAttachment>(),
    ConstructorRow<QelDimensionConstraint>(),
    ConstructorRow<QelRelativeConstraint>(),
    ConstructorRow<QelChart>(),
    {ID_END, nullptr, nullptr},
};
// clang-format on

} // namespace qel
