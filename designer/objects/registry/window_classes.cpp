#include "designer/objects/registry/window_classes.hpp"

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
    DesignRow<QelSplitter>(QelSplitter::Read, "QelSplitterHz"),
    DesignRow<QelSplitter>(QelSplitter::Read, "QelSplitterVt"),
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
