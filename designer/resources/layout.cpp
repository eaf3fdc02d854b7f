/*
 * Builds windows, controls and menus from library objects, so that callers give only labels,
 * commands and boxes. A control is made with a dummy place, given its text and command, and then
 * passes through PlaceObject, which sets its region in pixels and adds it to the parent. Menu
 * items skip that step and are added without a box. The menu bar, the geometry manager and the
 * default button are looked up in the window and supplied when it has none. Sizing rules are
 * measured from regions already set, so they come after placing.
 */
#include "designer/resources/layout.hpp"

#include "containers/menus/pull_down_menu.hpp"
#include "designer/resources/pictures/icon.hpp"
#include "designer/resources/resource_file.hpp"
#include "windows/button/icon.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"
#include "windows/geometry/attachment.hpp"
#include "windows/geometry/dimension_constraint.hpp"
#include "windows/geometry/geometry_manager.hpp"
#include "windows/scroll/scroll_bar.hpp"

namespace qel::designer::resources {
namespace {

// Returns the button it was given, so calls can be nested around the constructor. The code and the
// label are set here for buttons and menu items alike.
template <class Button>
Button* Commanding(Button* button, const Command& command)
{
    button->SetStringID(command.name);
    button->SetHelpObjectTip(command.help);
    return Sending(Labelled(button, command.label), command.code);
}

void FollowEdge(QelWindow& parent, QelWindowObject* child, QelConstraintSide side, Sizing sizing)
{
    if (sizing == Sizing::Stay)
        return;
    // Both axes and all children of a parent share one manager, made when the first rule needs it.
    if (!parent.GeometryManager())
        parent.Add(new QelGeometryManager);
    QelGeometryManager& rules = *parent.GeometryManager();

    const Axis axis = AxisOf(side);
    QelAttachment* attachment = rules.Add(new QelAttachment(child, side));
    // The distance between the two last pixels, as things stand now. In a parent 300 wide, a child
    // that ends at 287 gets 300 - 1 - 287 = 12.
    attachment->SetOffset(parent.Region().Extent(axis) - 1 - child->Region().End(axis));
    // A stretched child also gets a lower limit of rowHeight along this axis, so a small parent
    // does not shrink it to nothing.
    if (attachment->SetStretch(sizing == Sizing::Stretch)) {
        const QelDimensionType extent = axis == Axis::Horizontal ? QEL_WIDTH : QEL_HEIGHT;
        rules.Add(new QelDimensionConstraint(child, extent))->SetMinimum(rowHeight);
    }
}

} // namespace

QelWindow* NewWindow(const QelIChar* title, int width, int height)
{
    auto* window = new QelWindow(0, 0, width, height);
    AddFrame(*window, title);
    return window;
}

QelDialogWindow* NewDialog(const QelIChar* title, int width, int height)
{
    auto* dialog = new QelDialogWindow(0, 0, width, height);
    dialog->SetCoordinateType(QEL_PIXEL);
    // This also makes AddButtonRow leave out the sizing rules for the dialog's buttons.
    dialog->SetSizeable(false);
    dialog->Add(new QelBorder);
    dialog->Add(new QelSystemButton);
    dialog->Add(new QelTitle(title));
    return dialog;
}

void AddFrame(QelWindow& window, const QelIChar* title)
{
    window.SetCoordinateType(QEL_PIXEL);
    window.AddStandardFrame(title,
                            new QelIcon(0, 0, title, NewIconData(designerIconName, designerIcon), QEL_MINIMIZE_ICON));
}

void PlaceObject(QelWindow& parent, QelWindowObject* object, Box box, const QelIChar* name)
{
    object->SetCoordinateType(QEL_PIXEL);
    // Right and bottom are the last pixels inside the box, hence the - 1: left 12 and width 80
    // give 12 to 91.
    object->SetRegion({box.left, box.top, box.left + box.width - 1, box.top + box.height - 1, QEL_PIXEL});
    // AddButton places its button without a name, and this test keeps the one that Commanding has
    // already set.
    if (name)
        object->SetStringID(name);
    parent.Add(object);
}

QelPrompt* AddPrompt(QelWindow& parent, const QelIChar* label, Box box)
{
    return Place(parent, Labelled(new QelPrompt(0, 0, 0), label), box);
}

QelString* AddField(QelWindow& parent, const QelIChar* label, int labelWidth, Box box, const QelIChar* name)
{
    AddPrompt(parent, label, {box.left, box.top, labelWidth, box.height});
    return Place(parent, new QelString(0, 0, 0, "", QelStringData::noLimit),
                 {box.left + labelWidth, box.top, box.width - labelWidth, box.height}, name);
}

QelButton* AddButton(QelWindow& parent, const Command& command, Box box)
{
    QelButton* button = Commanding(new QelButton(0, 0, 0, 0), command);
    button->SetAutoSize(false);
    button->SetAllowDefault(true);
    return Place(parent, button, box);
}

QelButton* AddChoice(QelWindow& parent, const QelIChar* label, QelButtonType type, Box box, const QelIChar* name)
{
    auto* button = new QelButton(0, 0, 0, 0, nullptr, nullptr, type);
    button->SetHzJustify(HZ_LEFT);
    button->SetAllowToggling(true);
    return Place(parent, Labelled(button, label), box, name);
}

QelWindow* AddChoiceGroup(QelWindow& parent, Box box)
{
    auto* group = Place(parent, new QelWindow(0, 0, 1, 1), box);
    group->SetSelectionType(QEL_SINGLE_SELECTION);
    return group;
}

void AddButtonRow(QelWindow& window, std::initializer_list<Command> commands, int width)
{
    const QelRegion client = window.Region();
    // There is one gap fewer than there are buttons. Two of 80 take 2 * 86 - 6 = 166, so in a
    // client area 300 wide the row starts at 300 - 12 - 166 = 122, and the second button covers
    // 208 to 287.
    const int rowWidth = static_cast<int>(commands.size()) * (width + gap) - gap;
    Box box{client.Width() - margin - rowWidth, client.Height() - margin - buttonHeight, width, buttonHeight};
    for (const Command& command : commands) {
        QelButton* button = AddButton(window, command, box);
        // A default button that the window already has is kept, also when a second row is added.
        if (!window.DefaultButton())
            window.SetDefaultButton(button);
        if (window.Sizeable())
            Follow(window, button, Sizing::Move, Sizing::Move);
        box.left += width + gap;
    }
}

void AddVerticalScrollBar(QelWindow& list)
{
    list.Add(new QelScrollBar(QEL_VERTICAL_SCROLL));
}

QelPullDownItem* AddMenu(QelWindow& window, const QelIChar* label, const QelIChar* name)
{
    if (!window.PullDownMenu())
        window.Add(new QelPullDownMenu);
    QelPullDownItem* title = Labelled(new QelPullDownItem, label);
    title->SetStringID(name);
    window.PullDownMenu()->Add(title);
    return title;
}

QelPopUpItem* AddSubMenu(MenuItem& menu, const QelIChar* label)
{
    QelPopUpItem* item = Labelled(new QelPopUpItem, label);
    menu.Add(item);
    return item;
}

void AddItems(MenuItem& menu, std::initializer_list<Command> commands)
{
    for (const Command& command : commands)
        menu.Add(Commanding(new QelPopUpItem, command));
}

void AddSeparator(MenuItem& menu)
{
    menu.Add(new QelPopUpItem(nullptr, QEL_SEPARATOR_ITEM));
}

// Each axis is handled by itself, and Stay adds no rule. Call it once the child is placed and the
// parent has its intended size, because both regions are read at once.
void Follow(QelWindow& parent, QelWindowObject* child, Sizing across, Sizing down)
{
    FollowEdge(parent, child, QEL_RIGHT_SIDE, across);
    FollowEdge(parent, child, QEL_BOTTOM_SIDE, down);
}

} // namespace qel::designer::resources
