#include "designer/objects/registry/window_classes.hpp"

#include "designer/objects/containers/containers.hpp"
#include "designer/objects/controls/bitmap.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/windows/windows.hpp"
#include "qel.hpp"

namespace qel::designer {
namespace {

/// A class that several tools place has a further row for each, under the tool's name.
template <class Class>
constexpr QelObjectConstructorEntry DesignRow(QelObjectConstructor make, const QelIChar* name = Class::className)
{
    return {Class::classID, name, make};
}

} // namespace

// clang-format off
const QelObjectConstructorEntry DesignerWindowClassTable[] = {
    ConstructorRow<QelBignum>(),
    DesignRow<QelBitmap>(NewDesignerBitmap),
    ConstructorRow<QelBorder>(),
    DesignRow<QelButton>(NewDesignerButton),
    DesignRow<QelButton>(NewDesignerCheckBox, "QelButtonCheck"),
    DesignRow<QelButton>(NewDesignerRadioButton, "QelButtonRadio"),
    ConstructorRow<QelChart>(),
    DesignRow<QelComboBox>(NewDesignerComboBox),
    ConstructorRow<QelDate>(),
    ConstructorRow<QelFormattedString>(),
    DesignRow<QelGroup>(NewDesignerGroup),
    DesignRow<QelHzList>(NewDesignerHzList),
    ConstructorRow<QelIcon>(),
    ConstructorRow<QelImage>(),
    ConstructorRow<QelInteger>(),
    ConstructorRow<QelMaximizeButton>(),
    ConstructorRow<QelMinimizeButton>(),
    DesignRow<QelNotebook>(NewDesignerNotebook),
    DesignRow<QelPopUpItem>(NewDesignerPopUpItem),
    DesignRow<QelPopUpMenu>(NewDesignerPopUpMenu),
    ConstructorRow<QelProgressBar>(),
    ConstructorRow<QelPrompt>(),
    DesignRow<QelPullDownItem>(NewDesignerPullDownItem),
    DesignRow<QelPullDownMenu>(NewDesignerPullDownMenu),
    ConstructorRow<QelReal>(),
    ConstructorRow<QelScrollBar>(),
    ConstructorRow<QelSpinControl>(),
    DesignRow<QelSplitter>(NewDesignerSplitter),
    DesignRow<QelSplitter>(NewDesignerSplitter, "QelSplitterHz"),
    DesignRow<QelSplitter>(NewDesignerVerticalSplitter, "QelSplitterVt"),
    DesignRow<QelStatusBar>(NewDesignerStatusBar),
    ConstructorRow<QelString>(),
    ConstructorRow<QelSystemButton>(),
    DesignRow<QelTable>(NewDesignerTable),
    DesignRow<QelTableHeader>(NewDesignerTableHeader),
    DesignRow<QelTableRecord>(NewDesignerTableRecord),
    ConstructorRow<QelText>(),
    DesignRow<QelTreeItem>(NewDesignerTreeItem),
    DesignRow<QelTreeList>(NewDesignerTreeList),
    ConstructorRow<QelTime>(),
    ConstructorRow<QelTitle>(),
    DesignRow<QelToolBar>(NewDesignerToolBar),
    ConstructorRow<QelUTime>(),
    DesignRow<QelVtList>(NewDesignerVtList),
    DesignRow<QelWindow>(NewDesignerWindow),
    DesignRow<QelWindowObject>(NewDesignerWindowObject),
    DesignRow<QelDialogWindow>(NewDesignerDialogWindow),
    DesignRow<QelMDIWindow>(NewDesignerMDIWindow),
    DesignRow<QelMessageWindow>(NewDesignerMessageWindow),
    DesignRow<QelScrolledWindow>(NewDesignerScrolledWindow),
    ConstructorRow<QelGeometryManager>(),
    ConstructorRow<QelAttachment>(),
    ConstructorRow<QelDimensionConstraint>(),
    ConstructorRow<QelRelativeConstraint>(),
    {ID_END, nullptr, nullptr},
};
// clang-format on

} // namespace qel::designer
