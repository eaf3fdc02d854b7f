// What a window does that needs the classes of its frame's parts.

#include "windows/core/window.hpp"

#include "windows/button/icon.hpp"
#include "windows/frame/border.hpp"
#include "windows/frame/frame_buttons.hpp"
#include "windows/frame/system_button.hpp"
#include "windows/frame/title.hpp"

namespace qel {
namespace {

QelIcon* NewMinimizeIcon(const QelIChar* text)
{
    return new QelIcon(0, 0, text, QelIcon::SystemIcon(QEL_APPLICATION_ICON), QEL_MINIMIZE_ICON);
}

// A window without a system button counts as closable, and so does one with the standard menu. Any
// other menu must have a close item of its own.
bool OffersClosing(const QelSystemButton* button)
{
    return !button || button->SystemButtonType() == QEL_STANDARD_SYSTEM_MENU || button->HasCloseItem();
}

} // namespace

QelWindow* QelWindow::AddStandardFrame(QelStringData* title, QelIcon* minimizeIcon)
{
    Add(new QelBorder);
    Add(new QelMaximizeButton);
    Add(new QelMinimizeButton);
    Add(new QelSystemButton);
    Add(new QelTitle(title));
    // A null icon is replaced by one that carries the window's text, read only after the title has
    // been added.
    Add(minimizeIcon ? minimizeIcon : NewMinimizeIcon(Text()));
    return this;
}

QelWindow* QelWindow::AddStandardFrame(const QelIChar* title, QelIcon* minimizeIcon)
{
    return AddStandardFrame(new QelStringData(title), minimizeIcon);
}

QelPopUpMenu* QelWindow::SystemButtonMenu() const
{
    return SystemButton() ? &SystemButton()->Menu() : nullptr;
}

QelWindowObject* QelWindow::AddCloseButton()
{
    // Without a title there is no row to join, and a second call finds the first button by its
    // name. Both cases answer null and change nothing.
    if (!Title() || supportList.FindStringID(FramePartName(QEL_NUMID_CLOSE)))
        return nullptr;

    auto* button = new QelCloseButton(S_CLOSE);
    // The button goes straight into the support list below and not through Add(), so its parent is
    // set by hand.
    button->SetParent(this);
    button->SetDisabled(locked || !OffersClosing(SystemButton()));

    // It takes its space first of its row, and so lies at the right end.
    for (const QelNumberID number : {QEL_NUMID_MAXIMIZE, QEL_NUMID_MINIMIZE, QEL_NUMID_SYSTEM, QEL_NUMID_TITLE}) {
        // The first part that exists decides the place: in a window with no maximize button but a
        // minimize button, the new button goes in before the latter.
        if (QelWindowObject* follower = FramePart(number)) {
            supportList.Insert(button, follower);
            return button;
        }
    }
    return button;
}

void QelWindow::UpdateStateButtons()
{
    if (QelButton* button = MaximizeButton())
        button->SetSendMessageValue(maximized ? S_RESTORE : S_MAXIMIZE);
    if (QelButton* button = MinimizeButton())
        button->SetSendMessageValue(minimized ? S_RESTORE : S_MINIMIZE);
}

QelRegion QelWindow::PlaceMinimizeIcon()
{
    QelIcon* icon = MinimizeIcon();
    if (!icon) {
        icon = NewMinimizeIcon(Text());
        Add(icon);
    }
    // A place is sought only once. Later calls answer the region that the icon has by then, so an
    // icon that was moved stays where it is.
    if (!icon->iconPlaced) {
        icon->SetRegion(FindIconPlace());
        icon->iconPlaced = true;
    }
    return icon->Region();
}

bool QelWindow::AllowsDefault(QelWindowObject* object)
{
    const auto* button = ClassCast<QelButton>(object);
    return button && button->AllowDefault();
}

} // namespace qel
