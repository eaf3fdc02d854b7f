/*
 * Builds the bars of the designer's windows: a tool bar with a button for each command, and a
 * status bar with one line of text. Both measure the window's region when they are called, so the
 * window must have its width by then. Each bar is placed in the window first and then filled, with
 * boxes counted from the bar's own corner.
 */
#include "designer/resources/bars.hpp"

#include "containers/panes/status_bar.hpp"
#include "containers/panes/tool_bar.hpp"
#include "designer/protocol/cool_button.hpp"
#include "designer/resources/resource_file.hpp"

namespace qel::designer::resources {
namespace {

constexpr int inset = 2;
constexpr int toolSize = 22;
constexpr int statusHeight = 20;
constexpr int sizeGripWidth = 18;

QelButton* NewToolButton(const BarTool& tool)
{
    auto* button = new CoolButton(0, 0, 0, 0, nullptr, NewBitmap(tool.command.name, tool.picture));
    // The button must keep the square box that AddToolBar gives it, whatever its picture measures.
    button->SetAutoSize(false);
    button->SetNoncurrent(true);
    button->SetQuickTip(tool.command.label);
    button->SetHelpObjectTip(tool.command.help);
    return Sending(button, tool.command.code);
}

} // namespace

QelWindow* AddToolBar(QelWindow& window, std::initializer_list<std::initializer_list<BarTool>> groups)
{
    auto* bar = new QelToolBar(0, 0, 0, 0);
    bar->SetWrapChildren(false);
    // The height is 22 + 2 * 2 = 26 pixels.
    Place(window, bar, {0, 0, window.Region().Width(), toolSize + 2 * inset});

    // The box moves on by 22 for each button, and by a margin more after each group. Three buttons
    // in the first group stand at 2, 24 and 46, and the next group starts at 68 plus the margin.
    Box box{inset, 0, toolSize, toolSize};
    for (const auto& group : groups) {
        for (const BarTool& tool : group) {
            Place(*bar, NewToolButton(tool), box, tool.command.name);
            box.left += toolSize;
        }
        box.left += margin;
    }
    return bar;
}

void AddHelpLine(QelWindow& window, const QelIChar* name)
{
    const int width = window.Region().Width();
    auto* bar = Place(window, new QelStatusBar(0, 0, 0, 0), {0, 0, width, statusHeight});
    // No length limit, so a long help text is not refused by the field.
    auto* line = new QelString(0, 0, 0, "", QelStringData::noLimit);
    // Leaves 18 pixels free at the right for the size grip: in a window 400 wide the line is 382
    // by 18.
    Place(*bar, line, {0, 0, width - sizeGripWidth, statusHeight - inset}, name);
    Follow(*bar, line, Sizing::Stretch, Sizing::Stay);
}

} // namespace qel::designer::resources
