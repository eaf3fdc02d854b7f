/*
 * Ties the window classes to the functions that read or make their objects, in one constant table
 * of class ID, name and function. The class ID alone does not pick out a row: buttons and
 * splitters have three rows each, which differ in name, so a lookup that is to tell a check box
 * from a plain button has to go by the name. The table is declared without a length, and its last
 * row, `ID_END` with two nulls, marks where it stops. New rows therefore go above that one, or a
 * reader that stops at the mark would not reach them.
 */
#include "designer/objects/registry/window_classes.hpp"

#include "designer/objects/containers/containers.hpp"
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
    // The ID comes from the class whatever name is given.
    // `DesignRow<QelButton>(NewDesignerCheckBox, "QelButtonCheck")` thus has the ID of a button,
    // the name of the tool and the function for a check box, while a row without a second argument
    // is named `Class::className`. Two names may also share one function: `QelSplitterHz` uses
    // that of the plain splitter, and only `QelSplitterVt` brings another.
    return {Class::classID, name, make};
}

} // namespace

// Most constructors are `Design::New` of a class that its own file keeps, and reach this file as constants: the table
// is filled as the program starts, and is read from `main` on, not by another file's static objects.
// clang-format off
const QelObjectConstructorEntry DesignerWindowClassTable[] = {
    DesignRow<QelBignum>(NewDesignerBignum),
    DesignRow<QelBitmap>(NewDesignerBitmap),
    ConstructorRow<QelBorder>(),
    DesignRow<QelButton>(NewDesignerButton),
    DesignRow<QelButton>(NewDesignerCheckBox, "QelButtonCheck"),
    DesignRow<QelButton>(NewDesignerRadioButton, "QelButtonRadio"),
    DesignRow<QelChart>(NewDesignerChart),
    DesignRow<QelComboBox>(NewDesignerComboBox),
    DesignRow<QelDate>(NewDesignerDate),
    DesignRow<QelFormattedString>(NewDesignerFormattedString),
    DesignRow<QelGroup>(NewDesignerGroup),
    DesignRow<QelHzList>(NewDesignerHzList),
    DesignRow<QelIcon>(NewDesignerIcon),
    DesignRow<QelImage>(NewDesignerImage),
    DesignRow<QelInteger>(NewDesignerInteger),
    ConstructorRow<QelMaximizeButton>(),
    ConstructorRow<QelMinimizeButton>(),
    DesignRow<QelNotebook>(NewDesignerNotebook),
    DesignRow<QelPopUpItem>(NewDesignerPopUpItem),
    DesignRow<QelPopUpMenu>(NewDesignerPopUpMenu),
    DesignRow<QelProgressBar>(NewDesignerProgressBar),
    DesignRow<QelPrompt>(NewDesignerPrompt),
    DesignRow<QelPullDownItem>(NewDesignerPullDownItem),
    DesignRow<QelPullDownMenu>(NewDesignerPullDownMenu),
    DesignRow<QelReal>(NewDesignerReal),
    DesignRow<QelScrollBar>(NewDesignerScrollBar),
    DesignRow<QelSpinControl>(NewDesignerSpinControl),
    DesignRow<QelSplitter>(NewDesignerSplitter),
    DesignRow<QelSplitter>(NewDesignerSplitter, "QelSplitterHz"),
    DesignRow<QelSplitter>(NewDesignerVerticalSplitter, "QelSplitterVt"),
    DesignRow<QelStatusBar>(NewDesignerStatusBar),
    DesignRow<QelString>(NewDesignerString),
    ConstructorRow<QelSystemButton>(),
    DesignRow<QelTable>(NewDesignerTable),
    DesignRow<QelTableHeader>(NewDesignerTableHeader),
    DesignRow<QelTableRecord>(NewDesignerTableRecord),
    DesignRow<QelText>(NewDesignerText),
    DesignRow<QelTreeItem>(NewDesignerTreeItem),
    DesignRow<QelTreeList>(NewDesignerTreeList),
    DesignRow<QelTime>(NewDesignerTime),
    ConstructorRow<QelTitle>(),
    DesignRow<QelToolBar>(NewDesignerToolBar),
    DesignRow<QelUTime>(NewDesignerUTime),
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
