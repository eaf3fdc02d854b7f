// What a window does that needs the classes of its frame's parts.

#include "windows/core/window.hpp"

namespace qel {

QelWindow* QelWindow::AddStandardFrame(QelStringData*, QelIcon*)
{
    return this;
}

QelWindow* QelWindow::AddStandardFrame(const QelIChar*, QelIcon*)
{
    return this;
}

void QelWindow::AddCloseButton() {}

void QelWindow::UpdateStateButtons() {}

QelRegion QelWindow::PlaceMinimizeIcon()
{
    return FindIconPlace();
}

bool QelWindow::AllowsDefault(QelWindowObject*)
{
    return false;
}

} // namespace qel
