#include "designer/shell/control/resource_window.hpp"

#include "designer/shell/control/designer_control.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <cstdio>
#include <cstdlib>

namespace qel::designer {
namespace {

QelIString RunTimeName(const QelIChar* name)
{
    return QelIString(name) + "RunTime";
}

} // namespace

ResourceWindow::ResourceWindow(const QelIChar* name) : QelWindow(name, *resourcePersistence)
{
    if (Error() != ERROR_NONE)
        MissingResource(name);
    SetStringID(RunTimeName(name).c_str());
}

ResourceWindow* ResourceWindow::Find(const QelIChar* name)
{
    const QelIString wanted = RunTimeName(name);
    for (QelWindowObject* window : *windowManager) {
        if (auto* found = ClassCast<ResourceWindow>(window); found && View(found->StringID()) == wanted)
            return found;
    }
    return nullptr;
}

QelEventType ResourceWindow::Event(const QelEvent& event)
{
    if (event.type == S_DEINITIALIZE && Shown())
        SavePosition();
    return QelWindow::Event(event);
}

void ResourceWindow::SavePosition() const
{
    if (designerControl)
        designerControl->Config().SaveWindowPosition(StringID(), AwayFromNormalPlace() ? RestoreRegion() : Region());
}

bool ResourceWindow::RestorePosition()
{
    std::optional<QelRegion> saved =
        designerControl ? designerControl->Config().ReadWindowPosition(StringID()) : std::nullopt;
    if (!saved)
        return false;

    // It may have been saved on a larger screen.
    ConvertRegion(*saved, QEL_PIXEL);
    const bool outside = saved->left >= display->width || saved->top >= display->height;
    SetRegion(outside ? saved->Moved(-saved->left, -saved->top) : *saved);
    return true;
}

void ResourceWindow::OfferHelpLine(QelWindowObject& helpLine)
{
    eventManager->Event(QelEvent::About(D_HELP_OBJECT, &helpLine), E_HELP_TIPS);
}

bool CloseIfWilling(QelWindowObject& window)
{
    const Pin pin(&window);
    if (window.Send(QelEvent(N_CLOSE, closingWithSubject)) != 0)
        return false;
    QelGlobals::windowManager->Subtract(&window);
    DeleteElement(&window);
    return true;
}

std::unique_ptr<QelDialogWindow> ReadDialog(const QelIChar* name)
{
    auto dialog = std::make_unique<QelDialogWindow>(name, *resourcePersistence);
    if (dialog->Error() != ERROR_NONE)
        MissingResource(name);
    QelWindowManager::Center(dialog.get());
    return dialog;
}

void MissingResource(const QelIChar* name)
{
    std::fprintf(stderr, "%s lacks \"%s\".\n", names::resourceFile, name);
    std::abort();
}

} // namespace qel::designer
