#include "designer/shell/control/window_menu.hpp"

#include "designer/shell/control/designer_control.hpp"
#include "windows/core/window_manager.hpp"

namespace qel::designer {
namespace {

constexpr names::Name windowCommands[] = {names::closeWindowItem, names::closeWindowsItem, names::minimizeWindowsItem,
                                          names::restoreWindowsItem, names::testModeItem};

} // namespace

WindowMenu::WindowMenu(DesignerControl& control)
    : control(control), entries(control, names::windowMenu, D_ACTIVATE_WINDOW)
{
    UpdateCommands();
}

void WindowMenu::AddWindowEntry(QelWindowObject& window)
{
    entries.Append(window.Text()).userObject = &window;
    UpdateCommands();
}

void WindowMenu::RemoveWindowEntry(const QelWindowObject& window)
{
    if (QelPopUpItem* entry = EntryOf(window))
        entries.Remove(*entry);
    UpdateCommands();
}

void WindowMenu::ReplaceWindowEntry(const QelWindowObject& window, QelWindowObject& replacement)
{
    if (QelPopUpItem* entry = EntryOf(window))
        entries.Replace(*entry, replacement.Text()).userObject = &replacement;
}

// The entry's pointer is only compared, never followed.
void WindowMenu::Activate(const QelWindowObject& entry)
{
    for (QelWindowObject* object : *QelGlobals::windowManager) {
        if (object != entry.userObject)
            continue;
        if (const auto* window = ClassCast<QelWindow>(object); window && window->Minimized())
            object->Send(S_RESTORE);
        object->SetFocus(true);
        return;
    }
}

QelPopUpItem* WindowMenu::EntryOf(const QelWindowObject& window) const
{
    for (QelPopUpItem* entry : entries.Items()) {
        if (entry->userObject == &window)
            return entry;
    }
    return nullptr;
}

void WindowMenu::UpdateCommands()
{
    control.Enable(windowCommands, !entries.Items().empty());
}

} // namespace qel::designer
