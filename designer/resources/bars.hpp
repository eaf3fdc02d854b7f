#pragma once

#include "designer/resources/layout.hpp"
#include "foundation/images/picture.hpp"

namespace qel::designer::resources {

/// A button of a tool bar. The command's label is its quick tip; its name, which it must have, names the picture too.
struct BarTool {
    Command command;
    PictureView picture;
};

/// A bar of flat buttons along the top of the window, with a space between the groups. Answers the bar.
QelWindow* AddToolBar(QelWindow& window, std::initializer_list<std::initializer_list<BarTool>> groups);

/// A status bar that holds one text, of that name, as wide as the window.
void AddHelpLine(QelWindow& window, const QelIChar* name);

} // namespace qel::designer::resources
