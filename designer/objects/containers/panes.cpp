// The group, the notebook and the two bars.

#include "containers/panes/group.hpp"
#include "containers/panes/notebook.hpp"
#include "containers/panes/status_bar.hpp"
#include "containers/panes/tool_bar.hpp"
#include "designer/objects/containers/containers.hpp"
#include "designer/objects/family/constraining_design.hpp"
#include "designer/objects/family/window_properties.hpp"
#include "foundation/format/format.hpp"
#include "windows/frame/title.hpp"

namespace qel::designer {
namespace {

constexpr PropertyPage groupPage{230, "Group"};
constexpr PropertyPage notebookPage{380, "Notebook"};
constexpr PropertyPage toolBarPage{310, "Tool Bar"};

// clang-format off
constexpr QelClassID groupChildClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_TEXT, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_SCROLL_BAR, ID_COMBO_BOX, ID_SPIN_CONTROL, ID_HZ_LIST, ID_VT_LIST, ID_TREE_LIST, ID_PROMPT, ID_GROUP, ID_ICON,
    ID_WINDOW, ID_IMAGE, ID_PROGRESS_BAR, ID_CHART, ID_GEOMETRY_MANAGER, ID_WINDOW_OBJECT,
};
constexpr QelClassID statusBarChildClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_TEXT, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_GROUP, ID_PROMPT, ID_ICON, ID_IMAGE, ID_PROGRESS_BAR, ID_GEOMETRY_MANAGER, ID_WINDOW_OBJECT,
};
constexpr QelClassID toolBarChildClasses[] = {
    ID_STRING, ID_FORMATTED_STRING, ID_DATE, ID_TIME, ID_BIGNUM, ID_INTEGER, ID_REAL, ID_UTIME, ID_BUTTON,
    ID_SCROLL_BAR, ID_COMBO_BOX, ID_SPIN_CONTROL, ID_PROMPT, ID_ICON, ID_GEOMETRY_MANAGER, ID_WINDOW_OBJECT,
};
// clang-format on
constexpr QelClassID notebookPageClasses[] = {ID_WINDOW};

// --- The group, which narrows a child that would stick out of it

/// Less than this is left of a child, however far right it has been placed.
constexpr int narrowestChild = 5;
/// What a child leaves of the group's width on its right.
constexpr int groupMargin = 2;

std::optional<QelEventType> FitIntoGroup(QelWindowObject& group, QelWindowObject& child)
{
    const QelCoordinateType unit = group.CoordinateType();
    const QelRegion frame = qel::ConvertRegion(group.Region(), unit);
    QelRegion place = qel::ConvertRegion(child.Region(), unit);
    if (place.Width() >= frame.Width()) {
        place.right = place.left + std::max(frame.Width() - place.left - groupMargin, narrowestChild);
        child.SetRegion(qel::ConvertRegion(place, child.CoordinateType()));
    }
    return std::nullopt;
}

constexpr QelPropertyDescriptor groupPropertyTable[] = {
    Flag<&QelGroup::AutoSelect, &QelGroup::SetAutoSelect>(property::groupAutoSelect, groupPage, "Auto select",
                                                          "Select child items when they receive focus"),
    HotKeyCharRow<QelGroup>(property::groupHotKeyChar, groupPage, "Hot key character (ALT+) selects first group child"),
    HotKeyIndexRow<QelGroup>(property::groupHotKeyIndex, groupPage, "Zero based index of title character to underline"),
};

struct GroupDesign {
    using Base = QelGroup;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<groupChildClasses>, .receives = FitIntoGroup};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(groupPropertyTable, {property::acceptDrop},
                                     {property::selectionType, property::defaultButton});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4, "group");
    }
};

// --- The notebook, whose new pages are numbered

std::optional<QelEventType> TitlePage(QelWindowObject& object, QelWindowObject& page)
{
    const auto& notebook = static_cast<QelNotebook&>(object);
    const QelIString title = Sprintf("Page %i", notebook.Count() + 1);
    // A window that comes with its frame, as a copy may, keeps its title bar and takes the text.
    if (QelTitle* present = static_cast<QelWindow&>(page).Title()) {
        present->SetText(title.c_str());
        return std::nullopt;
    }
    auto offered = std::make_unique<QelTitle>(title.c_str());
    // The page owns what it has taken.
    if (page.Send(QelEvent::About(S_ADD_OBJECT, offered.get())) != S_ERROR && offered->Parent())
        static_cast<void>(offered.release());
    return std::nullopt;
}

constexpr QelPropertyDescriptor notebookPropertyTable[] = {
    Number<&QelNotebook::TabWidth, &QelNotebook::SetTabWidth>(property::tabWidth, notebookPage, "Tab width",
                                                              "Tab width in pixels (zero for automatic)"),
    Number<&QelNotebook::TabHeight, &QelNotebook::SetTabHeight>(property::tabHeight, notebookPage, "Tab height",
                                                                "Tab height in pixels (zero for automatic)"),
};

struct NotebookDesign {
    using Base = QelNotebook;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<notebookPageClasses>, .receives = TitlePage};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(notebookPropertyTable, {property::acceptDrop, property::text});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 15, 4);
    }
};

// --- The bars

struct StatusBarDesign {
    using Base = QelStatusBar;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<statusBarChildClasses>};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(
            {}, {property::acceptDrop, property::text, property::regionType, property::noncurrent});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 35, 1);
    }
};

constexpr PropertyChoice dockChoices[] = {
    {"Top", QEL_DOCK_TOP}, {"Bottom", QEL_DOCK_BOTTOM}, {"Left", QEL_DOCK_LEFT}, {"Right", QEL_DOCK_RIGHT}};

/// A bar that places its tools itself does so again whenever one comes or goes. Where it is part of the frame, the
/// window keeps its client area while the bar grows or shrinks, as the window is read back and built by the program.
void PlaceToolsAgain(QelToolBar& bar)
{
    if (!bar.WrapChildren())
        return;
    if (auto* window = ClassCast<QelWindow>(bar.Parent()); window && bar.SupportObject())
        window->KeepClientSize();
    bar.Send(QelEvent(S_SIZE, 0, bar.Region()));
}

constexpr QelPropertyDescriptor toolBarPropertyTable[] = {
    Flag<&QelToolBar::WrapChildren, &QelToolBar::SetWrapChildren>(
        property::wrapChildren, toolBarPage, "Auto-wrap children", "Autoposition children and autogrow toolbar"),
    Choice<&QelToolBar::DockLocation, &QelToolBar::SetDockLocation>(
        property::dockLocation, toolBarPage, "Dock location", dockChoices, "Attach toolbar to any side of parent"),
};

struct ToolBarDesign {
    using Base = QelToolBar;
    static constexpr DesignRules rules{.accepts = AcceptsAnyOf<toolBarChildClasses>};
    static QelPropertyList Properties()
    {
        return InnerWindowProperties(toolBarPropertyTable, {property::acceptDrop, property::text, property::regionType},
                                     {property::selectionType}, {property::supportObject});
    }

    template <class Class>
    static Class* Make()
    {
        return new Class(0, 0, 35, 1);
    }
};

/// Places its tools again whenever one goes in or is taken out, also while the sheet applies a tool's properties.
class DesignerToolBar : public Design<ToolBarDesign, DesignerToolBar> {
    using Inherited = Design<ToolBarDesign, DesignerToolBar>;

public:
    using Inherited::Inherited;

    QelWindowObject* Add(QelWindowObject* child, QelWindowObject* position = nullptr) override
    {
        QelWindowObject* added = Inherited::Add(child, position);
        if (added && !added->SupportObject() && Shown())
            PlaceToolsAgain(*this);
        return added;
    }

    /// A bar that no longer places its tools takes the thickness that its unit can hold, as it is stored and read.
    bool SetWrapChildren(bool on) override
    {
        const bool placedTools = WrapChildren();
        if (!Inherited::SetWrapChildren(on) && placedTools) {
            QelRegion held = region;
            ConvertRegion(held, CoordinateType());
            ConvertRegion(held, region.coordinateType);
            region = held;
        }
        return WrapChildren();
    }

    /// Once the sheet has changed the bar, the window around it gives its client area whole units again, as when
    /// it is sized by hand, so that the file holds what is shown.
    QelEventType Event(const QelEvent& event) override
    {
        const QelEventType answer = Inherited::Event(event);
        if (event.type == D_APPLY_END) {
            if (auto* window = ClassCast<QelWindow>(Parent()))
                window->Send(QelEvent(S_SIZE, 0, window->Region()));
        }
        return answer;
    }

    QelWindowObject* Subtract(QelWindowObject* child) override
    {
        const bool tool = child && child->Parent() == this && !child->SupportObject();
        QelWindowObject* taken = Inherited::Subtract(child);
        if (tool && Shown())
            PlaceToolsAgain(*this);
        return taken;
    }
};

} // namespace

constinit const QelObjectConstructor NewDesignerGroup = ConstrainingDesign<GroupDesign>::New<>;
constinit const QelObjectConstructor NewDesignerNotebook = Design<NotebookDesign>::New<>;
constinit const QelObjectConstructor NewDesignerStatusBar = ConstrainingDesign<StatusBarDesign>::New<>;
constinit const QelObjectConstructor NewDesignerToolBar = DesignerToolBar::New<>;

} // namespace qel::designer
