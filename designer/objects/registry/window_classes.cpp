#include "designer/objects/registry/window_classes.hpp"

#include "designer/objects/controls/bitmap.hpp"
#include "designer/objects/controls/button.hpp"
#include "designer/objects/controls/pictures.hpp"
#include "designer/objects/controls/spin_control.hpp"
#include "designer/objects/controls/text_fields.hpp"
#include "designer/objects/controls/typed_fields.hpp"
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
    DesignRow<QelBignum>(NewDesignerBignum),
    DesignRow<QelBitmap>(NewDesignerBitmap),
    ConstructorRow<QelBorder>(),
    DesignRow<QelButton>(NewDesignerButton),
    DesignRow<QelButton>(NewDesignerCheckBox, "QelButtonCheck"),
    DesignRow<QelButton>(NewDesignerRadioButton, "QelButtonRadio"),
    DesignRow<QelChart>(NewDesignerChart),
    ConstructorRow<QelComboBox>(),
    DesignRow<QelDate>(NewDesignerDate),
    DesignRow<QelFormattedString>(NewDesignerFormattedString),
    ConstructorRow<QelGroup>(),
    ConstructorRow<QelHzList>(),
    DesignRow<QelIcon>(NewDesignerIcon),
    DesignRow<QelImage>(NewDesignerImage),
    DesignRow<QelInteger>(NewDesignerInteger),
    ConstructorRow<QelMaximizeButton>(),
    ConstructorRow<QelMinimizeButton>(),
    ConstructorRow<QelNotebook>(),
    ConstructorRow<QelPopUpItem>(),
    ConstructorRow<QelPopUpMenu>(),
    DesignRow<QelProgressBar>(NewDesignerProgressBar),
    DesignRow<QelPrompt>(NewDesignerPrompt),
    ConstructorRow<QelPullDownItem>(),
    ConstructorRow<QelPullDownMenu>(),
    DesignRow<QelReal>(NewDesignerReal),
    DesignRow<QelScrollBar>(NewDesignerScrollBar),
    DesignRow<QelSpinControl>(NewDesignerSpinControl),
    ConstructorRow<QelSplitter>(),
    DesignRow<QelSplitter>(QelSplitter::Read, "QelSplitterHz"),
    DesignRow<QelSplitter>(QelSplitter::Read, "QelSplitterVt"),
    ConstructorRow<QelStatusBar>(),
    DesignRow<QelString>(NewDesignerString),
    ConstructorRow<QelSystemButton>(),
    ConstructorRow<QelTable>(),
    ConstructorRow<QelTableHeader>(),
    ConstructorRow<QelTableRecord>(),
    DesignRow<QelText>(NewDesignerText),
    ConstructorRow<QelTreeItem>(),
    ConstructorRow<QelTreeList>(),
    DesignRow<QelTime>(NewDesignerTime),
    ConstructorRow<QelTitle>(),
    ConstructorRow<QelToolBar>(),
    DesignRow<QelUTime>(NewDesignerUTime),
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
