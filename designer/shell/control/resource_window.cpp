/*
 * Builds the designer's own windows from `resourcePersistence` and carries their screen places to
 * and from the configuration. A window is renamed once it is read, and that run-time name is both
 * what `Find` looks for and the key of its saved place. `resourcePersistence` must be set before a
 * window or dialog is constructed; without `designerControl`, places are neither saved nor
 * restored.
 */
#include "designer/shell/control/resource_window.hpp"

#include "designer/shell/control/designer_control.hpp"
#include "platform/display/display.hpp"
#include "platform/events/event_manager.hpp"
#include "windows/core/window_manager.hpp"

#include <cstdio>
#include <cstdlib>

namespace qel::designer {

QelIString RunTimeName(const QelIChar* name)
{
    return QelIString(name) + "RunTime";
}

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
    // A window that is not shown saves nothing, so its earlier entry stays.
    if (event.type == S_DEINITIALIZE && Shown())
        SavePosition();
    return QelWindow::Event(event);
}

void SaveWindowPlace(const QelWindow& window)
{
    // Away from its normal place, the window is saved with the region it would return to, not its
    // present one.
    const QelRegion place = window.AwayFromNormalPlace() ? window.RestoreRegion() : window.Region();
    if (designerControl)
        designerControl->Config().SaveWindowPosition(window.StringID(), place);
}

bool RestoreWindowPlace(QelWindow& window)
{
    std::optional<QelRegion> saved =
        designerControl ? designerControl->Config().ReadWindowPosition(window.StringID()) : std::nullopt;
    if (!saved)
        return false;

    // It may have been saved on a larger screen: what lies beyond this one's edges comes back onto it, and what is
    // larger than it is made to fit.
    window.ConvertRegion(*saved, QEL_PIXEL);
    const QelDisplay& screen = *QelGlobals::display;
    // A corner past the right or bottom edge resets both coordinates to 0, keeping the size.
    const bool outside = saved->left >= screen.width || saved->top >= screen.height;
    QelRegion place = outside ? saved->Moved(-saved->left, -saved->top) : *saved;
    // One that was dragged partly past the left or top edge stays where it was put there.
    place = place.Moved(-std::clamp(place.right - (screen.width - 1), 0, std::max(place.left, 0)),
                        -std::clamp(place.bottom - (screen.height - 1), 0, std::max(place.top, 0)));
    // Cuts what the shift could not bring in: on a screen 800 wide, 50 to 899 moves left by 50,
    // the most its left edge allows, then ends at 799 instead of 849.
    place.right = std::min(place.right, screen.width - 1);
    place.bottom = std::min(place.bottom, screen.height - 1);
    window.SetRegion(place);
    return true;
}

void OfferHelpLine(QelWindowObject& helpLine)
{
    QelGlobals::eventManager->Event(QelEvent::About(D_HELP_OBJECT, &helpLine), E_HELP_TIPS);
}

// On true the window is deleted and the caller's reference is dead; a non-zero answer leaves it in
// the window manager.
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
