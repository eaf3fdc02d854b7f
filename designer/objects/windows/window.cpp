// The plain window object, the plain window and the dialog.

#include "designer/objects/family/constraining_design.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "designer/objects/windows/framed_window.hpp"
#include "designer/objects/windows/windows.hpp"
#include "windows/core/dialog_window.hpp"

namespace qel::designer {
namespace {

// The bare window object goes through Design, not ConstrainingDesign, and leaves `isWindow` unset:
// it is placed among other objects and gets neither a frame nor the window property page.
struct WindowObjectDesign {
    using Base = QelWindowObject;
    static constexpr DesignRules rules{.staysInTestMode = true};
    static QelPropertyList Properties() { return {WindowObjectProperties()}; }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 1);
    }
};

/// A child window is never moved or sized by itself, and has no frame.
void MarkTopLevelRow(QelWindowObject& window, const QelEvent& event)
{
    static constexpr PropertyID topLevelRows[] = {
        property::moveable,          property::sizeable,          property::hasBorder,      property::hasTitle,
        property::hasMinimizeButton, property::hasMaximizeButton, property::hasSystemButton};

    // An event without a request, or for a row outside the list, passes through untouched.
    const auto* request = ArgumentOf<PropertyRequest>(event);
    if (request && std::ranges::count(topLevelRows, request->id) != 0)
        OfferRow({*request, window, {}}, !window.Parent(), FieldKind::Combo);
}

// Marking the row does not use up the fetch: the event still goes on to AnswerPaneOffer, whose
// answer is the one returned.
std::optional<QelEventType> WindowEvent(QelWindowObject& window, const QelEvent& event, QelEventType code)
{
    if (code == D_PROPERTY_FETCH)
        MarkTopLevelRow(window, event);
    return AnswerPaneOffer(window, event, code);
}

/// A splitter fills an empty window, and from then on says where every newcomer goes.
std::optional<QelEventType> ReceiveChild(QelWindowObject& object, QelWindowObject& child)
{
    // This test comes first, so a derived object is refused even where a splitter fills the window
    // and could have been asked.
    if (child.ClassID() == ID_DERIVED_CLASS)
        return S_ERROR;

    // The cast holds because WindowDesign, whose rules name this function, is based on QelWindow.
    // A design with another kind of base must not name it.
    auto& window = static_cast<QelWindow&>(object);
    for (QelWindowObject* present : window) {
        // Both conditions count: a splitter with a region of its own does not take over the
        // window. One that fills it is sent the child, and its answer, be it a refusal, becomes
        // the window's. A second splitter ends here too and is passed to the first.
        if (present->IsAClassID(ID_SPLITTER) && present->RegionType() == QEL_AVAILABLE_REGION)
            return present->Send(QelEvent::About(S_ADD_OBJECT, &child));
    }

    if (child.IsAClassID(ID_SPLITTER)) {
        // Reached only when no splitter fills the window. A single button already inside is enough
        // to refuse the splitter, since it would have to share the area with it.
        if (window.First())
            return S_ERROR;
        // This region type is what the loop above looks for, so from the next child on the
        // splitter is found there.
        child.SetRegionType(QEL_AVAILABLE_REGION);
    }
    // No answer, as distinct from S_ERROR or the splitter's reply, means that the child was not
    // dealt with here. A splitter that has just been given its region leaves this way too.
    return std::nullopt;
}

// Turns a getter of the window into one that reads false for a child window, whatever the option
// holds. A child whose Moveable() is true thus shows "Moveable" as off, while the stored option
// stays as it is.
template <bool (QelWindow::*Option)() const>
bool IfTopLevel(QelWindow& window)
{
    return !window.Parent() && (window.*Option)();
}

constexpr QelPropertyDescriptor plainWindowPropertyTable[] = {
    Flag<IfTopLevel<&QelWindow::Moveable>, &QelWindow::SetMoveable>(property::moveable, windowPage, "Moveable",
                                                                    "Window can be moved by end user"),
    Flag<IfTopLevel<&QelWindow::Sizeable>, &QelWindow::SetSizeable>(property::sizeable, windowPage, "Sizeable",
                                                                    "Window can be sized by end user"),
};

struct WindowDesign {
    using Base = QelWindow;
    // `ownEvent` and `receives` are the window's own functions, where the dialog and the scrolled
    // window name AnswerPaneOffer directly and have no `receives`.
    static constexpr DesignRules rules{.isWindow = true,
                                       .accepts = WindowAccepts,
                                       .receives = ReceiveChild,
                                       .ownEvent = WindowEvent,
                                       .afterRead = LiftTitleLimit,
                                       .afterCopy = ShareMinimizeIcon};
    static QelPropertyList Properties()
    {
        return {WindowObjectProperties(), WindowProperties(), plainWindowPropertyTable};
    }

    template <class Class>
    static Class* Make()
    {
        return Framed(new Class(0, 0, 40, 5), newWindowTitle);
    }
};

// A dialog takes what a plain window takes, except a pull-down menu.
bool DialogAccepts(QelWindowObject& dialog, QelClassID childClass)
{
    return childClass != ID_PULL_DOWN_MENU && WindowAccepts(dialog, childClass);
}

// Inherits only Make from WindowDesign; Base, the rules and the properties are hidden by its own.
// Make is a template on the class to build, so it yields a dialog with the plain window's size and
// title. Without `receives`, a splitter gets no special treatment in a dialog, and the moveable
// and sizeable rows of the plain window's table are absent.
struct DialogDesign : WindowDesign {
    using Base = QelDialogWindow;
    static constexpr DesignRules rules{.isWindow = true,
                                       .accepts = DialogAccepts,
                                       .ownEvent = AnswerPaneOffer,
                                       .afterRead = LiftTitleLimit,
                                       .afterCopy = ShareMinimizeIcon};
    static QelPropertyList Properties() { return {WindowObjectProperties(), WindowProperties()}; }
};

using DesignerWindow = ConstrainingDesign<WindowDesign>;
using DesignerDialogWindow = ConstrainingDesign<DialogDesign>;

} // namespace

// These three are set at compile time, so they can be used during static initialization.
constinit const QelObjectConstructor NewDesignerWindowObject = Design<WindowObjectDesign>::New<>;
constinit const QelObjectConstructor NewDesignerWindow = DesignerWindow::New<>;
constinit const QelObjectConstructor NewDesignerDialogWindow = DesignerDialogWindow::New<>;

QelWindow* NewTopLevelWindow(const QelRegion& place)
{
    return NewFramedAt<DesignerWindow>(place, newWindowTitle);
}

QelWindow* NewTopLevelDialog(const QelRegion& place)
{
    return NewFramedAt<DesignerDialogWindow>(place, newWindowTitle);
}

} // namespace qel::designer
