/*
 * Defines the design class for MDI windows, which come as parents and as children with different
 * rules. The type is fixed when the window is made: the general constructor makes a child,
 * `NewTopLevelMDIParent` a parent. It then decides which classes the window accepts, and closing a
 * child from its parent becomes a deletion in the design.
 */
#include "windows/scroll/mdi_window.hpp"

#include "designer/objects/family/constraining_design.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/framed_window.hpp"
#include "designer/objects/windows/windows.hpp"

namespace qel::designer {
namespace {

constexpr PropertyChoice typeChoices[] = {{"Parent", QEL_MDI_PARENT}, {"Child", QEL_MDI_CHILD}};
constexpr QelClassID parentsChildClasses[] = {ID_MDI_WINDOW, ID_TOOL_BAR, ID_STATUS_BAR};

// The row has a fetch but no store and starts as removed, so the type can be read but is not
// offered for editing.
constexpr QelPropertyDescriptor mdiPropertyTable[] = {
    {.propertyID = property::mdiType,
     .page = windowPage,
     .label = "MDI Type",
     .help = "",
     .style = PropertyStyle::Choice,
     .fieldKind = FieldKind::Removed,
     .choices = typeChoices,
     .fetch = binding::FetchNumber<&QelMDIWindow::MDIType>},
};

bool Accepts(QelWindowObject& window, QelClassID childClass)
{
    if (static_cast<QelMDIWindow&>(window).MDIType() == QEL_MDI_PARENT)
        return IsFrameClass(childClass) || AcceptsAnyOf<parentsChildClasses>(window, childClass);
    // A child takes what a plain window takes, apart from a pull-down menu and a bitmap.
    return childClass != ID_PULL_DOWN_MENU && childClass != ID_BITMAP && WindowAccepts(window, childClass);
}

/// To close a child is to take it out of the design, which the user is asked about like any deletion.
void DeleteFrontChild(QelWindow& window)
{
    QelWindowObject* child = window.First();
    if (!child || !child->IsAClassID(ID_MDI_WINDOW))
        return;
    // The selection has to come first, and the deletion is sent only if the child really became
    // the current object.
    child->Send(D_SELECT);
    if (designerHost->CurrentObject() == child)
        child->Send(D_DELETE_OBJECT);
}

std::optional<QelEventType> MDIEvent(QelWindowObject& window, const QelEvent& event, QelEventType code)
{
    if (code != S_MDI_CLOSE)
        return AnswerPaneOffer(window, event, code);
    // The close event counts as answered even when there was no child to delete.
    DeleteFrontChild(static_cast<QelWindow&>(window));
    return code;
}

struct MDIDesign {
    using Base = QelMDIWindow;
    static constexpr DesignRules rules{.isWindow = true,
                                       .accepts = Accepts,
                                       .ownEvent = MDIEvent,
                                       .afterRead = LiftTitleLimit,
                                       .afterCopy = ShareMinimizeIcon};
    static QelPropertyList Properties() { return {WindowObjectProperties(), WindowProperties(), mdiPropertyTable}; }

    template <class Class>
    static Class* Make()
    {
        return Framed(new Class(0, 0, 40, 5, QEL_MDI_CHILD), "MDI Window");
    }
};

using DesignerMDIWindow = ConstrainingDesign<MDIDesign>;

} // namespace

// `constinit` makes the compiler insist on a constant, so the class table can't copy a null from
// here at start-up.
constinit const QelObjectConstructor NewDesignerMDIWindow = DesignerMDIWindow::New<>;

QelWindow* NewTopLevelMDIParent(const QelRegion& place)
{
    return NewFramedAt<DesignerMDIWindow>(place, "MDI Window", QEL_MDI_PARENT);
}

} // namespace qel::designer
